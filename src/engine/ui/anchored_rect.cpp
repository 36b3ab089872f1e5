/*
 * Keeps an object's local position equal to an anchor point in its parent's rectangle plus an
 * anchored position. Changes of size, pivot or anchors end in Follow, which recomputes the anchor
 * point, moves the object and descends into its children. Code elsewhere may write the object's
 * position directly; it is noticed by comparison with localPosition_ and turned into an anchored
 * position by TakeWrittenPosition. That has to happen before anchorPoint_ changes, or the written
 * position would be measured from the wrong point.
 */
#include "engine/ui/anchored_rect.h"

namespace jovra::ui {

Vec2 AnchoredRect::AnchoredPosition() const {
    const Vec2 local = Owner().LocalPosition();
    // While the object is where it was last put, the stored value is returned as it is, free of
    // rounding from the subtraction.
    return local == localPosition_ ? anchoredPosition_ : local - anchorPoint_;
}

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
    if (!IsFinite(position)) return;
    TakeWrittenPosition();
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    Owner().SetLocalPosition(anchorPoint_ + anchoredPosition_);
    // Read back from the object, because later comparisons with it are exact.
    localPosition_ = Owner().LocalPosition();
}

Vec2 AnchoredRect::Size() const {
    // Equal anchors span nothing, so the parent need not be looked up.
    if (anchorMin_ == anchorMax_) return extraSize_;
    return extraSize_ + ParentBounds().Size() * (anchorMax_ - anchorMin_);
}

void AnchoredRect::SetSize(Vec2 size) {
    if (!IsFinite(size)) return;
    // Remembered even when the size does not change, since Arrange may have set the current one.
    wantedSize_ = size;
    const Vec2 extra = size - ParentBounds().Size() * (anchorMax_ - anchorMin_);
    if (extra == extraSize_) return;
    extraSize_ = extra;
    Follow();
}

void AnchoredRect::SetLength(int axis, float length) {
    if (!IsFinite(length)) return;
    wantedSize_[axis] = length;
    SetBeyondAnchors(axis, length - ParentBounds().Size()[axis] * (anchorMax_ - anchorMin_)[axis]);
}

void AnchoredRect::SetBeyondAnchors(int axis, float extra) {
    if (extra == extraSize_[axis]) return;
    extraSize_[axis] = extra;
    Follow();
}

void AnchoredRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Follow();
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Follow();
}

void AnchoredRect::SetMargins(int axis, float low, float high) {
    TakeWrittenPosition();
    anchorMin_[axis] = 0;
    anchorMax_[axis] = 1;
    extraSize_[axis] = -(low + high);
    // With margins 10 and 30, pivot 0.5 and a parent 300 long, the extra size is -40 and the
    // position -10. The pivot lies at 140 and the length is 260, so it runs from 10 to 270.
    anchoredPosition_[axis] = low - (low + high) * pivot_[axis];
    Follow();
}

Bounds AnchoredRect::LocalBounds() const {
    const Vec2 size = Size();
    return {-pivot_ * size, (1.f - pivot_) * size};
}

Bounds AnchoredRect::WorldBounds() const {
    const auto [min, max] = LocalBounds();
    // All four corners are needed, as a rotated rectangle may reach furthest with any of them.
    const Vec2 first = Owner().PointToWorld(min);
    Bounds bounds{first, first};
    for (const Vec2& corner : {max, Vec2(min.x, max.y), Vec2(max.x, min.y)})
        bounds = bounds.With(Owner().PointToWorld(corner));
    return bounds;
}

bool AnchoredRect::Contains(Vec2 worldPoint) const {
    // A rectangle without extent contains nothing, not even a point on its edge.
    const Vec2 extent = Vec2(Owner().WorldScale()) * Size();
    return extent.x != 0 && extent.y != 0 && LocalBounds().Contains(Owner().PointToLocal(worldPoint));
}

void AnchoredRect::Arrange(int axis, float inset, float length) {
    TakeWrittenPosition();
    const float edge = axis == 0 ? 0 : 1;
    // Y runs upwards, so the inset from the top counts negative: inset 10, length 100 and pivot
    // 0.5 give 60 on x and -60 on y.
    const float position = axis == 0 ? inset + length * pivot_.x : -inset - length * (1 - pivot_.y);
    // An unchanged arrangement stops here, which spares moving the whole subtree.
    if (anchorMin_[axis] == edge && anchorMax_[axis] == edge && extraSize_[axis] == length &&
        anchoredPosition_[axis] == position)
        return;
    anchorMin_[axis] = anchorMax_[axis] = edge;
    extraSize_[axis] = length;
    anchoredPosition_[axis] = position;
    Follow();
}

void AnchoredRect::OnReparented() {
    // A move that keeps the world pose shows as a new local position, which counts from the new parent's anchors.
    const Vec2 anchorPoint = AnchorPoint();
    if (Owner().LocalPosition() != localPosition_) {
        // The new anchor point must be in place first, because TakeWrittenPosition subtracts it.
        anchorPoint_ = anchorPoint;
        TakeWrittenPosition();
    } else if (anchorPoint != anchorPoint_) {
        Follow();
    }
}

Bounds AnchoredRect::ParentBounds() const {
    const Ref<Object> parent = Owner().Parent();
    const Ref<AnchoredRect> rect = parent ? parent->Get<AnchoredRect>() : nullptr;
    // Without a parent rectangle the anchors all fall on the parent's origin and stretching adds
    // nothing.
    return rect ? rect->LocalBounds() : Bounds{Vec2(0), Vec2(0)};
}

Vec2 AnchoredRect::AnchorPoint() const {
    const Bounds parent = ParentBounds();
    // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.25 and a parent
    // from -150 to 150, it is -75.
    return parent.min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void AnchoredRect::TakeWrittenPosition() {
    // Must precede the next line, which makes the two positions equal and so hides an outside
    // write.
    anchoredPosition_ = AnchoredPosition();
    localPosition_ = Owner().LocalPosition();
}

void AnchoredRect::Follow() {
    TakeWrittenPosition();
    anchorPoint_ = AnchorPoint();
    Owner().SetLocalPosition(anchorPoint_ + anchoredPosition_);
    localPosition_ = Owner().LocalPosition();
    // Children measure from this rectangle's bounds, which depend on its size and pivot. The
    // descent stops at a child without an AnchoredRect.
    for (const Object& child : Owner().Children())
        if (const Ref<AnchoredRect> rect = child.Get<AnchoredRect>()) rect->Follow();
}

} // namespace jovra::ui
