#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "world/joints/constraint_tool_id.h"

namespace jovra {

namespace ui {
class Toggle;
}

class AudioSource;
class Joint;
struct JointKind;

/// The joint tool, `GlobalSetting::defaultConstraintController`: turns one finger into ropes, rods, welds, springs,
/// pins and wires, and into deleting, activating and levitating.
///
/// A joint lives on the object where it starts: that gets the joint component, the visual as a child, and a record in
/// its `Properties::constraints`. Destroying the visual removes all three.
class ConstraintController : public Component {
public:
    ConstraintToolId selectedID = ConstraintToolId::None;
    Ref<ui::Toggle> snapToggle;
    float snapScale = 0.1f; ///< Snap points per local unit.

    // Templates.
    std::vector<Ref<Object>> constraints; ///< The visuals, by `JointKind::visual`.
    Ref<Object> ropePreview;
    Ref<Object> rotationBall;
    Ref<Object> DeleteEffect;

    Ref<AudioSource> voice; ///< Plays the sounds of the tool, also while paused.
    SoundClip activateSound;
    SoundClip levitateSound;

    Ref<Object> thisBall; ///< The rotation handle of the levitate tool, while it holds something.

    /// Applies a tool from the point `firstPosBegin`, in the space of `first`, to `second`; without one, to the world.
    /// The far end is where the pointer is. With `customConstraint` it is `endPos + positionAddition` instead, in the
    /// space of `second` (for a pin, or a weld to the world, of `first`), and a rope or spring is `dist` long.
    /// What cannot be made is refused silently.
    void AddConstraint(const Ref<Object>& first, const Ref<Object>& second, Vec2 firstPosBegin,
                       ConstraintToolId constraintId, Vec2 endPos = {}, Vec2 positionAddition = {},
                       bool customConstraint = false, float dist = 0, bool addToUndoHistory = true);

    /// For loading: the same after one physics step and without an undo step, if both objects are still there.
    Task DelayedAddConstraint(Ref<Object> first, Ref<Object> second, Vec2 firstPosBegin, ConstraintToolId constraintId,
                              Vec2 endPos, Vec2 positionAddition, bool customConstraint, float dist);

    /// Records a link on `target`, or else on the object where the gesture began, if that has `Properties`.
    void AddConstraintLink(ConstraintToolId id, Vec2 start, Vec2 end, const Ref<Object>& endObject,
                           const Ref<Joint>& joint, const Ref<Object>& target, float dist) const;

    Vec2 Snap(Vec2 vec) const;
    bool IsPointerOverUIObject();
    /// Through `voice`.
    void Play(const SoundClip& clip) const;

    void OnFrame() override;

private:
    struct Link;

    void RunJointGesture();
    void BeginGesture();
    void MoveGesture();
    void EndGesture();
    void CleanUp();
    void DropGesture();
    void RunLevitateGesture();
    void Highlight(const Ref<Object>& object) const;
    /// The pointer in the space of `object`, snapped while snapping is on.
    Vec2 SnappedPointerIn(const Object& object) const;

    void Delete(Object& object);
    void Activate() const;
    void Levitate();

    Ref<Object> MakeLineJoint(const JointKind& kind, const Link& link) const;
    Ref<Object> MakePin(const JointKind& kind, const Link& link) const;
    Ref<Object> MakeWire(const JointKind& kind, const Link& link) const;
    Object& MakeVisual(const JointKind& kind, Object& carrier, Vec2 localPoint) const;

    Ref<Object> trg;    ///< Where the gesture began.
    Ref<Object> lastGO; ///< What the gesture highlighted last.
    Ref<Object> lastRopePreview;
    Vec2 posBegin; ///< In the space of `trg`.
    Vec2 lastTouchPos;
    bool snap = false;
    ConstraintToolId lastTool_ = ConstraintToolId::None;
};

} // namespace jovra
