#pragma once

#include "engine/core/object.h"

namespace jovra {

class OpenConfirmation;

/// The spawn action of a button: puts its template, or its save, into the world.
class Spawner : public Component {
public:
    Ref<Object> GO;   ///< The template; for a save, the container that it was last loaded into.
    std::string path; ///< A save's file name; empty for a template.
    Ref<OpenConfirmation> openConfirmation;
    Ref<Object> lastGO;

    /// Spawns at the pointer.
    void Spawn();
    /// Returns the top objects that came into the world: none when the save is missing or broken.
    std::vector<Ref<Object>> SpawnAt(Vec2 point);

    /// Whether this button stands for a save that the player may delete.
    bool IsDeletable() const;
    void DeleteSaveConfirmation();
    void DeleteSave();

private:
    void ShowTutorial() const;
    void RecordTemplateId() const;
};

/// On the container that a save is loaded into.
class SelfDestroyOnEnable : public Component {
public:
    std::vector<Ref<Object>> removeObjects; ///< Parts of the rebuilt templates that the save does not hold.
    bool mustBeDestroyed = false;           ///< For a preview: the contents go with the container.

    /// Releases the contents into the world, and destroys the container.
    void SelfDestroy();
};

/// On a template named "CopyContainer": a frame after it is spawned, the children of its inactive child 0 are released.
class CopyContainerRemover : public Component {
public:
    void OnFrame() override;
};

} // namespace jovra
