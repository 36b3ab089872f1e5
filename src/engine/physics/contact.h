#pragma once

#include "engine/physics/collider.h"

#include <span>

namespace jovra {

struct ContactPoint {
    Vec2 position;
    /// What the solver pushed with in this step, along the normal and across it.
    float normalImpulse = 0;
    float tangentImpulse = 0;
};

/// Two solid colliders that touch, as one side sees it. It goes to the collider's object and to its body's object after
/// the step is solved, and is valid only during the callback.
struct Contact {
    Collider& own;
    Collider& other;
    /// The other side's velocity less this side's, from before the step was solved.
    Vec2 relativeVelocity;
    /// Points away from the other collider.
    Vec2 normal;
    /// One or two, in world space. When the contact ends, they are the last that it had.
    std::span<const ContactPoint> points;

    /// The other collider's own object; its body may be further up (`other.AttachedBody()`).
    Object& OtherObject() const { return other.Owner(); }
    float RelativeSpeed() const { return Length(relativeVelocity); }
};

} // namespace jovra
