/*
 * Puts a mod on the editor's stage, exchanges the choosers for the tools and back, and picks out
 * the touches meant for the stage. PlaceOnStage clones the template and records the copy in
 * `ModEditor`, which BeginEditing relies on; DestroyObject clears it all again. A StageFinger is
 * read between BeginStageTaps and EndStageTaps, and ApplyModButton ends the taps before it applies
 * the edit.
 */
#include "mods/editor/stage.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "living/pixel.h"
#include "mods/editor/camera_movement_for_mod_menu.h"
#include "mods/editor/choosers.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/tabs.h"
#include "mods/mod_colliders.h"
#include "shell/tweens.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

/// On the stage things only show, and eyes blink: nothing falls, poses, bleeds or refits its colliders.
void MakeMotionless(Object& object) {
    for (Component& component : object.Components()) {
        if (component.Is<Body>())
            static_cast<Body&>(component).SetType(BodyType::Static);
        else if (!component.Is<SpriteRenderer>() && !component.Is<Pixel>() && !component.Is<Collider>())
            component.SetEnabled(false);
    }
}

/// Coming to life has taken the skin off the copy's colliders. A file holds them whole, as spawning takes it off again.
void RestoreColliders(Object& copy, Object& original) {
    // Parts are paired by index, which works because the copy is a clone with the same hierarchy
    // in the same order.
    const std::vector<Ref<Properties>> parts = copy.GetAllBelow<Properties>();
    const std::vector<Ref<Properties>> originals = original.GetAllBelow<Properties>();
    const ModMaterials materials = ModEditor::physicMaterials;
    // The original's colliders are written out as texts and rebuilt on the copy from those.
    for (std::size_t i = 0; i < parts.size(); ++i)
        ReplaceColliders(parts[i]->Owner(), CollidersToTexts(originals.at(i)->Owner(), materials), materials);
}

/// Seen from the side the limbs cover each other; apart, each can be tapped.
void SpreadLimbs(Object& root) {
    // These indices depend on the order of children in the template. The head is the root's first
    // child and the chest the head's first, and the pelvis lies two first-child steps below the
    // chest.
    const Object& chest = *root.Child(0)->Child(0);
    const Object& pelvis = *chest.Child(0)->Child(0);
    // Each pair gets mirrored x values at one height, here 0.15 and -0.15, so that the two limbs
    // stand on either side of the body.
    pelvis.Child(0)->SetLocalPosition(Vec2(0.15f, -0.38f));
    pelvis.Child(1)->SetLocalPosition(Vec2(-0.15f, -0.38f));
    chest.Child(1)->SetLocalPosition(Vec2(-0.3f, -0.08f));
    chest.Child(2)->SetLocalPosition(Vec2(0.3f, -0.08f));
}

UISmoothSlide& ToolsSlide() {
    return *ModEditor::builder->Parent()->Get<UISmoothSlide>();
}

} // namespace

Object& PlaceOnStage(Object& original, int mode) {
    Object& copy = Clone(original, Vec3(ModEditor::preview->Position(), 0), 0, ModEditor::preview);
    copy.SetActive(true);
    copy.ForEach(MakeMotionless, Search::All);
    // Has to wait until the copy has come to life, or the skin would be taken off the restored
    // colliders as well.
    RestoreColliders(copy, original);

    ModEditor::objectMode = mode;
    ModEditor::selectedObject = copy;
    if (ModEditor::IsLiving()) {
        SpreadLimbs(copy);
        Viewport().Adopt(copy);
    }
    return copy;
}

void BeginEditing() {
    ModEditor::selectPrefab->Get<UISmoothSlide>()->Close();
    ModEditor::selectPrefabLoaded->Get<UISmoothSlide>()->Close();
    ToolsSlide().Open();
    ModEditor::canDragCamera = true;
    // Needs the object on the stage: the buttons depend on whether it is living, and a tab does
    // not open on an empty stage.
    ModEditor::steps->SetSteps();
    Viewport().ZoomToFit(*ModEditor::StagedObject());
}

void ShowChoosers() {
    ModEditor::selectPrefab->Get<UISmoothSlide>()->Open();
    ModEditor::selectPrefabLoaded->Get<UISmoothSlide>()->Open();
}

const Sprite& MainSpriteOf(const Object& part) {
    const Ref<Pixel> layers = part.Get<Pixel>();
    // A part without a Pixel must have a SpriteRenderer with a sprite, since both are dereferenced
    // here.
    return layers ? *layers->firstSprite : *part.Get<SpriteRenderer>()->sprite;
}

void BeginStageTaps(std::string instruction) {
    ModEditor::polygonAddPanel->SetActive(true);
    ModEditor::polygonAddPanel->GetBelow<ui::Label>()->text = std::move(instruction);
    ModEditor::builderSlide->Open();
    ModEditor::stepsSlide->Open();
    ModEditor::applySlide->Open();
}

void EndStageTaps() {
    ModEditor::polygonAddPanel->SetActive(false);
    ModEditor::builderSlide->Close();
    ModEditor::stepsSlide->Close();
    ModEditor::applySlide->Close();
}

std::optional<Touch> StageFinger::Read() {
    const Input& input = Use<Input>();
    if (input.TouchCount() == 0) return std::nullopt;
    Touch touch = input.TouchAt(0);
    // A finger is chosen only as it lands, alone, with nothing or the tap panel topmost under it.
    // One that landed on a button is therefore not taken up when it slides onto the stage.
    if (touch.phase == TouchPhase::Began && input.TouchCount() == 1) {
        const std::vector<Ref<Object>> hits = Use<ui::Interface>().Raycast(touch.position);
        if (hits.empty() || hits.front() == ModEditor::polygonAddPanel) fingerId_ = touch.fingerId;
    }
    // While no finger is chosen the empty id differs from every finger's, so this also turns away
    // touches that were not accepted.
    if (fingerId_ != touch.fingerId) return std::nullopt;
    // The phase is changed before IsOver is asked, so that a pinch can end the following too.
    // BlinkScript answers the cancel by taking back the pixel it had toggled.
    if (input.TouchCount() > 1) touch.phase = TouchPhase::Canceled;
    // `touch` is a copy, so the caller still gets this last phase after the finger is forgotten.
    if (touch.IsOver()) Forget();
    return touch;
}

void ApplyModButton::Apply() {
    EndStageTaps();
    ModEditor::ApplyEditor();
}

void DestroyModObject::DestroyObject() {
    // The tabs are told to close before their object is destroyed. One of them may be in the
    // middle of picking pixels, which its OnDestroy then ends.
    ModEditor::builder->Get<OpenBuilderPrefab>()->CloseAllTabs();
    ModEditor::steps->Clear();
    for (Object& child : ModEditor::preview->Children()) Destroy(child);
    Viewport().Recentre();
    ModEditor::canDragCamera = false;
    ModEditor::ResetFileData();

    ToolsSlide().Close();
    ModEditor::selectPrefabLoaded->Get<SelectLoadedPrefab>()->Get();
    ShowChoosers();
}

} // namespace jovra
