#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

class OpenConfirmation;

/// The spawn action of a button: puts its template, or its save, into the world.
class Spawner : public Component {
public:
    Ref<Object> GO;   ///< The template; none for a save.
    std::string path; ///< A save's file name; empty for a template.
    Ref<OpenConfirmation> openConfirmation;
    Ref<Object> deleteControl; ///< Shown only on a save that may be deleted.
    SoundClip spawnSound;

    void OnStart() override;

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
};

/// The spawn action of a button of the spawn menu.
inline Spawner& SpawnerOf(const Object& button) {
    return *button.Child(0)->Child(1)->Get<Spawner>();
}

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
