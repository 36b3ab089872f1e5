/*
 * Moves the content by drag, fling and wheel, and paints a bar for an axis that can scroll. All
 * movement goes through MoveContent, which holds the content to its ends and stops what pushes
 * past them. A drag moves the content at once, while OnLateFrame only measures its speed; once the
 * finger is lifted, OnLateFrame plays out that speed and what is left of the wheel's turn.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"

#include <utility>

namespace jovra::ui {
namespace {

constexpr float kWheelUnitsPerNotch = 150;
/// Rates, per second, at which a turn of the wheel is played out and the fling's speed follows the finger's.
constexpr float kWheelRate = 18;
constexpr float kVelocityRate = 25;
constexpr float kRestingSpeed = 8;
constexpr float kNegligibleLength = 0.5f;

constexpr float kBarThickness = 6;
constexpr float kShortestBar = 48;
constexpr float kBarEndGap = 14;
constexpr Color kBarColor = theme::kText.WithAlpha(0.28f);

// The exponential makes the motion independent of the frame rate: at rate 18, a frame of 1/60 s
// covers about 0.26 of what is left, and two frames of half that length cover as much together.
float ShareOfFrame(float rate) {
    return 1 - std::exp(-rate * Time().realDt);
}

/// The upright box round `rect` in the own space of `space`.
Bounds BoundsIn(const Object& space, const AnchoredRect& rect) {
    const Bounds world = rect.WorldBounds();
    const Vec2 corner = space.PointToLocal(world.min);
    return Bounds{corner, corner}.With(space.PointToLocal(world.max));
}

/// How far `inner` has to move on an axis to lie within `outer`; if it is too long, its start counts.
float ShiftInto(const Bounds& inner, const Bounds& outer, int axis) {
    // Moves from `least` to `most` fit. With inner 120 to 150 and outer 0 to 100 they are -120 and
    // -50, and the one nearest to 0 is -50. If nothing fits, the left or the top edge is lined up.
    const float least = outer.min[axis] - inner.min[axis];
    const float most = outer.max[axis] - inner.max[axis];
    if (least > most) return axis == 0 ? least : most;
    return Clamp(0.f, least, most);
}

} // namespace

bool ScrollView::CanScroll(int axis) const {
    return content && (axis == 0 ? horizontal : vertical) &&
           ContentBounds().Size()[axis] > ViewBounds().Size()[axis] + kNegligibleLength;
}

void ScrollView::ScrollToStart() {
    if (!content) return;
    velocity = wheelLeft_ = Vec2(0);
    // Asks for a move right and down by the whole size, more than enough, and lets MoveContent
    // stop it at the left and top ends.
    MoveContent(ContentBounds().Size() * Vec2(1, -1));
}

void ScrollView::Reveal(Object& element) {
    if (!content) return;
    velocity = wheelLeft_ = Vec2(0);
    const Bounds wanted = BoundsIn(Owner(), RectOf(element));
    MoveContent({ShiftInto(wanted, ViewBounds(), 0), ShiftInto(wanted, ViewBounds(), 1)});
}

void ScrollView::ScrollByWheel(float notches) {
    velocity = Vec2(0);
    // Turns add up, so quick notches are not lost. The wheel moves the content sideways only when
    // it cannot scroll vertically.
    wheelLeft_ += (CanScroll(1) ? Vec2(0, -notches) : Vec2(notches, 0)) * kWheelUnitsPerNotch;
}

void ScrollView::PaintOver(Painter& painter, const Bounds& area) const {
    for (const int axis : {0, 1}) {
        if (!CanScroll(axis)) continue;
        const Bounds view = ViewBounds();
        const Bounds all = ContentBounds();
        const float track = area.Size()[axis] - 2 * kBarEndGap;
        // A track no longer than the shortest bar would leave the bar no room to travel.
        if (track <= kShortestBar) continue;
        // A view of 400 over content of 1600 has a track of 372 and a bar of 93.
        const float length = std::max(kShortestBar, track * view.Size()[axis] / all.Size()[axis]);
        // Runs from 0 with the view at the content's left or bottom end to 1 at its right or top
        // end, so content at its top puts the bar at the top.
        const float share = InverseLerp(0, all.Size()[axis] - view.Size()[axis], view.min[axis] - all.min[axis]);

        Vec2 corner(area.max.x - kBarThickness, area.min.y);
        corner[axis] = area.min[axis] + kBarEndGap + (track - length) * share;
        Vec2 size(kBarThickness);
        size[axis] = length;
        PaintShape(painter, {corner, corner + size}, {.fill = kBarColor, .radius = kBarThickness});
    }
}

void ScrollView::OnEnter(const PointerEvent& /*event*/) {
    // A pointer that comes over the view halts a glide, but not while a finger is dragging.
    if (!*finger_) velocity = wheelLeft_ = Vec2(0);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    *finger_ = event.fingerId;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (*finger_ != event.fingerId || !content) return;
    // Both ends are converted and then subtracted, which turns a step in pixels into one in the
    // view's own units.
    const Vec2 step = ScreenToLocal(Owner(), event.position) - ScreenToLocal(Owner(), event.position - event.delta);
    draggedThisFrame_ += step;
    MoveContent(step);
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    // The velocity is left standing, and becomes the fling.
    if (*finger_ == event.fingerId) finger_->reset();
}

void ScrollView::OnLateFrame() {
    const float dt = Time().realDt;
    if (!content || dt <= 0) return;
    if (*finger_) {
        // Taking the sum also clears it, so a finger that holds still brings the speed down and
        // lets go without a fling.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame_, Vec2(0)) / dt, ShareOfFrame(kVelocityRate));
        return;
    }
    // With a rate of 0.135, a speed of 1000 is down to 135 after one second, at any frame rate.
    velocity *= std::pow(decelerationRate, dt);
    if (Length(velocity) < kRestingSpeed) velocity = Vec2(0);
    const Vec2 wheelStep = wheelLeft_ * (Length(wheelLeft_) < kNegligibleLength ? 1 : ShareOfFrame(kWheelRate));
    wheelLeft_ -= wheelStep;
    MoveContent(velocity * dt + wheelStep);
}

void ScrollView::OnDisable() {
    finger_->reset();
    velocity = wheelLeft_ = draggedThisFrame_ = Vec2(0);
}

Bounds ScrollView::ViewBounds() const {
    return viewport ? BoundsIn(Owner(), *viewport) : RectOf(*this).LocalBounds();
}

Bounds ScrollView::ContentBounds() const {
    const Bounds bounds = content->LocalBounds();
    // Adding the position is enough only for a direct child that is neither turned nor scaled.
    const Vec2 origin = content->Owner().LocalPosition();
    return {origin + bounds.min, origin + bounds.max};
}

void ScrollView::MoveContent(Vec2 by) {
    const Bounds view = ViewBounds();
    const Bounds all = ContentBounds();
    if (view.Size().x <= 0 || view.Size().y <= 0) return;
    by *= Vec2(horizontal, vertical);
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Measures how far the view sticks out of the moved content. With a view of 0 to 100,
        // content of 0 to 300 and a step of 20, the content would start at 20, so 20 is taken
        // back. Content shorter than the view is held at the left or top.
        const float overshoot = ShiftInto(view, {all.min + by, all.max + by}, axis);
        if (overshoot == 0) continue;
        by[axis] -= overshoot;
        // Clearing both here ends a fling or wheel turn at the edge instead of letting it push on.
        velocity[axis] = wheelLeft_[axis] = 0;
        // Rounding must not nudge content that rests at an end.
        if (std::abs(by[axis]) < 0.01f) by[axis] = 0;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + by);
}

} // namespace jovra::ui
