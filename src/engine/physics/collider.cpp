/*
 * Answers questions about a collider's geometry and passes changes on to its ColliderState. The
 * setters here only change fields and mark that state; the fixtures are rebuilt later, in
 * ColliderState::Sync. A query on an attached collider therefore syncs the simulation first, while
 * a detached one gets a shape built on the spot. The concrete colliders supply Fit, which turns
 * sprite bounds into fields, and AddTo, which feeds those fields to the solver's shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/convex_pieces.h"
#include "engine/physics/detail/simulation.h"
#include "engine/render/sprite_renderer.h"

namespace jovra {

using namespace physics;

namespace {

/// In local space; a unit square for an object without a sprite.
Bounds SpriteBoundsOf(const Object& object) {
    const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
    return renderer && renderer->sprite ? renderer->LocalBounds() : Bounds::Around({}, {1, 1});
}

/// Calls `measure(shape, pose)` with the collider's present geometry.
template <class Measure>
auto Measured(const Collider& collider, Measure measure) {
    if (const ColliderState* state = ColliderState::Of(collider)) {
        state->simulation.Sync();
        return measure(state->shape, state->SolverPose());
    }
    // WorldShapeOf has already worked the object's world pose into the shape, so applying a pose
    // again would move it twice.
    return measure(ColliderState::WorldShapeOf(collider), kUnmoved);
}

} // namespace

Vec2 Collider::Offset() const {
    EnsureShaped();
    return offset_;
}

void Collider::SetOffset(Vec2 offset) {
    Reshape(offset_, offset);
}

void Collider::SetTrigger(bool trigger) {
    // Does not go through Reshape, because the flag says nothing about the shape and the sprite
    // need not be measured for it.
    if (std::exchange(trigger_, trigger) != trigger) OnReshaped();
}

void Collider::SetMaterial(PhysicsMaterialPtr material) {
    if (material_ == material) return;
    material_ = std::move(material);
    OnReshaped();
}

Ref<Body> Collider::AttachedBody() const {
    for (const Object* object = &Owner(); object; object = object->Parent().Get()) {
        Ref<Body> body = object->Get<Body>();
        // A body that fails the test is passed over and the search goes on upwards: with a
        // detached body on its own object and an attached one on the parent, an attached collider
        // belongs to the parent's.
        if (body && (IsAttached() ? body->IsAttached() : body->IsEnabled())) return body;
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    const b2AABB box = Measured(*this, [](const Shape& shape, const b2Transform& pose) { return shape.Bounds(pose); });
    return {FromSolver(box.lowerBound), FromSolver(box.upperBound)};
}

bool Collider::Contains(Vec2 point) const {
    return IsFinite(point) && Measured(*this, [point](const Shape& shape, const b2Transform& pose) {
               return shape.Contains(pose, ToSolver(point));
           });
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    return FromSolver(Measured(*this, [point](const Shape& shape, const b2Transform& pose) {
        return shape.ClosestPoint(pose, Within(ToSolver(point), kMaxLength));
    }));
}

bool Collider::IsShapeless() const {
    return Measured(*this, [](const Shape& shape, const b2Transform& /*pose*/) { return shape.Empty(); });
}

void Collider::OnAttach() {
    *state_ = new ColliderState(Use<Simulation>(), *this);
}

void Collider::OnDetach() {
    // The order matters: the ended touches are collected while the state still exists, and
    // reported once state_ is null, so that callbacks find a collider that is already detached.
    const std::vector<Touches::Report> ends = Touches::EndAll(**state_);
    delete std::exchange(*state_, nullptr);
    Touches::SendEnds(ends);
}

void Collider::OnMoved(Move /*move*/) {
    if (*state_) (*state_)->MarkMoved();
}

void Collider::OnReparented() {
    // A new parent can bring another body as well as another pose, and Sync looks up both.
    if (*state_) (*state_)->MarkMoved();
}

void Collider::OnLayerChanged() {
    if (!*state_) return;
    (*state_)->layer = Owner().Layer();
    (*state_)->Refilter();
    (*state_)->WakeNeighbours();
}

void Collider::EnsureShaped() const {
    // The flag is never cleared, so a later change of sprite leaves the shape alone.
    if (!std::exchange(shaped_, true)) Fit(SpriteBoundsOf(Owner()));
}

void Collider::OnReshaped() {
    if (*state_) (*state_)->MarkReshaped();
}

Vec2 BoxCollider::Size() const {
    EnsureShaped();
    return size_;
}

void BoxCollider::Fit(const Bounds& bounds) const {
    offset_ = bounds.Centre();
    size_ = bounds.Size();
}

void BoxCollider::AddTo(Shape& shape) const {
    shape.AddBox(ToSolver(Size()));
}

float CircleCollider::Radius() const {
    EnsureShaped();
    return radius_;
}

void CircleCollider::Fit(const Bounds& bounds) const {
    offset_ = bounds.Centre();
    // The longer side counts: a sprite of 2 by 1 gives a radius of 1.
    radius_ = std::max(bounds.Size().x, bounds.Size().y) / 2;
}

void CircleCollider::AddTo(Shape& shape) const {
    shape.AddCircle(Radius());
}

Vec2 CapsuleCollider::Size() const {
    EnsureShaped();
    return size_;
}

CapsuleAxis CapsuleCollider::Axis() const {
    EnsureShaped();
    return axis_;
}

void CapsuleCollider::Fit(const Bounds& bounds) const {
    offset_ = bounds.Centre();
    size_ = bounds.Size();
    // A square counts as vertical, since only a greater width turns the axis.
    axis_ = size_.x > size_.y ? CapsuleAxis::Horizontal : CapsuleAxis::Vertical;
}

void CapsuleCollider::AddTo(Shape& shape) const {
    shape.AddCapsule(ToSolver(Size()), Axis() == CapsuleAxis::Vertical);
}

const std::vector<Vec2>& PolygonCollider::Points() const {
    EnsureShaped();
    return points_;
}

void PolygonCollider::Fit(const Bounds& bounds) const {
    // Anticlockwise from the lower left. The corners already hold the sprite's position, so
    // offset_ stays as it is.
    points_ = {bounds.min, {bounds.max.x, bounds.min.y}, bounds.max, {bounds.min.x, bounds.max.y}};
}

void PolygonCollider::AddTo(Shape& shape) const {
    Outline outline;
    // ConvexPieces rounds to whole numbers, for which a NaN or an infinity has no valid result.
    for (const Vec2& point : Points())
        if (IsFinite(point)) outline.push_back(Within(ToSolver(point), kMaxLength));
    for (const Outline& piece : ConvexPieces(outline)) shape.AddConvex(piece);
}

} // namespace jovra
