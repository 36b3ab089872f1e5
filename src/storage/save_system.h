#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "storage/saved_link.h"

namespace jovra {

class Announcer;
namespace ui {
class Label;
}

/// Writes the player's selection to a file, and rebuilds such files. Copy and paste are a save and a load.
class SaveSystem : public Component {
public:
    /// The templates that saves can hold. Files store places in this list, so it only ever grows; slot 0 stays empty.
    std::vector<Ref<Object>> objectsIDs;
    Ref<Object> loadContainer; ///< Template of an empty object with a `SelfDestroyOnEnable`.
    Ref<Announcer> announcer;
    SoundClip saveSound;
    SoundClip copySound;

    /// Saves the touch controller's selection under `name`, clears the selection and gives the save a button.
    void Save(const std::string& name, int verison);

    /// Rebuilds the file `name`, given with its extension, about the origin of a fresh container. The caller moves that
    /// to `loadPosition`, mirrors it if `isFlipped`, and calls its `SelfDestroy`. A preview gets no physical state, no
    /// links and no held objects. None, with nothing made, when the file is missing, or broken.
    Ref<Object> Load(const std::string& name, bool mustBeDestroyed, Vec3 loadPosition, bool isFlipped,
                     bool localLoadPreview);

private:
    void AnnounceSave(const std::string& name, bool isEmpty);
    void AddConstraint(SavedLink link, bool isFlipped, Vec2 loadPosition);
    Task ForgetPendingLinks();

    /// Loaded links wait for a physics step, which is long in coming while the game is paused. A save made meanwhile
    /// must hold them too.
    std::vector<SavedLink> pendingLinks_;
};

/// Takes the name for the next save from the save dialog.
class SaveFileNameApply : public Component {
public:
    Ref<ui::Label> text;

    void ApplySave();
};

} // namespace jovra
