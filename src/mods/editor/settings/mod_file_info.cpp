/*
 * Carries the name, icon, type and category of the mod between `ModEditor` and the controls of the
 * info panel. Get fills the controls silently, and Set writes them back together. The list of
 * categories depends on the chosen type, so the type dropdown has to be right before the
 * categories are read.
 */
#include "mods/editor/settings/mod_file_info.h"

#include "engine/core/letters.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "shell/popups.h"

namespace jovra {

void FileCategoryFromType::Set(int value) {
    categoryDropdown->SetOptions(Categories());
    categoryDropdown->SetValueSilently(value);
}

const std::vector<std::string>& FileCategoryFromType::Categories() const {
    return typeCategories.at(static_cast<std::size_t>(typeDropdown->Value())).categories;
}

void CustomCategoryDropDown::CheckCategory() {
    (dropdown->Text() == ModEditor::kCustomCategory ? smoothScalerOpen : smoothScalerClose).Raise();
}

void GetModFileInfo::Get() {
    if (!ModEditor::iconSprite) ModEditor::iconSprite = ModEditor::defaultIconSprite;
    iconPreview->Preset(ModEditor::iconSprite);
    fileName->SetTextSilently(ModEditor::fileName);
    customCategoryInputField->SetTextSilently(ModEditor::customCategory);

    const int type = IndexOf(typeDropdown->Options(), ModEditor::type);
    typeDropdown->SetValueSilently(type);
    fileCategoryFromType->Set(IndexOf(fileCategoryFromType->Categories(), ModEditor::category));
    // The silent selection raises no change event, so the custom field has to be opened or closed
    // by hand.
    categoryDropdown->Get<CustomCategoryDropDown>()->CheckCategory();
    // No mod can be saved with a type that is not offered, and choosing the one already shown would raise no event.
    if (type < 0) Set();
}

void GetModFileInfo::Set() {
    ModEditor::iconSprite = iconPicker->localSprite;
    // An empty name field is stored as the default name, while the field itself stays empty.
    ModEditor::fileName = fileName->Text().empty() ? ModEditor::kDefaultName : fileName->Text();
    ModEditor::type = typeDropdown->Text();
    ModEditor::category = categoryDropdown->Text();
    // The custom text is stored only while the custom category is chosen, so a visit to another
    // category does not overwrite it.
    if (ModEditor::category == ModEditor::kCustomCategory)
        ModEditor::customCategory = LowerCase(FinishedName(customCategoryInputField->Text(), ""));
}

void GetModFileInfo::OnStart() {
    iconPicker->OnImageChange.Subscribe(*this, &GetModFileInfo::Set);
    // Has to be found before Get, which uses it.
    fileCategoryFromType = typeDropdown->Owner().Parent()->Get<FileCategoryFromType>();
    Get();
}

} // namespace jovra
