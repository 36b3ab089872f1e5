/*
 * Turns the state of switches, buttons, levers and beams into power for wired devices. The two-way
 * controls work out on or off at each step and pass it to `Switch`, while `Ranger` drives its
 * devices with a distance. `DelayActivate` stands apart and sends messages by timer or on request.
 */
#include "devices/controls/controls.h"

#include "devices/machines/machine_parts.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace jovra {

namespace {

// Lengths of a push button at scale 1.
constexpr float kSpringLength = 0.0148f;
constexpr float kPressedWithin = 0.02f;
constexpr float kBottomStop = 0.008f;

/// The handle's local angle lies strictly between these while a lever is on.
constexpr float kLeverOnFrom = 180;
constexpr float kLeverOnTo = 350;

constexpr Color kBeamMeets{0, 0.435294f, 0.007843f, 1};
constexpr Color kBeamMisses{0.435294f, 0, 0.007843f, 1};

} // namespace

void TwoWayControl::Switch(bool on) {
    activationInput = on ? 1 : 0;
    Drive(activationInput);
    indicator->SetActive(on);
}

void ButtonM::OnStep() {
    const Ref<Body> cap = OtherPart(joint);
    if (!cap) return;
    // Read at every step, so that the button still works after it is resized. At scale 2 the cap
    // counts as pressed within 0.04 of the button's origin.
    const float scale = Owner().LocalScale().y;
    joint->SetLength(kSpringLength * scale);
    guide->SetLimits({kBottomStop * scale, travel * scale});
    Switch(Distance(Owner().Position3(), cap->Owner().Position3()) < kPressedWithin * scale);
}

void ButtonM::OnFrame() {
    EndWithOtherPart(Owner(), joint);
}

void Lever::OnStep() {
    const Ref<Body> handle = OtherPart(joint);
    if (!handle) return;
    const float angle = handle->Owner().LocalAngle();
    Switch(angle > kLeverOnFrom && angle < kLeverOnTo);
}

void Lever::OnFrame() {
    EndWithOtherPart(Owner(), joint);
}

Ranger::Ranger() {
    // The second input is `kReach`, so the beam reaches 1 unit at scale 1 until it is set
    // otherwise.
    inputData = {{0}, {1}};
    outputData = {{0}};
}

void Ranger::OnStep() {
    const bool on = IsOn();
    lineRenderer->SetEnabled(on);
    indicator->SetActive(on);
    // While the ranger is off, the output keeps its last reading, although the devices get 0.
    if (on) outputData[0] = {Measure()};
    Drive(on ? outputData[0].value : 0);
}

float Ranger::Measure() const {
    const Vec2 start = laserTransform->Position();
    // The direction carries the object's scale: at a scale of 2 and a reach of 3, both the ray and
    // the drawn beam are 6 long. A negative scale turns the beam round.
    const Vec2 ahead = Owner().Right() * Owner().WorldScale().x;
    const float reach = inputData[kReach].value;
    const RayHit hit = CastRay(start, ahead, reach * Length(ahead));

    lineRenderer->points = {start, hit ? hit.point : start + ahead * reach};
    indicator->Get<SpriteRenderer>()->color = hit ? kBeamMeets : kBeamMisses;
    // A miss gives 0, which the wired devices cannot tell from a ranger that is off.
    return hit ? Distance(start, hit.point) : 0;
}

void DelayActivate::Active() const {
    if (obj) obj->Send(messages::Active);
}

void DelayActivate::OnStart() {
    if (repeat)
        Every(delay, delay, [this] { Active(); });
    else
        After(delay, [this] { Active(); });
}

void DelayActivate::OnMessage(const Message& message) {
    if (message.Is(messages::Active)) Active();
}

} // namespace jovra
