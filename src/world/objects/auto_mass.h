#pragma once

#include "engine/core/object.h"

namespace jovra {

class Body;

/// Weighs its object's body by the area and the material of its colliders.
class AutoMass : public Component {
public:
    float mass = 0;            ///< Of the colliders alone, unscaled, at the last calculation.
    float massAddition = 0;    ///< Added on top, whatever the scale.
    bool isMovingPart = false; ///< Of its parent: it is weighed along with that, and at its size in the world.

    void CalculateMass();
    /// The mass of that much area of the collider's material.
    static float getMassByMaterial(const Collider& coll, float thisMass);

    void OnStart() override { CalculateMass(); }
};

/// Makes a body lopsided.
class CustomMassCenter : public Component {
public:
    Vec2 mass; ///< The centre of mass, in local space.

    void OnStart() override;
};

/// Marks an object that was welded into another, and keeps what is needed to give it its body back.
class RigidBodyData : public Component {
public:
    Ref<Body> rigbody2D;
    float mass = 0;
    Vec2 centerOfMass;

    void Remember();
};

/// A human, a device and a blade act through their own bodies, so they are never welded into another.
bool CanBeWelded(const Object& root);

} // namespace jovra
