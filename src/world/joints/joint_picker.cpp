/*
 * Shows a joint's pick object while it is wanted, moving it to its place before switching it on,
 * and destroys the visual once the pick object is gone.
 */
#include "world/joints/joint_picker.h"

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "shell/global_setting.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/joints/constraint_controller.h"

namespace jovra {

void JointPicker::OnStart() {
    if (coll) coll->SetActive(false);
}

void JointPicker::OnFrame() {
    if (!coll) return Destroy(Owner());
    const bool wanted = IsWanted();
    // Having a body of its own, it is not carried along by the simulation.
    if (wanted) coll->SetPosition(PickPoint());
    coll->SetActive(wanted);
}

bool JointPicker::IsWanted() const {
    const Ref<ConstraintController>& controller = GlobalSetting::defaultConstraintController;
    return controller && controller->selectedID == ConstraintToolId::Delete;
}

Vec2 RopeCollider::PickPoint() const {
    const std::vector<Vec2>& points = line->points;
    // A line without two points has no middle yet, so the object stays put.
    if (points.size() < 2) return coll->Position();
    // Two points give their midpoint; with seven, the middle one is at index 3.
    return points.size() == 2 ? (points[0] + points[1]) / 2.f : points[points.size() / 2];
}

bool PinCollider::IsWanted() const {
    const Ref<CameraMovementForPhone> touches = CameraMovementForPhone::Main();
    // The touch controls may be absent, in which case only the delete tool counts.
    return JointPicker::IsWanted() || (touches && touches->capturedSelectZone);
}

} // namespace jovra
