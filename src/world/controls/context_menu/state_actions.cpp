/*
 * Carries out the context menu's actions that change an object's state, and sets the texts of the
 * matching rows. An action first calls `Accept`, so one that returns early after that still leaves
 * the menu closing. Follow, resize, breakable and the firing toggle touch the target alone, while
 * the others work on `Subjects()`. Where a toggle covers several objects, the present state is
 * read from `trg` once and decides for the whole group, so a mixed selection ends up alike. The
 * check methods read the same kind of state when a row is made.
 */
#include "devices/controls/controls.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "living/animation_controller.h"
#include "living/human_controller.h"
#include "living/wear.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/context_menu/context_menu.h"
#include "world/controls/resize_cross.h"
#include "world/controls/weapon_trigger.h"
#include "world/objects/breakable.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

// Objects without a `T` are skipped, so the result can be shorter than the input and positions in
// the two need not correspond.
template <class T>
std::vector<Ref<T>> ComponentsOf(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& object : objects)
        if (Ref<T> component = object->Get<T>()) found.push_back(component);
    return found;
}

void SetLayerWithChildren(Object& object, int layer) {
    object.SetLayer(layer);
    for (Object& child : object.Children()) child.SetLayer(layer);
}

// Null while no cross is registered, so callers test the result before using it.
Ref<SetUIObjectPos> OpenCross() {
    return GlobalSetting::resizer ? GlobalSetting::resizer->Get<SetUIObjectPos>() : nullptr;
}

} // namespace

void ContextMenu::playEffect(const Ref<Object>& effect, const Object& shape) {
    const Ref<SpriteRenderer> shown = shape.Get<SpriteRenderer>();
    for (const Ref<ParticleSystem>& system : Clone(effect, shape.Position()).GetAllBelow<ParticleSystem>()) {
        ParticleSettings& settings = system->settings;
        settings.realTime = true;
        // An object without a sprite renderer leaves the effect with the shape sprite of its
        // template.
        if (shown) settings.shape.sprite = shown->sprite;
        settings.shape.scale = Vec2(shape.WorldScale());
        settings.shape.angle = shape.Angle();
    }
}

void ContextMenu::Play(const SoundClip& sound) {
    GlobalSetting::UISoundSource->PlayOneShot(sound);
}

void ContextMenu::Follow() {
    if (!Accept()) return;
    CameraMovementForPhone& controller = *cameraMovementForPhone;
    // The flag belongs to the controller, not to this menu. If one object is being followed and
    // the action is chosen on another, following stops; it does not move over to the second
    // object.
    controller.follow = !controller.follow;
    controller.followGO = controller.follow ? trg : nullptr;
}

void ContextMenu::FollowCheck() {
    SetToggle("Follow", cameraMovementForPhone->follow);
}

void ContextMenu::Freeze() {
    if (!Accept()) return;
    const Ref<Body> body = trg->Get<Body>();
    const std::vector<Ref<Properties>> subjects = ComponentsOf<Properties>(Subjects());
    if (!body || subjects.empty()) return;

    // Read before the loop, because the loop changes `trg` too. With a frozen target and a moving
    // companion, `frozen` is true and both get `Unfreeze`. The effect plays once, on the target.
    const bool frozen = body->IsStatic();
    playEffect(frozen ? UnfreezeEffect : FreezeEffect, *trg);
    for (const Ref<Properties>& properties : subjects) frozen ? properties->Unfreeze() : properties->Freeze();
}

void ContextMenu::FreezeCheck() {
    if (const Ref<Body> body = trg->Get<Body>()) SetToggle("Freeze", body->IsStatic());
}

void ContextMenu::Gravity() {
    if (!Accept() || !trg->Has<Properties>()) return;
    // The opposite of the target's setting goes to the whole group: if the target has gravity and
    // another subject has none, both end without it.
    const bool gravity = !trg->Get<Properties>()->gravity;
    playEffect(gravity ? GravityOn : GravityOff, *trg);
    for (const Ref<Properties>& properties : ComponentsOf<Properties>(Subjects())) properties->gravity = gravity;
}

void ContextMenu::GravityCheck() {
    if (const Ref<Body> body = trg->Get<Body>()) SetToggle("Gravity", body->GravityScale() > 0);
}

void ContextMenu::NoCollide() {
    if (!Accept()) return;
    Play(noCollideSound);
    if (trg->Layer() != layers::NoCollide) {
        for (const Ref<Object>& object : Subjects()) SetLayerWithChildren(*object, layers::NoCollide);
        return;
    }
    // The way back needs the start layer that `Properties` holds, so only subjects with that
    // component are restored. Their children receive the parent's start layer, not one of their
    // own.
    for (const Ref<Properties>& properties : ComponentsOf<Properties>(Subjects()))
        SetLayerWithChildren(properties->Owner(), properties->GetStartLayer());
}

void ContextMenu::NoCollideCheck() {
    SetToggle("NoCollide", trg->Layer() == layers::NoCollide);
}

void ContextMenu::Resize() {
    if (!Accept()) return;
    // Only one cross is registered at a time. An open one is told to shrink away, and if it sat on
    // this same target the action was a request to close it, so no new one is made.
    if (const Ref<SetUIObjectPos> old = OpenCross()) {
        old->isDetroying = true;
        if (old->trgObject == trg) return;
    }
    Object& cross = Clone(resizeCross, GlobalSetting::ScreenCanvas());
    cross.SetSiblingIndex(0);
    // Has to be set before the cross runs its first frame, since a cross without a target
    // dismisses itself.
    cross.Get<SetUIObjectPos>()->trgObject = trg;
    GlobalSetting::resizer = cross;
}

void ContextMenu::ResizeCheck() {
    SetToggle("Resize", OpenCross() && OpenCross()->trgObject == trg);
}

void ContextMenu::Ignite() {
    if (!Accept() || !trg->Has<Properties>()) return;
    const bool burning = trg->Get<Properties>()->isOnFire;
    // Subjects already in the wanted state are passed over: when the target is not burning, those
    // already on fire are not lit again.
    for (const Ref<Properties>& properties : ComponentsOf<Properties>(Subjects()))
        if (properties->isOnFire == burning) burning ? properties->Extinguish() : properties->Ignite();
}

void ContextMenu::IgniteCheck() {
    SetToggle("Ignite", trg->Get<Properties>()->isOnFire);
}

void ContextMenu::Breakable() {
    if (!Accept()) return;
    // The `jovra::` is needed because inside this class the plain name `Breakable` finds the
    // method, not the component.
    const Ref<jovra::Breakable> thing = trg->Get<jovra::Breakable>();
    if (!thing) return;
    Play(breakableSound);
    if (thing->breakable)
        thing->breakable = false;
    else
        thing->MakeBreakable();
}

void ContextMenu::BreakableCheck() {
    SetToggle("Breakable", trg->Get<jovra::Breakable>()->breakable);
}

void ContextMenu::Active() {
    if (!Accept()) return;
    // This is a copy that can be edited. The relays are gathered into a vector of their own before
    // the loop starts, so removing objects from `subjects` does not disturb the iteration.
    std::vector<Ref<Object>> subjects = Subjects();
    // A wheel that is selected along with its car would be switched twice.
    for (const Ref<DelayActivate>& relay : ComponentsOf<DelayActivate>(subjects)) RemoveFirst(subjects, relay->obj);
    for (const Ref<Object>& object : subjects) object->Send(messages::Active);
}

void ContextMenu::ActivationToggle() {
    if (!Accept()) return;
    const std::vector<Ref<Mechanic>> devices = FiringDevices(*trg, Pulses::Included);
    // Only the last device in the list is switched. `ActivationToggleCheck` reads the same one, so
    // the row's text and the action agree.
    if (!devices.empty()) devices.back()->activationInput = devices.back()->IsOn() ? 0 : 1;
}

void ContextMenu::ActivationToggleCheck() {
    const std::vector<Ref<Mechanic>> devices = FiringDevices(*trg, Pulses::Included);
    // A target with nothing to fire loses the row altogether instead of getting a text.
    if (devices.empty())
        Destroy(Row("ActivationToggle"));
    else
        SetToggle("ActivationToggle", devices.back()->IsOn());
}

void ContextMenu::Sit() {
    Animate(AnimationController::kSit);
}

void ContextMenu::Walk() {
    Animate(AnimationController::kWalk);
}

void ContextMenu::StopAnimations() {
    Animate(AnimationController::kNothing);
}

void ContextMenu::Animate(int animationIndex) {
    if (!Accept()) return;
    // The controller is looked up on the root, so touching a limb is enough to command the whole
    // figure.
    for (const Ref<Object>& object : Subjects())
        if (const Ref<AnimationController> human = object->Root().Get<AnimationController>())
            human->Order(animationIndex);
}

void ContextMenu::TakeOff() {
    if (!Accept()) return;
    // A finger mostly takes hold of the limb under a piece, and the select rectangle always does.
    std::vector<Ref<Object>> objects = Subjects();
    // `ComponentsOf` returns a finished vector, so appending to `objects` in the body does not
    // invalidate the range being walked.
    for (const Ref<HumanController>& part : ComponentsOf<HumanController>(objects))
        for (Object& child : part->Owner().Children()) objects.emplace_back(child);

    const std::vector<Ref<Wear>> pieces = ComponentsOf<Wear>(objects);
    for (const Ref<Wear>& piece : pieces) piece->TakeOff();
    // One sound however many pieces come off, and none when nothing was worn.
    if (!pieces.empty()) Play(takeOffSound);
}

} // namespace jovra
