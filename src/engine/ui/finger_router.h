#pragma once

#include "engine/input/touch.h"
#include "engine/ui/widget.h"

namespace jovra::ui {

/// Follows one finger from landing to lifting, and tells widgets what it does.
class FingerRouter {
public:
    explicit FingerRouter(int fingerId) : event_{.fingerId = fingerId} {}

    int FingerId() const { return event_.fingerId; }

    /// `front` is the frontmost object under the touch that takes touches.
    void Follow(const Touch& touch, const Ref<Object>& front);

private:
    void Hover(const Ref<Object>& front);
    void Press(const Ref<Object>& front);
    void Release();
    void Move();
    void BeginDrag(const Ref<Object>& target);
    void Lift(const Ref<Object>& front, bool canceled);

    PointerEvent event_;
    std::vector<Ref<Object>> hovered_;
    Ref<Object> landedOn_;
    Ref<Object> pressed_;
    Ref<Object> dragged_;
    bool dragBegun_ = false;
    bool travelled_ = false;
};

} // namespace jovra::ui
