/*
 * Overwrites how a system's particles look: angles anew in each frame, materials once, when the
 * component that picks them is created.
 */
#include "devices/sprays/particle_looks.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"

namespace jovra {

void ParticleLocalRotation::OnFrame() {
    auto& particles = system->Particles();
    if (particles.empty()) return;
    particles.resize(1);
    particles.front().angle = Owner().Angle();
}

void ParticleRandomizer::OnCreate() {
    for (const Particle& each : particles) each.particleSystem->material = RandomItem(each.materials);
    Get<ParticleSystem>()->Play();
}

void SparkRandomize::OnStart() {
    rand_.resize(static_cast<std::size_t>(system->settings.maxParticles));
    for (float& angle : rand_) angle = RandomFloat(min, max);
}

void SparkRandomize::OnFrame() {
    // With the top object at 0, a stored 30 turns a particle to 60.
    const float up = Owner().Root().Angle() + 90;
    auto& particles = system->Particles();
    // Angles go by place in the list; particles beyond the count taken at the start keep theirs.
    for (std::size_t i = 0; i < std::min(particles.size(), rand_.size()); ++i) particles[i].angle = up - rand_[i];
}

} // namespace jovra
