#pragma once

#include "world/joints/constraint_tool_id.h"

#include <optional>

namespace jovra {

enum class JointFamily { Rope, Rod, Weld, Spring, Pin, Wire };

/// What a tool that links two things makes.
struct JointKind {
    ConstraintToolId id;
    JointFamily family;
    int visual; ///< Its place in `ConstraintController::constraints`.
    float breakForce;
};

/// None for the tools that link nothing, and for numbers that are no tool.
std::optional<JointKind> JointKindOf(ConstraintToolId id);

} // namespace jovra
