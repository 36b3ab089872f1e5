#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Moves a gate about the editor's board, by its top left corner and from grid point to grid point.
class GateDrag : public Component {
public:
    /// Half the side of the board.
    static constexpr float kBoardReach = 5000;
    static constexpr float kGridStep = 20;

    void BeginDrag();
    /// With `canBeDeleted` it fades while it is over the trash zone.
    void Drag(bool canBeDeleted);
    /// Over the trash zone this deletes it, with its running copy.
    void EndDrag();
    /// Makes a new gate follow the finger that is already down.
    void BeginSpawnDrag();

    void OnCreate() override;

private:
    Task FollowFinger();

    Vec2 shift{0}; ///< From the pointer to the gate, in pixels.
};

/// The trash zone.
class GateDelete : public Component {
public:
    bool canDelete = false; ///< A finger is over it, or has left the screen there in this frame.
    Event<> onFingersGone;

    void CanDelete(bool can) { canDelete = can; }

    void OnFrame() override;
};

/// Zooms its own object by a pinch, and pans the content below it.
class GateContainerMove : public Component {
public:
    Ref<Object> content;

    void BeginDrag();
    void Drag();

    void OnFrame() override;

private:
    Vec2 shift{0}; ///< From the pointer to the content, in pixels.
    float startSize = 1;
    float startDist = 0;
    bool startZoom = true; ///< No pinch is under way.
};

} // namespace jovra
