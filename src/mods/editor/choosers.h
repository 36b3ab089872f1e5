#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"

// The two ways to fill the stage. A chooser button's child 0 carries its `SpawnModPrefab...`, its label and, as child
// 1, its picture.

namespace jovra {

struct SelectGameobject {
    Ref<Object> gameObj;
    SpritePtr icon;
};

struct SelectGameobjectType {
    std::string type; ///< The heading.
    std::vector<SelectGameobject> selectGameobjects;
};

/// Offers the templates of a new mod.
class SelectPrefab : public Component {
public:
    std::vector<SelectGameobjectType> selectGameobjects; ///< A group's index is the `objectMode` of its templates.
    Ref<Object> container;
    Ref<Object> selectButton;
    Ref<Object> verticalContainer; ///< A group: a label, and a grid for its buttons.

    void OnStart() override;
};

class SpawnModPrefab : public Component {
public:
    Ref<Object> prefabToSpawn;
    int mode = 0;

    void SpawnPrefab();
};

class SpawnModPrefabLoaded;

/// Offers the saved mods, in rows of three. A mod whose file is being read is shown so, and cannot be chosen until it
/// is read; one that the game refuses is not offered, since the list of installed mods says why.
class SelectLoadedPrefab : public Component {
public:
    Ref<Object> container;
    Ref<Object> selectButton;
    Ref<Object> verticalContainer; ///< A row. A choice's button has a hidden "Reading" note.
    Ref<Object> emptyNote;         ///< Shown while there is nothing to offer.
    std::vector<std::string> fileNames;

    /// Rebuilds the list.
    void Get();
    /// Puts the mod on the stage once its file has been read and its pictures decoded, beside the frames. Meanwhile
    /// its choice says that it is being read, and no other can be chosen.
    void Open(const SpawnModPrefabLoaded& choice);
    bool IsOpening() const { return !opened_.empty(); }

    void OnStart() override { Get(); }
    /// Shows the choices whose files were being read as they are now.
    void OnFrame() override;

private:
    Task Opening(std::string fileName, Ref<Object> single, Ref<Object> living);

    std::vector<std::string> reading_; ///< The file names of the choices shown as being read.
    std::string opened_;               ///< The file name of the mod being opened.
};

class SpawnModPrefabLoaded : public Component {
public:
    std::string fileName; ///< With its extension.
    Ref<Object> defaultGameObject;
    Ref<Object> defaultLivingGameObject;

    void SpawnPrefab();
};

} // namespace jovra
