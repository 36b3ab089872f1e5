/*
 * Gives controls their shared press behaviour and implements the button, the toggle and the
 * slider. Animation has no update step: input stores the moment of a click or release, and
 * painting works out from the time since then how far the feedback has got. A disabled control
 * ignores presses, clicks and drags here, though the setters still work on it. New values are
 * stored before they are announced, so a listener reads the current one.
 */
#include "engine/ui/controls.h"

#include "engine/render/painter.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"

namespace jovra::ui {
namespace {

constexpr float kSwitchKnobInset = 6;
constexpr float kTrackThickness = 14;
constexpr float kKnobSize = 48;
constexpr float kKnobHalo = 32;

/// From 0 at `moment` to 1 once a control's feedback has played.
float FeedbackSince(double moment) {
    // Subtracted as doubles and only then narrowed, so the short interval keeps its precision
    // however large the clock has grown.
    return SmoothStep(static_cast<float>(Time().realNow - moment) / theme::kFeedbackSeconds);
}

void PaintKnob(Painter& painter, Vec2 centre, float size) {
    PaintShape(painter, Bounds::Around(centre, Vec2(size)), {.fill = theme::kText, .radius = size, .shadow = 10});
}

/// Where a slider's knob stands at its lowest and at its highest value.
std::pair<Vec2, Vec2> KnobTravel(const Bounds& area, int axis) {
    Vec2 reach(0);
    // Half a knob is kept free at either end. An area 248 long lets the knob move 100 each way
    // from the centre; in one shorter than the knob both ends fall on the centre.
    reach[axis] = std::max(0.f, area.Size()[axis] - kKnobSize) / 2;
    return {area.Centre() - reach, area.Centre() + reach};
}

} // namespace

void Control::OnPress(const PointerEvent& /*event*/) {
    // Fingers are counted, so a control held by two stays pressed until both have lifted.
    if (interactable) ++*fingers_;
}

void Control::OnRelease(const PointerEvent& /*event*/) {
    // A press made while the control was disabled was not counted, and its release must not take
    // the count below 0. `interactable` is not asked here, so a control disabled while held still
    // lets go.
    if (!IsPressed()) return;
    --*fingers_;
    releasedAt_ = Time().realNow;
}

float Control::PressGlow() const {
    return IsPressed() ? 1 : 1 - FeedbackSince(releasedAt_);
}

void Control::PaintPressGlow(Painter& painter, const Bounds& area) const {
    const Color glow = theme::kPressed.WithAlpha(theme::kPressed.a * PressGlow());
    PaintShape(painter, area, {.fill = glow, .radius = CornerRadius()});
}

float Control::CornerRadius() const {
    const Ref<Image> image = Get<Image>();
    return image ? image->shape.radius : theme::kControlRadius;
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (!interactable) return;
    // Raised before the button's own listeners run, and also when `Announce` holds back a nested
    // click.
    Use<Interface>().onControlClicked.Raise();
    Announce(onClick);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    Announce(onChange, on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    if (!interactable) return;
    // Only clicks set this. `SetOn` from code leaves it alone and so starts no animation of its
    // own.
    clickedAt_ = Time().realNow;
    Use<Interface>().onControlClicked.Raise();
    SetOn(!on_);
}

void Toggle::Paint(Painter& painter, const Bounds& area) const {
    const float onness = on_ ? FeedbackSince(clickedAt_) : 1 - FeedbackSince(clickedAt_);
    if (look == ToggleLook::Highlight) {
        PaintShape(painter, area, {.fill = theme::kAccent.WithAlpha(onness), .radius = CornerRadius()});
    } else if (look == ToggleLook::Switch) {
        // Centres the switch in a narrow toggle: a width of 112 leaves a margin of at most 4, and
        // one of 104 or less leaves none.
        const float margin = Clamp((area.Size().x - kSwitchSize.x) / 2, 0, theme::kMargin);
        const Vec2 centre(area.max.x - margin - kSwitchSize.x / 2, area.Centre().y);
        const Color fill = Lerp(theme::kTrack, theme::kAccent, onness);
        PaintShape(painter, Bounds::Around(centre, kSwitchSize), {.fill = fill, .radius = kSwitchSize.y});
        // The knob travels 104 - 56 = 48 in all, from -24 when off to +24 when on.
        const float shift = (onness - 0.5f) * (kSwitchSize.x - kSwitchSize.y);
        PaintKnob(painter, centre + Vec2(shift, 0), kSwitchSize.y - 2 * kSwitchKnobInset);
    }
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    // Compared after rounding and clamping, so setting 5 on a slider already at its maximum of 1
    // announces nothing.
    if (value_ != before) Announce(onChange, value_);
}

void Slider::SetValueSilently(float value) {
    // NaN is ignored and the old value stays. Rounding comes before clamping, so the result keeps
    // to the range even if the limits are not whole.
    if (!std::isnan(value)) value_ = Clamp(wholeNumbers ? Round(value) : value, min, max);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const int axis = vertical ? 1 : 0;
    const auto [low, high] = KnobTravel(RectOf(*this).LocalBounds(), axis);
    const float value =
        Lerp(min, max, InverseLerp(low[axis], high[axis], ScreenToLocal(Owner(), event.position)[axis]));
    // Steps are counted from `min`, not from 0: with `min` 1 and `step` 0.5, 2.3 becomes 1 +
    // Round(2.6) * 0.5 = 2.5. `SetValue` then clamps a last step that would pass `max`.
    SetValue(step > 0 ? min + Round((value - min) / step) * step : value);
}

void Slider::Paint(Painter& painter, const Bounds& area) const {
    const auto [low, high] = KnobTravel(area, vertical ? 1 : 0);
    const Vec2 knob = Lerp(low, high, InverseLerp(min, max, value_));
    const float half = kTrackThickness / 2;
    // Widened by half the thickness, so that the rounded ends lie just beyond the knob's travel.
    PaintShape(painter, {low - half, high + half}, {.fill = theme::kTrack, .radius = half});
    PaintShape(painter, {low - half, knob + half}, {.fill = fillColor, .radius = half});

    const float halo = kKnobSize + kKnobHalo * PressGlow();
    PaintShape(painter, Bounds::Around(knob, Vec2(halo)),
               {.fill = fillColor.WithAlpha(0.35f * PressGlow()), .radius = halo});
    PaintKnob(painter, knob, kKnobSize);
}

} // namespace jovra::ui
