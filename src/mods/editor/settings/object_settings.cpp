/*
 * Lets the player switch burning, floating, glowing and grabbing on the edited object. The panels
 * take the object from `ModEditor::selectedObject` when they start. The grab point has three
 * forms: a marker on the object that holds it, a handle on the world canvas for dragging it, and
 * two fields with its local coordinates. The marker is the authority, and ShowGrabPoint brings the
 * other two into line with it.
 */
#include "mods/editor/settings/object_settings.h"

#include "engine/render/camera.h"
#include "mods/editor/fields.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "shell/names.h"
#include "world/objects/properties.h"

namespace jovra {

void CanBurn::OnValueChanged() {
    selectedProperties->canBurn = toggle->IsOn();
}

void CanBurn::OnStart() {
    selectedProperties = ModEditor::selectedObject->Get<Properties>();
    toggle->SetOnSilently(selectedProperties->canBurn);
}

void CanFloat::OnValueChanged() {
    ModEditor::selectedObject->SetLayer(toggle->IsOn() ? layers::Floating : layers::Default);
}

void CanFloat::OnStart() {
    // The layer itself is the stored state; there is no separate flag for floating.
    toggle->SetOnSilently(ModEditor::selectedObject->Layer() == layers::Floating);
}

void AddGlowSettings::OnValueChanged() {
    selectedProperties->canGlow = toggle->IsOn();
}

void AddGlowSettings::SetTexture() {
    selectedProperties->meltMap = imagePicker->localSprite->texture;
}

void AddGlowSettings::OnStart() {
    selectedProperties = ModEditor::selectedObject->Get<Properties>();
    toggle->SetOnSilently(selectedProperties->canGlow);
    imagePicker->Get<IconPreview>()->Preset(MakeSprite(selectedProperties->meltMap));
    imagePicker->OnImageChange.Subscribe(*this, &AddGlowSettings::SetTexture);
}

void GrabTransformPreview::Drag() {
    // The handle moves before the event is raised, because SetInputFields reads the handle's
    // position.
    Owner().SetPosition(ModEditor::mainCamera->ScreenToWorld(Use<Input>().Pointer()));
    onGrabTransformDrag.Raise();
}

void AddGrabTransform::OnToggleChanged() {
    selectedProperties->canBeTaken = toggle->IsOn();
    inputFieldX->interactable = inputFieldY->interactable = toggle->IsOn();
    if (toggle->IsOn())
        AddGrabTransformPreview();
    else
        RemoveGrabPoint();
}

void AddGrabTransform::AddGrabTransformPreview() {
    if (thisGrabTransformPreview) return;
    Object& object = selectedProperties->Owner();
    Ref<Object>& marker = selectedProperties->grabTransform;
    // A grab point that is the object itself means that it has no marker of its own, which is how
    // RemoveGrabPoint leaves it. Only then is one cloned, so a point set earlier keeps its place.
    if (!marker || marker == object) marker = Clone(grabTransform, object);
    thisGrabTransform = marker;

    thisGrabTransformPreview = Clone(grabTransformPreview, ModEditor::worldCanvas);
    thisGrabTransformPreview->Get<GrabTransformPreview>()->onGrabTransformDrag.Subscribe(
        *this, &AddGrabTransform::SetInputFields);
    ShowGrabPoint();
}

void AddGrabTransform::SetInputFields() {
    // The handle's place is converted to the object's local space and tidied. ShowGrabPoint then
    // puts the handle on the tidied point.
    thisGrabTransform->SetLocalPosition(
        Tidy(selectedProperties->Owner().PointToLocal(thisGrabTransformPreview->Position())));
    ShowGrabPoint();
}

void AddGrabTransform::SetPreviewPositon() {
    // An empty field is one being retyped. Going on would make ShowGrabPoint write the old number
    // back into it.
    if (!thisGrabTransform || inputFieldX->Text().empty() || inputFieldY->Text().empty()) return;
    // If the text does not read as a point the marker stays, and the fields return to its numbers.
    if (const std::optional<Vec2> typed = ReadPoint(*inputFieldX, *inputFieldY))
        thisGrabTransform->SetLocalPosition(*typed);
    ShowGrabPoint();
}

void AddGrabTransform::OnStart() {
    if (ModEditor::IsLiving()) return Owner().SetActive(false);
    selectedProperties = ModEditor::selectedObject->Get<Properties>();
    toggle->SetOnSilently(selectedProperties->canBeTaken);
    // The silent set raised no event, so this call builds the handle or clears the point, and sets
    // whether the fields can be edited.
    OnToggleChanged();
}

void AddGrabTransform::OnDestroy() {
    // Only the handle goes with the panel. The marker is part of the object and stays.
    Destroy(thisGrabTransformPreview);
}

void AddGrabTransform::RemoveGrabPoint() {
    Destroy(std::exchange(thisGrabTransformPreview, {}));
    Destroy(std::exchange(thisGrabTransform, {}));
    selectedProperties->grabTransform = selectedProperties->Owner();
    ShowPoint(*inputFieldX, *inputFieldY, {});
}

void AddGrabTransform::ShowGrabPoint() {
    thisGrabTransformPreview->SetPosition(thisGrabTransform->Position());
    ShowPoint(*inputFieldX, *inputFieldY, thisGrabTransform->LocalPosition());
}

} // namespace jovra
