/*
 * Picks the object under a finger and then drags, turns or fires it. PickAndGrab sets GOtarget
 * through StartDragging, and the later calls work on that target. While time runs, a TargetJoint
 * pulls the body, so physics still acts on it; while time is stopped, the object's position and
 * angle are written directly. Rotate and RotatePaused share isRotating and angleDifference, which
 * tie the object's angle to that of the two fingers.
 */
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "living/wear.h"
#include "shell/names.h"
#include "shell/tweens.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/context_menu/context_menu.h"
#include "world/controls/pointer.h"
#include "world/controls/weapon_trigger.h"
#include "world/objects/auto_mass.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

// How far beside a collider a finger may land and still pick it, in world units.
constexpr float kNearMissRadius = 0.08f;
constexpr float kDragHertz = 20;

/// Where the magnifier sits, in shares of the screen: above the finger, or beside it where there is no room.
constexpr Vec2 kMagnifierAbove{0, 0.25f};
constexpr Vec2 kMagnifierBeside{0.15f, 0};

Ref<Collider> Pick(Vec2 point, LayerMask nearMissLayers) {
    const std::vector<Ref<Collider>> hits = CollidersAt(point);
    if (!hits.empty()) {
        // Only the last hit is looked at. Water and bounds do not count as a pick, so the search
        // goes on around the point, limited to the given layers.
        const std::string& tag = hits.back()->Owner().tag;
        if (tag != tags::Water && tag != tags::Bound) return hits.back();
    }
    const std::vector<Ref<Collider>> near = OverlapCircle(point, kNearMissRadius, {.layers = nearMissLayers});
    return near.empty() ? nullptr : near.front();
}

bool HasGrabbableBody(const Ref<Object>& object) {
    const Ref<Body> body = object ? object->Get<Body>() : nullptr;
    return body && !body->IsKinematic();
}

/// What a finger on `touched` takes hold of, if anything.
Ref<Object> GrabbedThrough(Object& touched) {
    // While time is stopped, something worn can be taken hold of even if it has no body that
    // physics moves.
    if (HasGrabbableBody(touched) || (touched.Has<Wear>() && TimeScale() == 0)) return touched;
    // A part that only has body data is held through its root, or through the root's first child
    // where the root has no body.
    if (touched.Has<RigidBodyData>()) {
        Object& root = touched.Root();
        if (root.Has<Body>()) return root;
        const Ref<Object> first = root.Child(0);
        return first && first->Has<Body>() ? first : nullptr;
    }
    return HasGrabbableBody(touched.Parent()) ? touched.Parent() : nullptr;
}

float FingersAngle() {
    const Input& input = Use<Input>();
    return AngleOf(input.TouchAt(0).position - input.TouchAt(1).position);
}

// With 10 steps per unit, 0.26 becomes 2.6, rounds to 3 and gives 0.3. The scale must not be zero.
float SnapTo(float value, float stepsPerUnit) {
    return Round(value * stepsPerUnit) / stepsPerUnit;
}

} // namespace

Vec2 CameraMovementForPhone::Snapped(Vec2 position) const {
    return snap ? Vec2(SnapTo(position.x, snapScale), SnapTo(position.y, snapScale)) : position;
}

float CameraMovementForPhone::SnappedAngle(float degrees) const {
    return snap ? SnapTo(degrees, rotationSnapScale) : degrees;
}

void CameraMovementForPhone::PickAndGrab() {
    // canDrag stays false for a touch that began on the interface, which also keeps SelectZoneOpen
    // from opening a zone.
    canDrag = !IsPointerOverUIObject();
    if (!canDrag) return;

    const Vec2 point = WorldTouchPoint();
    const Ref<Collider> picked = Pick(point, grabMask);
    const Ref<Object> grabbed = picked ? GrabbedThrough(picked->Owner()) : nullptr;
    if (!grabbed) return;
    StartDragging(*grabbed);
    // Keeps the grabbed point under the finger: a grab at x 5 on an object at x 3 stores 2, which
    // MoveObject takes off again. A selected object is left out, since CarrySelection puts a
    // container in its place.
    if (!Contains(selectedObjects, grabbed)) mouseDifference = point - grabbed->Position();

    const Ref<Properties> properties = grabbed->Get<Properties>();
    if (properties && properties->canBeActivated && ToolAllowsDragging())
        for (const Ref<UISmoothSlide>& button : activationButtons) button->Open();
}

void CameraMovementForPhone::StartDragging(Object& object) {
    GOtarget = object;
    CountDoubleTap();
    // No joint is made while time is stopped, and MoveObject and Rotate both rely on that to tell
    // the two ways of dragging apart.
    if (TimeScale() != 0 && ToolAllowsDragging()) {
        trgJoint = object.Add<TargetJoint>();
        // The anchor is the touched point in the object's own space, so the body hangs from where
        // it was grabbed and not from its centre.
        trgJoint->SetAnchor(object.PointToLocal(WorldTouchPoint()));
        trgJoint->SetTarget(WorldTouchPoint());
        trgJoint->SetFrequency(kDragHertz);
    }
    trgRigidbody2D = object.Get<Body>();
    isDraging = true;
}

void CameraMovementForPhone::MoveObject() {
    wasDragged = true;
    if (TimeScale() != 0) {
        // Reached when time started again during a paused drag, or when the joint is gone. Without
        // a joint nothing can be pulled, so the drag ends.
        if (!trgJoint) {
            ResetValues();
            return;
        }
        trgJoint->SetTarget(Snapped(WorldTouchPoint()));
        mainCanvas->Get<MenusCloser>()->CloseMenus(0);
    } else if (GOtarget) {
        // The selection is gathered where the finger was in the last frame, so that this frame's move is not lost.
        CarrySelection(Snapped(Vec2(mousePos) - mouseDifference));
        const Vec2 position = Snapped(WorldTouchPoint() - mouseDifference);
        GOtarget->SetPosition(Vec3(position, 0));
        // Drops the speed from before the pause, so that the body does not fly off from its new
        // place when time runs again.
        if (trgRigidbody2D && !trgRigidbody2D->IsStatic()) trgRigidbody2D->SetVelocity({});
    }
}

void CameraMovementForPhone::Rotate() {
    if (!GOtarget || !trgJoint || !trgRigidbody2D || trgRigidbody2D->IsStatic()) return;

    // The finger that the wheel makes points nowhere in particular, so it turns a weapon like anything else.
    const bool aims = HoldsWeapon() && Use<Input>().TouchAt(1).source != TouchSource::Wheel;
    // Taken once per turn, so the body follows the change of the fingers and does not jump to
    // their angle. A body at 30 with fingers at 50 stores -20, and fingers at 65 then ask for 45.
    if (!isRotating) angleDifference = trgRigidbody2D->Angle() - FingersAngle();
    // The first call only notes the present angle; the body is turned from the second call on.
    if (!startRotating) {
        trgAngle = trgRigidbody2D->Angle();
    } else if (aims) {
        // A weapon with a negative x scale faces the other way, so half a turn is added to point
        // its front at the second finger.
        const float mirroredTurn = GOtarget->WorldScale().x < 0 ? 180 : 0;
        HoldAtAngle(AngleOf(WorldTouchPoint(1) - GOtarget->Position()) + mirroredTurn);
    } else {
        HoldAtAngle(FingersAngle() + angleDifference);
    }
    startRotating = isRotating = true;
    if (aims) WorkGauge();
}

void CameraMovementForPhone::HoldAtAngle(float degrees) {
    trgJoint->SetTarget(WorldTouchPoint());
    trgRigidbody2D->MoveRotation(SnappedAngle(degrees));
    // Keeps the angle before snapping, so trgAngle can differ from the angle the body was sent to.
    trgAngle = degrees;
}

void CameraMovementForPhone::WorkGauge() {
    const Input& input = Use<Input>();
    ShowGauge(true);
    // The gap between the fingers counts in shares of the screen, so half the screen width apart
    // gives 0.5, which is enough to fire.
    shootingSlider->SetValue(
        Length(mainCamera->ScreenToViewport(input.TouchAt(0).position - input.TouchAt(1).position)));
    if (shootingSlider->Value() >= kFiringGaugeValue)
        ActivateWeapon();
    else
        DeactivateWeapon();
}

// Does the work of Rotate without a joint or a body, as a paused drag has no joint. The angle is
// applied in the first call already, where the stored difference makes it the present angle, apart
// from snapping.
void CameraMovementForPhone::RotatePaused() {
    if (!GOtarget) return;
    const float present = GOtarget->WorldPose().angle;
    if (!isRotating) angleDifference = present - FingersAngle();
    isRotating = true;
    trgAngle = FingersAngle() + angleDifference;
    GOtarget->SetAngle(present + AngleBetween(present, SnappedAngle(trgAngle)));
}

void CameraMovementForPhone::ActivateWeapon() {
    if (!GOtarget) return;
    wasActivated = true;
    PullTrigger(*GOtarget, Pulses::Included);
}

void CameraMovementForPhone::DeactivateWeapon() {
    // Without an earlier pull through ActivateWeapon nothing is released, so a device that
    // something else switched on keeps running.
    if (GOtarget && wasActivated) ReleaseTrigger(*GOtarget, Pulses::Included);
}

void CameraMovementForPhone::ActivateTarget() {
    if (GOtarget) GOtarget->Send(messages::Active);
}

void CameraMovementForPhone::PointPreview() {
    const Input& input = Use<Input>();
    const bool shown = GOtarget && input.TouchCount() == 1 && previewToggle->IsOn();
    pointCamera->Owner().SetActive(shown);
    pointPreview->Owner().SetActive(shown);
    if (!shown) return;

    const Vec2 finger = input.TouchAt(0).position;
    pointCamera->Owner().SetPosition(mainCamera->ScreenToWorld3(finger));

    // How far the magnifier's centre may go from the middle of the canvas: a canvas 1000 high with
    // a preview 200 high leaves 400 each way.
    const Vec2 reach = (ui::RectOf(*mainCanvas).Size() - pointPreview->Size()) / 2.f;
    Object& magnifier = pointPreview->Owner();
    magnifier.SetPosition(finger + kMagnifierAbove * mainCamera->PixelSize());
    // The anchored position can only be tested once the magnifier has been placed above the
    // finger. The clamp below then holds it inside the canvas in either place.
    if (pointPreview->AnchoredPosition().y > reach.y)
        magnifier.SetPosition(finger + kMagnifierBeside * mainCamera->PixelSize());
    pointPreview->SetAnchoredPosition(glm::clamp(pointPreview->AnchoredPosition(), -reach, reach));
}

} // namespace jovra
