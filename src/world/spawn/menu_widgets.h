#pragma once

#include "engine/core/object.h"

namespace jovra {

struct TypeButton {
    std::string name;
    std::string icon; ///< A glyph of the icon font.
};

/// The tab bar of the spawn menu. It builds its tabs when it starts, and then moves right by its own width.
class ButtonsType : public Component {
public:
    Ref<Object> preset; ///< A tab: it carries a `ChangeSpawnIndex`, and its child 0 is the icon.
    Ref<Object> spawnContainer;
    std::vector<TypeButton> typeButtons; ///< In the order of the pages.

    void OnStart() override;

private:
    Task MoveIntoView();
};

/// A tab.
class ChangeSpawnIndex : public Component {
public:
    int index = 0;
    Ref<Object> menu; ///< Its children are the pages.

    /// Shows its page and hides the others.
    void ChangeIndex();
    bool IsShown() const;
};

/// On the content of a scrolling page: lengthens a short one to the height of its view, with a spacer.
class SpawnContainerScaler : public Component {
public:
    Ref<Object> empty; ///< The template of the spacer.
    Ref<Object> thisEmpty;

    void OnEnable() override { Run(Lengthen()); }

    /// Measures again. Being switched on does so only the first time.
    void ResolveScale();

private:
    Task Lengthen();

    bool wasEnabled = false;
};

class SpawnContainerScalerTrigger : public Component {
public:
    /// Has every shown page under its root measured again.
    void Send();
};

/// Hangs its rectangle from its anchor, whatever its height.
class ContainerAutoPosition : public Component {
public:
    void OnFrame() override;
};

/// Gives its canvas the proportions of the main camera's picture.
class WorldCanvasToCamera : public Component {
public:
    void OnFrame() override;
};

} // namespace jovra
