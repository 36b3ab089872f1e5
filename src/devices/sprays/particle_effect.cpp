/*
 * Applies a spray's effect to whatever its particles hit, one particle at a time. The effect's
 * name serves twice: it is sent to the object as a message, and it selects the change made to its
 * properties. An object without properties gets just the message, except that an extinguishing
 * spray also washes decals off it.
 */
#include "devices/sprays/particle_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/objects/decal_manager.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

// All for one particle, in degrees where it is a temperature.
constexpr float kHeating = 5;
constexpr float kCooling = 5;
constexpr float kCoolingBelowZero = 1;
constexpr float kColdest = -217;
constexpr float kTempering = 1;
constexpr float kPushImpulse = 20;
constexpr float kWashRadius = 0.2f;

float Chilled(float temperature) {
    // Something colder than the limit is left alone, as the maximum below would warm it up to
    // -217.
    if (temperature < kColdest) return temperature;
    // Cooling slows below zero: 3 goes to -2, and the next particle takes that to -3.
    return std::max(temperature - (temperature >= 0 ? kCooling : kCoolingBelowZero), kColdest);
}

/// Scenery is large, so it is washed only where it is hit.
void WashAround(const Object& scenery, Vec2 point) {
    for (Object& child : scenery.Children())
        if (child.tag == tags::Decal && Distance(child.Position(), point) < kWashRadius)
            GlobalSetting::decalManager->RemoveDecal(child);
}

} // namespace

void ParticleEffect::OnParticleHit(Object& other) {
    const Ref<ParticleSystem> particles = Get<ParticleSystem>();
    if (!particles) return;
    other.Send(effectName);
    if (const Ref<Properties> target = other.Get<Properties>())
        ActOn(*target);
    else if (effectName == messages::Extinguish)
        WashAround(other, particles->LastHit().point);
}

void ParticleEffect::ActOn(Properties& target) const {
    if (effectName == messages::Ignite) {
        target.temperature += kHeating;
    } else if (effectName == messages::Freezer) {
        // Just the message is sent, so freezing puts out a fire without drawing the temperature
        // towards the surroundings or clearing decals.
        target.Owner().Send(messages::Extinguish);
        target.temperature = Chilled(target.temperature);
    } else if (effectName == messages::Extinguish) {
        // Works both ways: a hot target cools and a frozen one warms, by one degree a particle.
        target.temperature = MoveTowards(target.temperature, GlobalSetting::envorimentTemperature, kTempering);
        target.ClearDecals();
    } else if (effectName == messages::Push && target.rb) {
        // The direction is normalised before z is dropped, so a difference in depth weakens the
        // push: an offset of (3, 0, 4) gives an impulse of 12, not 20. Distance alone does not
        // change it.
        target.rb->AddImpulse(Vec2(Normalized(target.Owner().Position3() - Owner().Position3())) * kPushImpulse);
    }
}

} // namespace jovra
