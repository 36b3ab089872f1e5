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

/// A listed file, reached again through its folder, and acted on in that folder: the folder may have been swapped for a
/// link since the listing, and so may it be between any check and the action.
struct Reached {
    FolderHandle folder;
    std::string name;
};

std::optional<Reached> Reach(const Path& file) {
    std::optional<FolderHandle> folder = ReachInPlaces(file.parent_path());
    if (!folder) return std::nullopt;
    return Reached{std::move(*folder), file.filename()};
}

Outcome Unreachable(const Path& file) {
    return {fmt::format("Could not reach {}: a link leads it out of the game's files and the Download folder",
                        file.filename().string())};
}

/// Goes on after a failure. All failures are logged but the last, which is returned.
template <class Action>
Outcome ForEachFile(const std::vector<Path>& files, const FilesManager& manager, Action action) {
    Outcome last;
    for (const Path& file : files) {
        const std::optional<Reached> reached = Reach(file);
        if (reached && manager.betweenReachAndAction) manager.betweenReachAndAction(file);
        Outcome outcome = reached ? action(*reached) : Unreachable(file);
        if (outcome) continue;
        if (!last) Log(last.error);
        last = std::move(outcome);
    }
    return last;
}

/// A save or mod brought into the game is named as the save dialog would name it, so that it cannot sit beside one
/// that looks the same, nor replace the clipboard. Other files keep their names.
Outcome BringIn(std::string& name) {
    for (const std::string_view extension : {kSaveExtension, kModExtension}) {
        if (!name.ends_with(extension)) continue;
        const std::string stem = FinishedName(std::string_view(name).substr(0, name.size() - extension.size()));
        if (extension == kSaveExtension && IsClipboardName(stem))
            return {fmt::format("{} is the clipboard's name", kClipboardSave)};
        name = (extension == kSaveExtension ? TakenSaveName(stem).value_or(stem) : stem) + std::string(extension);
    }
    return {};
}

/// Copies go to the game's folders as `FolderOf` names them, and those may be missing still.
bool IsGameFolder(const Path& folder) {
    const Path tidy = folder.lexically_normal();
    return tidy == SavesFolder().lexically_normal() || tidy == ModsFolder().lexically_normal();
}

/// The name that a file copied into `folder` takes there.
Outcome NameIn(const Path& folder, std::string& name) {
    return IsGameFolder(folder) ? BringIn(name) : Outcome{};
}

void CopyInto(const Path& folder, const std::vector<Path>& files, FilesManager& manager, const SoundClip& sound) {
    const Outcome made = IsGameFolder(folder) ? MakeFolder(folder) : Outcome{};
    const std::optional<FolderHandle> target = made ? ReachInPlaces(folder) : std::nullopt;
    const Outcome outcome = ForEachFile(files, manager, [&](const Reached& source) {
        std::string name = source.name;
        if (!made) return made;
        if (!target) return Unreachable(folder / name);
        if (Outcome named = NameIn(folder, name); !named)
            return Outcome{fmt::format("Could not copy {}: {}", source.name, named.error)};
        return source.folder.Copy(source.name, *target, name);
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
    const Outcome outcome =
        ForEachFile(files, *fileManager, [](const Reached& file) { return file.folder.Remove(file.name); });
    fileManager->Conclude(outcome, "Deleted " + Naming(files), deleteSound);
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
    const Path folder = IsAtHome(home) ? DownloadFolder() : FolderOf(home);
    if (folder.empty()) return;

    const std::vector<Path> files = Paths();
    std::vector<Path> unopposed;
    for (const Path& file : files) {
        std::string name = file.filename();
        if (!NameIn(folder, name)) name = file.filename(); // The copy refuses it, and says why.
        const Path target = folder / name;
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
    const std::optional<Reached> zip = Reach(path);
    fileManager->Conclude(zip ? UnpackZip(zip->folder, zip->name, zip->folder, {}, BringIn) : Unreachable(path),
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
    const std::vector<Path> files = Paths();
    const std::optional<Reached> zip = Reach(ZipPath());
    std::vector<std::string> names;
    for (const Path& file : files) names.push_back(file.filename());
    // The files are packed from the folder of the zip, which is that of the first file, and the others were listed
    // beside it.
    const auto elsewhere =
        std::ranges::find_if(files, [&](const Path& file) { return file.parent_path() != path.parent_path(); });
    Outcome outcome = !zip                       ? Unreachable(ZipPath())
                      : elsewhere != files.end() ? Unreachable(*elsewhere)
                                                 : PackZip(zip->folder, names, zip->folder, zip->name);
    fileManager->Conclude(outcome, "Created " + Naming({ZipPath()}), zipSound);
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
