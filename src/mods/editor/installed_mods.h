#pragma once

#include "engine/ui/builders.h"

namespace jovra {

/// The list of installed mods. It is rebuilt whenever its window opens, as files may have come and gone.
class GetModsList : public Component {
public:
    std::vector<std::string> fileNames;
    Ref<Object> container;
    Ref<Object> modButton;
    Ref<Object> emptyNote; ///< Shown while there is nothing to list.

    /// Rebuilds it, leaving out the files that cannot be read. A mod that the loader refused says why, and so does
    /// one that is not loaded yet and for which the next loading would find no memory left; one switched on since the
    /// loader ran says when it comes.
    void GetList();
};

/// One entry of the list, whose switch is the file's `isActivated`, but off and fixed for a mod that is refused.
class ModButtonLinks : public Component {
public:
    std::string fileName;
    Ref<ui::Toggle> toggle;
    Ref<ui::Image> icon;
    Ref<ui::Label> text;
    Ref<ui::Label> refusal; ///< Why the mod will not load, or when it will; empty for one loaded or switched off.
    bool isRefused = false;

    /// Changes that one key, and puts the switch back when it cannot.
    void ChangeActivation();
};

} // namespace jovra
