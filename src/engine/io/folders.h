#pragma once

#include "engine/io/files.h"

namespace jovra {

/// Where the program's files are. None but `assets` need exist yet.
struct FolderSet {
    Path assets;    ///< The built sprites and sounds: `assets`, `../assets` or `../share/jovra`, from the executable.
    Path data;      ///< Settings, saves and mods: `$XDG_DATA_HOME/jovra`.
    Path downloads; ///< The user's Download folder.
    Path pictures;  ///< What the gallery shows.
};

/// The platform's own folders, as the environment names them now.
FolderSet DefaultFolders();

/// The folders in use: the defaults, until an option or a test assigns others.
FolderSet& Folders();

/// The Download folder in use, tidied; empty where there is none. A folder that is the home folder, holds it or holds
/// the data folder is none, whatever named it: acting on "downloads" there would reach all of the player's files, or
/// the game's own behind the back of its checks.
Path DownloadFolder();

/// A fresh, empty folder, removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Root() const { return root_; }
    Path operator/(const Path& inside) const { return root_ / inside; }

private:
    Path root_;
};

} // namespace jovra
