/*
 * Spawns particle effects from templates and stops them; PlayShapedLike builds on PlayTinted, and
 * both need a ParticleSystem on the template itself.
 */
#include "living/gore.h"

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "shell/names.h"
#include "world/objects/particle_color_set.h"

namespace jovra {

Object& PlayTinted(const Ref<Object>& effect, Vec2 position, float angle, Color tint) {
    Object& copy = Clone(effect, position, angle);
    // Tinted before Play, so that the first particles have the colour too.
    TintEffect(copy, tint);
    copy.Get<ParticleSystem>()->Play();
    return copy;
}

void PlayShapedLike(const Ref<Object>& effect, const Object& source, Color tint) {
    Object& copy = PlayTinted(effect, source.Position(), source.Angle(), tint);
    // The world scale, so that the scaling of the source's parents counts.
    copy.SetLocalScale(source.WorldScale());
    copy.Get<ParticleSystem>()->settings.shape.sprite = source.Get<SpriteRenderer>()->sprite;
}

void StopIfParticle(const Object& object) {
    if (object.tag != tags::Particle) return;
    if (const auto particles = object.Get<ParticleSystem>()) particles->Stop();
}

} // namespace jovra
