#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/io/files.h"

namespace jovra {

class FilesManager;
namespace ui {
class Icon;
class Label;
class Toggle;
} // namespace ui

inline constexpr const char* kZipExtension = ".zip";

enum class FileKind { Folder, Save, Mod, Zip, Back };

/// None for what the file manager does not list. A folder is a folder whatever its name.
std::optional<FileKind> KindOf(const Path& entry);

struct FileIcon {
    std::string glyph;
    Color color;
};

/// One row of the file manager.
class FileData : public Component {
public:
    Ref<ui::Label> textMesh;
    Ref<FilesManager> filesManager;
    std::vector<FileIcon> modeIcons; ///< By kind.
    Ref<ui::Toggle> toggle;
    Ref<ui::Icon> icon;
    Ref<Object> tick;      ///< Shown while the check box is on.
    Ref<Object> arrow;     ///< Shown on a folder.
    Ref<Object> highlight; ///< Shown while the open panel acts on this file.
    Path path;
    FileKind index = FileKind::Folder;
    bool canBeToggled = true;

    /// For the row's tap.
    void Open();
    /// For its check box.
    void OnValueChanged();

    /// Makes the row show the browser's selection, and locks it while files of another kind are ticked.
    void FollowSelection();

    void OnStart() override;
};

} // namespace jovra
