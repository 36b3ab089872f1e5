/*
 * Puts together the controls that the editor's tabs share, from the tab's frame down to captions,
 * fields, picture slots and drag handles. Apart from `NewToolTab`, which starts a new template,
 * the functions add to a parent that the caller passes in. Those that make something to interact
 * with return the part that the caller still has to bind or to fill in.
 */
#include "content/editor/tab_controls.h"

#include "engine/render/material.h"
#include "mods/editor/pictures/image_picker.h"
#include "mods/editor/stage_aids.h"
#include "shell/layout_helpers.h"

namespace jovra {

using namespace ui::theme;

namespace {

constexpr float kTabPadding = 20;

void AddChequerboard(Object& frame) {
    constexpr float kRepeatLength = 32;
    ui::Image& board = ui::Place(ui::AddImage(frame, "Chequerboard", LoadSprite("editor/chequer"), {}), ui::kFill);
    // The board has to cover the whole frame, whatever its proportions.
    board.keepAspect = false;
    board.material = MakeUnlitMaterial();
    // Tiling is given in repeats per unit of length, the inverse of a repeat's length: at 32, a
    // frame 320 wide shows 10 repeats.
    board.Owner().Add<BackGroundScaler>().backGroundTiling = 1 / kRepeatLength;
}

} // namespace

ToolTab NewToolTab(const std::string& title) {
    Object& root = ui::AddGroup(ui::kTemplate, title + " Tab");
    ui::MakeColumn(root, {.spacing = kTabGap, .padding = {0, 0, 20, 12}});
    // The title's 24 at the side equals the column's 20 plus the 4 that headings and hints add, so
    // their left edges line up. Change them together.
    ui::AddLabel(ui::AddRow(root, {.padding = {kTabPadding + 4, 0}}), title, {.size = 42, .bold = true});
    // Only the scrolling part flexes, so the title keeps its height and stays in place while the
    // tools scroll.
    const ui::ScrollView& view =
        ui::Flex(ui::AddScrollColumn(root, "Tools", {.spacing = kTabGap, .padding = {kTabPadding, 4}}));
    // The column is the view's content, not the view: controls have to go in there to scroll.
    return {root, view.content->Owner()};
}

void AddHeading(ui::Node parent, std::string text) {
    ui::AddLabel(ui::AddRow(parent, {.padding = {4, 0, 14, 0}}), std::move(text), {.size = 28, .bold = true},
                 kMutedText);
}

void AddHint(ui::Node parent, std::string text) {
    ui::AddLabel(ui::AddColumn(parent, {.padding = {4, 2}}), std::move(text), {.size = 26, .wrap = true}, kMutedText);
}

ui::TextField& AddNumberField(ui::Node row, const std::string& caption) {
    constexpr float kCaptionSize = 22;
    ui::TextField& field = ui::Flex(ui::AddField(row, caption, "0"));
    field.label->style.size = 32;
    ui::RectOf(*field.label).SetSideMargins(kGap, kGap);
    // Keeps 22 + 10 = 32 free for the caption, so that the typed number does not run into it.
    ui::RectOf(*field.label).SetEndMargins(4, kCaptionSize + 10);
    ui::Place(ui::AddLabel(field, caption, {.size = kCaptionSize}, kMutedText), ui::kTopLeft, {kGap, 10});
    return field;
}

ColorButton AddColorButton(ui::Node parent, const std::string& text) {
    ui::Button& button = ui::AddBlankButton(parent, text, {kControlWidth, kControlSize});
    ui::MakeRow(button, {.padding = {kMargin, 0}});
    // The label takes up the spare width and so pushes the swatch to the button's end.
    ui::Flex(ui::AddLabel(button, text));
    ui::Image& rim = ui::AddShape(button, "Rim", {kText, 16}, ui::Toggle::kSwitchSize);
    // The swatch lies 3 inside the rim, and its radius is 3 less, 13 against 16, so the border is
    // equally thick round the corners.
    return {button, ui::Place(ui::AddShape(rim, "Swatch", {.radius = 13}, {}), ui::kFill, Vec2(3))};
}

ImagePicker& AddPictureSlot(ui::Node parent, const std::string& caption, Vec2 size) {
    ui::Button& button = ui::AddBlankButton(parent, caption, size);
    ui::MakeColumn(button, {.spacing = 8, .padding = 12});
    Object& frame = ui::Flex(ui::AddGroup(button, "Frame"));
    AddChequerboard(frame);
    Object& footer = ui::AddRow(button, {.spacing = 8, .along = ui::Align::Centre});
    ui::AddIcon(footer, "folder-image", 32, kAccent);
    ui::AddLabel(footer, caption, {.size = 26, .bold = true});

    auto& picker = button.Owner().Add<ImagePicker>();
    button.onClick.Bind(picker, &ImagePicker::ShowMediaPicker);
    auto& preview = button.Owner().Add<IconPreview>();
    preview.imagePicker = picker;
    // Added to the frame after the chequerboard, and with no picture yet. The preview gets both
    // the picker and this image, and so links the two.
    preview.image = ui::Place(ui::AddImage(frame, "Shown", nullptr, {}), ui::kFill, Vec2(10));
    return picker;
}

StageHandle& AddHandle(ui::Node parent, std::string name, float width) {
    constexpr Color kRim = Color::Hex(0x10141c);
    // The object is `kControlSize` across whatever `width` is; only the disc follows `width`. A
    // small disc thus keeps a large area to touch.
    Object& handle = ui::Place(ui::AddGroup(parent, std::move(name)), ui::kCentre, {}, Vec2(kControlSize));
    ui::AddShape(handle, "Disc", {kWhite, width, 4, kRim}, Vec2(width));
    handle.Add<KeepScreenSize>();
    return handle.Add<StageHandle>();
}

} // namespace jovra
