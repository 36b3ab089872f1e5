/*
 * Fills in particle settings for the layers that effects share, and returns them by value. Nothing
 * is created or played here: the result takes effect once a caller gives it to a particle system,
 * as NewEffect and AddEffectLayer do, and may be changed until then.
 */
#include "content/workshop/effect_layers.h"

namespace jovra {

std::vector<ParticleSprite> Puffs() {
    return {"blasts/puff_1", "blasts/puff_2", "blasts/puff_3"};
}

ParticleSettings Glow(float size, Color color, float seconds) {
    return {.sprites = {"blasts/glow"},
            .burst = 1,
            .life = seconds,
            .size = size,
            .color = color,
            .alphaOverLife = {1, 0.45f, 0.15f, 0},
            .additive = true,
            .order = 58,
            .scaleWithObject = true};
}

ParticleSettings Shock(float size, Color color, float seconds) {
    return {.sprites = {"blasts/ring"},
            .burst = 1,
            .life = seconds,
            .size = size,
            .sizeOverLife = {0.05f, 0.55f, 0.85f, 1},
            .color = color,
            .alphaOverLife = {1, 0.6f, 0},
            .lit = false,
            .order = 57};
}

// These need no alpha curve, because the last colour has alpha 0 and fades them out.
ParticleSettings Sparks(Range count, Range speed, float spread) {
    return {.sprites = {"blasts/streak"},
            .burst = count,
            .spread = spread,
            .life = {0.2f, 0.6f},
            .speed = speed,
            .size = 0.05f,
            .height = 0.025f,
            .gravity = 0.8f,
            .drag = 1.5f,
            .stretch = 0.025f,
            .colorOverLife = {Color::Hex(0xfffbe0), Color::Hex(0xf7ab4f), Color::Hex(0xe07b24, 0)},
            .lit = false,
            .order = 56,
            .collision = {.enabled = true, .bounce = 0.4f, .layers = ~MaskOf(layers::NoCollide)}};
}

} // namespace jovra
