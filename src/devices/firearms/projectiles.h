#pragma once

#include "engine/core/object.h"

namespace jovra {

class Body;
class ParticleSystem;

/// The velocity of projectiles and rockets, which count 0.0175 radians to the degree.
Vec2 FlightVelocity(float degrees, float speed);

/// What a `Gun` fires: a body that holds its own velocity whatever it hits, and passes through all that it has touched.
/// It ends when it is too slow, or far outside the map.
class Projectile : public Component {
public:
    float damage = 40;
    float angle = 0; ///< Degrees anticlockwise from the world's x axis.
    float speed = 10;

    void OnStart() override;
    void OnStep() override { Fly(); }
    void OnFrame() override { Fly(); }
    void OnTriggerEnter(Collider& other) override;

protected:
    /// The trail's width is for a projectile at scale 1.
    explicit Projectile(float trailWidth) : trailWidth_(trailWidth) {}

    virtual Vec2 Steer() { return FlightVelocity(angle, speed); }
    virtual void OnEnterWater();

    /// Switches the pair off, and damages the other object if it can break. False for what has no material, and for
    /// other projectiles: those are passed without effect.
    bool Strike(const Contact& contact) const;

private:
    void Fly();

    float trailWidth_;
};

/// Passes through whatever it meets, and pays for the way out of a budget, at a price that depends on the material.
class Bullet : public Projectile {
public:
    float penetration = 10; ///< Twenty times the budget. More of it also carries further in water.

    /// Effect templates, which spray along their +x.
    Ref<Object> MetalSpark;
    Ref<Object> WoodGib;
    Ref<Object> HitSmoke;
    Ref<Object> DefaultHit; ///< Its particles take their places and colours from the sprite that was hit.

    Ref<ParticleSystem> particle; ///< Plays in water. Without it, water ends the bullet.
    float thisPenetration = 0;    ///< What is left of the budget.

    Bullet() : Projectile(0.01f) {}

    /// Pays for `dist` units of the way through the material of that name.
    void hitPenetration(std::string_view s, float dist);

    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnTriggerStay(Collider& other) override;

private:
    struct Passage {
        Ref<Collider> collider;
        Vec2 entry;
        Vec2 exit;
    };

    Vec2 Steer() override;
    void OnEnterWater() override { Run(effectDelay()); }
    Task effectDelay();
    void ImpactEffect(Collider& hit, bool reversed);
    void ShowDebris(const Object& hit, Vec2 point, float direction) const;

    /// Its ways through the colliders that it has not left: body parts and clothes overlap.
    std::vector<Passage> passages_;
};

/// A bolt of light that ends at the first object with a material.
class Laser : public Projectile {
public:
    Ref<Object> HitEffectSpark;

    Laser() : Projectile(0.4f) {}

    void OnContactBegin(const Contact& contact) override;

private:
    void ImpactEffect(const Collider& hit) const;
};

/// Curves toward the point that it was aimed at, and ends at the first object with a material.
class ProtoBullet : public Projectile {
public:
    Ref<Object> HitEffectSpark;
    Vec2 targetPosition;
    Vec2 lastDirection; ///< The velocity that it keeps once it has stopped steering.
    float reversed = 0; ///< Its sideways drift, from -1 to 1.
    bool stopGoToTarget = false;

    ProtoBullet() : Projectile(0.04f) { speed = 100; }

    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

private:
    Vec2 Steer() override;
    void ImpactEffect(const Collider& hit) const;
};

} // namespace jovra
