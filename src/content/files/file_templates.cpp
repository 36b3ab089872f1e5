/*
 * Builds the templates of the file manager's row and of its four panels, and binds their buttons
 * to the components that do the work. A panel starts in NewPanel, gains its own buttons, and is
 * finished by EndWithDelete. Risky actions take two steps: the button calls the panel, and a
 * confirmation dialog calls it again once the player agrees. Buttons stack in the order they are
 * added, so that order is also the layout.
 */
#include "content/files/file_templates.h"

#include "content/shell/dialogs.h"
#include "shell/popups.h"
#include "storage/files/file_panels.h"

namespace jovra {

namespace {

namespace theme = ui::theme;

// The row and the panels share these, so a kind of file has the same glyph in the list as on its
// panel.
const FileIcon kFolderIcon{"folder", Color::Hex(0xf0bf5a)};
const FileIcon kSaveIcon{"content-save", Color::Hex(0x6cb4f0)};
const FileIcon kModIcon{"puzzle", theme::kSuccess};
const FileIcon kZipIcon{"zip-box", Color::Hex(0xc09af0)};
const FileIcon kBackIcon{"arrow-left", theme::kMutedText};
const FileIcon kSelectionIcon{"file-multiple", theme::kAccent};

// The toggle draws nothing itself: the box is a plain shape, and the tick is an object of its own
// that the row holds, so the row has to show and hide it.
void AddCheckBox(FileData& row) {
    constexpr Vec2 kBoxSize{52};
    constexpr float kBoxRadius = 14;

    ui::Toggle& toggle = ui::AddGroup(row, "Check box").Add<ui::Toggle>();
    // The touch area is 120 wide though the box is 52. It fits the 120 that FileRow's padding
    // keeps free, so a long file name does not run under it.
    ui::Place(toggle, ui::kRight, {}, {120, theme::kControlSize});
    toggle.look = ui::ToggleLook::None;
    toggle.onChange.Bind(row, &FileData::OnValueChanged);
    // Hidden at first, because the row's arrow stands at the same right edge and the two would
    // overlap.
    toggle.Owner().SetActive(false);
    row.toggle = toggle;

    ui::AddShape(toggle, "Box", {theme::kWell, kBoxRadius, 3, theme::kMutedText}, kBoxSize);
    row.tick = ui::AddShape(toggle, "Tick", {theme::kAccent, kBoxRadius}, kBoxSize).Owner();
    ui::AddIcon(row.tick, "check", 42);
}

/// Starts a new template: a heading, below which buttons gather at the bottom.
template <class Panel>
Panel& NewPanel(std::string name, const FileIcon& icon) {
    constexpr Vec2 kBadgeSize{104};

    Object& root = ui::MakeColumn(ui::AddGroup(ui::kTemplate, std::move(name)), {.padding = theme::kMargin});
    auto& panel = root.Add<Panel>();
    // These two sounds suit all four panels. The zip and selection panels add one more of their
    // own.
    panel.copySound = "files/copy";
    panel.deleteSound = "files/delete";

    Object& heading = ui::Flex(
        ui::AddColumn(root, {.spacing = 6, .along = ui::Align::Centre, .across = ui::Align::Centre}, "Heading"));
    // The badge is the icon's own colour at 16% opacity, so a new icon colour needs no second one
    // to match.
    const ui::Shape badge{icon.color.WithAlpha(0.16f), theme::kPanelRadius};
    ui::AddIcon(ui::AddShape(heading, "Badge", badge, kBadgeSize), icon.glyph, 68, icon.color);
    panel.textMesh = ui::AddLabel(heading, "", {.bold = true, .align = ui::Align::Centre});
    panel.sizeText = ui::AddCaption(heading, "", ui::Align::Centre);
    return panel;
}

// Binds nothing: the caller must bind onClick on the button it gets back, or a press does nothing.
ui::Button& AddAction(FilePanel& panel, const std::string& text, std::string icon, ui::Tone tone = ui::Tone::Plain) {
    return ui::AddButton(panel, text, {.icon = std::move(icon), .tone = tone, .align = ui::Align::Start});
}

/// Returns the button's label.
template <class Panel>
Ref<ui::Label> AddCopyButton(Panel& panel, void (Panel::*copy)(bool)) {
    ui::Button& button = AddAction(panel, "Copy", "content-copy");
    // The button passes false, and the dialog from AddOverwriteQuestion passes true to the same
    // method. That flag is how the method tells a first press from an agreed overwrite.
    button.onClick.Bind(panel, copy, false);
    return button.Owner().GetBelow<ui::Label>();
}

template <class Panel>
OpenConfirmation& AddOverwriteQuestion(Panel& panel, void (Panel::*copy)(bool)) {
    // Agreeing repeats the copy with true, while closing the dialog goes to NoCopy, which belongs
    // to FilePanel and so serves any panel type.
    OpenConfirmation& question = AddConfirmation(panel.Owner());
    question.confirmEvent.Bind(panel, copy, true);
    question.closeConfirmEvent.Bind(panel, &FilePanel::NoCopy);
    return question;
}

/// The last button of every panel. Returns the finished template.
Object& EndWithDelete(FilePanel& panel) {
    // Delete is bound to the dialog's confirm event, and the button to ConfirmationDelete, so a
    // press on the button does not call Delete directly. Call this after the other buttons are in,
    // or Delete will not be the last.
    panel.confirmationWindow = AddConfirmation(panel.Owner(), DeleteDialog);
    panel.confirmationWindow->confirmEvent.Bind(panel, &FilePanel::Delete);
    AddAction(panel, "Delete", "delete", ui::Tone::Danger).onClick.Bind(panel, &FilePanel::ConfirmationDelete);
    return panel.Owner();
}

// Takes the panel as a GameFileInfo, so both the save and the mod panel must derive from it. Their
// copy and delete wiring is therefore the same, and differs just in what the classes do.
Object& FinishSingleFilePanel(GameFileInfo& panel) {
    panel.moveButtonText = AddCopyButton(panel, &GameFileInfo::Copy);
    panel.copyConfirmationWindow = AddOverwriteQuestion(panel, &GameFileInfo::Copy);
    return EndWithDelete(panel);
}

Object& ZipNameDialog() {
    const Dialog dialog =
        NewDialog({.title = "New zip", .text = "It is put beside the files.", .yes = "Create", .no = "Cancel"});
    // The name keeper sits on the dialog's root and reads the field's label. Yes runs Set on it,
    // besides whatever AddConfirmation binds to the dialog that this function makes.
    auto& name = dialog.root.Add<SetZipFileName>();
    name.textMesh = AddNameField(dialog.body, "Zip name").label;
    dialog.yes.onClick.Bind(name, &SetZipFileName::Set);
    return dialog.root;
}

} // namespace

Object& FileRow() {
    const ui::Shape lit{theme::kAccent.WithAlpha(0.16f), theme::kControlRadius, 3, theme::kAccent};

    ui::Button& button = ui::AddBlankButton(ui::kTemplate, "File row", Vec2(theme::kControlSize));
    ui::MakeRow(button, {.spacing = 20, .padding = {theme::kMargin, 120, 0, 0}});
    auto& row = button.Owner().Add<FileData>();
    button.onClick.Bind(row, &FileData::Open);

    // The icons carry no mark of the mode they stand for, so their order is the key: folder, save,
    // mod, zip, back. Do not sort or insert without changing what reads them.
    row.modeIcons = {kFolderIcon, kSaveIcon, kModIcon, kZipIcon, kBackIcon};
    // Added before the icon and the label, so that it lies behind them.
    row.highlight = ui::Place(ui::AddShape(row, "Highlight", lit, {}), ui::kFill).Owner();
    row.icon = ui::AddIcon(row, kFolderIcon.glyph);
    row.textMesh = ui::Flex(ui::AddLabel(row, ""));
    row.arrow =
        ui::Place(ui::AddIcon(row, "chevron-right", theme::kIconSize, theme::kMutedText), ui::kRight, {32, 0}).Owner();
    AddCheckBox(row);
    return row.Owner();
}

Object& SaveFilePanel() {
    return FinishSingleFilePanel(NewPanel<SaveFileInfo>("Save panel", kSaveIcon));
}

Object& ModFilePanel() {
    return FinishSingleFilePanel(NewPanel<ModFileInfo>("Mod panel", kModIcon));
}

Object& ZipFilePanel() {
    auto& panel = NewPanel<ZipFileInfo>("Zip panel", kZipIcon);
    // The unzip button is kept as an object in zipButton, so the panel can reach the whole button
    // and not just its label.
    ui::Button& unzip = AddAction(panel, "Unzip", "package-variant");
    unzip.onClick.Bind(panel, &ZipFileInfo::Unzip);
    panel.zipButton = unzip.Owner();
    panel.unzipSound = "files/unzip";

    // A zip can be copied to two places, so there are two labels and two dialogs. Each dialog must
    // repeat the method of its own button, or agreeing to one copy would start the other.
    panel.moveToSavesButtonText = AddCopyButton(panel, &ZipFileInfo::CopySaves);
    panel.copySavesConfirmationWindow = AddOverwriteQuestion(panel, &ZipFileInfo::CopySaves);
    panel.moveToModsButtonText = AddCopyButton(panel, &ZipFileInfo::CopyMods);
    panel.copyModsConfirmationWindow = AddOverwriteQuestion(panel, &ZipFileInfo::CopyMods);
    return EndWithDelete(panel);
}

Object& SelectedFilesPanel() {
    auto& panel = NewPanel<SelectedFilesInfo>("Selection panel", kSelectionIcon);
    panel.zipSound = "files/zip";
    // The Zip button opens this dialog straight away, and Zip runs once a name is confirmed. The
    // second dialog leads to ZipOverwrite instead. The first must exist before the button is
    // bound, since the binding dereferences it.
    panel.zipConfirmationWindow = AddConfirmation(panel.Owner(), ZipNameDialog);
    panel.zipConfirmationWindow->confirmEvent.Bind(panel, &SelectedFilesInfo::Zip);
    panel.zipOverWriteConfirmationWindow = AddConfirmation(panel.Owner());
    panel.zipOverWriteConfirmationWindow->confirmEvent.Bind(panel, &SelectedFilesInfo::ZipOverwrite);
    AddAction(panel, "Zip", "zip-box").onClick.Bind(*panel.zipConfirmationWindow, &OpenConfirmation::Open);

    // The panel itself wires each overwrite dialog to the one file that it asks about.
    panel.moveButtonText = AddCopyButton<GameFileInfo>(panel, &GameFileInfo::Copy);
    panel.copyConfirmationWindow = AddConfirmation(panel.Owner());
    return EndWithDelete(panel);
}

} // namespace jovra
