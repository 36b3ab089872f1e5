#pragma once

#include "engine/core/object.h"
#include "mods/mod_files.h"

#include <deque>
#include <unordered_map>

namespace jovra {

struct Sprite;

namespace ui {
class Image;
class Label;
} // namespace ui

class ModPictures;
struct FileFacts;

/// These take mods out of the registry and destroy their templates, so that the next loader builds them anew: the mod
/// of the file `name` with the extension, or all whose files have gone or been written since they were loaded.
void UnloadMod(const std::string& name);
void UnloadChangedMods();
/// Tells the registry that the player has switched a mod: off, it is unloaded, and no loader builds it even before its
/// file says so; on, the next loader loads it.
void SwitchMod(const Path& file, bool isActivated);

/// On the main camera: when its scene starts, turns the mod files that are not registered yet into templates in
/// `SpawnButtonsList::modedObjects`, one at a time. The file gate reads and parses each file, and the pictures are
/// decoded beside the frames, which go on meanwhile; no frame does more than build one template of what they made. A
/// mod that is switched off is passed over before its pictures are decoded, and one that would take more memory than
/// the bounds leave, or has the id of a mod loaded from another file, is refused there. All stay in their files, and in
/// `SpawnButtonsList::unloadedMods` with the reason of a refusal.
class ModLoader : public Component {
public:
    using CorruptedDelegate = Event<float>;

    CorruptedDelegate OnCorruptedDelegate; ///< After each message line, with its height.

    Ref<ui::Label> logText; ///< Shows the name of the file being built.
    Ref<Object> logMessage; ///< Template of the message about a refused file.
    Ref<Object> logMessagePosition;
    Ref<Object> logsContainer;
    Ref<Object> logsMenu; ///< The log panel. Opening its `UISmoothSlide` takes it out of sight.
    Ref<Object> log;      ///< Template of a progress line.
    Ref<Object> defaultObject;
    Ref<Object> defaultLivingObject;
    Ref<ui::Image> icon;

    /// Lists the mods folder and begins to load what is new in it.
    void GetList();
    bool IsLoading() const { return loading_.IsRunning(); }

    /// Shows a progress line, and drops all but the one before it.
    void Log(const std::string& text);
    /// A refusal `isForRoom` is for the memory that the loaded mods took.
    void OnCorruptedFile(const std::string& fileName, std::string_view errorMessage, const Ref<Object>& brokenObject,
                         bool isForRoom = false);
    /// A message line that rises and fades like those about refused files.
    void ShowMessage(const std::string& text);

    void OnStart() override { GetList(); }
    void OnDestroy() override;

private:
    Task LoadMods(std::vector<Path> fileInfos);
    void LoadCurrent(const std::string& fileName, const ModObjectN& record, ModPictures& pictures, std::size_t memory);
    /// Builds nothing of a file that was switched off or changed while it was read and decoded.
    void PassOver(const Path& file);

    /// The five steps of an older file, one in each frame. One that fails is false, and is the last.
    Task LoadOlder(Path file, std::shared_ptr<const ModRecord> record);
    bool LoadIconOld(const std::string& fileName, const ModObject& loadedObject);
    bool LoadTextureOld(const std::string& fileName, const ModObject& loadedObject);
    bool LoadPropertiesOld(const std::string& fileName, const ModObject& loadedObject);
    bool LoadCollidersOld(const std::string& fileName, const ModObject& loadedObject);
    bool EndLoadingOld(const std::string& fileName, const ModObject& loadedObject);

    void BeginTemplate(const std::string& fileName, const ModHeader& header, const Ref<Object>& base);
    void LoadIcon(const ModHeader& header);
    void Register(const std::string& fileName, const ModHeader& header, std::size_t memory);
    /// Runs one step of building. When that fails the file is reported, its template destroyed, and this is false.
    bool Attempt(const std::string& fileName, std::string_view reason, const std::function<void()>& step);

    Routine loading_;
    Ref<Object> unfinished_;                                 ///< The template being built.
    std::shared_ptr<const FileFacts> facts_;                 ///< Of the file being built.
    std::unordered_map<std::string, std::string> listedIds_; ///< The mod id in each file listed, by file name.
    std::deque<Ref<Object>> logs_;
};

/// A message about a refused file: it rises, fades and removes itself, and makes room for newer ones.
class LogMessage : public Component {
public:
    void AddPosition(float addition);

    void OnStart() override;

private:
    Task Rise();
};

} // namespace jovra
