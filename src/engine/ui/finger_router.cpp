/*
 * Turns the touch samples of one finger into hover, press, click and drag events for widgets. Each
 * sample first updates the shared event_ and the hovered chain, then goes on to a press, a move or
 * a lift. A move is judged from landedOn_, the object that was pressed on, and once the finger has
 * gone past the tap slop, Arbitrate settles whether an element or a scroll view gets the drag.
 */
#include "engine/ui/finger_router.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

#include <utility>

namespace jovra::ui {
namespace {

/// How far a finger may wander and still click, as a share of the screen's shorter side.
constexpr float kTapSlop = 0.014f;
/// A slanted drag goes to the element, not to the list that it is in: things are pulled out of lists at all angles.
constexpr float kScrollBias = 1.4f;
/// A finger that lands on a list moving faster than this, in canvas units a second, only catches it.
constexpr float kFlyingSpeed = 400;

using Handler = void (Widget::*)(const PointerEvent&);

// The enabled state is read right before each call, so a handler that disables a later widget on
// the same object keeps it from hearing this event.
void Tell(const Ref<Object>& object, Handler handler, const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Widget>& widget : object->GetAll<Widget>())
        if (widget && widget->IsEnabled()) Guarded(widget.Get(), [&] { ((*widget).*handler)(event); });
}

template <class Test>
Ref<Object> NearestWith(Ref<Object> object, Test test) {
    // Climbs from the given object towards the root, so a child that wants the event wins over its
    // ancestors. The result is empty when nobody does.
    for (; object; object = object->Parent()) {
        bool found = false;
        ForEachWidget(*object, [&](const Widget& widget) { found |= test(widget); });
        if (found) return object;
    }
    return {};
}

Ref<Object> PressTarget(const Ref<Object>& front) {
    return NearestWith(front, [](const Widget& widget) { return widget.WantsPresses(); });
}

Ref<Object> DragTarget(const Ref<Object>& front) {
    return NearestWith(front, [](const Widget& widget) { return widget.WantedDrags() != Drags::None; });
}

// The search starts at the target, so ending there means that the target itself, not an ancestor,
// wants all drags.
bool KeepsDrags(const Ref<Object>& target) {
    return target &&
           NearestWith(target, [](const Widget& widget) { return widget.WantedDrags() == Drags::All; }) == target;
}

Ref<Object> ScrollTarget(const Ref<Object>& front, std::optional<int> axis = {}) {
    return NearestWith(front, [axis](const Widget& widget) {
        const auto* view = dynamic_cast<const ScrollView*>(&widget);
        return view && (axis ? view->CanScroll(*axis) : view->CanScroll(0) || view->CanScroll(1));
    });
}

bool IsFlying(const Ref<Object>& front) {
    const Ref<Object> view = ScrollTarget(front);
    return view && Length(view->Get<ScrollView>()->velocity) > kFlyingSpeed;
}

/// Who gets a drag that began on `front` and has gone `way`.
Ref<Object> Arbitrate(const Ref<Object>& front, Vec2 way) {
    Ref<Object> element = DragTarget(front);
    if (KeepsDrags(element)) return element;
    const int axis = std::abs(way.y) > std::abs(way.x) ? 1 : 0;
    const Ref<Object> view = ScrollTarget(front, axis);
    // With no element competing, a view that scrolls only along the other axis still takes the
    // drag.
    if (!element) return view ? view : ScrollTarget(front);
    // A way of (10, 15) is straight, as 15 > 1.4 * 10, and scrolls the list; (10, 13) is slanted
    // and goes to the element. A view inside the element scrolls either way.
    const bool straight = std::abs(way[axis]) > kScrollBias * std::abs(way[1 - axis]);
    return view && (straight || view->IsWithin(*element)) ? view : element;
}

} // namespace

void FingerRouter::Follow(const Touch& touch, const Ref<Object>& front) {
    event_.position = touch.position;
    event_.delta = touch.delta;
    // Read before any handler runs, so it reflects the speed at landing.
    const bool catchesFling = touch.phase == TouchPhase::Began && IsFlying(front);
    Hover(front);

    if (touch.IsOver()) {
        Lift(front, touch.phase == TouchPhase::Canceled);
    } else if (touch.phase == TouchPhase::Began) {
        // For a caught list the search for a press target starts at the list, so a button on it is
        // not pressed. On lifting, that button then differs from pressed_ and is not clicked
        // either.
        Press(catchesFling ? ScrollTarget(front) : front);
    } else if (touch.source == TouchSource::RightButton) {
        // A held right button hands its press on from element to element. It never reaches Move,
        // so it drags nothing.
        if (PressTarget(front) == pressed_) return;
        Release();
        Press(front);
    } else if (touch.phase == TouchPhase::Moved) {
        Move();
    }
}

void FingerRouter::Hover(const Ref<Object>& front) {
    std::vector<Ref<Object>> now;
    for (Ref<Object> object = front; object; object = object->Parent()) now.push_back(object);
    // hovered_ already holds the new chain when handlers run. Exits are told before enters, and
    // objects in both chains hear nothing.
    const std::vector<Ref<Object>> before = std::exchange(hovered_, now);
    for (const Ref<Object>& object : before)
        if (!Contains(now, object)) Tell(object, &Widget::OnExit, event_);
    for (const Ref<Object>& object : now)
        if (!Contains(before, object)) Tell(object, &Widget::OnEnter, event_);
}

void FingerRouter::Press(const Ref<Object>& front) {
    event_.pressPosition = event_.position;
    landedOn_ = front;
    pressed_ = PressTarget(front);
    Tell(pressed_, &Widget::OnPress, event_);
}

void FingerRouter::Release() {
    Tell(std::exchange(pressed_, {}), &Widget::OnRelease, event_);
}

void FingerRouter::Move() {
    const Vec2 way = event_.position - event_.pressPosition;
    // On a 1920 by 1080 screen the limit is about 15 pixels. The flag stays set, so a finger that
    // comes back to its start still counts as having moved.
    travelled_ |= Length(way) > kTapSlop * std::min(ScreenSize().x, ScreenSize().y);

    if (!dragBegun_ && travelled_) {
        BeginDrag(Arbitrate(landedOn_, way));
    } else if (!dragBegun_) {
        // With nothing else that the finger could mean, a handle follows it from the first pixel.
        const Ref<Object> element = DragTarget(landedOn_);
        const bool unopposed = KeepsDrags(element) || !ScrollTarget(landedOn_);
        // A press held by another object prevents the early drag, since that press may still
        // become a click.
        if (element && unopposed && (!pressed_ || pressed_ == element)) BeginDrag(element);
    }
    if (dragged_ && dragged_->IsRunning()) Tell(dragged_, &Widget::OnDrag, event_);
}

void FingerRouter::BeginDrag(const Ref<Object>& target) {
    // Set even when there is no target, so the choice is made once. The press then stays, and the
    // finger can still click.
    dragBegun_ = true;
    if (!target || !target->IsRunning()) return;
    if (pressed_ != target) Release();
    dragged_ = target;
    // Move sends OnDrag right after this, and that first one carries the whole way since the
    // press, so the slop is not lost.
    event_.delta = event_.position - event_.pressPosition;
    Tell(dragged_, &Widget::OnDragBegin, event_);
}

void FingerRouter::Lift(const Ref<Object>& front, bool canceled) {
    // Copied because Release empties pressed_, while OnClick has to come after OnRelease.
    const Ref<Object> pressed = pressed_;
    // A handle that followed the finger but stayed within the slop still clicks.
    const bool clicks = !canceled && !(dragged_ && travelled_) && PressTarget(front) == pressed;
    Release();
    if (clicks) Tell(pressed, &Widget::OnClick, event_);
    Tell(dragged_, &Widget::OnDragEnd, event_);
}

} // namespace jovra::ui
