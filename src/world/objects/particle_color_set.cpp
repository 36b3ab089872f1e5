/*
 * Writes one colour into a list of particle systems; TintEffect leaves an effect without the
 * component as it is.
 */
#include "world/objects/particle_color_set.h"

#include "engine/particles/particle_system.h"

namespace jovra {

void ParticleColorSet::Set() {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (!system) continue;
        system->settings.color = color.WithAlpha(system->settings.color.a);
        // Otherwise an end colour set earlier would stay beside the tint.
        system->settings.colorTo.reset();
    }
}

void TintEffect(const Object& effect, Color color) {
    const Ref<ParticleColorSet> tint = effect.Get<ParticleColorSet>();
    if (!tint) return;
    tint->color = color;
    tint->Set();
}

} // namespace jovra
