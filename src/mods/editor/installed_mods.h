#pragma once

#include "engine/ui/builders.h"

#include <memory>

namespace jovra {

struct FileFacts;

/// The list of installed mods. It is rebuilt whenever its window opens, as files may have come and gone, from what the
/// file gate knows of each file: it parses none itself.
class GetModsList : public Component {
public:
    std::vector<std::string> fileNames;
    Ref<Object> container;
    Ref<Object> modButton;
    Ref<Object> emptyNote; ///< Shown while there is nothing to list.

    /// Rebuilds it with a card for every mod file. One that is being read says so until its reading ends; one that
    /// cannot be used says why. So does one that the loader refused, and one that is not loaded yet and for which the
    /// next loading would find no memory left; one switched on since the loader ran says when it comes.
    void GetList();
    /// Says again what each card's mod will do, after a switch has changed what is loaded or wanted.
    void UpdateNotes();

private:
    Task FollowReadings();

    Routine following_;
};

/// One entry of the list, whose switch is the file's `isActivated`, but off and fixed for a mod that cannot load. The
/// switch is written beside the frames, whole or not at all, and cannot be used meanwhile.
class ModButtonLinks : public Component {
public:
    std::string fileName;
    Ref<ui::Toggle> toggle;
    Ref<ui::Image> icon;
    Ref<ui::Label> text;
    Ref<ui::Label> refusal; ///< Why the mod will not load, or when it will; empty for one loaded or switched off.
    float nameRoom = 0;     ///< The width that the name may take at its full size; a longer one is cut in its middle.
    bool isRefused = false;
    Ref<GetModsList> list;

    /// Shows the file as the gate knows it.
    void Show(std::shared_ptr<const FileFacts> facts);
    bool IsReading() const;
    bool IsSaving() const { return isSaving_; }
    /// What its mod will take once loaded, when it is switched on and not loaded yet; 0 otherwise.
    std::size_t WantedMemory() const;
    /// Says what its mod will do. `taken` is what the mods loaded, and those before it in the list that will load,
    /// take: it adds its own when it will load too.
    void UpdateNote(std::size_t& taken);

    /// Changes that one key, and puts the switch back when it cannot.
    void ChangeActivation();

private:
    Task Store(bool isActivated);

    std::shared_ptr<const FileFacts> facts_;
    bool isSaving_ = false;
    std::string failure_; ///< Why the last switch was not written.
    Routine saving_;
};

} // namespace jovra
