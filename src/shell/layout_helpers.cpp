/*
 * Small independent components that correct positions, sizes and text which the layout or the
 * camera leaves wrong for the screen. Some work once at start, others in every frame because
 * scrolling, camera moves or new content keep changing their input.
 */
#include "shell/layout_helpers.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "shell/global_setting.h"

namespace jovra {

namespace {

Vec2 CameraPosition() {
    return GlobalSetting::mainCamera->Owner().Position();
}

} // namespace

void ScrollClamp::OnStart() {
    decelerationRate_ = scrollRect->decelerationRate;
}

void ScrollClamp::OnFrame() {
    // Eight buttons of 130 with three in view leave (8 - 3) * 130 = 650 to scroll. With three or
    // fewer the travel is 0 and the content is held in place.
    const float travel = std::max(0.f, (static_cast<float>(Owner().ChildCount()) - maxButtonsCount) * buttonsSize);
    ui::AnchoredRect& content = ui::RectOf(*this);
    Vec2 position = content.AnchoredPosition();
    float& along = vertical ? position.y : position.x;
    const float inRange = inverse ? Clamp(along, -travel, 0) : Clamp(along, 0, travel);
    // Out of range, a rate of 0 kills the fling, which would otherwise push against the clamp.
    // Back in range, the rate saved at start returns.
    scrollRect->decelerationRate = inRange == along ? decelerationRate_ : 0;
    along = inRange;
    content.SetAnchoredPosition(position);
}

void SizeFitterClamped::OnFrame() {
    ui::AnchoredRect& rect = ui::RectOf(*this);
    const Vec2 fitted = glm::clamp(ui::RectOf(*Owner().Child(0)).Size(), Vec2(0), viewPort->Size());
    rect.SetSize({horizontalSize ? fitted.x : rect.Width(), verticalSize ? fitted.y : rect.Height()});
    // Uses the height just set, so it must follow `SetSize`. A height of 200 puts the position at
    // -100.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -rect.Height() / 2});
}

void Paralax::OnStart() {
    lastPos_ = CameraPosition();
}

// After the camera has moved, or the layer would shake a frame behind it.
void Paralax::OnLateFrame() {
    // `exchange` stores the new position and hands back the old one. With an effect of 0.5, a
    // camera move of 2 to the right shifts the layer 1 to the left.
    const Vec2 moved = CameraPosition() - std::exchange(lastPos_, CameraPosition());
    Owner().SetPosition(Owner().Position() - moved * Vec2(paralaxEffect, verticalEffect));
}

void BoundScaler::OnStart() {
    constexpr float kTrim = 0.01f;
    constexpr float kLeastSize = 0.003f;
    for (const Ref<BoxCollider>& box : Owner().GetAll<BoxCollider>()) {
        const Vec2 size = box->Size();
        // Dividing by the scale makes the trim 0.01 world units at any scale: at scale 2 the local
        // size loses 0.005. The upper bound below keeps a mirrored object, whose scale is
        // negative, from growing its box.
        const Vec2 trimmed = size - kTrim / Vec2(Owner().WorldScale());
        box->SetSize({Clamp(trimmed.x, kLeastSize, size.x), Clamp(trimmed.y, kLeastSize, size.y)});
    }
}

void BackGroundScaler::OnStart() {
    // A parent 800 wide with a tiling of 0.01 shows the picture 8 times across.
    Get<ui::Image>()->material->textureScale = ui::RectOf(*Owner().Parent()).Size() * backGroundTiling;
}

void BackShifter::OnFrame() {
    constexpr float kClearance = 75;
    constexpr Vec2 kShiftPerFrame{-10, 0};
    if (std::abs(ui::RectOf(*this).AnchoredPosition().x) < kClearance)
        Owner().SetPosition(Owner().Position() + kShiftPerFrame);
}

void ApplyTMPText::OnFrame() {
    thisTMP->text = Get<ui::Label>()->text;
}

void ChangeChildrenWidth::OnStart() {
    const float width = ui::RectOf(*this).Width();
    for (const Ref<ui::AnchoredRect>& rect : Owner().GetAllBelow<ui::AnchoredRect>()) rect->SetWidth(width);
}

void VerticalLayoutGroupUpdate::OnFrame() {
    // A value that differs from frame to frame makes the stack see a change, and at most a
    // millionth of a unit is too little to notice.
    Get<ui::Stack>()->spacing = RandomFloat(0, 1e-6f);
}

Task UseParentScale::Adopt() {
    // Real time, so the wait also ends while game time is stopped.
    co_await RealSeconds(0.01f);
    ui::AnchoredRect& rect = ui::RectOf(*this);
    // Must precede `SetHeight`, because the shift is measured with the element's old height.
    Owner().SetPosition(Owner().Position() + Vec2(0, 2 * rect.Height()));
    rect.SetHeight(ui::RectOf(*Owner().Parent()).Height());
}

} // namespace jovra
