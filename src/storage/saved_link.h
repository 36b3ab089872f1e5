#pragma once

#include "world/objects/constraint.h"

#include <optional>

namespace jovra {

/// A link of the joint tool on its way between a file and the scene.
struct SavedLink {
    Ref<Object> start;
    Constraint constraint;
    /// Where a rope, rod or spring that ends in empty space is tied, in world space.
    std::optional<Vec2> worldEnd{};
};

/// Whether that tool makes a link. The others delete, activate or levitate, which no file may ask for.
bool IsLinkKind(int constraintId);

/// Whether it is a rope, rod or spring that ends in empty space.
bool IsLineToWorld(const Constraint& constraint);

} // namespace jovra
