/*
 * Turns particle settings into effect templates. NewEffect makes the root object with its own
 * particle system, AddEffectLayer hangs further systems on children, and AddEffectSound and
 * MakeTintable add components to the root. The two bursts at the end are put together from these
 * same steps. Tinting works on a list gathered at the moment of the call, so it belongs after the
 * last layer.
 */
#include "content/workshop/effects.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/layer_mask.h"
#include "world/objects/particle_color_set.h"

namespace jovra {

namespace {

// Chips and drops collide with the ground alone, and so pass through props and the pieces they
// burst from.
constexpr LayerMask kGroundOnly = MaskOf(layers::Ground);

} // namespace

Object& NewEffect(std::string name, ParticleSettings settings) {
    Object& effect = NewTemplate(std::move(name));
    effect.tag = tags::Particle;
    // Set here whatever the caller passed, so an effect made this way can't be left lying about
    // after it has played.
    settings.removeWhenDone = true;
    effect.Add<ParticleSystem>(std::move(settings));
    return effect;
}

// Unlike NewEffect, this leaves removeWhenDone as the caller set it, since a layer is a child and
// goes with its root. The reference returned lets the caller adjust the system further.
ParticleSystem& AddEffectLayer(Object& effect, std::string name, ParticleSettings settings, Vec2 localPosition) {
    Object& layer = effect.AddChild(std::move(name), localPosition);
    layer.tag = tags::Editor;
    return layer.Add<ParticleSystem>(std::move(settings));
}

void AddEffectSound(Object& effect, std::string_view clip) {
    effect.Add<AudioSource>(AudioSettings{.clip = clip, .playOnEnable = true, .followsTimeScale = true});
}

void MakeTintable(Object& effect, Color color) {
    ParticleColorSet& tint = effect.Add<ParticleColorSet>();
    // A snapshot: a layer that is added after this call isn't in the list and keeps its own
    // colour.
    tint.particleSystems = effect.GetAllBelow<ParticleSystem>();
    tint.color = color;
}

Object& DebrisBurst() {
    Object& burst = NewEffect("Debris Burst", {.sprites = {"particles/chip_1", "particles/chip_2", "particles/square"},
                                               .burst = {34, 44},
                                               .life = {0.7f, 1.6f},
                                               .speed = {0.6f, 3.6f},
                                               .size = {0.03f, 0.075f},
                                               .angle = {0, 360},
                                               .spin = {-500, 500},
                                               .gravity = 0.9f,
                                               .alphaOverLife = {1, 1, 1, 1, 0},
                                               .collision = {.enabled = true, .layers = kGroundOnly}});
    // Dust has its own tint and isn't registered for tinting; DebrisBurst never calls
    // MakeTintable, unlike JuiceBurst.
    AddEffectLayer(burst, "Dust",
                   {.sprites = {"particles/smoke_1", "particles/smoke_2", "particles/smoke_3"},
                    .burst = 5,
                    .shape = {.radius = 0.2f},
                    .life = {0.5f, 0.9f},
                    .speed = {0.4f, 1.3f},
                    .size = {0.3f, 0.55f},
                    .angle = {0, 360},
                    .drag = 3,
                    .sizeOverLife = {0.6f, 1.2f, 1.5f},
                    .color = Color::Hex(0xe0d9cc, 0.35f),
                    .alphaOverLife = {1, 0.5f, 0},
                    .scaleWithObject = true});
    return burst;
}

Object& JuiceBurst() {
    // The shape's own colours are switched off here, so that the colour of the drops comes from
    // the tint set up below.
    Object& burst = NewEffect("Juice Burst", {.sprites = {"particles/drop"},
                                              .burst = {28, 36},
                                              .shape = {.useColors = false},
                                              .life = {0.4f, 0.9f},
                                              .speed = {0.8f, 3.4f},
                                              .size = {0.05f, 0.11f},
                                              .gravity = 1,
                                              .stretch = 0.015f,
                                              .alphaOverLife = {1, 1, 1, 0},
                                              .collision = {.enabled = true, .lifeLoss = 0.4f, .layers = kGroundOnly}});
    // Without an argument the tint starts out white, until the colour of the paint is set on a
    // clone.
    MakeTintable(burst);
    return burst;
}

} // namespace jovra
