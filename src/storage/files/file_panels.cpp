#include "storage/files/file_panels.h"

#include "engine/core/log.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
#include "engine/ui/controls.h"
#include "mods/mod_files.h"
#include "storage/files/files_manager.h"
#include "storage/save_files.h"

namespace jovra {

namespace {

Path FolderOf(FileKind home) {
    return home == FileKind::Mod ? ModsFolder() : SavesFolder();
}

/// "Tower.jovsave", or "3 files".
std::string Naming(const std::vector<Path>& files) {
    return files.size() == 1 ? files.front().filename().string() : fmt::format("{} files", files.size());
}

std::string TotalSize(const std::vector<Path>& files) {
    constexpr double kKilobyte = 1000;
    double bytes = 0;
    for (const Path& file : files) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (!error) bytes += static_cast<double>(size);
    }
    const double kilobytes = std::ceil(bytes / kKilobyte);
    return kilobytes < kKilobyte ? fmt::format("{} kB", kilobytes) : fmt::format("{:.1f} MB", kilobytes / kKilobyte);
}

/// The paths come from a listing, but a folder on their way may have been swapped for a link since.
Outcome Reach(const Path& file) {
    if (IsInPlaces(file)) return {};
    return {fmt::format("Could not reach {}: a link leads it out of the game's files and the Download folder",
                        file.filename().string())};
}

Outcome ReachAll(const std::vector<Path>& files) {
    const auto out = std::ranges::find_if_not(files, IsInPlaces);
    return out == files.end() ? Outcome{} : Reach(*out);
}

/// Goes on after a failure. All failures are logged but the last, which is returned.
template <class Action>
Outcome ForEachFile(const std::vector<Path>& files, Action action) {
    Outcome last;
    for (const Path& file : files) {
        Outcome outcome = Reach(file);
        if (outcome) outcome = action(file);
        if (outcome) continue;
        if (!last) Log(last.error);
        last = std::move(outcome);
    }
    return last;
}

void CopyInto(const Path& folder, const std::vector<Path>& files, FilesManager& manager, const SoundClip& sound) {
    const Outcome outcome = ForEachFile(files, [&](const Path& file) {
        const Path target = folder / file.filename();
        Outcome reached = Reach(target);
        return reached ? CopyFile(file, target) : reached;
    });
    manager.Conclude(outcome, "Copied " + Naming(files), sound);
}

Object& AskToOverwrite(OpenConfirmation& question, const Path& target) {
    question.confirmationText = target.filename().string() + " already exists, overwrite?";
    return question.Open();
}

} // namespace

void FilePanel::NoCopy() {
    fileManager->GetFiles();
}

void FilePanel::ConfirmationDelete() {
    confirmationWindow->confirmationText = fmt::format("Delete {} for good?", Naming(Paths()));
    confirmationWindow->Open();
}

void FilePanel::Delete() {
    const std::vector<Path> files = Paths();
    fileManager->Conclude(ForEachFile(files, RemoveFile), "Deleted " + Naming(files), deleteSound);
}

void FilePanel::OnStart() {
    textMesh->text = path.filename();
    sizeText->text = TotalSize(Paths());
}

bool FilePanel::IsAtHome(FileKind home) const {
    std::error_code error;
    return std::filesystem::equivalent(path.parent_path(), FolderOf(home), error);
}

std::string FilePanel::CopyLabel(FileKind home) const {
    if (IsAtHome(home)) return "Copy to downloads";
    return home == FileKind::Mod ? "Copy to mods" : "Copy to saves";
}

void FilePanel::CopyAcross(FileKind home, bool overwrite, OpenConfirmation& question) {
    const Path folder = IsAtHome(home) ? Folders().downloads : FolderOf(home);
    if (folder.empty()) return;

    const std::vector<Path> files = Paths();
    std::vector<Path> unopposed;
    for (const Path& file : files) {
        const Path target = folder / file.filename();
        if (overwrite || !FileExists(target))
            unopposed.push_back(file);
        else
            OnClash(AskToOverwrite(question, target), file, folder);
    }
    if (!unopposed.empty()) return CopyInto(folder, unopposed, *fileManager, copySound);

    // The panel of one file waits for the answer; that of a selection has nothing left to act on.
    fileManager->ClearSelected();
    if (files.size() > 1) fileManager->GetFiles();
}

void GameFileInfo::OnStart() {
    FilePanel::OnStart();
    moveButtonText->text = CopyLabel(Home());
}

void ZipFileInfo::Unzip() {
    Outcome reached = Reach(path);
    fileManager->Conclude(reached ? UnpackZip(path, path.parent_path()) : std::move(reached),
                          "Unzipped " + Naming({path}), unzipSound);
}

void ZipFileInfo::OnStart() {
    FilePanel::OnStart();
    moveToSavesButtonText->text = CopyLabel(FileKind::Save);
    moveToModsButtonText->text = CopyLabel(FileKind::Mod);
    zipButton->SetActive(IsAtHome(FileKind::Save) || IsAtHome(FileKind::Mod));
}

std::vector<Path> SelectedFilesInfo::Paths() const {
    return fileManager->selectedPaths;
}

void SelectedFilesInfo::Zip() {
    if (FileExists(ZipPath()))
        AskToOverwrite(*zipOverWriteConfirmationWindow, ZipPath());
    else
        ZipOverwrite();
}

void SelectedFilesInfo::ZipOverwrite() {
    Outcome reached = ReachAll(Paths());
    if (reached) reached = Reach(ZipPath());
    fileManager->Conclude(reached ? PackZip(Paths(), ZipPath()) : std::move(reached), "Created " + Naming({ZipPath()}),
                          zipSound);
}

void SelectedFilesInfo::OnStart() {
    GameFileInfo::OnStart();
    textMesh->text = fmt::format("{} files selected", Paths().size());
}

FileKind SelectedFilesInfo::Home() const {
    return fileManager->selectedIndex.value_or(FileKind::Save);
}

void SelectedFilesInfo::OnClash(Object& dialog, const Path& source, const Path& folder) {
    // The dialog outlives this panel and the selection.
    dialog.Get<ConfirmationWindowLinks>()->confirmationButton->onClick.Subscribe(
        *fileManager,
        [source, folder, sound = copySound](FilesManager& manager) { CopyInto(folder, {source}, manager, sound); });
}

Path SelectedFilesInfo::ZipPath() const {
    return path.parent_path() / (FilesManager::zipFileName + kZipExtension);
}

void SetZipFileName::Set() {
    FilesManager::zipFileName = textMesh->text;
}

} // namespace jovra
