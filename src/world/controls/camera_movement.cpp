/*
 * Each frame this zooms by the wheel, then lets the first finger either drag a body through a
 * target joint made on the press, or pan the camera. The joint is tried before the pan, so
 * `canDrag` matters only while no body is held.
 */
#include "world/controls/camera_movement.h"

#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "world/controls/pointer.h"

namespace jovra {

namespace {

constexpr float kLeastSize = 0.5f;
constexpr float kMostSize = 10;
constexpr float kDragHertz = 20;

} // namespace

void CameraMovement::OnFrame() {
    const Input& input = Use<Input>();
    float& size = Camera::Main()->size;
    // Positive notches shrink the view: from size 5 at sensitivity 0.5, one notch gives 4.5.
    size = Clamp(size - input.WheelNotches() * scrollSensitivity, kLeastSize, kMostSize);

    if (input.TouchCount() > 0 && input.TouchAt(0).source == TouchSource::Finger) {
        const Touch& button = input.TouchAt(0);
        if (button.phase == TouchPhase::Began)
            Press();
        else if (button.IsOver())
            Destroy(trgJoint);
        else if (trgJoint)
            trgJoint->SetTarget(PointerInWorld());
        else if (canDrag)
            Owner().SetPosition(Owner().Position() + mousePos - PointerInWorld());
    }
    // Read after the camera may have panned, so that the next frame measures its pan from the new
    // view.
    mousePos = PointerInWorld();
}

void CameraMovement::Press() {
    canDrag = !Use<ui::Interface>().IsOverInterface(PointerOnScreen());
    const RayHit hit = CastRay(PointerInWorld(), {});
    if (!hit || !hit.collider->Owner().Has<Body>()) return;

    Object& held = hit.collider->Owner();
    trgJoint = held.Add<TargetJoint>();
    trgJoint->SetAnchor(held.PointToLocal(PointerInWorld()));
    trgJoint->SetFrequency(kDragHertz);
}

} // namespace jovra
