/*
 * Scales the children's particles and the sound to the flame rate once, at the start, then waits
 * until emission has stopped to silence the sound and age the remaining flames faster.
 */
#include "world/objects/flames.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

/// The smoke and sparks of the template suit a fire of this many flames a second.
constexpr float kUsualRate = 4;
constexpr float kDyingSpeedUp = 5;
constexpr float kDousedSpeedUp = 24;

} // namespace

void Flames::OnStart() {
    const ParticleSettings& flames = Get<ParticleSystem>()->settings;
    // A rate of 2 gives 0.5, which halves the extra particles and lowers the volume to about 0.71
    // of itself; a rate of 8 or more gives 2.
    const float strength = std::min(flames.rate / kUsualRate, 2.f);
    for (const Object& child : Owner().Children()) {
        ParticleSettings& extra = child.Get<ParticleSystem>()->settings;
        extra.shape = flames.shape;
        extra.rate *= strength;
    }
    Get<AudioSource>()->volume *= std::sqrt(strength);
}

void Flames::OnFrame() {
    ParticleSystem& flames = *Get<ParticleSystem>();
    if (flames.IsEmitting()) return;
    Get<AudioSource>()->Stop();
    const Ref<Properties> fuel = Owner().Parent() ? Owner().Parent()->Get<Properties>() : nullptr;
    const float speedUp = fuel && fuel->isUnderWater ? kDousedSpeedUp : kDyingSpeedUp;
    for (Particle& flame : flames.Particles()) flame.age += speedUp * Time().dt;
}

} // namespace jovra
