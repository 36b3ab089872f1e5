#pragma once

#include "engine/ui/builders.h"

#include <array>

namespace jovra {

class GetSelectedObject;

/// The list of the edited object's colliders. Its children are the rows, one for each.
class CollidersInObject : public Component {
public:
    Ref<GetSelectedObject> getSelectedObject;
    std::vector<Ref<Collider>> colliders;
    Ref<Object> settingsPreset; ///< Template of a row.
    Ref<Object> selectedObject; ///< The one that the rows were made for.

    /// Adds a box as large as the picture.
    void AddCollider();
    /// Rebuilds the rows.
    void GetColliders();
    Object& AddSettingsButton(std::size_t i);

    void OnFrame() override;
};

/// Gives a row its colour, which its preview shares.
class ChangeColliderColor : public Component {
public:
    std::vector<Ref<ui::Image>> frames; ///< The row's own image among them.

    void SetColor(Color color);
};

/// A direct child of a row. It opens the panel of the collider's kind under itself, and the preview on the world
/// canvas.
class SelectColliderSettingsByDropdown : public Component {
public:
    /// Templates by kind, in the order of `ColliderData::colliderIndex`, as the dropdown's options are.
    std::array<Ref<Object>, 4> settingObjects;
    std::array<Ref<Object>, 4> colliderSelectBoxes;
    Ref<ui::Dropdown> dropdown;
    Ref<ui::Dropdown> dropdownMaterial;
    Ref<ui::Toggle> lockToggle;
    Ref<Collider> coll;
    Ref<Object> thisColliderSelectBox;
    Ref<Object> thisObject;

    /// Makes the row that of `collider`. One without a listed material gets the first.
    void Show(const Ref<Collider>& collider);
    /// Replaces the collider by one of the chosen kind, as large as the picture and of the same material.
    void ChangeColliderType();
    void RemoveCollider();

    void OnDestroy() override;
};

/// On a row's material dropdown.
class PhysicMaterialSelect : public Component {
public:
    Ref<SelectColliderSettingsByDropdown> selectColliderSettingsByDropdown;
    Ref<ui::Dropdown> dropdown;

    void Set();
};

} // namespace jovra
