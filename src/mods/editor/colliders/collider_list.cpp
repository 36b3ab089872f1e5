/*
 * Keeps a row for each collider of the edited object and rebuilds the rows when another object is
 * selected. In each row Show clones the panel and the preview that match the collider's kind and
 * connects them. Changing the kind replaces the collider and runs Show again, while the row itself
 * stays.
 */
#include "mods/editor/colliders/collider_list.h"

#include "engine/core/hsv.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/interface.h"
#include "mods/editor/colliders/collider_editor.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/tabs.h"

namespace jovra {

namespace {

constexpr float kRowSaturation = 0.7f;

int KindOf(const Collider& collider) {
    if (collider.Is<CircleCollider>()) return ColliderData::kCircle;
    if (collider.Is<CapsuleCollider>()) return ColliderData::kCapsule;
    if (collider.Is<PolygonCollider>()) return ColliderData::kPolygon;
    // Whatever is none of the three kinds above counts as a box.
    return ColliderData::kBox;
}

Collider& AddOfKind(Object& object, int kind) {
    switch (kind) {
    case ColliderData::kCircle: return object.Add<CircleCollider>();
    case ColliderData::kCapsule: return object.Add<CapsuleCollider>();
    case ColliderData::kPolygon: return object.Add<PolygonCollider>();
    default: return object.Add<BoxCollider>();
    }
}

} // namespace

void CollidersInObject::AddCollider() {
    if (!selectedObject) return;
    selectedObject->Add<BoxCollider>();
    colliders = selectedObject->GetAll<Collider>();
    Object& row = AddSettingsButton(colliders.size() - 1);
    // The new row gets its place from the layout, so that must be settled before scrolling to it.
    Use<ui::Interface>().ResolveLayouts();
    ui::BringIntoView(row);
}

void CollidersInObject::GetColliders() {
    if (!selectedObject) return;
    colliders = selectedObject->GetAll<Collider>();
    for (Object& row : Owner().Children()) Destroy(row);
    for (std::size_t i = 0; i < colliders.size(); ++i) AddSettingsButton(i);
}

Object& CollidersInObject::AddSettingsButton(std::size_t i) {
    // Colours are only appended here, so the row at a given index keeps its colour through
    // rebuilds and changes of object.
    std::vector<Color>& colors = ModEditor::colliderColors;
    while (colors.size() <= i) colors.push_back(FromHsv(RandomFloat(), kRowSaturation, 1));

    Object& row = Clone(settingsPreset, Owner());
    // Must come before Show, which tints the preview with the colour of the row's image.
    row.Get<ChangeColliderColor>()->SetColor(colors[i]);
    row.GetBelow<SelectColliderSettingsByDropdown>()->Show(colliders.at(i));
    return row;
}

void CollidersInObject::OnFrame() {
    if (IsDoomed() || selectedObject == getSelectedObject->selectedObject) return;
    selectedObject = getSelectedObject->selectedObject;
    GetColliders();
}

void ChangeColliderColor::SetColor(Color color) {
    for (const Ref<ui::Image>& frame : frames) frame->color = color;
}

void SelectColliderSettingsByDropdown::Show(const Ref<Collider>& collider) {
    coll = collider;
    // Set silently, so that showing a collider does not pass for the player choosing a kind.
    dropdown->SetValueSilently(KindOf(*coll));
    dropdownMaterial->SetValueSilently(IndexOf(ModEditor::physicMaterials, coll->GetMaterial()));
    // Writes the dropdown's material to coll, which must therefore already be the new collider.
    dropdownMaterial->Get<PhysicMaterialSelect>()->Set();

    Destroy(thisObject);
    Destroy(thisColliderSelectBox);
    const auto kind = static_cast<std::size_t>(dropdown->Value());
    thisObject = Clone(settingObjects.at(kind), Owner());
    thisColliderSelectBox = Clone(colliderSelectBoxes.at(kind), ModEditor::worldCanvas);
    TintPreview(*thisColliderSelectBox, Owner().Parent()->Get<ui::Image>()->color);

    const Ref<ColliderPreview> preview = thisColliderSelectBox->Get<ColliderPreview>();
    preview->lockToggle = lockToggle;
    thisObject->Get<ColliderPanel>()->Connect(coll, preview);
}

void SelectColliderSettingsByDropdown::ChangeColliderType() {
    if (dropdown->Value() == KindOf(*coll)) return;
    // The old collider is destroyed only after its owner and material have been passed on.
    Collider& replacement = AddOfKind(coll->Owner(), dropdown->Value());
    replacement.SetMaterial(coll->GetMaterial());
    Destroy(coll);
    Show(replacement);
}

void SelectColliderSettingsByDropdown::RemoveCollider() {
    Destroy(coll);
    Destroy(Owner().Parent());
}

void SelectColliderSettingsByDropdown::OnDestroy() {
    // The preview hangs on the world canvas, not under the row, so it would outlive the row
    // without this.
    Destroy(thisColliderSelectBox);
}

void PhysicMaterialSelect::Set() {
    selectColliderSettingsByDropdown->coll->SetMaterial(
        ModEditor::physicMaterials.at(static_cast<std::size_t>(dropdown->Value())));
}

} // namespace jovra
