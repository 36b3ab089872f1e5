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

/// Offers the saved mods, in rows of three.
class SelectLoadedPrefab : public Component {
public:
    Ref<Object> container;
    Ref<Object> selectButton;
    Ref<Object> verticalContainer; ///< A row.
    Ref<Object> emptyNote;         ///< Shown while there is nothing to offer.
    std::vector<std::string> fileNames;

    /// Rebuilds the list.
    void Get();

    void OnStart() override { Get(); }
};

class SpawnModPrefabLoaded : public Component {
public:
    std::string fileName; ///< With its extension.
    Ref<Object> defaultGameObject;
    Ref<Object> defaultLivingGameObject;

    void SpawnPrefab();
};

} // namespace jovra
