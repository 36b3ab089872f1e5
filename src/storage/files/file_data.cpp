/*
 * Sorts paths into the kinds that the file browser lists, and runs one row of it. A tap hands the
 * row's path to the manager; the check box edits the selection that the manager holds for all
 * rows, then has it refresh them. What a row shows is derived from that shared selection.
 */
#include "storage/files/file_data.h"

#include "engine/ui/controls.h"
#include "mods/mod_files.h"
#include "storage/files/files_manager.h"
#include "storage/save_files.h"

namespace jovra {

std::optional<FileKind> KindOf(const Path& entry) {
    if (FolderExists(entry)) return FileKind::Folder;
    if (!FileExists(entry)) return std::nullopt;

    const std::string name = entry.filename();
    if (name.ends_with(kSaveExtension)) return FileKind::Save;
    if (name.ends_with(kModExtension)) return FileKind::Mod;
    if (name.ends_with(kZipExtension)) return FileKind::Zip;
    return std::nullopt;
}

void FileData::Open() {
    if (!canBeToggled) return;
    switch (index) {
    case FileKind::Folder:
    case FileKind::Back: return filesManager->OpenDirectory(path);
    case FileKind::Save: return filesManager->OpenSaveFile(path);
    case FileKind::Mod: return filesManager->OpenModFile(path);
    case FileKind::Zip: return filesManager->OpenZipFile(path);
    }
}

void FileData::OnValueChanged() {
    std::vector<Path>& selected = filesManager->selectedPaths;
    if (toggle->IsOn()) {
        filesManager->selectedIndex = index;
        selected.push_back(path);
    } else {
        RemoveFirst(selected, path);
    }

    // A single remaining file may belong to another row: with A and B ticked, unticking B opens A.
    // This row's kind serves for A, since a row of another kind is locked meanwhile.
    if (selected.size() > 1)
        filesManager->OpenSelectedFile();
    else if (!selected.empty() && index == FileKind::Mod)
        filesManager->OpenModFile(selected.front());
    else if (!selected.empty())
        filesManager->OpenSaveFile(selected.front());
    filesManager->UpdateSelected();
}

void FileData::FollowSelection() {
    const bool ticked = Contains(filesManager->selectedPaths, path);
    // With no kind selected, the row is compared with itself and stays free. Once a save is
    // ticked, mods, zips and folders are locked.
    canBeToggled = filesManager->selectedIndex.value_or(index) == index;
    Get<ui::Button>()->interactable = canBeToggled;
    toggle->Owner().SetActive(canBeToggled && (index == FileKind::Save || index == FileKind::Mod));
    // Set silently, since OnValueChanged would edit the very selection that is shown here.
    toggle->SetOnSilently(ticked);
    tick->SetActive(ticked);
    highlight->SetActive(filesManager->HasPanelFor(path));
}

void FileData::OnStart() {
    const FileIcon& look = modeIcons.at(static_cast<std::size_t>(index));
    icon->glyph = look.glyph;
    icon->color = look.color;
    arrow->SetActive(index == FileKind::Folder);
    FollowSelection();
}

} // namespace jovra
