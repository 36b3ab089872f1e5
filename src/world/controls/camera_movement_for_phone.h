#pragma once

#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"

namespace jovra {

namespace ui {
class AnchoredRect;
class Slider;
class Toggle;
} // namespace ui

class Body;
class Camera;
class ConstraintController;
class TargetJoint;
class UISmoothSlide;
struct Touch;

/// The touch controller, on the main camera: turns fingers into dragging, turning, aiming, panning, zooming, selecting
/// and the context menu. While time runs a held body hangs on a target joint; while paused it is moved directly.
class CameraMovementForPhone : public Component {
public:
    /// The one on the main camera; none in a scene without a sandbox.
    static Ref<CameraMovementForPhone> Main();

    Ref<ui::AnchoredRect> pointPreview; ///< The magnifier, which shows the picture of `pointCamera`.
    Ref<Camera> pointCamera;
    Ref<ui::Toggle> snapToggle;
    Ref<ui::Toggle> dragToggle; ///< Whether a finger on empty space pans.
    Ref<ui::Toggle> previewToggle;
    Ref<ui::Slider> shootingSlider; ///< The fire gauge. Its object also carries a `UISmoothSlide`.
    Ref<Object> menu;               ///< Template of the context menu.
    Ref<Object> mainCanvas;
    Ref<Object> followGO;
    Ref<Object> selectZone;        ///< Template of the select rectangle.
    Ref<Object> selectedContainer; ///< Template of the object that carries the selection while paused.
    Ref<Object> UnfollowMenu;
    Ref<Object> capturedSelectZone; ///< The open select rectangle.
    Ref<Object> GOtarget;           ///< What is being dragged. Setting it to none lets go.
    Vec2 maxPos;                    ///< The upper pan limits. The lower ones are minus the camera's size.
    std::vector<Ref<Object>> selectedObjects;
    std::vector<Ref<UISmoothSlide>> activationButtons;
    Ref<ConstraintController> constraintController;
    LayerMask grabMask = kAllLayers; ///< The layers on which a finger that just misses still picks.
    float minZoom = 0.5f;
    float maxZoom = 10;
    float scrollSensitivity = 0.1f;
    float rotationSpeed = 0;
    float snapScale = 4;         ///< Snap points per world unit.
    float rotationSnapScale = 4; ///< Snap angles per degree.
    float shakeIntensity = 0;    ///< 0 to 3. It falls by 0.01 in each physics step.
    Vec2 shakePos;               ///< How far the shake has put the camera off its place.
    bool follow = false;
    bool canZoom = true;
    bool canDrag = false; ///< This touch began outside the interface, so it may pan or open the select rectangle.

    /// Set by a rotation handle while its weapon shows on the fire gauge, which then stays in view.
    Ref<Component> gaugeUser;

    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnMessage(const Message& message) override;

    void SetScrollSensitivity();
    void ContextMenuOpen();
    void Unfollow() { follow = false; }

    void SelectZoneOpen();
    void CleanSelected();
    void PaintSelected();

    void ActivateTarget();
    void ActivateWeapon();
    void DeactivateWeapon();

    /// Slides the fire gauge in or out, once it is at rest.
    void ShowGauge(bool shown) const;

private:
    void CountDoubleTap();
    void RunOneFinger(const Touch& touch);
    void RunTwoFingers();
    void ResetValues();
    void CheckDoubleTap();
    void SlideUnfollowMenu() const;
    static bool IsPointerOverUIObject(int touchIndex = 0);
    bool ToolAllowsDragging() const;
    bool HoldsWeapon() const;
    Vec2 WorldTouchPoint(int touchIndex = 0) const;
    Vec2 Snapped(Vec2 position) const;
    float SnappedAngle(float degrees) const;

    void PickAndGrab();
    void StartDragging(Object& object);
    void MoveObject();
    void Rotate();
    void RotatePaused();
    void HoldAtAngle(float degrees);
    void WorkGauge();
    void PointPreview();

    void Pan(const Touch& touch);
    void Zoom();
    void Follow();
    void ClampCamera();

    Task LongPress(Vec3 startPoint);
    void StretchSelectZone();
    void GetObjectsInSelectZone();
    bool CarrySelection(Vec2 position);
    void DropSelectContainer();

    Ref<Camera> mainCamera;
    Ref<Object> thisSelectContainer;
    Ref<Object> lastGO; ///< What the previous touch held.
    Ref<TargetJoint> trgJoint;
    Ref<Body> trgRigidbody2D;
    Vec3 mousePos;        ///< The world point under the finger in the previous frame.
    Vec2 mouseDifference; ///< From the held object's position to the point where it was grabbed.
    Vec2 capturedSelectZonePos;
    int fingerId = -1;
    float angleDifference = 0; ///< From the fingers' angle to the body's.
    float trgAngle = 0;        ///< Where the body is held after a rotation.
    float tapRate = 0;
    bool snap = false;
    bool startRotating = false; ///< Two fingers have turned the body during this touch.
    bool isRotating = false;    ///< They are doing so now.
    bool isDraging = false;
    bool wasDragged = false;
    bool canRotate = false;
    bool wasRotated = false;
    bool wasActivated = false;
    bool justStopped = false;
};

} // namespace jovra
