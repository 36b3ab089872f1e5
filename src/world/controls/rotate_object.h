#pragma once

#include "engine/core/object.h"

namespace jovra {

class CameraMovementForPhone;

/// The handle of a levitated object, on the screen canvas. The object turns to face it, and a weapon fires while the
/// handle is pulled far enough away.
class RotateObject : public Component {
public:
    Ref<Object> trg;
    float lerpTime = 0.3f;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Moves the handle under the pointer.
    void Drag();
    /// Shrinks the handle to nothing, without destroying it.
    void Close();
    void ActivateWeapon();
    void DeactivateWeapon();

private:
    void FaceHandle();
    void WorkGauge();

    Ref<CameraMovementForPhone> cameraMovement;
    Vec2 targetScale;
    Vec2 startScale;
    Vec2 positionAddition; ///< From the target to the handle, in world units.
    double timeStartedLerping = 0;
};

/// One of a pair of press-and-hold buttons that set the touch controller's `rotationSpeed`.
class RotationButton : public Component {
public:
    bool dir = false;
    Ref<CameraMovementForPhone> cam;
    Ref<RotationButton> anotherButton;

    void OnStep() override;

    void startRotating() { isRotating = true; }
    void endRotating();

private:
    float rotationSpeed = 0;
    bool isRotating = false;
};

} // namespace jovra
