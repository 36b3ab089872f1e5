/*
 * Makes the blueprints of short effects shown on an object after an action, each with its own
 * sound. They all go through NewActionEffect, which sets what they have in common. Arrows and
 * Sparks return the particle settings that pairs of opposite actions share, so each pair differs
 * only in direction or colour and in its sound.
 */
#include "content/sandbox/action_effects.h"

#include "content/workshop/effects.h"
#include "engine/audio/audio_source.h"

namespace jovra {

namespace {

constexpr Color kIce = Color::Hex(0x62cfdc);
constexpr Color kFrost = Color::Hex(0xe8fbff);
constexpr float kPull = 4;

// `lit` and `realTime` are set here and overwrite whatever the caller passed. Real time lets the
// effect run while game time stands still. The sound starts as the effect is enabled, and a
// `spatialBlend` of 0 keeps it equally loud wherever the object is.
Object& NewActionEffect(std::string name, const char* sound, ParticleSettings settings) {
    settings.lit = false;
    settings.realTime = true;
    Object& effect = NewEffect(std::move(name), std::move(settings));
    effect.Add<AudioSource>(AudioSettings{.clip = sound, .playOnEnable = true, .spatialBlend = 0});
    return effect;
}

/// Arrows that drift off the object, up for `way` 1 and down for -1.
ParticleSettings Arrows(float way, Color color) {
    // No speed is set: the wind alone moves the arrows, 4 up or 4 down. For `way` -1 the sprite is
    // also turned by 180 degrees, so it points where it drifts. A run gives about 26 * 0.3 + 4, or
    // 12 arrows.
    return {.sprites = {"controls/arrow"},
            .rate = 26,
            .burst = 4,
            .duration = 0.3f,
            .shape = {.useColors = false},
            .life = {0.55f, 0.75f},
            .size = {0.14f, 0.2f},
            .angle = way > 0 ? 0.f : 180.f,
            .wind = {0, way * kPull},
            .color = color,
            .alphaOverLife = {0, 1, 1, 0}};
}

/// Sparks that fly off the object and cool to `ember`.
ParticleSettings Sparks(Color ember) {
    // White turns to `ember` and then to `ember` with alpha 0. Fading to the same colour keeps the
    // hue, where a fade to another clear colour could tint the end. A run gives 90 * 0.3 + 16 = 43
    // sparks.
    return {.sprites = {"particles/spark"},
            .rate = 90,
            .burst = 16,
            .duration = 0.3f,
            .shape = {.outward = true, .useColors = false},
            .life = {0.3f, 0.6f},
            .speed = {1, 3.5f},
            .size = {0.06f, 0.1f},
            .gravity = 0.8f,
            .stretch = 0.03f,
            .colorOverLife = {kWhite, ember, ember.WithAlpha(0)}};
}

} // namespace

Object& FreezeEffect() {
    // `useColors` is off so that the crystals keep their icy colours and do not take on the
    // object's. Size starts and ends at 0, so they grow into place and shrink away, almost without
    // moving.
    return NewActionEffect("Freeze Effect", "actions/freeze",
                           {.sprites = {"blasts/snowflake", "particles/star"},
                            .rate = 50,
                            .burst = 12,
                            .duration = 0.25f,
                            .shape = {.useColors = false},
                            .life = {0.5f, 0.8f},
                            .speed = {0, 0.15f},
                            .size = {0.1f, 0.22f},
                            .sizeOverLife = {0, 1, 0.8f, 0},
                            .color = kIce,
                            .colorTo = kFrost});
}

Object& UnfreezeEffect() {
    // Chips in the colours of the freeze effect, so they look like the same ice. With a burst and
    // no rate, all 30 fly off at once, as from something that shatters.
    return NewActionEffect("Unfreeze Effect", "actions/unfreeze",
                           {.sprites = {"particles/chip_1", "particles/chip_2"},
                            .burst = 30,
                            .shape = {.outward = true, .useColors = false},
                            .life = {0.45f, 0.75f},
                            .speed = {0.6f, 2},
                            .size = {0.06f, 0.12f},
                            .spin = {-400, 400},
                            .gravity = 0.6f,
                            .color = kIce,
                            .colorTo = kFrost,
                            .alphaOverLife = {1, 1, 0}});
}

Object& GravityOnEffect() {
    return NewActionEffect("Gravity On Effect", "actions/gravity_on", Arrows(-1, Color::Hex(0xf7ab4f)));
}

Object& GravityOffEffect() {
    return NewActionEffect("Gravity Off Effect", "actions/gravity_off", Arrows(1, Color::Hex(0xb07fe0)));
}

Object& DeleteEffect() {
    // Here `useColors` is left at its default and no colour or sprite is given, so the object
    // seems to crumble into its own dust. Drag soon slows the grains, and the slightly negative
    // gravity lets them float up.
    return NewActionEffect("Delete Effect", "actions/remove",
                           {.burst = 220,
                            .life = {0.35f, 0.7f},
                            .speed = {0.1f, 0.9f},
                            .size = {0.04f, 0.09f},
                            .gravity = -0.2f,
                            .drag = 2,
                            .sizeOverLife = {1, 0.8f, 0}});
}

Object& WeldEffect() {
    return NewActionEffect("Weld Effect", "joints/weld", Sparks(Color::Hex(0xf7ab4f)));
}

Object& UnweldEffect() {
    // The same sparks as for a weld, with a dull grey ember instead of a glowing orange one.
    return NewActionEffect("Unweld Effect", "joints/snap_metal", Sparks(Color::Hex(0x8d95a8)));
}

} // namespace jovra
