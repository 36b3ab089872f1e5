/*
 * Sorts the joint tool's numeric ids into lines, which may end in empty space, and other links; a
 * number that matches no listed kind simply yields false.
 */
#include "storage/saved_link.h"

#include "shell/global_setting.h"
#include "world/joints/constraint_tool_id.h"

namespace jovra {
namespace {

using enum ConstraintToolId;

bool IsOneOf(int constraintId, std::initializer_list<ConstraintToolId> kinds) {
    return std::ranges::any_of(kinds, [=](ConstraintToolId kind) { return static_cast<int>(kind) == constraintId; });
}

bool IsLine(int constraintId) {
    return IsOneOf(constraintId, {Rope, BreakableRope, Rod, BreakableRod, Spring});
}

} // namespace

bool IsLinkKind(int constraintId) {
    return IsLine(constraintId) || IsOneOf(constraintId, {Weld, BreakableWeld, Pin, BreakablePin, ActivationWire});
}

// The shared default body marks an end in empty space, so the test is on identity with it.
bool IsLineToWorld(const Constraint& constraint) {
    return IsLine(constraint.constraintId) && constraint.endObject == GlobalSetting::defaultConstraintBody;
}

} // namespace jovra
