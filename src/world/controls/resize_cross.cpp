/*
 * Runs the resize cross and its arms. The cross follows its target on screen, and each arm copies
 * that target from the cross every frame and closes when the cross is dismissed. A drag goes
 * through `OnStretchStart`, which records the starting pointer, arm length and scale, then
 * `OnStretch`, which computes the scale afresh from those records, and `OnStretchEnd`, which lets
 * the arm ease back.
 */
#include "world/controls/resize_cross.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/anchored_rect.h"
#include "living/human_controller.h"
#include "shell/global_setting.h"
#include "world/controls/pointer.h"
#include "world/controls/real_time_ease.h"
#include "world/objects/auto_mass.h"

namespace jovra {

namespace {

constexpr float kShortestArm = 25;
constexpr float kLongestArm = 115;
/// Pulling an arm this far adds the camera's size to the scale.
constexpr float kPullPerZoom = 50;
constexpr float kLeastScale = 0.3f;
constexpr float kMostScale = 30;

} // namespace

void SetUIObjectPos::OnStart() {
    timeStartedLerping = Time().realNow;
    ui::RectOf(*this).SetSize({});
    if (trgObject) SitOnTarget();
}

void SetUIObjectPos::OnFrame() {
    // Testing `target` makes this happen once; otherwise each frame would restart the ease and the
    // cross would never vanish.
    if (isDetroying && target != 0) {
        timeStartedLerping = Time().realNow;
        start = std::exchange(target, 0);
    }
    const float size = RealTimeEase(start, target, timeStartedLerping, lerpTime);
    ui::RectOf(*this).SetSize(Vec2(size));

    if (trgObject)
        SitOnTarget();
    else
        isDetroying = true;
    // An exact comparison works because the ease ends exactly on its goal.
    if (size == 0) Destroy(Owner());
}

void SetUIObjectPos::SitOnTarget() const {
    Owner().SetPosition(Camera::Main()->WorldToScreen(trgObject->Position()));
    Object& arms = *Owner().Child(0);
    arms.SetAngle(trgObject->Angle());
    const Vec2 scale(arms.LocalScale());
    // Only the sign of the target's width is taken over, so the arms mirror with it but keep their
    // own size.
    arms.SetLocalScale(Vec2(std::copysign(scale.x, trgObject->WorldScale().x), scale.y));
}

void SizerStretch::OnStart() {
    timeStartedLerping = Time().realNow;
    if (!bothSides) mainRect->SetLength(Axis(), 0);
}

void SizerStretch::OnFrame() {
    const SetUIObjectPos& cross = *mainObject->Get<SetUIObjectPos>();
    trgObject = cross.trgObject;
    if (cross.isDetroying && target != 0) Close();
    // The ease pauses during a drag, when `OnStretch` sets the length.
    if (!isStreching && !bothSides)
        mainRect->SetLength(Axis(), RealTimeEase(start, target, timeStartedLerping, lerpTime));
}

void SizerStretch::Close() {
    if (bothSides) return;
    timeStartedLerping = Time().realNow;
    start = std::exchange(target, 0);
}

void SizerStretch::OnStretchStart() {
    if (!trgObject) return;
    isStreching = true;
    mainRectStartPos = PointerOnScreen();
    startDist = mainRect->Size()[Axis()];
    const Vec3 scale = trgObject->LocalScale();
    startObjectDist = vertical ? scale.y : std::abs(scale.x);
    // The width is handled as a positive number during the drag, and its sign is put back when the
    // scale is written.
    inverse = scale.x < 0;
}

void SizerStretch::OnStretch() {
    if (!trgObject || !isStreching) return;
    const Camera& camera = *Camera::Main();
    const Vec2 travel = camera.ScreenToViewport(PointerOnScreen() - mainRectStartPos);
    // With a starting scale of 1 and a camera size of 5, a pull of 50 gives 1 + 50 / 50 * 5 = 6.
    // The further the camera is zoomed out, the more the same pull adds.
    const auto scaleAfter = [&](float pull) { return startObjectDist + pull / kPullPerZoom * camera.size; };

    Vec2 scale(std::abs(trgObject->LocalScale().x), trgObject->LocalScale().y);
    if (bothSides || trgObject->Has<HumanController>()) {
        // Both axes get the same value. A tenth of the screen on a canvas 1200 wide is a pull of
        // 0.1 * 1200 / 6 = 20.
        scale = Vec2(scaleAfter(travel.x * ui::RectOf(GlobalSetting::ScreenCanvas()).Width() / kArmScale));
    } else {
        const float length = PulledLength(travel);
        mainRect->SetLength(Axis(), length);
        scale[Axis()] = scaleAfter(length - startDist);
    }
    // An inward pull can go below zero: 1 - 45 / 50 * 5 = -3.5 becomes 0.3. The mirror sign must
    // therefore be applied after clamping.
    scale = glm::clamp(scale, kLeastScale, kMostScale);
    trgObject->SetLocalScale(Vec3(inverse ? -scale.x : scale.x, scale.y, 0));
}

/// `travel` is how far the finger has come, in shares of the screen.
float SizerStretch::PulledLength(Vec2 travel) const {
    const Vec2 from = trgObject->PointToLocal(Camera::Main()->ScreenToWorld(mainRectStartPos));
    const Vec2 to = trgObject->PointToLocal(PointerInWorld());
    // The sign is judged in the object's own frame, so that it follows the object's axis and not
    // the screen's.
    const float along = Length(travel * (vertical ? trgObject->Up() : trgObject->Right())) * Sign((to - from)[Axis()]);
    return Clamp(startDist + along * ui::RectOf(GlobalSetting::ScreenCanvas()).Size()[Axis()] / kArmScale, kShortestArm,
                 kLongestArm);
}

void SizerStretch::OnStretchEnd() {
    // The mass is worked out once, when the drag is over, not at every movement.
    if (const Ref<AutoMass> mass = trgObject ? trgObject->Get<AutoMass>() : nullptr) mass->CalculateMass();
    timeStartedLerping = Time().realNow;
    start = mainRect->Size()[Axis()];
    isStreching = false;
}

} // namespace jovra
