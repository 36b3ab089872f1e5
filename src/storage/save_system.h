#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "storage/saved_link.h"

namespace jovra {

class Announcer;
class OpenConfirmation;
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

/// On the save dialog: makes the save it was opened for. It holds the objects itself, since the menu that opened it
/// closes when its target goes while the player is still typing. It stays open while it refuses the clipboard's name
/// and while it asks before a save of the same name is replaced.
class PendingSave : public Component {
public:
    Ref<OpenConfirmation> overwriteQuestion; ///< Its yes is bound to `Overwrite`.
    Event<> doneEvent;                       ///< Raised when the dialog closes on its Save, saved or not.

    /// What to save, as `SaveSystem::Save` takes a selection. A selection that does not hold them is kept as it is.
    void Hold(std::vector<Ref<Object>> objects);

    /// For the dialog's Save, after `SaveFileNameApply::ApplySave`.
    void Confirm();
    void Overwrite();

private:
    /// Each object still there, or else what it was part of, such as the rest of a human whose limb burst.
    std::vector<Ref<Object>> Left() const;
    void Write(const std::string& name);

    std::vector<Ref<Object>> objects_;
    std::vector<Ref<Object>> roots_;
    std::string namesake_;
    bool keepsSelection_ = false;
};

} // namespace jovra
