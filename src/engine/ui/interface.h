#pragma once

#include "engine/core/world.h"
#include "engine/input/touch.h"
#include "engine/ui/canvas.h"

namespace jovra::ui {

class FingerRouter;
class TextField;

/// Hands touches and keystrokes to the widgets of all canvases, and keeps them laid out: `Use<ui::Interface>()`.
class Interface : public System {
public:
    /// The player clicked a button, toggle or dropdown: the one place to hang a click sound on.
    Event<> onControlClicked;

    Interface();
    ~Interface() override;

    /// Every object that takes touches at that pixel, front first.
    std::vector<Ref<Object>> Raycast(Vec2 pixels) const;
    bool IsOverInterface(Vec2 pixels) const { return !Raycast(pixels).empty(); }

    /// The field that is being edited.
    Ref<TextField> FocusedField() const { return focused_; }
    /// Ends the edit under way, and begins one in `field` unless that is none.
    void Focus(const Ref<TextField>& field);
    /// The game's own keyboard, while a finger edits text on a screen that shows none of its own.
    Ref<Object> Keyboard() const { return keyboard_; }

    /// The running canvases, front first.
    std::vector<Ref<Canvas>> Canvases() const;
    void ResolveLayouts();

    void Run() override;
    void BeforeStarts() override { ResolveLayouts(); }

private:
    friend class Canvas;

    void Route(const Touch& touch);
    void ShowKeyboardFor(const Ref<TextField>& field);
    bool ScrollAt(Vec2 pixels, float notches) const;

    std::vector<Ref<Canvas>> canvases_;
    std::vector<FingerRouter> fingers_;
    Ref<TextField> focused_;
    Ref<Object> keyboard_;
};

/// Scrolls every scroll view above `element` to show it, and returns the pixel at its centre.
Vec2 BringIntoView(Object& element);

/// The frontmost element that shows this text or, failing that, has this name, and that a finger can reach, if need be
/// after scrolling (which this does).
Ref<Object> FindReachable(std::string_view textOrName);

} // namespace jovra::ui
