/*
 * Plays touch gestures with a mouse. The left button holds a first finger; the right button parks
 * it, and the cursor then steers a second one. Wheel turns collect in `notchesLeft_`, and
 * `Advance` spreads them over frames as a pinch, or as a finger circling the first while that is
 * held. Pressing or releasing a button ends a wheel gesture.
 */
#include "engine/input/mouse_fingers.h"

#include <algorithm>
#include <cmath>

namespace jovra {
namespace {

constexpr float kMouseJitterPixels = 1.5f;
/// Two fingers on one spot have no direction, so the second lands only this far from the first.
constexpr float kSecondFingerGapPixels = 30;

constexpr float kPinchStartGapPixels = 800;
constexpr float kPinchSmallestGapPixels = 100;
constexpr float kPinchPixelsPerNotch = 55;
constexpr float kCirclingRadiusPixels = 120;
constexpr float kCirclingDegreesPerNotch = 15;

/// The share of the outstanding wheel turn that a second plays out; it makes a notch a glide and not a jump.
constexpr float kWheelRate = 22;
constexpr float kMostNotchesPerFrame = 1.5f;
constexpr float kNegligibleNotches = 0.02f;
constexpr float kWheelRestSeconds = 0.12f;

} // namespace

void MouseFingers::Move(Vec2 cursor) {
    cursor_ = cursor;
    if (!first_) return;
    if (!parked_) {
        firstPosition_ = cursor;
        tracker_.Move(*first_, cursor);
    } else if (second_) {
        tracker_.Move(*second_, cursor);
    } else if (Distance(cursor, firstPosition_) >= kSecondFingerGapPixels) {
        second_ = tracker_.Press(cursor, TouchSource::RightButton, 0);
    }
}

// Both directions lift everything first, so a repeated press leaves no finger behind.
void MouseFingers::SetLeft(bool down) {
    EndWheelGesture();
    Lift(second_);
    Lift(first_);
    parked_ = false;
    if (!down) return;
    first_ = tracker_.Press(cursor_, TouchSource::Finger, kMouseJitterPixels);
    firstPosition_ = cursor_;
    circlingDegrees_ = 0;
}

void MouseFingers::SetRight(bool down) {
    if (!first_) return;
    EndWheelGesture();
    Lift(second_);
    // Once unparked, the first finger jumps to the cursor on the next move, which is why `Input`
    // sends the cursor back to it.
    parked_ = down;
}

void MouseFingers::Turn(float notches) {
    if (!parked_) notchesLeft_ += notches;
}

std::optional<Vec2> MouseFingers::ParkedAt() const {
    return parked_ ? std::optional(firstPosition_) : std::nullopt;
}

void MouseFingers::Advance(float realSeconds) {
    // The wheel fingers stay down through short rests, so that turns less than 0.12 seconds apart
    // join into one gesture.
    wheelIdleSeconds_ = notchesLeft_ == 0 ? wheelIdleSeconds_ + realSeconds : 0;
    if (wheelIdleSeconds_ > kWheelRestSeconds) return EndWheelGesture();
    // A circling finger goes on even with nothing left to turn, as it must follow the first
    // finger.
    if (notchesLeft_ == 0 && !circling_) return;

    // At 60 frames a second the share is 22 / 60, about 0.37, so one notch plays 0.37, then 0.23
    // and so on. Ten notches would give 3.7 and are cut to 1.5. A remainder below 0.02 is played
    // whole, or it would never reach zero.
    const float share = std::abs(notchesLeft_) < kNegligibleNotches ? 1 : std::min(1.f, kWheelRate * realSeconds);
    const float notches = std::clamp(notchesLeft_ * share, -kMostNotchesPerFrame, kMostNotchesPerFrame);
    first_ ? AdvanceCircling(notches) : AdvancePinch(notches);
}

void MouseFingers::AdvancePinch(float notches) {
    if (!pinchLeft_) {
        // A pair that is just ending would count as the first two touches.
        if (!tracker_.Touches().empty() && !tracker_.Touches().front().IsOver()) return;
        pinchCentre_ = cursor_;
        pinchGapPixels_ = kPinchStartGapPixels;
        pinchLeft_ = tracker_.Press(pinchCentre_ - Vec2(pinchGapPixels_ / 2, 0), TouchSource::Wheel, 0);
        pinchRight_ = tracker_.Press(pinchCentre_ + Vec2(pinchGapPixels_ / 2, 0), TouchSource::Wheel, 0);
    } else if (pinchGapPixels_ < kPinchSmallestGapPixels) {
        Lift(pinchLeft_);
        Lift(pinchRight_);
    } else {
        notchesLeft_ -= notches;
        // One notch widens a gap of 800 to 855 pixels, and one the other way narrows it to 745.
        pinchGapPixels_ += notches * kPinchPixelsPerNotch;
        tracker_.Move(*pinchLeft_, pinchCentre_ - Vec2(pinchGapPixels_ / 2, 0));
        tracker_.Move(*pinchRight_, pinchCentre_ + Vec2(pinchGapPixels_ / 2, 0));
    }
}

void MouseFingers::AdvanceCircling(float notches) {
    if (!circling_) {
        // The first frame only presses, so the touch begins at rest before it moves.
        circling_ = tracker_.Press(CirclingPosition(), TouchSource::Wheel, 0);
        return;
    }
    notchesLeft_ -= notches;
    circlingDegrees_ += notches * kCirclingDegreesPerNotch;
    tracker_.Move(*circling_, CirclingPosition());
}

Vec2 MouseFingers::CirclingPosition() const {
    // At 15 degrees a notch, 24 notches make a full circle.
    return firstPosition_ + kCirclingRadiusPixels * Direction(circlingDegrees_);
}

void MouseFingers::EndWheelGesture() {
    notchesLeft_ = 0;
    Lift(circling_);
    Lift(pinchLeft_);
    Lift(pinchRight_);
}

// Does nothing for an empty finger, so callers need not check.
void MouseFingers::Lift(std::optional<int>& finger) {
    if (finger) tracker_.Lift(*finger);
    finger.reset();
}

} // namespace jovra
