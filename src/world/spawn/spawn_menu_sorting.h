#pragma once

#include "engine/core/object.h"
#include "engine/io/files.h"

namespace jovra {

struct Sprite;
struct Category;
struct ModedObject;
struct SpawnButton;
struct SpawnButtonList;

/// The spawn menu: builds a scrolling page, as its child, for each page of the spawn registry.
class SpawnMenuSorting : public Component {
public:
    Ref<Object> copy; ///< When set, the copy button spawns this in place of the clipboard save.
    Ref<Object> categoryPreset;
    Ref<Object> horizontalContainerPreset; ///< A row of up to three buttons.
    Ref<Object> verticalContainerPreset;   ///< A scroll view whose child 0 is its content.
    Ref<Object> buttonPreset; ///< Its child 0 carries the `GhostRenderer`, and child 1 of that the `Spawner` and icon.
    Ref<Object> spawnEmpty;
    Ref<Object> copyButton;
    std::shared_ptr<const Sprite> plainSaveIcon; ///< For a save whose own icon cannot be shown.
    float targetScale = 1;                       ///< -1 while things are spawned mirrored.
    float lerpTime = 0.2f;
    std::vector<Ref<Object>> buttonsGO;
    std::vector<Ref<Object>> saveButtonsGO;

    /// The names of the mod files in a folder that are usable, or are still being read: those the gate has refused are
    /// left out. Whether one is switched on is known only once it is read. An empty `path` stands for the game's own
    /// folder of mods.
    static std::vector<std::string> GetList(bool mustBeActivated, const Path& path = {});

    void OnStart() override;

    /// Adds a button to the registry for each save in a folder; the game's own when `path` is empty.
    void SetSavesList(const Path& path = {});
    /// Shows the registry's saves page as it is now. It does not read the folder.
    void UpdateSaves();
    /// Adds the button of a mod that was loaded after the menu was built.
    void ShowMod(const ModedObject& mod);
    void GetCopy();
    /// Mirrors the menu, or turns it back.
    void Revert();
    /// Releases what a paste container holds into the world.
    void Paste(const Ref<Object>& go);

private:
    Object& BuildPage(const SpawnButtonList& page, bool holdsSaves);
    void BuildCategory(const Category& category, Object& content, bool holdsSaves);
    Object& BuildButton(const SpawnButton& record, Object& row);
    /// The label and icon of a built button, which say whether its save is still being read.
    void ShowSaveButton(Object& shown, const SpawnButton& record) const;
    bool IsBeingRead(const std::string& fileName) const;
    /// Logs why the save is refused, and returns it in words for the player.
    static std::string BrokenSave(const std::string& fileName, const std::string& refusal);
    void TellRefused(const std::vector<std::string>& refused) const;
    Task WatchReadings();
    Task Slide();

    std::vector<Path> reading_; ///< The saves with a button whose files are still being read.
    Routine watch_;
    Routine slide_;
    double timeStartedLerping = 0;
    float lerpStart = 1;
};

} // namespace jovra
