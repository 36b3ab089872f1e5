/*
 * Turns window events into input that holds still for a frame. Fingers go straight to the touch
 * tracker, and the mouse reaches the same tracker through `MouseFingers`. Keystrokes and wheel
 * turns pile up until `Run` hands them over.
 */
#include "engine/input/input.h"

#include <utility>

namespace jovra {
namespace {

constexpr float kFingerJitterPixels = 3;

} // namespace

std::string Input::Clipboard() const {
    return hooks.readClipboard ? hooks.readClipboard() : ownClipboard_;
}

void Input::SetClipboard(const std::string& text) {
    ownClipboard_ = text;
    if (hooks.writeClipboard) hooks.writeClipboard(text);
}

void Input::FingerDown(std::int64_t finger, Vec2 position) {
    // Lifts a touch still held under this number, which could otherwise no longer be ended.
    FingerUp(finger);
    lastPressWasFinger_ = true;
    fingerIds_[finger] = tracker_.Press(position, TouchSource::Finger, kFingerJitterPixels);
}

void Input::FingerMove(std::int64_t finger, Vec2 position) {
    if (const auto found = fingerIds_.find(finger); found != fingerIds_.end()) tracker_.Move(found->second, position);
}

void Input::FingerUp(std::int64_t finger) {
    if (const auto entry = fingerIds_.extract(finger)) tracker_.Lift(entry.mapped());
}

void Input::MouseMove(Vec2 position) {
    cursor_ = position;
    cursorMoved_ = true;
    mouse_.Move(position);
}

void Input::SetButton(MouseButton button, bool down) {
    if (down) lastPressWasFinger_ = false;
    if (button == MouseButton::Left) return mouse_.SetLeft(down);
    // Read before `SetRight`, which clears the parking.
    const std::optional<Vec2> parked = mouse_.ParkedAt();
    mouse_.SetRight(down);
    if (parked && !down && hooks.moveCursor) hooks.moveCursor(*parked);
}

void Input::CancelTouches() {
    tracker_.CancelAll();
    fingerIds_.clear();
    mouse_.SetLeft(false);
}

void Input::Run() {
    keystrokes_ = std::exchange(fedKeystrokes_, {});
    notches_ = std::exchange(fedNotches_, 0.f);
    // A filter that takes the turn also hides it from `WheelNotches`.
    if (notches_ != 0 && !mouse_.IsHolding() && wheelFilter && wheelFilter(cursor_, notches_)) notches_ = 0;

    mouse_.Turn(notches_);
    mouse_.Advance(Time().realDt);
    tracker_.Advance();

    if (std::exchange(cursorMoved_, false)) pointer_ = cursor_;
    // A touch overrides the cursor, but a simulated wheel touch must not drag the pointer to its
    // own position.
    if (!Touches().empty() && Touches().front().source != TouchSource::Wheel) pointer_ = Touches().front().position;
}

} // namespace jovra
