/*
 * Runs the touch controller's frame: it counts taps, sends one or two fingers to their gestures,
 * and resets once no finger is left. `GOtarget`, `trgRigidbody2D` and `trgJoint` describe what is
 * held, and the flags beside them carry a gesture from frame to frame until `ResetValues` clears
 * them. `lastGO` outlives that reset, which lets the next touch be recognised as a second tap on
 * the same object.
 */
#include "world/controls/camera_movement_for_phone.h"

#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "shell/names.h"
#include "shell/tweens.h"
#include "world/controls/context_menu/context_menu.h"
#include "world/controls/pointer.h"
#include "world/joints/constraint_controller.h"

namespace jovra {

namespace {

constexpr Vec2 kGravity{0, -9.8f};

/// Each grab adds one tap to a count that runs down, so more than one tap's worth is a double tap.
constexpr float kTap = 10;
// One tap's 10 runs out in half a second. A second tap after 0.2 seconds finds 6 left and makes
// 16, which is a double tap; after 0.5 seconds or more it makes just 10.
constexpr float kTapLossPerSecond = 20;

} // namespace

Ref<CameraMovementForPhone> CameraMovementForPhone::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<CameraMovementForPhone>() : nullptr;
}

void CameraMovementForPhone::OnStart() {
    mainCamera = Camera::Main();
    // Gives the first frame a previous point to measure from.
    mousePos = mainCamera->ScreenToWorld3(PointerOnScreen());
    SetGravity(kGravity);
}

void CameraMovementForPhone::OnFrame() {
    CheckDoubleTap();
    snap = snapToggle->IsOn();
    // Repeated each frame once two fingers have turned the body, so it keeps its angle after they
    // stop.
    if (GOtarget && trgRigidbody2D && startRotating) trgRigidbody2D->MoveRotation(SnappedAngle(trgAngle));
    SlideUnfollowMenu();
    if (follow) Follow();

    const Input& input = Use<Input>();
    // Three or more fingers match no branch, so no finger gesture runs in such a frame.
    if (input.TouchCount() == 1) {
        RunOneFinger(input.TouchAt(0));
    } else if (input.TouchCount() == 2) {
        RunTwoFingers();
    } else if (input.TouchCount() == 0 && justStopped) {
        ResetValues();
        justStopped = false;
    }
    PointPreview();

    if (selectedObjects.empty()) DropSelectContainer();
    Prune(selectedObjects);
    if (!GOtarget) ShowGauge(false);
    // Comes after panning, zooming and following, so the limits apply to wherever those have put
    // the camera.
    ClampCamera();
}

void CameraMovementForPhone::OnMessage(const Message& message) {
    if (message.Is("SelectZoneOpen")) SelectZoneOpen();
}

void CameraMovementForPhone::SlideUnfollowMenu() const {
    UISmoothSlide& panel = *UnfollowMenu->Get<UISmoothSlide>();
    // Toggles only on a mismatch, which is why it can be called every frame.
    if (panel.IsOpen() != follow) panel.Toggle();
}

void CameraMovementForPhone::RunOneFinger(const Touch& touch) {
    // Another finger must not inherit what the previous one held, so everything is let go before
    // its phase is handled.
    if (touch.fingerId != fingerId) {
        fingerId = touch.fingerId;
        ResetValues();
    }
    justStopped = true;
    // Going back from two fingers to one ends the turn; `startRotating` stays set, so the body is
    // still held at its last angle.
    if (wasRotated) canRotate = wasRotated = false;
    if (HoldsWeapon() && trgRigidbody2D && !trgRigidbody2D->IsStatic()) {
        DeactivateWeapon();
        ShowGauge(false);
    }
    isRotating = false;

    switch (touch.phase) {
    case TouchPhase::Began: PickAndGrab(); break;
    case TouchPhase::Stationary:
        if (canDrag && !wasDragged) Run(LongPress(mainCamera->ScreenToWorld3(PointerOnScreen())));
        break;
    // A held object comes first, then panning. With nothing held, the select rectangle is
    // stretched only if `canDrag` is off.
    case TouchPhase::Moved:
        if (GOtarget && ToolAllowsDragging())
            MoveObject();
        else if (canDrag && !GOtarget)
            Pan(touch);
        else if (capturedSelectZone)
            StretchSelectZone();
        break;
    case TouchPhase::Ended: ResetValues(); break;
    case TouchPhase::Canceled: break;
    }
    // Stored after the gesture has run, so the gesture still sees the previous frame's point.
    mousePos = mainCamera->ScreenToWorld3(touch.position);
}

// Without a drag in progress two fingers zoom. With one, a second finger on the interface leaves
// the first free to go on moving the object, and a second finger elsewhere starts a turn.
void CameraMovementForPhone::RunTwoFingers() {
    justStopped = true;
    if (!isDraging) {
        Zoom();
        return;
    }

    // The mouse's second finger has to travel to the buttons, which must not turn what is held; its wheel does that.
    const bool mayTurn = Use<Input>().TouchAt(1).source != TouchSource::RightButton || HoldsWeapon();
    if (IsPointerOverUIObject(1))
        MoveObject();
    else if (!isRotating && mayTurn)
        canRotate = wasRotated = true;
    if (!canRotate) return;

    // Time decides how a turn is made: `Rotate` while it runs, `RotatePaused` while it stands
    // still.
    if (TimeScale() != 0) {
        Rotate();
        return;
    }
    if (CarrySelection(PointerInWorld())) mouseDifference = {};
    RotatePaused();
}

void CameraMovementForPhone::CountDoubleTap() {
    // A tap on another object, or with no earlier one, starts again at a single tap.
    tapRate = lastGO && lastGO == GOtarget ? tapRate + kTap : kTap;
}

void CameraMovementForPhone::CheckDoubleTap() {
    // `ResetValues` moves the held object into `lastGO` and empties `GOtarget`, so the two match
    // again only while a second touch holds the same object. Zeroing the count afterwards keeps
    // the menu from opening again in the next frame.
    if (tapRate > kTap && lastGO.Get() == GOtarget.Get()) {
        ContextMenuOpen();
        tapRate = 0;
    } else {
        tapRate = std::max(0.f, tapRate - kTapLossPerSecond * Time().realDt);
    }
}

void CameraMovementForPhone::ContextMenuOpen() {
    if (wasDragged) return;
    // Set even when nothing is held, so this acts once per touch; `ResetValues` clears it.
    wasDragged = true;
    if (!GOtarget) return;

    Object& popup = Clone(menu, mainCanvas);
    popup.SetLocalScale(Vec3(1));
    popup.SetPosition(PointerOnScreen());
    ContextMenu& opened = *popup.Get<ContextMenu>();
    // The menu's `OnStart` chooses its buttons by `trg`, so this has to be set before that runs.
    opened.trg = GOtarget;
    opened.origin = ObjectUnderPointer();
}

void CameraMovementForPhone::ResetValues() {
    for (const Ref<Object>& ghost : FindTagged(tags::Ghost)) Destroy(ghost);
    DropSelectContainer();

    // Overwritten only if something is held. The reset that follows a lifted finger, when
    // `GOtarget` is already empty, therefore keeps the object for the double tap.
    if (GOtarget) lastGO = GOtarget;
    if (GOtarget && trgRigidbody2D) {
        if (!trgRigidbody2D->IsStatic()) trgRigidbody2D->SetRotationLocked(false);
        if (HoldsWeapon()) DeactivateWeapon();
        for (const Ref<TargetJoint>& joint : GOtarget->GetAll<TargetJoint>()) Destroy(joint);
    }
    // The joint is not on `GOtarget` when a pause has since handed the drag to the selection's container.
    Destroy(std::exchange(trgJoint, nullptr));
    Destroy(std::exchange(capturedSelectZone, nullptr));
    for (const Ref<UISmoothSlide>& button : activationButtons)
        if (button->IsOpen()) button->Close();

    // Emptied only now, because the steps above, `HoldsWeapon` among them, still need to know what
    // was held.
    GOtarget = nullptr;
    wasActivated = canDrag = canRotate = wasRotated = startRotating = isRotating = isDraging = wasDragged = false;
    rotationSpeed = 0;
}

void CameraMovementForPhone::ShowGauge(bool shown) const {
    UISmoothSlide& panel = *shootingSlider->Get<UISmoothSlide>();
    // A call made while the panel slides is dropped. `OnFrame` asks again each frame while nothing
    // is held, so the hiding still happens. A `gaugeUser` overrides a request to hide.
    if (!panel.isMoving && panel.IsOpen() != (shown || gaugeUser)) panel.Toggle();
}

bool CameraMovementForPhone::IsPointerOverUIObject(int touchIndex) {
    const Touch& touch = Use<Input>().TouchAt(touchIndex);
    // A touch that comes from the wheel never counts as being over the interface.
    return touch.source != TouchSource::Wheel && Use<ui::Interface>().IsOverInterface(touch.position);
}

bool CameraMovementForPhone::ToolAllowsDragging() const {
    // Without a joint tool there is nothing to compete with dragging.
    if (!constraintController) return true;
    const auto tool = constraintController->selectedID;
    return tool == ConstraintToolId::None || tool == ConstraintToolId::Levitate;
}

bool CameraMovementForPhone::HoldsWeapon() const {
    return GOtarget && GOtarget->tag == tags::Weapon;
}

Vec2 CameraMovementForPhone::WorldTouchPoint(int touchIndex) const {
    return mainCamera->ScreenToWorld(Use<Input>().TouchAt(touchIndex).position);
}

} // namespace jovra
