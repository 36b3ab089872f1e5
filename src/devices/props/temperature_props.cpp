/*
 * Props that change the temperature of others or react to their own, all by way of `Properties`.
 * The cooler keeps a list from its trigger events and works through it in each step, while the
 * staff acts at once on a hard contact. Snow and corn watch their own temperature and leave
 * effects behind as they melt or pop.
 */
#include "devices/props/temperature_props.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "shell/names.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kCoolingPerStep = 0.2f;

constexpr float kStaffTemperature = 10;
constexpr float kStaffHitSpeed = 8;
constexpr float kFrostRadius = 2;
constexpr float kFrostTemperature = -127;

constexpr float kMeltingPoint = 50;

constexpr float kPoppingPoint = 100;
constexpr int kStepsPerPop = 80; // On average.
constexpr int kKernels = 130;

// Lets a part without properties of its own stand for the whole object it belongs to. The result
// is null if the root has none either.
Ref<Properties> OwnOrRootProperties(const Collider& collider) {
    const Ref<Properties> own = collider.Get<Properties>();
    return own ? own : collider.Owner().Root().Get<Properties>();
}

} // namespace

void JovraCooler::OnTriggerEnter(Collider& other) {
    // Entries are for colliders, not objects: two colliders that share one `Properties` cool it by
    // 0.4 a step instead of 0.2.
    if (other.Owner().Layer() == layers::NoCollide || freezeIgnore == other.Owner()) return;
    if (const Ref<Properties> properties = OwnOrRootProperties(other)) objects.push_back({other, properties});
}

void JovraCooler::OnTriggerExit(Collider& other) {
    std::erase_if(objects, [&other](const Inside& inside) { return inside.collider == other; });
}

void JovraCooler::OnStep() {
    // What was destroyed inside the trigger is dropped first, since the loop below uses the
    // properties unchecked.
    std::erase_if(objects, [](const Inside& inside) { return !inside.collider || !inside.properties; });
    for (const Inside& inside : objects) {
        float& temperature = inside.properties->temperature;
        temperature = std::max(temperature - kCoolingPerStep, Properties::kAbsoluteZero);
    }
}

void Staff::OnStep() {
    // Written again in every step, so heat or cold from elsewhere does not last.
    localProperties->temperature = kStaffTemperature;
}

void Staff::OnContactBegin(const Contact& contact) {
    if (contact.RelativeSpeed() <= kStaffHitSpeed) return;
    Clone(freezeEffect, Owner().Position3());
    for (const Ref<Collider>& near : OverlapCircle(Owner().Position(), kFrostRadius)) {
        const Ref<Properties> properties = OwnOrRootProperties(*near);
        if (properties && properties != localProperties) properties->temperature = kFrostTemperature;
    }
}

void SnowMelt::OnFrame() {
    if (Get<Properties>()->temperature <= kMeltingPoint) return;
    // The children move up to the parent first, or they would be destroyed along with this object.
    for (const Ref<Object>& child : Owner().ChildList()) child->SetParent(Owner().Parent());
    Melt();
}

void SnowMelt::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == tags::Water) Melt();
}

void SnowMelt::Melt() const {
    Clone(waterEffect, Owner().Position3());
    Destroy(Owner());
}

void CornPop::OnStep() {
    const Properties& properties = *Get<Properties>();
    const bool hot = properties.isOnFire && properties.temperature > kPoppingPoint;
    // The upper bound is exclusive, so each hot step has a chance of 1 in 80. All 130 kernels take
    // about 10400 steps.
    if (!hot || popCounter >= kKernels || RandomInt(0, kStepsPerPop) != 0) return;

    const Vec2 outside = Owner().PointToWorld(RandomDirection());
    // The random point is brought to the collider, so that the kernel bursts from the prop's
    // shape.
    Clone(cornEffect, Get<Collider>()->ClosestPoint(outside)).Get<ParticleSystem>()->Play();
    ++popCounter;
}

} // namespace jovra
