#pragma once

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "playtest/playtest.h"
#include "storage/files/files_manager.h"

#include <gmock/gmock.h>

namespace jovra {

/// The main menu over a data folder "data" and a Download folder "down". Paths are relative to their common parent.
class FileScreen : public testing::Test {
protected:
    using Names = std::vector<std::string>;
    using Disk = std::map<std::string, std::string>;

    /// Each file holds its own path, so that a copy tells where it came from.
    void Put(const Names& files) {
        for (const std::string& file : files) ASSERT_TRUE(WriteText(root / file, file));
    }

    /// Taps these controls in turn.
    void Tap(const Names& controls) {
        for (const std::string& control : controls) game.Tap(control);
    }

    /// Every file there is, with its content, but for the settings.
    Disk Files() const {
        Disk files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.Root()))
            if (entry.is_regular_file() && entry.path().filename() != "setting.txt")
                files[entry.path().lexically_relative(root.Root())] = ReadText(entry.path()).value();
        return files;
    }

    static FilesManager& Manager() { return *FindFirst<FilesManager>(); }

    static Names Rows() {
        Names labels;
        for (const Ref<FileData>& row : FindAll<FileData>()) labels.push_back(row->textMesh->text);
        return labels;
    }

    static bool Says(const std::string& text) {
        return std::ranges::any_of(FindAll<ui::Label>(), [&](const auto& label) { return label->text == text; });
    }

    TemporaryFolder root;
    Playtest game{{.folders = {.data = root / "data/", .downloads = root / "down"}}};
};

} // namespace jovra
