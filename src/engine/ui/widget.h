#pragma once

#include "engine/ui/anchored_rect.h"

namespace jovra {
class Painter;
}

namespace jovra::ui {

/// One finger, as a widget hears of it.
struct PointerEvent {
    Vec2 position{0}; ///< Pixels.
    Vec2 delta{0};    ///< Pixels since the previous frame; in the first step of a drag, since the press.
    Vec2 pressPosition{0};
    int fingerId = 0;
};

/// Which drags a widget wants.
enum class Drags {
    None,
    Spare, ///< Those that no scroll view above it can use.
    All,
};

/// Something on a canvas that shows in its object's rectangle, or answers to fingers there, or both.
///
/// A finger goes to the frontmost object under it that has a widget with `takesTouches`, and from there up to the
/// nearest object that wants the press, and to the nearest that wants the drag.
class Widget : public Component {
public:
    /// Whether its rectangle stops fingers, and so hides the world behind it from them.
    bool takesTouches = false;

    /// `area` is its rectangle, in the painter's units. The children are painted between these two.
    virtual void Paint(Painter& /*painter*/, const Bounds& /*area*/) const {}
    virtual void PaintOver(Painter& /*painter*/, const Bounds& /*area*/) const {}
    /// These two hold for all below it.
    virtual float Opacity() const { return 1; }
    virtual bool ClipsChildren() const { return false; }

    virtual bool WantsPresses() const { return false; }
    virtual Drags WantedDrags() const { return Drags::None; }

    virtual void OnPress(const PointerEvent& /*event*/) {}
    /// Always follows a press: when the finger lifts, or when another object takes its drag.
    virtual void OnRelease(const PointerEvent& /*event*/) {}
    /// After a release on the pressed object, when the finger was not dragged away.
    virtual void OnClick(const PointerEvent& /*event*/) {}
    /// A finger that is down comes over it or moves off it, whatever that finger drags. Lifting is no exit.
    virtual void OnEnter(const PointerEvent& /*event*/) {}
    virtual void OnExit(const PointerEvent& /*event*/) {}
    /// The first `OnDrag` follows in the same frame.
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

/// Calls `visit(Widget&)` for each enabled widget of the object.
template <class Visit>
void ForEachWidget(const Object& object, Visit&& visit) {
    for (Component& component : object.Components())
        if (component.IsEnabled() && component.Is<Widget>()) visit(static_cast<Widget&>(component));
}

/// Shows and lets fingers reach what is below it only inside its own rectangle.
class Clip : public Widget {
public:
    bool ClipsChildren() const override { return true; }
};

/// Pointer events to bind on any element, which then takes touches: `ui::EventsOf(handle).onDrag.Bind(...)`.
class PointerEvents : public Widget {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;
    /// Keeps a scroll view above it from taking any drag that starts here.
    bool keepsDrags = false;

    PointerEvents() { takesTouches = true; }

    bool WantsPresses() const override { return !onDown.IsEmpty() || !onUp.IsEmpty() || !onClick.IsEmpty(); }
    Drags WantedDrags() const override {
        if (keepsDrags) return Drags::All;
        return onBeginDrag.IsEmpty() && onDrag.IsEmpty() && onEndDrag.IsEmpty() ? Drags::None : Drags::Spare;
    }

    void OnPress(const PointerEvent& event) override { onDown.Raise(event); }
    void OnRelease(const PointerEvent& event) override { onUp.Raise(event); }
    void OnClick(const PointerEvent& event) override { onClick.Raise(event); }
    void OnEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnDragBegin(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnDragEnd(const PointerEvent& event) override { onEndDrag.Raise(event); }
};

inline PointerEvents& EventsOf(Object& object) {
    return object.GetOrAdd<PointerEvents>();
}
inline PointerEvents& EventsOf(const Component& component) {
    return EventsOf(component.Owner());
}

} // namespace jovra::ui
