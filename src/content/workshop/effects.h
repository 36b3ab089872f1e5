#pragma once

#include "content/workshop/workshop.h"
#include "engine/particles/particle_system.h"

namespace jovra {

/// A new template of an effect that plays as soon as it is cloned, and removes itself when it has played out.
Object& NewEffect(std::string name, ParticleSettings settings);

/// A further particle system, on a child, that plays and stops along with the effect. Also for what a prop gives off.
ParticleSystem& AddEffectLayer(Object& effect, std::string name, ParticleSettings settings, Vec2 localPosition = {});

/// Makes an effect play a sound, which ends with the effect at the latest.
void AddEffectSound(Object& effect, std::string_view clip);

/// Lets `TintEffect` colour all particle systems that the effect has so far.
void MakeTintable(Object& effect, Color color = kWhite);

/// Blueprints of the bursts of a `Breakable`: chips in the colours of its sprite, or drops of its paint.
Object& DebrisBurst();
Object& JuiceBurst();

} // namespace jovra
