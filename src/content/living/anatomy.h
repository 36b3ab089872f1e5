#pragma once

#include "engine/core/math.h"

#include <array>
#include <string>

namespace jovra::anatomy {

/// The values of `partIndex`, in the order of the hierarchy. Saves and mods depend on it: never change it.
enum PartIndex {
    kHead,
    kUpperBody,
    kMiddleBody,
    kLowerBody,
    kThighFront,
    kShinFront,
    kFootFront,
    kThighBack,
    kShinBack,
    kFootBack,
    kUpperArmFront,
    kLowerArmFront,
    kUpperArmBack,
    kLowerArmBack,
    kPartCount
};

/// Places and sizes are pixels of the standing figure: from the ground below it, y up.
struct Shape {
    const char* drawing;
    Vec2 centre; ///< Of the drawing.
    Vec2 joint;  ///< With the part above it in the hierarchy.
    Vec2 boxSize;
    Vec2 boxOffset; ///< From the centre.
    float mass;
    Vec2 boneLimits;    ///< Degrees; above 0 a hanging limb swings forward.
    float enduredForce; ///< A lasting pull above this tears the part off,
    float tearForce;    ///< and one above this does so at once.
};

struct Part {
    const char* name;
    int parent; ///< -1 for none.
    const Shape& shape;
    int order;        ///< Of drawing. Props, at 0, pass between the trunk and the near arm.
    bool far = false; ///< Drawn darker, and a little ahead, so that it shows behind its twin.

    /// In units from the middle of the figure.
    Vec2 Centre() const;
    /// In units from the centre.
    Vec2 Joint() const;
    /// The name of its drawing among those of a skin or of a clothing set.
    std::string DrawingIn(std::string_view folder) const;
};

constexpr float kPixel = 0.02f;

extern const std::array<Part, kPartCount> kParts;

} // namespace jovra::anatomy
