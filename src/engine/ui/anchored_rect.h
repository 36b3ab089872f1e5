#pragma once

#include "engine/core/object.h"

namespace jovra::ui {

/// The rectangle of an interface element, tied to its parent's rectangle by two anchors. Anchors and the pivot are
/// fractions of a rectangle, (0, 0) at its bottom left; on an axis where the anchors differ, it stretches with its
/// parent.
///
/// The object's position is the pivot. It and the anchored position always agree, whichever is written, and children
/// follow a change of size or pivot in the same call. Lengths are canvas units.
class AnchoredRect : public Component {
public:
    /// From the point between the anchors (the one that the pivot picks) to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The pivot stays where it is.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetLength(int axis, float length);
    /// Makes it longer by `extra` than the distance between its anchors.
    void SetBeyondAnchors(int axis, float extra);

    /// These two keep the anchored position, so the rectangle moves.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// Stretches it across its parent on one axis, this far inside the parent's edges.
    void SetSideMargins(float left, float right) { SetMargins(0, left, right); }
    void SetEndMargins(float bottom, float top) { SetMargins(1, bottom, top); }
    void SetMargins(int axis, float low, float high);

    /// In the object's own space, where the pivot is the origin.
    Bounds LocalBounds() const;
    /// The upright box round it: in pixels on a screen canvas, else in world units.
    Bounds WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

    /// The size it was last given, which a layout group starts from and does not change.
    Vec2 WantedSize() const { return wantedSize_; }
    /// For layout groups: puts its left or top edge `inset` from its parent's.
    void Arrange(int axis, float inset, float length);

    void OnCreate() override { Follow(); }
    void OnReparented() override;

private:
    Bounds ParentBounds() const;
    Vec2 AnchorPoint() const;
    void TakeWrittenPosition();
    void Follow();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 extraSize_{100}; ///< Beyond the distance between the anchors.
    Vec2 wantedSize_{100};
    Vec2 anchorPoint_{0};   ///< In the parent's space, when it last followed its parent.
    Vec2 localPosition_{0}; ///< The object's position then: any other has been written from outside.
};

/// The rectangle of an object, added if it has none.
inline AnchoredRect& RectOf(Object& object) {
    return object.GetOrAdd<AnchoredRect>();
}
inline AnchoredRect& RectOf(const Component& component) {
    return RectOf(component.Owner());
}

} // namespace jovra::ui
