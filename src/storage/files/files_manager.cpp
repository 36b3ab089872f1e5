#include "storage/files/files_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/folders.h"
#include "engine/io/listing.h"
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
    std::error_code error;
    return (std::filesystem::absolute(folder, error) / "").lexically_normal().parent_path();
}

bool IsWithin(const Path& path, const Path& folder) {
    return !folder.empty() && (path / "").string().starts_with((Tidy(folder) / "").string());
}

/// Above the two places lie the files of other programs.
bool HasWayUp(const Path& folder) {
    return std::ranges::any_of(std::array{Folders().data, Folders().downloads}, [&](const Path& place) {
        return IsWithin(folder, place) && Tidy(folder) != Tidy(place);
    });
}

bool LiesPlainlyWithin(const Path& path, const Path& place) {
    if (place.empty() || std::ranges::find(path, Path("..")) != path.end()) return false;
    Path step = Tidy(place);
    const Path below = Tidy(path).lexically_relative(step);
    if (below.empty() || *below.begin() == "..") return false;
    return std::ranges::none_of(below, [&](const Path& name) {
        std::error_code error;
        return std::filesystem::is_symlink(step /= name, error);
    });
}

/// Hidden at once, so that it takes no room beside its successor for the rest of the frame.
void Discard(Object& element) {
    element.SetActive(false);
    Destroy(element);
}

} // namespace

bool IsInPlaces(const Path& path) {
    return LiesPlainlyWithin(path, Folders().data) || LiesPlainlyWithin(path, Folders().downloads);
}

void FilesManager::OpenDirectory(Path path) {
    if (!IsInPlaces(path) || !ListEntries(path))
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
    OpenDirectory(Folders().downloads.empty() ? localPath : Tidy(Folders().downloads));
}

void FilesManager::GetFiles() {
    ClosePanel();
    std::vector<Path> plainFiles;
    files.clear();
    for (const Path& entry : ListEntries(localPath).value_or(std::vector<Path>()))
        if (IsInPlaces(entry)) (FolderExists(entry) ? files : plainFiles).push_back(entry);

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
    if (selectedPaths.empty()) selectedIndex.reset();
    for (const Ref<FileData>& row : filesContainer->GetAllBelow<FileData>()) row->FollowSelection();
}

void FilesManager::ClearSelected() {
    selectedPaths.clear();
    UpdateSelected();
}

void FilesManager::Conclude(const Outcome& outcome, std::string success, const SoundClip& sound) {
    UnloadChangedMods();
    ClearSelected();
    GetFiles();
    if (!outcome) return announcer->Failure(outcome.error);
    announcer->Success(std::move(success), sound);
}

void FilesManager::OnEnable() {
    for (const Path& folder : {ModsFolder(), SavesFolder()})
        if (const Outcome made = MakeFolder(folder); !made) announcer->Failure(made.error);
    OpenGameFiles();
}

void FilesManager::SetFilesInContainer() {
    for (Object& row : filesContainer->Children()) Discard(row);
    if (HasWayUp(localPath)) AddRow(localPath.parent_path(), FileKind::Back, "Back");
    for (const Path& path : files)
        if (const std::optional<FileKind> kind = KindOf(path)) AddRow(path, *kind, path.filename());
    emptyNote->SetActive(files.empty());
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
    downloadsLight->SetActive(!inGameFiles && IsWithin(localPath, Folders().downloads));
    location->text = localPath;
    if (inGameFiles) location->text.replace(0, Tidy(Folders().data).native().size(), "Jovra");
}

void FilesManager::OpenPanel(const Ref<Object>& panel, const Path& path) {
    ClosePanel();
    localFunctionButton = Clone(panel, functionsContainer).Get<FilePanel>();
    localFunctionButton->fileManager = *this;
    localFunctionButton->path = path;
    panelHint->SetActive(false);
    UpdateSelected();
}

void FilesManager::ClosePanel() {
    if (const Ref<FilePanel> panel = std::exchange(localFunctionButton, {})) Discard(panel->Owner());
    panelHint->SetActive(true);
}

} // namespace jovra
