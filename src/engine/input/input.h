#pragma once

#include "engine/core/world.h"
#include "engine/input/mouse_fingers.h"

#include <cstdint>
#include <variant>

namespace jovra {

enum class MouseButton { Left, Right };

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, Copy, Cut, Paste };

struct KeyPress {
    Key key = Key::Enter;
    bool shift = false;
};

/// An editing key, or typed text in UTF-8.
using Keystroke = std::variant<KeyPress, std::string>;

/// What input asks of the window. Any of them may be left empty.
struct InputHooks {
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
    /// Text is wanted, in a field that covers these pixels: show the on-screen keyboard.
    std::function<void(const Bounds& field)> beginTyping;
    std::function<void()> endTyping;
    /// Whether a finger that edits text needs the game's own keyboard, as the system shows none.
    std::function<bool()> lacksScreenKeyboard;
    /// Takes the mouse cursor back to the first finger when the right button is let go.
    std::function<void(Vec2 position)> moveCursor;
};

/// Touches, the pointer and the keyboard: `Use<Input>()`. Events are fed at any time and show from the next frame.
/// Positions are pixels from the bottom left of the screen.
class Input : public System {
public:
    InputHooks hooks;
    /// Sees each turn of the wheel first, and returns true to keep it from becoming a pinch.
    std::function<bool(Vec2 position, float notches)> wheelFilter;

    Input() : System(Stage::Input) {}

    /// Oldest first. A touch that ends still counts in its last frame.
    const std::vector<Touch>& Touches() const { return tracker_.Touches(); }
    int TouchCount() const { return static_cast<int>(Touches().size()); }
    /// Throws when there is no such touch.
    const Touch& TouchAt(int index) const { return Touches().at(static_cast<std::size_t>(index)); }

    /// The first finger, or the mouse, or where either was last. While the interface handles a finger, that finger.
    Vec2 Pointer() const { return handledFinger_.value_or(pointer_); }
    void SetHandledFinger(std::optional<Vec2> position) { handledFinger_ = position; }

    /// This frame's turn of the wheel, away from the user, unless the interface took it.
    float WheelNotches() const { return notches_; }
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes_; }

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    /// `finger` is any number that tells the fingers now down apart.
    void FingerDown(std::int64_t finger, Vec2 position);
    void FingerMove(std::int64_t finger, Vec2 position);
    void FingerUp(std::int64_t finger);
    void MouseMove(Vec2 position);
    void MouseDown(MouseButton button) { SetButton(button, true); }
    void MouseUp(MouseButton button) { SetButton(button, false); }
    void Wheel(float notches) { fedNotches_ += notches; }
    /// Whether the latest press was a finger's rather than the mouse's.
    bool LastPressWasFinger() const { return lastPressWasFinger_; }
    void PressKey(Key key, bool shift = false) { fedKeystrokes_.emplace_back(KeyPress{key, shift}); }
    void TypeText(std::string text) { fedKeystrokes_.emplace_back(std::move(text)); }
    /// Ends all touches without a click, as when the window loses the focus.
    void CancelTouches();

    void Run() override;

private:
    void SetButton(MouseButton button, bool down);

    TouchTracker tracker_;
    MouseFingers mouse_{tracker_};
    std::map<std::int64_t, int> fingerIds_;
    Vec2 pointer_{0};
    Vec2 cursor_{0};
    bool cursorMoved_ = false;
    std::optional<Vec2> handledFinger_;
    float notches_ = 0;
    float fedNotches_ = 0;
    std::vector<Keystroke> keystrokes_;
    std::vector<Keystroke> fedKeystrokes_;
    std::string ownClipboard_;
    bool lastPressWasFinger_ = false;
};

} // namespace jovra
