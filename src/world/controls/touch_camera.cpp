/*
 * Moves the camera by pan, pinch or follow and lays a shake on top. Pan, Follow and ClampCamera
 * move the component's owner, while Zoom changes the size of mainCamera and the owner's z with it.
 * OnStep keeps the shake offset in shakePos, apart from the steady position beneath it.
 */
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "shell/global_setting.h"
#include "shell/settings_data.h"
#include "world/controls/camera_movement_for_phone.h"

namespace jovra {

namespace {

/// The camera backs away as it zooms out, which makes the world quieter.
constexpr float kNearestZ = -10;
constexpr float kFarthestZ = -20;
constexpr float kPinchPixelsPerStep = 1000;
constexpr float kFollowRate = 50; ///< The share of the way that is covered in a second of game time.

constexpr float kMostShake = 3;
constexpr float kWidestShake = 0.3f;
constexpr float kShakeLossPerStep = 0.01f;

} // namespace

void CameraMovementForPhone::SetScrollSensitivity() {
    scrollSensitivity = GlobalSetting::settings->ZoomSensitivity;
}

void CameraMovementForPhone::Pan(const Touch& touch) {
    const Vec3 shift = mousePos - mainCamera->ScreenToWorld3(touch.position);
    // Set even when the pan itself is switched off or the camera follows something, because
    // SelectZoneOpen refuses once the finger has travelled.
    if (Vec2(shift) != Vec2(0)) wasDragged = true;
    if (!follow && dragToggle->IsOn()) Owner().SetPosition(Owner().Position3() + shift);
}

void CameraMovementForPhone::Zoom() {
    if (!canZoom) return;
    const Touch& first = Use<Input>().TouchAt(0);
    const Touch& second = Use<Input>().TouchAt(1);
    // Positive when the fingers close in, which enlarges the view: a gap going from 300 to 200
    // pixels gives 100.
    const float closing = Distance(first.position - first.delta, second.position - second.delta) -
                          Distance(first.position, second.position);

    float& size = mainCamera->size;
    // The square root lets a pinch do more when zoomed out: a closing of 100 at sensitivity 1
    // takes size 4 to 4.2, but size 16 to 16.4.
    size = Clamp(size + closing * scrollSensitivity / kPinchPixelsPerStep * std::sqrt(size), minZoom, maxZoom);
    Owner().SetZ(Lerp(kNearestZ, kFarthestZ, InverseLerp(minZoom, maxZoom, size)));
}

void CameraMovementForPhone::Follow() {
    if (!followGO) {
        follow = false;
        return;
    }
    const Vec3 goal(Vec2(followGO->DrawnPose().position), kNearestZ);
    Owner().SetPosition(Lerp(Owner().Position3(), goal, Time().dt * kFollowRate));
}

void CameraMovementForPhone::ClampCamera() {
    const Vec2 position = Owner().Position();
    // The lower limit moves with the zoom, while the upper one is maxPos whatever the size.
    const float lowest = -mainCamera->size;
    Owner().SetPosition(Vec2(Clamp(position.x, lowest, maxPos.x), Clamp(position.y, lowest, maxPos.y)));
}

void CameraMovementForPhone::OnStep() {
    // The offset of the last step comes off first, or the random shifts would add up and carry the
    // camera away.
    const Vec2 steady = Owner().Position() - shakePos;
    shakeIntensity = Clamp(shakeIntensity, 0, kMostShake);
    if (shakeIntensity > 0 && GlobalSetting::settings->CameraShake) {
        // From the full intensity of 3 the offset stays 0.3 long for about 270 steps and shrinks
        // over the last 30.
        shakePos = RandomDirection() * std::min(shakeIntensity, kWidestShake);
        shakeIntensity -= kShakeLossPerStep;
    } else {
        shakePos = {};
        shakeIntensity = 0;
    }
    Owner().SetPosition(steady + shakePos);
}

} // namespace jovra
