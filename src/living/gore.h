#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace jovra {

/// Plays a copy of an effect template, tinted if it can be.
Object& PlayTinted(const Ref<Object>& effect, Vec2 position, float angle, Color tint);

/// The same, made of the sprite that `source` shows and lying as that does.
void PlayShapedLike(const Ref<Object>& effect, const Object& source, Color tint);

/// Stops the effect on `object` if that is tagged as a particle.
void StopIfParticle(const Object& object);

} // namespace jovra
