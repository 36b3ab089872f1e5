/*
 * Builds the file manager's window and hands its widgets to one FilesManager component.
 * AddFileManager makes the sliding window, puts the manager on it, and then has one helper each
 * fill the header, the file list and the action card. The helpers store what they make in the
 * manager's fields. The row and the panels come from file_templates.h and are handed over as
 * shared templates, so the list and the card start with just their notes.
 */
#include "content/files/file_screen.h"

#include "content/files/file_templates.h"
#include "content/shell/dialogs.h"
#include "content/shell/sliding_window.h"
#include "shell/announcer.h"
#include "shell/popups.h"
#include "storage/files/files_manager.h"

namespace jovra {

namespace {

namespace theme = ui::theme;

constexpr Vec2 kWindowSize{1600, 900};
constexpr float kPanelWidth = 520;

/// Returns the light that underlines the tab.
Object& AddTab(Object& header, FilesManager& manager, const std::string& name, const std::string& icon,
               void (FilesManager::*open)()) {
    ui::Button& tab = ui::Sized(ui::AddButton(header, name, {.icon = icon}), 350);
    tab.onClick.Bind(manager, open);
    return AddTabLight(tab).Owner();
}

void AddHeader(const SlidingWindow& sheet, FilesManager& manager) {
    Object& header = ui::AddRow(sheet.window, {}, "Header");
    ui::Sized(ui::AddTitle(header, "Files"), 232);
    manager.gameFilesLight = AddTab(header, manager, "Game files", "gamepad-variant", &FilesManager::OpenGameFiles);
    manager.downloadsLight = AddTab(header, manager, "Downloads", "download", &FilesManager::OpenDownloads);
    // The fixed widths come to 232 + 350 + 350 + 280 = 1212 of the window's 1600. The spacer takes
    // what is left, which pushes Done to the far end.
    ui::AddSpacer(header);
    sheet.CloseWith(ui::Sized(ui::AddButton(header, "Done", {.tone = ui::Tone::Accent}), 280));
}

void AddBrowser(Object& body, FilesManager& manager) {
    Object& browser = ui::Flex(ui::MakeColumn(ui::AddGroup(body, "Browser"), {.spacing = 12}));

    Object& address = ui::AddRow(browser, {.spacing = 12, .padding = {8, 0}}, "Address");
    ui::AddIcon(address, "folder-outline", 36, theme::kMutedText);
    manager.location = ui::Flex(ui::AddCaption(address, ""));

    ui::ScrollView& list = ui::Flex(ui::AddScrollColumn(browser, "File list", {.spacing = 10}));
    manager.list = list;
    // Rows belong in the part that scrolls, so the manager gets the content's owner here and the
    // view itself in `list`.
    manager.filesContainer = list.content->Owner();
    manager.fileButton = Shared(FileRow);
    manager.emptyNote = AddEmptyNote(list, "folder-outline", "No saves, mods or zips");
    manager.noDownloadsNote = AddEmptyNote(list, "folder-remove", "There is no Download folder");
}

void AddPanelPlace(Object& body, FilesManager& manager) {
    // The card keeps its 520 while the browser flexes, so a wider window gives its extra room to
    // the file list.
    ui::Image& card = ui::Sized(ui::AddCard(body, "Actions"), kPanelWidth);
    manager.panelHint = AddEmptyNote(card, "file-multiple", "Tap a file, or tick several, to copy, zip or delete.");
    manager.functionsContainer = ui::AddGroup(card, "Panel");
    manager.saveFileButton = Shared(SaveFilePanel);
    manager.modFileButton = Shared(ModFilePanel);
    manager.zipFileButton = Shared(ZipFilePanel);
    manager.selectedFilesButton = Shared(SelectedFilesPanel);
}

} // namespace

void AddFileManager(const SceneFrame& frame, ui::Button& opener) {
    const SlidingWindow sheet = AddSlidingWindow(frame.canvas, "File manager", "", kWindowSize, opener);
    sheet.window.SetActive(false); // The disk is left alone until the player asks.

    auto& manager = sheet.window.Add<FilesManager>();
    // The toast hangs on the window's parent, so it does not go inactive along with the window.
    manager.announcer = AddToast(*sheet.window.Parent()).Get<Announcer>();

    AddHeader(sheet, manager);
    Object& body = ui::Flex(ui::AddRow(sheet.window, {}, "Body"));
    body.Get<ui::Stack>()->stretch = true;
    AddBrowser(body, manager);
    AddPanelPlace(body, manager);
}

} // namespace jovra
