/*
 * Stores a body's settings and passes them on to the solver through a BodyState, which exists only
 * between OnAttach and OnDetach. While `state_` is null, setters just store their values,
 * velocities wait in the held fields, and forces and impulses do nothing. Changes take one of
 * three ways: most settings are applied at once, those that affect mass only mark it stale, and
 * velocities go straight to the solver.
 */
#include "engine/physics/body.h"

#include "engine/physics/detail/simulation.h"

namespace jovra {

using namespace physics;

namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kGreatestMass = 1e6f;
/// Bounds gravity scales, drags and inertia scales.
constexpr float kGreatestFactor = 1e4f;
/// In units or degrees a second. The solver itself moves nothing faster than 100 units or 4500 degrees a second.
constexpr float kGreatestSpeed = 1e5f;

// The field is written with or without a state, but the solver is bothered only when the value
// differs.
template <class Field>
void SetSetting(BodyState* state, Field& field, Field value) {
    if (std::exchange(field, value) != value && state) state->ApplySettings();
}

// Marks the mass for a later recalculation, so several changes in a row cost one.
// `type_identity_t` leaves the type to be deduced from the field alone, which lets a plain Vec2 be
// given for the optional centre of mass.
template <class Field>
void SetMassSetting(BodyState* state, Field& field, std::type_identity_t<Field> value) {
    if (std::exchange(field, value) != value && state) state->MarkMassStale();
}

// While this holds, Velocity and AngularVelocity return the values from before the step in place
// of the solver's.
bool ImpactIsHidden(const BodyState& state) {
    return state.struck && state.simulation.hidesImpacts;
}

/// The turning effect of a push at a world point.
float MomentOf(const Body& body, Vec2 push, Vec2 worldPoint) {
    // Positive is anticlockwise: a push of (0, 2) at a point 3 to the right of the centre gives 6.
    return Cross(worldPoint - body.WorldCentreOfMass(), push);
}

} // namespace

void Body::SetType(BodyType type) {
    SetSetting(*state_, type_, type);
}

Vec2 Body::Velocity() const {
    const BodyState* const state = *state_;
    if (!state) return heldVelocity_;
    return FromSolver(ImpactIsHidden(*state) ? state->velocityBeforeStep : state->solver.GetLinearVelocity());
}

void Body::SetVelocity(Vec2 velocity) {
    if (IsStatic()) return;
    velocity = Within(velocity, kGreatestSpeed);
    if (BodyState* const state = *state_) {
        // A velocity written after an impact must be the one that is read back, so the values from
        // before the step no longer apply.
        state->struck = false;
        if (ToSolver(velocity) != state->solver.GetLinearVelocity())
            state->solver.SetLinearVelocity(ToSolver(velocity));
    } else {
        heldVelocity_ = velocity;
    }
}

float Body::AngularVelocity() const {
    const BodyState* const state = *state_;
    if (!state) return heldAngularVelocity_;
    return Degrees(ImpactIsHidden(*state) ? state->spinBeforeStep : state->solver.GetAngularVelocity());
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (IsStatic() || rotationLocked_) return;
    degreesPerSecond = Within(degreesPerSecond, kGreatestSpeed);
    if (BodyState* const state = *state_) {
        state->struck = false;
        state->solver.SetAngularVelocity(Radians(degreesPerSecond));
    } else {
        heldAngularVelocity_ = degreesPerSecond;
    }
}

void Body::SetMass(float mass) {
    // The lower bound keeps the mass above 0, which AddImpulse relies on when it divides by it.
    SetMassSetting(*state_, mass_, Within(mass, kLeastMass, kGreatestMass, mass_));
}

float Body::Inertia() const {
    if (!*state_) return 0;
    // Called for its effect: mass changes are only marked when they are made, so they must be
    // brought up to date before the value is read.
    SyncedSimulation();
    return (*state_)->Inertia();
}

void Body::SetInertiaScale(float scale) {
    SetMassSetting(*state_, inertiaScale_, Within(scale, 0, kGreatestFactor, 1));
}

Vec2 Body::CentreOfMass() const {
    // A centre that was set is returned as it is. Without one, a body outside the simulation
    // answers (0, 0), as there is no solver to ask.
    if (centreOfMass_ || !*state_) return centreOfMass_.value_or(Vec2());
    SyncedSimulation();
    // The solver's centre has the object's scale in it but neither its position nor its turn, so a
    // pose with only the scale takes it out: (2, 0) at scale 2 becomes (1, 0).
    return Pose{.scale = Owner().WorldScale()}.PointToLocal(FromSolver((*state_)->Centre()));
}

void Body::SetCentreOfMass(Vec2 local) {
    SetMassSetting(*state_, centreOfMass_, Within(local, kMaxLength));
}

void Body::SetGravityScale(float scale) {
    SetSetting(*state_, gravityScale_, Within(scale, kGreatestFactor));
}

void Body::SetDrag(float drag) {
    SetSetting(*state_, drag_, NotNegative(drag, kGreatestFactor));
}

void Body::SetAngularDrag(float drag) {
    SetSetting(*state_, angularDrag_, NotNegative(drag, kGreatestFactor));
}

void Body::SetRotationLocked(bool locked) {
    SetSetting(*state_, rotationLocked_, locked);
}

void Body::SetCanSleep(bool canSleep) {
    SetSetting(*state_, canSleep_, canSleep);
}

bool Body::IsAwake() const {
    return *state_ && !IsStatic() && (*state_)->solver.IsAwake();
}

void Body::Wake() {
    if (*state_) (*state_)->solver.SetAwake(true);
}

void Body::AddForce(Vec2 force) {
    if (*state_) (*state_)->AddForce(Within(ToSolver(force), kMaxMagnitude));
}

// A push away from the centre of mass equals the same push at the centre plus a torque; on a line
// through the centre, the torque is 0.
void Body::AddForceAt(Vec2 force, Vec2 worldPoint) {
    AddForce(force);
    AddTorque(MomentOf(*this, force, worldPoint));
}

void Body::AddTorque(float torque) {
    // Zero is left out, since the call would wake a sleeping body for nothing.
    if (*state_ && torque != 0) (*state_)->solver.ApplyTorque(Within(torque, kMaxMagnitude), true);
}

void Body::AddImpulse(Vec2 impulse) {
    if (!*state_ || !IsDynamic()) return;
    // An impulse of 6 on a mass of 2 adds 3 to the velocity. It starts from the solver's velocity
    // and not from Velocity(), which may still give the one from before an impact; adding to that
    // would wipe the impact out.
    SetVelocity(FromSolver((*state_)->solver.GetLinearVelocity()) + Within(impulse, kMaxMagnitude) / mass_);
}

void Body::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    AddImpulse(impulse);
    AddAngularImpulse(MomentOf(*this, impulse, worldPoint));
}

void Body::AddAngularImpulse(float impulse) {
    if (!*state_ || !IsDynamic()) return;
    // The sum is done in radians, the solver's unit, and converted at the end. SetAngularVelocity
    // ignores it when rotation is locked.
    SetAngularVelocity(Degrees((*state_)->solver.GetAngularVelocity() + Within(impulse, kMaxMagnitude) / Inertia()));
}

void Body::MoveRotation(float degrees) {
    // Only stores the request, so a later one replaces it; NaN and infinity are ignored.
    if (*state_ && IsFinite(degrees)) (*state_)->turnRequest = degrees;
}

std::vector<Ref<Collider>> Body::Colliders() const {
    std::vector<Ref<Collider>> colliders = Owner().GetAllBelow<Collider>();
    // The search also finds colliders that belong to bodies further down, and disabled ones; both
    // are dropped.
    std::erase_if(colliders, [this](const Ref<Collider>& collider) {
        return !collider->IsEnabled() || collider->AttachedBody() != *this;
    });
    return colliders;
}

void Body::OnAttach() {
    *state_ = new BodyState(Use<Simulation>(), *this);
    // The state must exist by now, or the setters would put the values back into the held fields.
    // A static body loses them here, because both setters ignore it.
    SetVelocity(std::exchange(heldVelocity_, {}));
    SetAngularVelocity(std::exchange(heldAngularVelocity_, 0));
}

void Body::OnDetach() {
    // Both velocities must be read before the state is deleted, as they come from its solver body.
    heldVelocity_ = Velocity();
    heldAngularVelocity_ = AngularVelocity();
    // The pointer is cleared before the deletion runs, so from then on the methods take their
    // detached paths.
    delete std::exchange(*state_, nullptr);
}

void Body::OnMoved(Move /*move*/) {
    // Only notes the body as moved; the simulation takes up the new pose later.
    if (BodyState* const state = *state_) state->simulation.movedBodies.Add(*state);
}

} // namespace jovra
