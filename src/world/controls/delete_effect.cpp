/*
 * Clones an effect at the deleted object's position, angle and world scale, and makes its particle
 * systems emit in that object's shape.
 */
#include "world/controls/delete_effect.h"

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace jovra {

namespace {

SpritePtr ShownSprite(const Object& object) {
    const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

} // namespace

void PlayDeleteEffect(const Ref<Object>& effect, Object& deleted) {
    Object& played = Clone(effect, deleted.Position3(), deleted.Angle());
    played.SetLocalScale(deleted.WorldScale());
    const SpritePtr own = ShownSprite(deleted);
    // Still null if neither has a sprite renderer, and assigned even then, replacing the
    // template's shape sprite.
    const SpritePtr shape = own ? own : ShownSprite(deleted.Root());
    for (const Ref<ParticleSystem>& system : played.GetAllBelow<ParticleSystem>())
        system->settings.shape.sprite = shape;
}

} // namespace jovra
