/*
 * Builds the clear panel's buttons from its records and carries out the clearing. Apart from the
 * decals, which their manager removes, each action walks the scene's root objects and destroys
 * those that pass its test on tag, body or health.
 */
#include "world/controls/clear_buttons.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/ui/controls.h"
#include "living/human_controller.h"
#include "shell/ads_manager.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/undo_behaviour.h"
#include "world/objects/decal_manager.h"

namespace jovra {

namespace {

constexpr float kLayoutWaitSeconds = 0.01f;

template <class Test>
void DestroyRootsIf(Test test) {
    // Only roots are tested, so a gib that hangs under another object is not found by itself.
    for (Object& root : World::Current().Roots())
        if (root.IsRunning() && test(root)) Destroy(root);
}

bool IsClutter(const Object& root) {
    // Checked first, because an object with either tag would otherwise count as clutter as soon as
    // it had a body.
    if (root.tag == tags::Bound || root.tag == tags::EasterEgg) return false;
    return root.Has<Body>() || root.tag == tags::Ragdoll || root.tag == tags::Container || root.tag == tags::Particle;
}

bool IsCorpse(const Object& root) {
    // The child count has to be checked before child 0 is read. A ragdoll whose first child has no
    // `HumanController` is not taken for a corpse.
    if (root.tag != tags::Ragdoll || root.ChildCount() == 0) return false;
    const Ref<HumanController> head = root.Child(0)->Get<HumanController>();
    return head && head->health == 0;
}

} // namespace

void ClearButtons::OnStart() {
    for (const ClearButton& record : buttons) {
        Object& button = Clone(buttonPreset, Owner());
        button.name = button.Child(0)->Get<ui::Label>()->text = record.name;
        button.Get<ui::Button>()->onClick = record.func;
    }
    Run(HangDown());
}

Task ClearButtons::HangDown() {
    // The height is read only after this wait, once the new buttons can have been laid out. A
    // panel at 0 with a height of 300 ends at -300.
    co_await RealSeconds(kLayoutWaitSeconds);
    ui::AnchoredRect& panel = ui::RectOf(*this);
    panel.SetAnchoredPosition(panel.AnchoredPosition() - Vec2(0, panel.Height()));
}

void ClearButtons::ClearEverything() {
    // Needs a main camera that carries the touch controller.
    CameraMovementForPhone& controller = *CameraMovementForPhone::Main();
    controller.Get<AdsManager>()->ShowAd();
    controller.shakeIntensity = 0;
    GlobalSetting::undoBehaviour->Clear();
    DestroyRootsIf(IsClutter);
    ClearDecals();
}

void ClearButtons::ClearDecals() {
    GlobalSetting::decalManager->KillDecals();
}

void ClearButtons::ClearLiving() {
    DestroyRootsIf([](const Object& root) { return root.tag == tags::Ragdoll; });
}

void ClearButtons::ClearGibs() {
    DestroyRootsIf([](const Object& root) { return root.tag == tags::Gib; });
}

void ClearButtons::ClearCorpses() {
    DestroyRootsIf(IsCorpse);
}

} // namespace jovra
