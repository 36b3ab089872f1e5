/*
 * Browses the game's data folder and the Download folder, and shows a panel for the files chosen
 * there. Opening a folder checks that it can be reached and listed, then clears the selection,
 * reads the entries and rebuilds the rows. Panels end their work in `Conclude`, which runs the
 * same refresh before it announces the result. `localPath`, `selectedPaths` and the open panel are
 * the shared state from which rows, notes and highlights are drawn; an empty `localPath` means
 * that there is no Download folder to show.
 */
#include "storage/files/files_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/folders.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "mods/mod_files.h"
#include "mods/mod_loader.h"
#include "shell/announcer.h"
#include "storage/files/file_panels.h"
#include "storage/save_files.h"

namespace jovra {

namespace {

const ResetWithWorld kReset(FilesManager::zipFileName);

/// Absolute and without a final '/', however the folder was written on the command line.
Path Tidy(const Path& folder) {
    // The added "" gives every spelling a final '/', so parent_path strips just that: "/a/b" and
    // "/a/b/" both become "/a/b". Without it, "/a/b" would lose its last folder.
    std::error_code error;
    return (std::filesystem::absolute(folder, error) / "").lexically_normal().parent_path();
}

// Both sides end in '/', so "/a/Saves2" is not within "/a/Saves", while a folder is within itself.
// An empty folder holds nothing.
bool IsWithin(const Path& path, const Path& folder) {
    return !folder.empty() && (path / "").string().starts_with((Tidy(folder) / "").string());
}

/// The folders that are opened as they are named, links and all.
std::array<Path, 4> Roots() {
    const Path data = Tidy(Folders().data);
    return {data, data / "Saves", data / "Mods", DownloadFolder()};
}

/// Above the two places lie the files of other programs.
bool HasWayUp(const Path& folder) {
    // A place itself has no way up, but a folder below it has: Saves leads back to the data
    // folder, which leads nowhere.
    return std::ranges::any_of(std::array{Folders().data, DownloadFolder()}, [&](const Path& place) {
        return IsWithin(folder, place) && Tidy(folder) != Tidy(place);
    });
}

bool IsRoot(const Path& folder) {
    return Contains(Roots(), Tidy(folder));
}

/// Hidden at once, so that it takes no room beside its successor for the rest of the frame.
void Discard(Object& element) {
    element.SetActive(false);
    Destroy(element);
}

} // namespace

std::optional<FolderHandle> ReachInPlaces(const Path& folder) {
    // ".." is refused before Tidy, which would fold it away by text alone, although behind a link
    // it can lead elsewhere.
    if (folder.empty() || std::ranges::find(folder, Path("..")) != folder.end()) return std::nullopt;
    const Path tidy = Tidy(folder);
    Path root;
    // The longest matching root wins. For Saves/Old both the data folder and Saves match; taking
    // Saves leaves "Old" as the part below the root, so Saves itself may be a link.
    for (const Path& each : Roots())
        if (IsWithin(tidy, each) && each.native().size() > root.native().size()) root = each;
    if (root.empty()) return std::nullopt;
    return FolderHandle::Reach(root, tidy.lexically_relative(root));
}

// The path is taken by value because it may belong to a row that GetFiles discards. A failure
// returns before anything changes, so the old listing and selection stay.
void FilesManager::OpenDirectory(Path path) {
    const std::optional<FolderHandle> folder = ReachInPlaces(path);
    if (!folder || !folder->List())
        return announcer->Failure(fmt::format("Could not open {}", Tidy(path).filename().string()));
    localPath = std::move(path);
    ClearSelected();
    GetFiles();
    list->ScrollToStart();
}

void FilesManager::OpenGameFiles() {
    OpenDirectory(Tidy(Folders().data));
}

void FilesManager::OpenDownloads() {
    if (Folders().downloads.empty()) return OpenDirectory(localPath);
    if (!DownloadFolder().empty()) return OpenDirectory(DownloadFolder());
    // The empty path makes GetFiles list nothing, as ReachInPlaces refuses it, and brings up the
    // note about the missing folder.
    localPath.clear();
    ClearSelected();
    GetFiles();
}

void FilesManager::GetFiles() {
    ClosePanel();
    std::vector<Path> plainFiles;
    files.clear();
    const std::optional<FolderHandle> folder = ReachInPlaces(localPath);
    const std::optional<std::vector<FolderHandle::Entry>> entries = folder ? folder->List() : std::nullopt;
    for (const auto& [name, type] : entries.value_or(std::vector<FolderHandle::Entry>())) {
        const Path entry = localPath / name;
        // A link is listed just when it stands for a root, such as a linked Saves folder. Folders
        // enter `files` at once and plain files afterwards, so folders come first.
        if (type == EntryType::Folder || (type == EntryType::Link && IsRoot(entry) && folder->LeadsToFolder(name)))
            files.push_back(entry);
        else if (type == EntryType::File)
            plainFiles.push_back(entry);
    }

    Log("Files: {}", plainFiles.size());
    for (const Path& file : plainFiles) {
        Log("[+] {}", file.filename().string());
        if (KindOf(file)) files.push_back(file);
    }
    SetFilesInContainer();
    ShowLocation();
}

bool FilesManager::HasPanelFor(const Path& path) const {
    return localFunctionButton && Contains(localFunctionButton->Paths(), path);
}

void FilesManager::UpdateSelected() {
    // The kind is reset before the rows follow, or they would stay locked to the kind of a
    // selection that is gone.
    if (selectedPaths.empty()) selectedIndex.reset();
    for (const Ref<FileData>& row : filesContainer->GetAllBelow<FileData>()) row->FollowSelection();
}

void FilesManager::ClearSelected() {
    selectedPaths.clear();
    UpdateSelected();
}

// The refresh runs after a failure too, since an action on several files goes on past one that
// fails and may have changed the others.
void FilesManager::Conclude(const Outcome& outcome, std::string success, const SoundClip& sound) {
    UnloadChangedMods();
    ClearSelected();
    GetFiles();
    if (!outcome) return announcer->Failure(outcome.error);
    announcer->Success(std::move(success), sound);
}

void FilesManager::OnEnable() {
    // Made before the first listing, so that both folders appear in it. A failure is announced,
    // and the data folder is opened all the same.
    for (const Path& folder : {ModsFolder(), SavesFolder()})
        if (const Outcome made = MakeFolder(folder); !made) announcer->Failure(made.error);
    OpenGameFiles();
}

void FilesManager::SetFilesInContainer() {
    for (Object& row : filesContainer->Children()) Discard(row);
    if (HasWayUp(localPath)) AddRow(localPath.parent_path(), FileKind::Back, "Back");
    // The kind is asked anew, so a file that has vanished since the listing gets no row.
    for (const Path& path : files)
        if (const std::optional<FileKind> kind = KindOf(path)) AddRow(path, *kind, path.filename());
    emptyNote->SetActive(files.empty() && !localPath.empty());
    noDownloadsNote->SetActive(localPath.empty());
}

void FilesManager::AddRow(const Path& path, FileKind kind, std::string label) {
    FileData& row = *Clone(fileButton, filesContainer).Get<FileData>();
    row.filesManager = *this;
    row.path = path;
    row.index = kind;
    row.toggle->Owner().name = "Tick " + label;
    row.textMesh->text = std::move(label);
}

void FilesManager::ShowLocation() {
    const bool inGameFiles = IsWithin(localPath, Folders().data);
    gameFilesLight->SetActive(inGameFiles);
    downloadsLight->SetActive(localPath.empty() || (!inGameFiles && IsWithin(localPath, DownloadFolder())));
    location->text = localPath.empty() ? "No Download folder" : localPath.string();
    // IsWithin has shown that the path starts with the tidy data folder, so cutting that many
    // characters is sound: "/a/b/Saves" with data "/a/b" loses its first 4 and keeps "/Saves".
    if (inGameFiles) location->text.replace(0, Tidy(Folders().data).native().size(), "Jovra");
}

void FilesManager::OpenPanel(const Ref<Object>& panel, const Path& path) {
    // Closing comes first because it shows the hint that is hidden below. The rows are updated
    // last, as their highlight asks the new panel for its paths.
    ClosePanel();
    localFunctionButton = Clone(panel, functionsContainer).Get<FilePanel>();
    localFunctionButton->fileManager = *this;
    localFunctionButton->path = path;
    panelHint->SetActive(false);
    UpdateSelected();
}

void FilesManager::ClosePanel() {
    // The reference is emptied before the panel is discarded, so HasPanelFor no longer finds it.
    // With no panel open, just the hint is shown.
    if (const Ref<FilePanel> panel = std::exchange(localFunctionButton, {})) Discard(panel->Owner());
    panelHint->SetActive(true);
}

} // namespace jovra
