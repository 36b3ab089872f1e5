#pragma once

#include "mods/editor/pictures/image_picker.h"

namespace jovra {

struct TypeCategories {
    std::string name;
    std::vector<std::string> categories;
};

/// Offers the categories of the chosen type. It sits on the parent of the type dropdown.
class FileCategoryFromType : public Component {
public:
    std::vector<TypeCategories> typeCategories; ///< One for each option of the type dropdown.
    Ref<ui::Dropdown> categoryDropdown;
    Ref<ui::Dropdown> typeDropdown;

    /// Fills the category dropdown and selects that option, silently.
    void Set(int value = 0);
    const std::vector<std::string>& Categories() const;
};

/// Shows the custom-category field only while "Custom" is chosen.
class CustomCategoryDropDown : public Component {
public:
    Ref<ui::Dropdown> dropdown;
    Event<> smoothScalerOpen;
    Event<> smoothScalerClose;

    void CheckCategory();
};

/// The info panel: it shows the editor's file data, and writes every change back.
class GetModFileInfo : public Component {
public:
    Ref<ImagePicker> iconPicker;
    Ref<ui::TextField> fileName;
    Ref<ui::Dropdown> typeDropdown;
    Ref<ui::Dropdown> categoryDropdown; ///< Its object carries the `CustomCategoryDropDown`.
    Ref<ui::TextField> customCategoryInputField;
    Ref<IconPreview> iconPreview;
    Ref<FileCategoryFromType> fileCategoryFromType;

    /// From the registry to the panel.
    void Get();
    /// From the panel to the registry.
    void Set();

    void OnStart() override;
};

} // namespace jovra
