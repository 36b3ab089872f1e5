/*
 * Maps each linking tool to the family, visual and strength of what it makes, by searching a small
 * table.
 */
#include "world/joints/joint_kind.h"

#include "engine/physics/joint.h"

namespace jovra {

namespace {

constexpr float kLineBreakForce = 5000;
constexpr float kPinBreakForce = 10000;

using Tool = ConstraintToolId;

// The third column must match the order of `ConstraintController::constraints`. It is not the
// tool's number: `Spring` is tool 9 but visual 6.
constexpr JointKind kKinds[] = {
    {Tool::Rope, JointFamily::Rope, 0, kUnbreakable},
    {Tool::BreakableRope, JointFamily::Rope, 1, kLineBreakForce},
    {Tool::Rod, JointFamily::Rod, 2, kUnbreakable},
    {Tool::BreakableRod, JointFamily::Rod, 3, kLineBreakForce},
    {Tool::Weld, JointFamily::Weld, 4, kUnbreakable},
    {Tool::BreakableWeld, JointFamily::Weld, 5, kLineBreakForce},
    {Tool::Spring, JointFamily::Spring, 6, kUnbreakable},
    {Tool::Pin, JointFamily::Pin, 7, kUnbreakable},
    {Tool::BreakablePin, JointFamily::Pin, 8, kPinBreakForce},
    {Tool::ActivationWire, JointFamily::Wire, 9, kUnbreakable},
};

} // namespace

// `None`, `Delete`, `Activate` and `Levitate` have no row, so callers must handle an empty result.
std::optional<JointKind> JointKindOf(ConstraintToolId id) {
    for (const JointKind& kind : kKinds)
        if (kind.id == id) return kind;
    return std::nullopt;
}

} // namespace jovra
