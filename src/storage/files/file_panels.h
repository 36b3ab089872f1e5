#pragma once

#include "engine/audio/sound_clip.h"
#include "shell/popups.h"
#include "storage/files/file_data.h"

namespace jovra {

/// What the file manager's panels share: copying between a game folder and the Download folder, and deleting.
class FilePanel : public Component {
public:
    Ref<ui::Label> textMesh;
    Ref<ui::Label> sizeText;
    Ref<OpenConfirmation> confirmationWindow;
    SoundClip copySound;
    SoundClip deleteSound;
    Ref<FilesManager> fileManager;
    Path path; ///< Of several files, the first: it decides which way they are copied.

    /// The files that it acts on.
    virtual std::vector<Path> Paths() const { return {path}; }

    void NoCopy();
    void ConfirmationDelete();
    void Delete();

    void OnStart() override;

protected:
    /// Whether `path` lies in the game's folder for files of that kind.
    bool IsAtHome(FileKind home) const;
    std::string CopyLabel(FileKind home) const;

    /// Copies out of that game folder to the Download folder, or else into it.
    void CopyAcross(FileKind home, bool overwrite, OpenConfirmation& question);

    /// Called for each file whose name is taken in the target folder, with the dialog that asks about it.
    virtual void OnClash(Object& /*dialog*/, const Path& /*source*/, const Path& /*folder*/) {}
};

/// A panel with one copy button, for files that belong in one game folder.
class GameFileInfo : public FilePanel {
public:
    Ref<ui::Label> moveButtonText;
    Ref<OpenConfirmation> copyConfirmationWindow;

    void Copy(bool overwrite) { CopyAcross(Home(), overwrite, *copyConfirmationWindow); }

    void OnStart() override;

private:
    virtual FileKind Home() const = 0;
};

class SaveFileInfo : public GameFileInfo {
    FileKind Home() const override { return FileKind::Save; }
};

class ModFileInfo : public GameFileInfo {
    FileKind Home() const override { return FileKind::Mod; }
};

/// A zip can go to either game folder, and is unpacked only there.
class ZipFileInfo : public FilePanel {
public:
    Ref<ui::Label> moveToModsButtonText;
    Ref<ui::Label> moveToSavesButtonText;
    Ref<OpenConfirmation> copyModsConfirmationWindow;
    Ref<OpenConfirmation> copySavesConfirmationWindow;
    Ref<Object> zipButton;
    SoundClip unzipSound;

    void CopySaves(bool overwrite) { CopyAcross(FileKind::Save, overwrite, *copySavesConfirmationWindow); }
    void CopyMods(bool overwrite) { CopyAcross(FileKind::Mod, overwrite, *copyModsConfirmationWindow); }
    void Unzip();

    void OnStart() override;
};

/// The panel of all ticked saves or mods.
class SelectedFilesInfo : public GameFileInfo {
public:
    Ref<OpenConfirmation> zipConfirmationWindow;
    Ref<OpenConfirmation> zipOverWriteConfirmationWindow;
    SoundClip zipSound;

    std::vector<Path> Paths() const override;

    /// Packs the files into a zip beside them, named by `FilesManager::zipFileName`. Asks before replacing one.
    void Zip();
    void ZipOverwrite();

    void OnStart() override;

private:
    FileKind Home() const override;
    void OnClash(Object& dialog, const Path& source, const Path& folder) override;
    Path ZipPath() const;
};

/// Hands the name typed in the zip dialog to the file manager.
class SetZipFileName : public Component {
public:
    Ref<ui::Label> textMesh;

    void Set();
};

} // namespace jovra
