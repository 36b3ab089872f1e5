#pragma once

#include "engine/ui/widget.h"

#include <optional>

namespace jovra::ui {

/// Shows the part of `content` that lies in its own rectangle, and moves it by drag, fling and wheel, on real time.
class ScrollView : public Widget {
public:
    /// A direct child. With the builders' anchors its anchored position runs from 0 up in y, and from 0 down in x.
    Ref<AnchoredRect> content;
    /// The rectangle that the content must keep covered; none is its own.
    Ref<AnchoredRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// The share of a fling's speed that is left after a second; 0 stops it at once.
    float decelerationRate = 0.135f;
    Vec2 velocity{0}; ///< Canvas units a second.

    ScrollView() { takesTouches = true; }

    /// Whether it scrolls on that axis and has more content than shows.
    bool CanScroll(int axis) const;
    void ScrollToStart();
    /// Scrolls no further than it takes to show `element`, which is somewhere in the content.
    void Reveal(Object& element);
    void ScrollByWheel(float notches);

    void PaintOver(Painter& painter, const Bounds& area) const override;
    bool ClipsChildren() const override { return true; }
    void OnEnter(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    void MoveContent(Vec2 by);

    Uncopied<std::optional<int>> finger_;
    Vec2 draggedThisFrame_{0};
    Vec2 wheelLeft_{0};
};

} // namespace jovra::ui
