#pragma once

#include "engine/core/object.h"

namespace jovra {

struct Sprite;

/// Keeps its object at the pointer.
class Ghost : public Component {
public:
    void OnFrame() override;
};

/// The drag preview of a spawn button: a see-through copy of the sprites of what it spawns.
class GhostRenderer : public Component {
public:
    Ref<Object> root;        ///< The template; none for a save.
    Ref<Object> ghostPrefab; ///< An object with an empty sprite renderer.
    std::string path;        ///< A save's file name.

    /// For the beginning of a drag.
    void OnDrag();
    void EndDrag();

    /// A page is rebuilt when a mod arrives, even under a finger.
    void OnDestroy() override { EndDrag(); }

private:
    void CreateGhost(Object& original);

    Ref<Object> lastGhost;
};

/// A preview that is one ready-made object.
class GhostSpawner : public Component {
public:
    Ref<Object> GO;
    std::shared_ptr<const Sprite> ghostIcon; ///< Replaces the sprite of a template that is tagged as a ghost.
    Ref<Object> lastGO;

    void Spawn();
    void DestroyLast();
};

} // namespace jovra
