#pragma once

#include "engine/input/touch.h"

#include <optional>

namespace jovra {

/// Lets the mouse stand in for fingers. The left button is the first finger. The wheel pinches, or, while the left
/// button is down, circles a second finger round the first. The right button parks the first finger and moves a second.
class MouseFingers {
public:
    explicit MouseFingers(TouchTracker& tracker) : tracker_(tracker) {}

    void Move(Vec2 cursor);
    void SetLeft(bool down);
    void SetRight(bool down);
    void Turn(float notches);

    /// Moves the fingers of wheel gestures. Call once a frame, before the tracker advances.
    void Advance(float realSeconds);

    bool IsHolding() const { return first_.has_value(); }
    /// Where the first finger waits while the right button is down.
    std::optional<Vec2> ParkedAt() const;

private:
    void AdvancePinch(float notches);
    void AdvanceCircling(float notches);
    Vec2 CirclingPosition() const;
    void EndWheelGesture();
    void Lift(std::optional<int>& finger);

    TouchTracker& tracker_;
    Vec2 cursor_{0};
    Vec2 firstPosition_{0};
    bool parked_ = false;
    std::optional<int> first_, second_, circling_, pinchLeft_, pinchRight_;

    float notchesLeft_ = 0;
    float wheelIdleSeconds_ = 0;
    float circlingDegrees_ = 0;
    float pinchGapPixels_ = 0;
    Vec2 pinchCentre_{0};
};

} // namespace jovra
