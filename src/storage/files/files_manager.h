#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/io/folder_handle.h"
#include "storage/files/file_data.h"

namespace jovra {

class Announcer;
class FilePanel;
namespace ui {
class ScrollView;
}

/// The folder, opened, when it lies in the data folder or the Download folder without passing through a link below
/// them. A link, left by another program, could lead to anybody's files, and whether it stays inside can change after
/// a listing; the game writes none, so no link is followed at all. The data folder's own Saves and Mods are followed
/// as they are: the game keeps its files there wherever they lead, and a player may have made them links.
std::optional<FolderHandle> ReachInPlaces(const Path& folder);

/// Browses the game's data folder and the Download folder, and opens a panel of actions for the chosen files.
class FilesManager : public Component {
public:
    static inline std::string zipFileName; ///< For the next zip, without its extension.

    std::vector<Path> files;
    std::vector<Path> selectedPaths;
    Ref<Object> filesContainer;
    Ref<Object> functionsContainer;
    Ref<Object> fileButton;
    Ref<Object> modFileButton;
    Ref<Object> saveFileButton;
    Ref<Object> zipFileButton;
    Ref<Object> selectedFilesButton;
    Path localPath;
    std::optional<FileKind> selectedIndex; ///< The kind that all ticked rows share.
    Ref<FilePanel> localFunctionButton;

    Ref<ui::ScrollView> list;
    Ref<ui::Label> location;
    Ref<Object> gameFilesLight;  ///< Shown within the data folder.
    Ref<Object> downloadsLight;  ///< Shown within the Download folder.
    Ref<Object> emptyNote;       ///< Shown in a folder with nothing to list.
    Ref<Object> noDownloadsNote; ///< Shown on the Download page where there is no Download folder.
    Ref<Object> panelHint;       ///< Shown while no panel is open.
    Ref<Announcer> announcer;
    /// Called with each file once its folder has been reached, before it is acted on: lets a test swap a folder for a
    /// link in between.
    std::function<void(const Path&)> betweenReachAndAction;

    /// A folder that cannot be listed is reported and not entered.
    void OpenDirectory(Path path);
    void OpenGameFiles();
    /// Without a Download folder this stays in the current folder. Where the one set is none, its page says so.
    void OpenDownloads();

    /// Reads the current folder again, which closes the panel.
    void GetFiles();

    void OpenSaveFile(const Path& path) { OpenPanel(saveFileButton, path); }
    void OpenModFile(const Path& path) { OpenPanel(modFileButton, path); }
    void OpenZipFile(const Path& path) { OpenPanel(zipFileButton, path); }
    void OpenSelectedFile() { OpenPanel(selectedFilesButton, selectedPaths.at(0)); }
    bool HasPanelFor(const Path& path) const;

    void UpdateSelected();
    void ClearSelected();

    /// Ends an action on files: tells the player how it went, clears the selection and refreshes the list.
    /// Mods whose files it deleted or replaced are unloaded.
    void Conclude(const Outcome& outcome, std::string success, const SoundClip& sound);

    /// Every visit begins in the data folder.
    void OnEnable() override;

private:
    void SetFilesInContainer();
    void AddRow(const Path& path, FileKind kind, std::string label);
    void ShowLocation();
    void OpenPanel(const Ref<Object>& panel, const Path& path);
    void ClosePanel();
};

} // namespace jovra
