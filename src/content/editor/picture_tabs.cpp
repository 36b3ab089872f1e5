/*
 * Builds the two tabs that give a mod its pictures: one for a thing with a single picture, one for
 * a body part with three layers. Both put a Textures component on the root, add their picture
 * slots and then share the row for the density and the library of ready pictures. The slots must
 * come first, because AddDensity hands its slider to the pickers it finds in the column.
 */
#include "content/editor/editor_parts.h"
#include "content/editor/tab_controls.h"

namespace jovra {

namespace {

constexpr Vec2 kLibraryCell{136};
constexpr float kLeastDensity = 10;
constexpr float kGreatestDensity = 500;

Object& TextureButton() {
    Object& root = ui::AddGroup(ui::kTemplate, "Texture");
    // Lighter than other cards, so that the dark outlines of the drawings show.
    Object& face = ui::Place(ui::AddShape(root, "Card", {kWhite.WithAlpha(0.14f), 16}, {}), ui::kFill).Owner();
    auto& choice = face.Add<ChangePreviewObjectSprite>();
    // The inset of 12 on each side leaves 136 - 24 = 112 units of a cell for the picture.
    choice.image = ui::Place(ui::AddImage(face, "Shown", nullptr, {}), ui::kFill, Vec2(12));
    choice.image->maxPixelSize = 5;
    face.Add<ui::Button>().onClick.Bind(choice, &ChangePreviewObjectSprite::Change);
    return root;
}

void AddDensity(Object& column, Textures& textures) {
    auto& density = textures.Owner().Add<SetTexturePixelsPerUnit>();
    Object& row = ui::AddRow(column, {.spacing = kTabGap});
    density.inputField = AddNumberField(row, "Pixels per metre");
    // Bound to the end of the edit, so that the "1" and "12" on the way to "120" are not applied.
    density.inputField->onEndEdit.Bind(density, &SetTexturePixelsPerUnit::SetFromField);

    ui::Slider& slider = ui::Flex(ui::AddSlider(row, "Density", kLeastDensity, kGreatestDensity, kLeastDensity), 1.7f);
    slider.wholeNumbers = true;
    slider.onChange.Bind(density, &SetTexturePixelsPerUnit::Set);
    slider.onChange.Bind(textures, &Textures::OnSliderValueChanged);
    density.slider = slider;
    // Reaches just the pickers that are below the column at this moment; a slot added later would
    // be left without a slider.
    for (const Ref<ImagePicker>& picker : column.GetAllBelow<ImagePicker>()) picker->slider = slider;

    // Counts on the title row being the first child of the tab's root, and puts the size at its
    // end.
    Object& titleRow = *textures.Owner().Child(0);
    density.sizeText = ui::Flex(ui::AddCaption(titleRow, "", ui::Align::End));
}

void AddLibrary(Object& column, Textures& textures) {
    textures.textures = ReadyTextures();
    AddHeading(column, "Ready pictures");
    ui::TextField& search = ui::AddField(column, "Search", "Search");
    ui::Place(ui::AddIcon(search, "magnify", 44, ui::theme::kMutedText), ui::kRight, {ui::theme::kMargin, 0});

    Object& grid = ui::AddGrid(column, kLibraryCell, 8);
    auto& buttons = grid.Add<SpawnTextureButton>();
    buttons.defaultTextureButton = Shared(TextureButton);
    buttons.textures = textures;
    auto& filter = grid.Add<FindObjects>();
    filter.inputField = search;
    // The search works on the same Textures as the buttons, so both see one list of pictures.
    filter.textures = textures;
    search.onChange.Bind(filter, &FindObjects::FindObject);
}

} // namespace

Object& editor_tabs::Picture() {
    const auto [root, column] = NewToolTab("Picture");
    auto& textures = root.Add<Textures>();
    // Set for this tab and not for the layers.
    textures.setIcon = true;
    textures.mainImagePicker = AddPictureSlot(column, "Choose a picture", Vec2(250));
    AddDensity(column, textures);
    AddLibrary(column, textures);
    return root;
}

Object& editor_tabs::Layers() {
    const auto [root, column] = NewToolTab("Layers");
    AddHint(column, "Tap a body part to edit it. Wounds lay bare its flesh, and then its bone.");
    auto& textures = root.Add<Textures>();
    Object& row = ui::AddRow(column, {.spacing = kTabGap});
    // The order counts: skin is the main picker, flesh the second and bone the third, from the
    // outside in.
    textures.mainImagePicker = ui::Flex(AddPictureSlot(row, "Skin", Vec2(230)));
    textures.secondImagePicker = ui::Flex(AddPictureSlot(row, "Flesh", Vec2(230)));
    textures.thirdImagePicker = ui::Flex(AddPictureSlot(row, "Bone", Vec2(230)));
    AddDensity(column, textures);
    AddLibrary(column, textures);
    return root;
}

} // namespace jovra
