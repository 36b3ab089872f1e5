#pragma once

#include "content/workshop/workshop.h"
#include "engine/particles/particle_system.h"

namespace jovra {

/// A template that plays its particles as soon as it is cloned, and removes itself when they and those of all its
/// layers are gone.
Object& NewEffect(std::string name, ParticleSettings settings);

/// A further system, on a child of its own: a layer of an effect, or something that a prop gives off.
ParticleSystem& AddParticles(Object& parent, std::string name, ParticleSettings settings, Vec2 localPosition = {});

/// Makes an effect play a sound, which ends with the effect at the latest.
void AddEffectSound(Object& effect, std::string_view clip);

/// Grey clouds, to be tinted.
std::vector<ParticleSprite> Puffs();

/// A ball of light that fades at once.
ParticleSettings Glow(float size, Color color, float seconds);

/// A ring that rushes outward to that width.
ParticleSettings Shock(float size, Color color, float seconds);

/// Hot streaks that fall and bounce, in a fan of that width about +x.
ParticleSettings Sparks(Range count, Range speed, float spread);

} // namespace jovra
