#pragma once

#include "engine/core/object.h"
#include "engine/physics/physics_material.h"

namespace jovra {

class Body;

namespace physics {
class ColliderState;
class Shape;
} // namespace physics

/// A shape in its object's local space, so scaled and mirrored with it. It belongs to the nearest body on or above the
/// object, and is static without one. One made without a shape takes that of its object's sprite.
class Collider : public Component {
public:
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    /// A trigger stops nothing and reports what overlaps it, provided that one of the two belongs to a body.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    /// May be null, which behaves as a default `PhysicsMaterial`.
    const PhysicsMaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(PhysicsMaterialPtr material);

    /// The body that it belongs to, which may be on an object above its own. None for a static collider.
    Ref<Body> AttachedBody() const;

    /// These four work in world space, and also on a collider that is switched off or part of a template.
    Bounds WorldBounds() const;
    bool Contains(Vec2 point) const;
    /// A point inside gives itself.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Whether the physics gets nothing of it to collide with, as from an outline without area.
    bool IsShapeless() const;

    void OnAttach() override;
    void OnDetach() override;
    void OnMoved(Move move) override;
    void OnReparented() override;
    void OnLayerChanged() override;

protected:
    Collider() = default;
    explicit Collider(Vec2 offset) : offset_(offset), shaped_(true) {}

    /// A template's components hear of no callback, so the sprite is measured when the shape is first used.
    void EnsureShaped() const;

    template <class Field>
    void Reshape(Field& field, Field value) {
        EnsureShaped();
        if (field == value) return;
        field = std::move(value);
        OnReshaped();
    }

    mutable Vec2 offset_;

private:
    friend class physics::ColliderState;

    /// Takes the shape of a sprite that covers `bounds` in local space.
    virtual void Fit(const Bounds& bounds) const = 0;
    virtual void AddTo(physics::Shape& shape) const = 0;
    void OnReshaped();

    Uncopied<physics::ColliderState*> state_;
    PhysicsMaterialPtr material_;
    bool trigger_ = false;
    mutable bool shaped_ = false;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size, Vec2 offset = {}) : Collider(offset), size_(size) {}

    Vec2 Size() const;
    void SetSize(Vec2 size) { Reshape(size_, size); }

private:
    void Fit(const Bounds& bounds) const override;
    void AddTo(physics::Shape& shape) const override;

    mutable Vec2 size_;
};

/// It stays round under an uneven scale, and takes the greater of the two.
class CircleCollider final : public Collider {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius, Vec2 offset = {}) : Collider(offset), radius_(radius) {}

    float Radius() const;
    void SetRadius(float radius) { Reshape(radius_, radius); }

private:
    void Fit(const Bounds& bounds) const override;
    void AddTo(physics::Shape& shape) const override;

    mutable float radius_ = 0;
};

enum class CapsuleAxis : std::uint8_t { Vertical, Horizontal };

/// A box with two round ends. One that is no longer along its axis than across it is a circle.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    explicit CapsuleCollider(Vec2 size, CapsuleAxis axis = CapsuleAxis::Vertical, Vec2 offset = {})
        : Collider(offset), size_(size), axis_(axis) {}

    /// With the ends.
    Vec2 Size() const;
    void SetSize(Vec2 size) { Reshape(size_, size); }
    CapsuleAxis Axis() const;
    void SetAxis(CapsuleAxis axis) { Reshape(axis_, axis); }

private:
    void Fit(const Bounds& bounds) const override;
    void AddTo(physics::Shape& shape) const override;

    mutable Vec2 size_;
    mutable CapsuleAxis axis_ = CapsuleAxis::Vertical;
};

/// The outline may be concave, long or self-crossing, and reads back as set. One without area collides with nothing.
class PolygonCollider final : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points) : Collider(Vec2()), points_(std::move(points)) {}

    const std::vector<Vec2>& Points() const;
    void SetPoints(std::vector<Vec2> points) { Reshape(points_, std::move(points)); }

private:
    void Fit(const Bounds& bounds) const override;
    void AddTo(physics::Shape& shape) const override;

    mutable std::vector<Vec2> points_;
};

} // namespace jovra
