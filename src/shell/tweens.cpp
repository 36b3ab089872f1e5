/*
 * Eases up to four numbers of an interface element between a rest value and an open value. The
 * base class times the movement and reaches the element through Read and Write, which the
 * subclasses supply. Open, Close and Toggle all go through Aim, which sets start and target; the
 * subclasses' frame methods then call Advance until the value has arrived.
 */
#include "shell/tweens.h"

#include "engine/animation/animator.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "shell/global_setting.h"

namespace jovra {

namespace {

glm::vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

template <class PanelTween>
ui::AnchoredRect& PanelOf(const PanelTween& tween) {
    return tween.rectTransform ? *tween.rectTransform : ui::RectOf(tween);
}

} // namespace

void Tween::Open() {
    Aim(true);
}

void Tween::Close() {
    Aim(false);
}

void Tween::Toggle() {
    if (hold) return;
    Aim(!IsOpen());
    if (animator) animator->SetBool("Toggle", toggle_);
    toggle_ = !toggle_;
}

void Tween::TakeRestValue() {
    // Taken once only: a second reading in mid-movement would make a half-open value the rest.
    if (std::exchange(hasRestValue_, true)) return;
    target_ = rest_ = Read();
    OnRestValueTaken();
}

void Tween::Advance() {
    const float seconds = customLerpSpeed ? lerpTime : GlobalSetting::menuLerpTime;
    // A duration of 0 or less finishes on the next Advance.
    const float progress = seconds > 0 ? static_cast<float>(Time().realNow - timeStartedLerping_) / seconds : 1;
    Write(Lerp(start_, target_, std::pow(SmoothStep(progress), exponent_)));
    arrived_ = progress >= 1;
}

void Tween::Aim(bool open) {
    if (hold) return;
    TakeRestValue(); // It may be asked before it has started.
    timeStartedLerping_ = Time().realNow;
    // Starting from the present value lets a reversal halfway continue without a jump, over the
    // full duration again.
    start_ = Read();
    target_ = open ? OpenValue(rest_) : rest_;
    arrived_ = start_ == target_;
    OnAimed(open);
}

void UISmoothSlide::OnLateFrame() {
    if (!HasArrived()) {
        isMoving = true;
        Advance();
    } else if (std::exchange(isMoving, false) && !IsOpen()) {
        ShowList(false);
    }
}

Tween::Value UISmoothSlide::Read() const {
    return {PanelOf(*this).AnchoredPosition(), 0, 0};
}

void UISmoothSlide::Write(Value value) {
    PanelOf(*this).SetAnchoredPosition(Vec2(value));
}

void UISmoothSlide::OnAimed(bool opening) {
    // Opening shows the list before the panel moves; closing leaves the hiding to OnLateFrame,
    // unless the panel is already at rest and no arrival will follow.
    if (opening || HasArrived()) ShowList(opening);
}

void UISmoothSlide::ShowList(bool shown) {
    if (!deactivate) return;
    for (const Ref<Object>& object : deactivateList)
        if (object) object->SetActive(shown);
}

void HidingTween::OnFrame() {
    if (!HasArrived()) Advance();
    if (deactivate && deactivateOnClose && Time().realNow >= hidesFrom_) deactivatedObject->SetActive(!IsAtRest());
}

void HidingTween::OnRestValueTaken() {
    constexpr double kGraceSeconds = 0.02; // Lets what it hides start first.
    hidesFrom_ = Time().realNow + kGraceSeconds;
}

Tween::Value UISmoothColor::Read() const {
    return Channels(Get<ui::Image>()->color);
}

void UISmoothColor::Write(Value value) {
    Get<ui::Image>()->color = {value.x, value.y, value.z, value.w};
}

// The colour is a fixed goal, not an offset added to the rest value as in the sibling tweens.
Tween::Value UISmoothColor::OpenValue(Value) const {
    return Channels(targetColor);
}

Tween::Value UISmoothLayout::Read() const {
    return {element->flexible, 0, 0};
}

void UISmoothLayout::Write(Value value) {
    element->flexible = Vec2(value);
}

Tween::Value SmoothOpen::Read() const {
    return {PanelOf(*this).Size(), 0, 0};
}

void SmoothOpen::Write(Value value) {
    PanelOf(*this).SetSize(Vec2(value));
}

} // namespace jovra
