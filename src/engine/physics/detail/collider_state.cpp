/*
 * Keeps a collider's fixtures in line with its object, its shape and its nearest body. Changes
 * only enter the state in the simulation's stale roster; Sync then chooses the carrier and
 * rebuilds the fixtures if the shape or its placement on the carrier has changed. On a body the
 * placement is relative to that body's object. A static collider has a solver body of its own,
 * which is moved instead. The user data of each fixture points to a Part, which leads back to the
 * collider.
 */
#include "engine/physics/detail/simulation.h"

namespace jovra::physics {

namespace {

constexpr float kMaxFriction = 1000;

/// Where `object` lies as seen from `frame`, whose scale is left in. The way leads through the local poses between the
/// two, which do not pick up rounding as the body travels.
Pose PoseWithin(const Object& object, const Object& frame) {
    // Position and rotation are left out because the carrier's transform supplies them; scale
    // stays, as Box2D has none. `frame` must be the object or one above it, or the recursion runs
    // past the root.
    if (&object == &frame) return {.scale = frame.WorldScale()};
    return PoseWithin(*object.Parent(), frame).ToWorld(object.LocalPose());
}

Placement PlacementOf(const Pose& pose, Vec2 offset) {
    // The axes carry both rotation and scale, so a negative scale flips one and mirrors the shape.
    return {ToSolver(pose.PointToWorld(offset)), ToSolver(pose.right * pose.scale.x),
            ToSolver(pose.Up() * pose.scale.y)};
}

} // namespace

ColliderState::ColliderState(Simulation& simulation, Collider& collider)
    : simulation(simulation), collider(collider), serial(simulation.NewSerial()), layer(collider.Owner().Layer()) {
    MarkMoved();
}

ColliderState::~ColliderState() {
    Unbind();
    // Ignored pairs are listed on both sides, and the others must not keep a pointer to this one.
    for (ColliderState* other : ignored_) RemoveFirst(other->ignored_, this);
    simulation.staleColliders.Remove(*this);
    simulation.triggers.Remove(*this);
}

Shape ColliderState::WorldShapeOf(const Collider& collider) {
    Shape shape;
    shape.Reset(PlacementOf(collider.Owner().WorldPose(), collider.Offset()));
    collider.AddTo(shape);
    return shape;
}

void ColliderState::MarkMoved() {
    simulation.staleColliders.Add(*this);
}

void ColliderState::MarkReshaped() {
    reshaped_ = true;
    MarkMoved();
}

void ColliderState::LoseBody() {
    Unbind();
    MarkMoved();
}

void ColliderState::Sync() {
    const Object& object = collider.Owner();
    BodyState* const nearest = BodyState::Of(collider.AttachedBody().Get());
    // A new static collider has no body before or after, so only the missing carrier shows that it
    // still has to be bound.
    if (!carrier_ || nearest != body) Bind(nearest);
    if (!body) simulation.Teleport(*carrier_, object);

    const Placement placement = PlacementOf(PoseWithin(object, body ? body->body.Owner() : object), collider.Offset());
    // A collider that rides on a body keeps its placement however far the body travels, and so
    // keeps its fixtures. The flag is tested first, so that it is cleared in either case.
    if (!std::exchange(reshaped_, false) && placement.IsCloseTo(placement_)) return;
    placement_ = placement;
    shape.Reset(placement);
    collider.AddTo(shape);
    DestroyFixtures();
    CreateFixtures();
}

void ColliderState::Bind(BodyState* newBody) {
    Unbind();
    body = newBody;
    // The new carrier has no fixtures of this collider yet, so they must be made even if the
    // placement is the same.
    reshaped_ = true;
    if (body) {
        carrier_ = &body->solver;
        body->colliders.push_back(this);
    } else {
        const b2BodyDef staticBody;
        carrier_ = simulation.world.CreateBody(&staticBody);
    }
}

void ColliderState::Unbind() {
    if (!carrier_) return;
    // Comes before `body` is cleared, since DestroyFixtures has to mark that body's mass as stale.
    DestroyFixtures();
    if (body)
        RemoveFirst(body->colliders, this);
    else
        simulation.world.DestroyBody(carrier_);
    body = nullptr;
    carrier_ = nullptr;
}

void ColliderState::CreateFixtures() {
    static const PhysicsMaterial kPlain;
    const PhysicsMaterial& material = collider.material_ ? *collider.material_ : kPlain;
    // Density stays at its default of 0: BodyState::SyncMass sets the mass, and adding a fixture
    // does not disturb it.
    b2FixtureDef definition;
    definition.friction = NotNegative(material.friction, kMaxFriction);
    definition.restitution = NotNegative(material.bounciness, 1);
    definition.isSensor = IsTrigger();
    parts_.reserve(shape.PartCount()); // The fixtures point into it.
    for (std::size_t i = 0; i < shape.PartCount(); ++i) {
        Part& part = parts_.emplace_back(Part{this, shape.SeamsOf(i)});
        definition.shape = &shape.Part(i);
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&part);
        part.fixture = carrier_->CreateFixture(&definition);
    }
    // Sleeping bodies would not notice the new fixtures.
    WakeNeighbours();
    simulation.triggers.Set(*this, IsTrigger());
    if (body) body->MarkMassStale();
}

void ColliderState::DestroyFixtures() {
    if (parts_.empty()) return;
    // Box2D forgets the centre of mass with each fixture, and changes the velocity to match.
    const b2Vec2 velocity = carrier_->GetLinearVelocity();
    for (const Part& part : parts_) carrier_->DestroyFixture(part.fixture);
    // Not before the fixtures are gone, because Box2D can report ended contacts while it destroys
    // them, and their user data points to these parts.
    parts_.clear();
    carrier_->SetLinearVelocity(velocity);
    if (body) body->MarkMassStale();
}

void ColliderState::Refilter() {
    for (const Part& part : parts_) part.fixture->Refilter();
    // Box2D filters a contact again only while one of its bodies is awake.
    if (carrier_) carrier_->SetAwake(true);
}

void ColliderState::WakeNeighbours() {
    for (const Part& part : parts_) simulation.WakeAround(*part.fixture);
}

bool ColliderState::Ignores(const ColliderState& other) const {
    // Both lists hold the pair, so the shorter one will do: for a ball with one entry on ground
    // with a hundred, one is compared.
    return ignored_.size() <= other.ignored_.size() ? Contains(ignored_, &other) : Contains(other.ignored_, this);
}

void ColliderState::SetIgnores(ColliderState& other, bool ignore) {
    // Leaving early when nothing changes keeps each pair listed once, so that a single removal on
    // each side ends it.
    if (this == &other || Ignores(other) == ignore) return;
    if (ignore) {
        ignored_.push_back(&other);
        other.ignored_.push_back(this);
    } else {
        RemoveFirst(ignored_, &other);
        RemoveFirst(other.ignored_, this);
    }
    // One side is enough, and the ground has far more contacts to go through than what lies on it.
    (body && body->body.IsDynamic() ? *this : other).Refilter();
}

b2Sweep ColliderState::Motion() const {
    if (body) return body->Motion();
    // A static collider's path starts and ends at the same pose, even if it was just teleported.
    return {{0, 0}, carrier_->GetPosition(), carrier_->GetPosition(), carrier_->GetAngle(), carrier_->GetAngle(), 0};
}

bool ColliderState::IsFast() const {
    return body && body->fast;
}

} // namespace jovra::physics
