#pragma once

#include "engine/core/object.h"

#include <optional>

namespace jovra {

namespace physics {
class BodyState;
}

enum class BodyType : std::uint8_t {
    Dynamic,   ///< Moved by gravity, forces, contacts and joints.
    Kinematic, ///< Moves at its velocity, and nothing pushes it.
    Static,
};

/// Lets the simulation move its object, apart from any body above it. Its shape is made of the colliders on and below
/// the object, down to the next body. Writing the object's pose teleports it and keeps its velocities.
///
/// Angles are degrees, anticlockwise. Writing an unchanged value costs nothing. Numbers that make no sense are replaced
/// by the nearest that do.
class Body final : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic) : type_(type) {}

    BodyType Type() const { return type_; }
    /// A body that becomes static loses its velocities, and keeps its mass and joints.
    void SetType(BodyType type);
    bool IsDynamic() const { return type_ == BodyType::Dynamic; }
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    bool IsStatic() const { return type_ == BodyType::Static; }

    Vec2 Position() const { return Owner().Position(); }
    /// Not wrapped: it counts whole turns.
    float Angle() const { return Owner().WorldPose().angle; }

    /// Of the centre of mass. Inside `OnTriggerEnter`, a body that has just hit something reads as before the impact.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// The colliders do not change it.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// About the centre of mass: the mass spread evenly over the solid colliders, times `InertiaScale`.
    float Inertia() const;
    /// Above 1, joints hold the limits of small, light limbs much better.
    float InertiaScale() const { return inertiaScale_; }
    void SetInertiaScale(float scale);
    /// In the object's local space. It is the middle of the solid colliders until it is set.
    Vec2 CentreOfMass() const;
    void SetCentreOfMass(Vec2 local);
    Vec2 WorldCentreOfMass() const { return Owner().PointToWorld(CentreOfMass()); }

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// The share of the velocity that is lost in a second, roughly.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    bool IsRotationLocked() const { return rotationLocked_; }
    void SetRotationLocked(bool locked);
    /// A continuous body does not tunnel through moving bodies. No body tunnels through static ones.
    bool IsContinuous() const { return continuous_; }
    void SetContinuous(bool continuous) { continuous_ = continuous; }
    bool CanSleep() const { return canSleep_; }
    void SetCanSleep(bool canSleep);
    bool IsAwake() const;
    void Wake();

    /// Forces and torques act during the next step only. They and the impulses are in world space, and move only a
    /// dynamic body on a running object.
    void AddForce(Vec2 force);
    void AddForceAt(Vec2 force, Vec2 worldPoint);
    /// Along the body's own axes, which mirroring does not turn.
    void AddRelativeForce(Vec2 force) { AddForce(Rotated(force, Owner().Right())); }
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
    void AddAngularImpulse(float impulse);

    /// Spins it, for the next step only, just fast enough to reach that angle the short way. Joints and contacts can
    /// resist. The last request before a step wins.
    void MoveRotation(float degrees);

    /// The colliders that make up its shape, triggers included.
    std::vector<Ref<Collider>> Colliders() const;

    void OnAttach() override;
    void OnDetach() override;
    void OnMoved(Move move) override;

private:
    friend class physics::BodyState;

    Uncopied<physics::BodyState*> state_;
    BodyType type_;
    bool rotationLocked_ = false;
    bool continuous_ = false;
    bool canSleep_ = true;
    float mass_ = 1;
    float inertiaScale_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    std::optional<Vec2> centreOfMass_;
    /// The velocities of a body that is out of the simulation, until it joins.
    Vec2 heldVelocity_;
    float heldAngularVelocity_ = 0;
};

} // namespace jovra
