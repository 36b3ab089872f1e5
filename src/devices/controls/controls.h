#pragma once

#include "devices/mechanic.h"

namespace jovra {

class HingeJoint;
class LengthJoint;
class LineRenderer;
class SliderJoint;
class SpriteRenderer;

/// A control that is either on or off, and holds every wired device the same way.
class TwoWayControl : public Mechanic {
public:
    Ref<Object> indicator; ///< Shown while it is on.

protected:
    void Switch(bool on);
};

/// A latching switch.
class ButtonF : public TwoWayControl {
public:
    void OnStep() override { Switch(IsOn()); }
};

/// A push button, which is on while the origin of its cap is pressed onto its own. It ends with its cap.
class ButtonM : public TwoWayControl {
public:
    Ref<LengthJoint> joint; ///< The spring to the cap.
    Ref<SliderJoint> guide; ///< Between the two origins. Its stops are kept in proportion to the button.
    float travel = 0;       ///< How far out the cap rests, at scale 1.

    void OnStep() override;
    void OnFrame() override;
};

/// On while its handle leans forward. It ends with its handle.
class Lever : public TwoWayControl {
public:
    Ref<HingeJoint> joint;

    void OnStep() override;
    void OnFrame() override;
};

/// While it is on, it powers the wired devices with the distance to what its beam meets, or with 0.
class Ranger : public Mechanic {
public:
    enum Parameter { kUnused, kReach };

    Ref<LineRenderer> lineRenderer;
    Ref<Object> indicator; ///< Its sprite is tinted by whether the beam meets anything.
    Ref<Object> laserTransform;

    Ranger();

    void OnStep() override;

private:
    float Measure() const;
};

/// Sends "Active" to another object: by itself after `delay`, and at once whenever it gets that message.
class DelayActivate : public Component {
public:
    static constexpr float kNever = 1e9f; ///< The delay of one that only passes the message on.

    Ref<Object> obj;
    float delay = 1; ///< Seconds.
    bool repeat = false;

    void Active() const;

    void OnStart() override;
    void OnMessage(const Message& message) override;
};

} // namespace jovra
