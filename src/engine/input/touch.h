#pragma once

#include "engine/core/math.h"

#include <vector>

namespace jovra {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What made a touch. Game code treats them all alike; the interface does not.
enum class TouchSource {
    Finger,      ///< A real finger, or the left mouse button.
    RightButton, ///< The mouse's second finger: it cannot land on a control, so it presses what it slides onto.
    Wheel,       ///< A finger of a wheel gesture: it never works a control.
};

struct Touch {
    int fingerId = 0; ///< The same for the whole life of the touch, and never used again.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0}; ///< Pixels from the bottom left of the screen.
    Vec2 delta{0};    ///< Pixels moved since the previous frame.
    TouchSource source = TouchSource::Finger;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Turns finger events, which come at any rate, into one state per finger and frame.
class TouchTracker {
public:
    /// Returns the id by which the new finger is moved and lifted.
    int Press(Vec2 position, TouchSource source, float jitterPixels);
    void Move(int fingerId, Vec2 position);
    void Lift(int fingerId, TouchPhase how = TouchPhase::Ended);
    void CancelAll();

    /// Begins a frame. A finger that lands, moves and lifts between two calls is spread over three frames, and
    /// one that lands after another has lifted waits for that one to end: slow frames make no pinch of a double tap.
    void Advance();

    /// This frame's touches, oldest first.
    const std::vector<Touch>& Touches() const { return touches_; }

private:
    struct Contact {
        Touch touch;
        Vec2 latest{0};
        float jitterPixels = 0;
        TouchPhase ending = TouchPhase::Ended;
        bool announced = false;
        bool lifted = false;
        int firstIdAfterLift = 0;

        void Advance();
    };

    Contact* FindDown(int fingerId);
    bool MustWait(const Contact& contact) const;

    std::vector<Contact> contacts_;
    std::vector<Touch> touches_;
    int nextId_ = 0;
};

} // namespace jovra
