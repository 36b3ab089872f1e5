/*
 * Runs the handle that aims a levitated object, and the buttons that turn it. Dragging stores the
 * offset from target to pointer in `positionAddition`; each frame then places the handle from it,
 * turns the object towards it and, for a weapon, derives the gauge value from its length.
 * Destroying the handle releases the trigger.
 */
#include "world/controls/rotate_object.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "shell/names.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/pointer.h"
#include "world/controls/real_time_ease.h"
#include "world/controls/weapon_trigger.h"

namespace jovra {

namespace {

constexpr Vec2 kHandleSize{100};
constexpr Vec2 kSeedSize{0.01f};
constexpr float kGaugePerUnit = 0.25f;
constexpr float kButtonRotationSpeed = 1e-4f;

} // namespace

void RotateObject::OnStart() {
    targetScale = kHandleSize;
    startScale = kSeedSize;
    timeStartedLerping = Time().realNow;
    ui::RectOf(*this).SetSize({});
    cameraMovement = CameraMovementForPhone::Main();
    // Starting along the object's own right means that `FaceHandle` has no turn to make at first.
    if (trg) positionAddition = trg->Right();
}

void RotateObject::OnFrame() {
    ui::RectOf(*this).SetSize(RealTimeEase(startScale, targetScale, timeStartedLerping, lerpTime));
    // Once the target is gone the handle removes itself, and the null checks in the weapon methods
    // make the release in `OnDestroy` do nothing.
    if (!trg) {
        Destroy(Owner());
        return;
    }
    Owner().SetPosition(Camera::Main()->WorldToScreen(trg->Position() + positionAddition));
    if (trg->Has<Body>()) FaceHandle();
    if (trg->tag == tags::Weapon) WorkGauge();
}

void RotateObject::OnDestroy() {
    DeactivateWeapon();
}

void RotateObject::FaceHandle() {
    const float present = trg->WorldPose().angle;
    trg->SetAngle(present + AngleBetween(present, AngleOf(positionAddition)));
}

void RotateObject::WorkGauge() {
    cameraMovement->gaugeUser = this;
    cameraMovement->ShowGauge(true);
    ui::Slider& gauge = *cameraMovement->shootingSlider;
    // An offset of 2 units sets 0.5. The trigger is decided by the value read back from the
    // slider.
    gauge.SetValue(kGaugePerUnit * Length(positionAddition));
    if (gauge.Value() >= kFiringGaugeValue)
        ActivateWeapon();
    else
        DeactivateWeapon();
}

void RotateObject::Drag() {
    if (trg) positionAddition = PointerInWorld() - trg->Position();
}

void RotateObject::Close() {
    // Starts from the present size, so closing a half-opened handle does not make it jump.
    startScale = ui::RectOf(*this).Size();
    targetScale = {};
    timeStartedLerping = Time().realNow;
}

void RotateObject::ActivateWeapon() {
    if (trg) PullTrigger(*trg, Pulses::Excluded);
}

void RotateObject::DeactivateWeapon() {
    if (trg) ReleaseTrigger(*trg, Pulses::Excluded);
}

void RotationButton::OnStep() {
    // While both buttons are held, neither writes a speed.
    if (!isRotating || anotherButton->isRotating) return;
    cam->rotationSpeed = rotationSpeed;
    rotationSpeed = dir ? kButtonRotationSpeed : -kButtonRotationSpeed;
}

void RotationButton::endRotating() {
    rotationSpeed = 0;
    isRotating = false;
}

} // namespace jovra
