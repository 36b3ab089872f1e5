#include "world/objects/buoyancy.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "shell/names.h"

namespace jovra {

namespace {

/// A body is sounded at this many points each way, which is what lets a plank float flat.
constexpr int kSamplesPerSide = 3;
constexpr float kThinnestSample = 0.15f;
constexpr Vec2 kSizeWithoutSprite{0.3f, 0.3f};

/// The share of its speed that a body under water loses in a second, roughly.
constexpr float kDrag = 2.5f;
/// So much more for each unit a second, or wood that has dived would shoot out again like a cork.
constexpr float kDragPerSpeed = 0.7f;
constexpr float kMostDrag = 12;

/// The lift on a body that is wholly under water, as a share of its weight.
float LiftOnLayer(int layer) {
    return layer == layers::Floating ? 1.7f : layer == layers::FloatingLiving ? 1.12f : 0.25f;
}

Bounds LocalExtent(const Object& object) {
    const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
    return renderer && renderer->sprite ? renderer->LocalBounds() : Bounds::Around({}, kSizeWithoutSprite);
}

void Carry(Body& body, float surface) {
    const Object& object = body.Owner();
    const Bounds extent = LocalExtent(object);
    const Vec2 cell = extent.Size() / static_cast<float>(kSamplesPerSide);
    const Vec2 worldCell = glm::abs(cell * Vec2(object.WorldScale()));
    const float cellHeight = std::max(Dot(worldCell, glm::abs(Vec2(object.Right().y, object.Up().y))), kThinnestSample);

    const Vec2 lift = -Gravity() * body.GravityScale() * LiftOnLayer(object.Layer());
    const Vec2 centre = body.WorldCentreOfMass();
    const Vec2 velocity = body.Velocity();
    const float spin = Radians(body.AngularVelocity());
    const float drag = std::min(kDrag + kDragPerSpeed * Length(velocity), kMostDrag);
    const float cellMass = body.Mass() / (kSamplesPerSide * kSamplesPerSide);

    Vec2 force;
    float torque = 0;
    for (int row = 0; row < kSamplesPerSide; ++row) {
        for (int column = 0; column < kSamplesPerSide; ++column) {
            const Vec2 point = object.PointToWorld(extent.min + (Vec2(column, row) + 0.5f) * cell);
            const Vec2 arm = point - centre;
            const float wetness = Clamp01((surface - point.y) / cellHeight + 0.5f);
            const Vec2 push = (lift - (velocity + Vec2(-arm.y, arm.x) * spin) * drag) * cellMass * wetness;
            force += push;
            torque += Cross(arm, push);
        }
    }
    body.AddForce(force);
    body.AddTorque(torque);
}

} // namespace

void Buoyancy::OnTriggerStay(Collider& other) {
    // Projectiles share the ground's layer, and have their own ways with water.
    if (other.IsTrigger() || other.Owner().Layer() == layers::Ground) return;
    if (const Ref<Body> body = other.AttachedBody(); body && body->IsDynamic()) immersed_.push_back(body);
}

void Buoyancy::OnStep() {
    std::sort(immersed_.begin(), immersed_.end(), [](const auto& a, const auto& b) { return a.Id() < b.Id(); });
    immersed_.erase(std::unique(immersed_.begin(), immersed_.end()), immersed_.end());

    const float surface = Get<Collider>()->WorldBounds().max.y;
    for (const Ref<Body>& body : immersed_)
        if (body) Carry(*body, surface);
    immersed_.clear();
}

} // namespace jovra
