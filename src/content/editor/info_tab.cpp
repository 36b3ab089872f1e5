/*
 * Builds the tab in which a mod gets its name, its icon and its place in the spawn menu. One
 * GetModFileInfo on the tab's root refers to the controls, and its Set is bound to changes of the
 * name, the page, the category and the custom category. The page decides which categories are on
 * offer, and the entry for a custom one unfolds a field to type it in.
 */
#include "content/catalogue.h"
#include "content/editor/editor_parts.h"
#include "content/editor/tab_controls.h"
#include "content/shell/dialogs.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/settings/mod_file_info.h"
#include "shell/layout_helpers.h"
#include "shell/tweens.h"

namespace jovra {

namespace {

constexpr float kLabelWidth = 190;

// Goes through the items in catalogue order and keeps a category the first time it turns up on the
// page. Items of categories A, B and A thus give A, B and then the custom entry.
TypeCategories CategoriesOf(const std::string& page) {
    TypeCategories type{page, {}};
    for (const Item& item : Items())
        if (item.page == page && !Contains(type.categories, item.category)) type.categories.emplace_back(item.category);
    // Added after the loop, so it comes last, and a page without items still has one entry to
    // choose.
    type.categories.emplace_back(ModEditor::kCustomCategory);
    return type;
}

/// The icon and the name, as the spawn menu will show them, beside the buttons that change the icon.
void AddIconEditor(Object& column, GetModFileInfo& info) {
    constexpr float kCardSide = 204;
    Object& row = ui::AddRow(column, {.spacing = kTabGap});
    ui::Image& card = ui::AddShape(row, "Card", {kWhite.WithAlpha(0.14f), ui::theme::kControlRadius}, Vec2(kCardSide));
    ui::Label& name = ui::AddLabel(card, "", {.size = 24, .align = ui::Align::Centre});
    // The component sits on the label of the name field and refers to the one on the card, so
    // info.fileName must be set before this runs. The name gets 204 - 16 = 188 units of width.
    info.fileName->label->Owner().Add<ApplyTMPText>().thisTMP =
        ui::Place(name, ui::kBottom, {0, 8}, {kCardSide - 16, 32});

    auto& picker = card.Owner().Add<ImagePicker>();
    // Set before the preview image is made, since that image takes its first picture from here.
    picker.localSprite = DefaultModIcon();
    auto& preview = card.Owner().Add<IconPreview>();
    preview.imagePicker = picker;
    preview.image = ui::Place(ui::AddImage(card, "Shown", picker.localSprite, {}), ui::kCentre, {0, 18});
    preview.image->Owner().Add<ImageScale>().multiplier = 80;
    info.iconPicker = picker;
    info.iconPreview = preview;

    Object& buttons = ui::Flex(ui::AddColumn(row, {.spacing = kTabGap}));
    ui::AddButton(buttons, "Choose icon", {.icon = "folder-image"}).onClick.Bind(picker, &ImagePicker::ShowMediaPicker);
    ui::AddButton(buttons, "Use picture", {.icon = "auto-fix"}).onClick.Bind(picker, &ImagePicker::TakeMainTexture);
}

/// It unfolds while "Custom" is chosen.
void AddCustomCategory(Object& column, GetModFileInfo& info) {
    // The fold starts without height and opens to that of one control. The clip hides the field
    // while there is no room for it.
    Object& fold = ui::Sized(ui::AddGroup(column, "Fold"), ui::kKeep, 0);
    fold.Add<ui::Clip>();
    auto& unfold = fold.Add<SmoothOpen>();
    unfold.targetSize = {0, ui::theme::kControlSize};
    // The same filter as a name's, so that "  Boats" and "boats  " make one heading.
    info.customCategoryInputField =
        FilterName(ui::Place(ui::AddField(fold, "Custom category", "Name your category"), ui::kTopEdge), "");
    info.customCategoryInputField->onChange.Bind(info, &GetModFileInfo::Set);

    // Sits on the category dropdown, which must exist by now. AddPlaceInMenu fetches the component
    // from there again.
    auto& custom = info.categoryDropdown->Owner().Add<CustomCategoryDropDown>();
    custom.dropdown = info.categoryDropdown;
    custom.smoothScalerOpen.Bind(unfold, &SmoothOpen::Open);
    custom.smoothScalerClose.Bind(unfold, &SmoothOpen::Close);
}

void AddPlaceInMenu(Object& column, GetModFileInfo& info) {
    Object& pageRow = ui::AddLabelledRow(column, "Page", kLabelWidth);
    info.typeDropdown = ui::Flex(ui::AddDropdown(pageRow, "Pages", ModPages()));
    info.categoryDropdown =
        ui::Flex(ui::AddDropdown(ui::AddLabelledRow(column, "Category", kLabelWidth), "Categories", {}));
    AddCustomCategory(column, info);

    auto& categories = pageRow.Add<FileCategoryFromType>();
    categories.typeDropdown = info.typeDropdown;
    categories.categoryDropdown = info.categoryDropdown;
    // Made from the same ModPages as the options of the page dropdown, so the two lists agree in
    // content and order.
    for (const std::string& page : ModPages()) categories.typeCategories.push_back(CategoriesOf(page));
    info.typeDropdown->onChange.Bind(categories, [](FileCategoryFromType& list) { list.Set(); });

    // A new page also brings new categories, so either dropdown can change whether the custom
    // field is needed. The component fetched here exists only once AddCustomCategory has run.
    for (const Ref<ui::Dropdown>& dropdown : {info.typeDropdown, info.categoryDropdown}) {
        dropdown->onChange.Bind(*info.categoryDropdown->Get<CustomCategoryDropDown>(),
                                &CustomCategoryDropDown::CheckCategory);
        dropdown->onChange.Bind(info, &GetModFileInfo::Set);
    }
}

} // namespace

// The pages in menu order without the saves. The editor's registry takes its types from here too,
// so a page left out here is missing there as well.
std::vector<std::string> ModPages() {
    std::vector<std::string> names(pages::InOrder.begin(), pages::InOrder.end());
    std::erase(names, pages::Saves);
    return names;
}

Object& editor_tabs::Info() {
    const auto [root, column] = NewToolTab("Name and icon");
    auto& info = root.Add<GetModFileInfo>();
    info.fileName = AddNameField(column);
    info.fileName->onChange.Bind(info, &GetModFileInfo::Set);
    AddIconEditor(column, info);
    AddHeading(column, "Place in the spawn menu");
    AddPlaceInMenu(column, info);
    return root;
}

} // namespace jovra
