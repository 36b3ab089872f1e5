#pragma once

#include "engine/core/object.h"
#include "engine/io/files.h"

namespace jovra {

struct Sprite;

struct SpawnButton {
    std::string name;
    std::string path; ///< A save's file name with its extension; empty for a template.
    std::shared_ptr<const Sprite> Icon;
    Ref<jovra::Object> Object; ///< The template; none for a save.
};

struct Category {
    std::string name;
    std::vector<SpawnButton> buttons;
};

/// One page of the spawn menu. A mod's `type` is the name of its page.
struct SpawnButtonList {
    std::string name;
    std::vector<Category> category;
};

struct ModedObject {
    std::string name;
    std::string id;
    std::string category;
    std::string customCategory; ///< Used, in lower case, when the page has no `category`.
    std::string type;
    Ref<jovra::Object> Object;
    std::shared_ptr<const Sprite> icon;
    Path file{};
    std::filesystem::file_time_type fileTime{}; ///< When the file that it was built from had been written.
    std::size_t memory = 0;                     ///< The bytes of pixels that its template keeps.
};

/// A mod file that the loader passed over: switched off, or refused.
struct UnloadedMod {
    std::string name;
    std::string id;
    std::string refusal;    ///< Why it was refused; empty for one that is switched off.
    bool isForRoom = false; ///< Refused only for the memory that the loaded mods took, which may be freed since.
    Path file{};
    std::filesystem::file_time_type fileTime{};
};

/// The spawn registry. Each scene that has a spawn menu or loads mods publishes its pages through one of these, on a
/// top object named "SpawnButtons". The last category of the last page holds the saves.
class SpawnButtonsList : public Component {
public:
    static constexpr bool kCreatedFirst = true;

    /// Every mod loaded in this run.
    static inline std::vector<ModedObject> modedObjects;
    /// The mod files of this run that are not loaded, as the last loader to list them found them.
    static inline std::vector<UnloadedMod> unloadedMods;
    /// The pages of the latest scene, with the saves and mods that its menu has added.
    static inline std::vector<SpawnButtonList> spawnButtonList;
    static inline std::vector<SpawnButtonList>& localSpawnButtonList = spawnButtonList;

    std::vector<SpawnButtonList> spawnButtonListPublic;

    /// The buttons of the saves; null when there is no category to hold them.
    static std::vector<SpawnButton>* SaveButtons();

    void OnCreate() override;

private:
    static inline Ref<SpawnButtonsList> survivor_;
};

} // namespace jovra
