/*
 * Builds the particle effects for wounds, burns and crumbling clothes. Most start from one of
 * three recipes, `Drops`, `Mist` or `Bits`, which return settings by value, so a blueprint can aim
 * them with `Toward` or change single fields before `NewEffect` uses them. Further layers are then
 * added to the effect object. Where `MakeTintable` stands among these calls matters: it comes
 * after the layers that take the victim's colour and before bone or ice, which keep their own.
 */
#include "content/living/gore_effects.h"

#include "content/workshop/effects.h"
#include "content/workshop/props.h"
#include "living/ragdoll.h"

namespace jovra::gore {

namespace {

// Drops hardly bounce, lose half their life on impact and leave a stain for 6 seconds.
constexpr ParticleCollision kSplashes{
    .enabled = true, .bounce = 0.1f, .friction = 0.8f, .lifeLoss = 0.5f, .stainSeconds = 6};
// Solid pieces bounce and roll on, with no loss of life and no stain.
constexpr ParticleCollision kTumbles{.enabled = true, .bounce = 0.3f, .friction = 0.5f};

// Liquid that falls under full gravity, drawn out along its path by `stretch`. It flies in all
// directions unless passed through `Toward`.
ParticleSettings Drops(Range count, Range speed) {
    return {.sprites = {"gore/drop"},
            .burst = count,
            .life = {0.5f, 1},
            .speed = speed,
            .size = {0.04f, 0.075f},
            .gravity = 1,
            .stretch = 0.008f,
            .alphaOverLife = {1, 1, 1, 0},
            .collision = kSplashes};
}

// Strong drag stops the puffs soon after they burst out, and they swell as they fade, so the cloud
// hangs near the wound.
ParticleSettings Mist(Range count, Range size) {
    return {.sprites = {"particles/smoke_1", "particles/smoke_2", "particles/smoke_3"},
            .burst = count,
            .life = {0.3f, 0.6f},
            .speed = {0.3f, 1.6f},
            .size = size,
            .angle = {0, 360},
            .gravity = 0.1f,
            .drag = 4,
            .sizeOverLife = {0.5f, 1, 1.2f},
            .alphaOverLife = {0.7f, 0.4f, 0}};
}

// Solid pieces that tumble and stay opaque for most of their life, fading at the end so that they
// do not vanish abruptly.
ParticleSettings Bits(const char* sprite, Range count, Range speed, Range size) {
    return {.sprites = {sprite},
            .burst = count,
            .life = {1.2f, 2.2f},
            .speed = speed,
            .size = size,
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = 1,
            .alphaOverLife = {1, 1, 1, 1, 0},
            .collision = kTumbles};
}

// Angles are in degrees, with 90 pointing up. `settings` is a copy, so the caller's recipe stays
// as it was.
ParticleSettings Toward(float direction, float spread, ParticleSettings settings) {
    settings.direction = direction;
    settings.spread = spread;
    return settings;
}

/// A light body that knocks about for a moment, and goes with the effect.
void AddGib(Object& effect, Vec2 velocity, float spin) {
    // Starts 0.06 units from the centre along its own path, which needs a velocity other than
    // zero: {-2.2, 2.4} gives about {-0.04, 0.04}.
    Object& gib = effect.AddChild("Gib", Normalized(velocity) * 0.06f);
    gib.Add<SpriteRenderer>(LoadSprite("gore/bone"), 7);
    Body& body = gib.Add<Body>();
    body.SetMass(0.02f);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
    gib.Add<CircleCollider>(0.03f).SetMaterial(MaterialOf(Stuff::Flesh));
    gib.Add<GibsDisableCollision>();
}

} // namespace

Object& Bleeding() {
    ParticleSettings drip = Toward(180, 35, Drops({2, 4}, {0.15f, 1}));
    // About 7 drops per round (9 * 0.8) on top of the burst of 2 to 4. Because it loops, the drip
    // goes on until something else ends it.
    drip.rate = 9;
    drip.duration = 0.8f; // A spurt with each heartbeat.
    drip.loop = true;
    // Drops take on part of the body's motion, so a running or falling victim trails blood.
    drip.inheritVelocity = 0.6f;
    Object& effect = NewEffect("Bleeding", drip);
    effect.tag = tags::Particle;
    MakeTintable(effect);
    return effect;
}

// Aimed along 90 degrees, so whoever plays it can turn the effect to send the blood away from the
// wound.
Object& BloodPuff() {
    Object& effect = NewEffect("Blood Puff", Toward(90, 80, Drops({8, 12}, {1, 3.5f})));
    AddEffectLayer(effect, "Mist", Toward(90, 90, Mist({3, 5}, {0.14f, 0.28f})));
    MakeTintable(effect);
    return effect;
}

Object& FleshBurst() {
    Object& effect = NewEffect("Flesh Burst", Drops({34, 44}, {1, 6}));
    AddEffectLayer(effect, "Mist", Mist({7, 9}, {0.35f, 0.7f}));
    AddEffectLayer(effect, "Chunks", Bits("gore/chunk", {9, 13}, {1, 4.5f}, {0.07f, 0.14f}));
    // Colours the drops, mist and chunks added so far. The bone chips and gibs follow, so they
    // stay the colour of bone whatever the blood is.
    MakeTintable(effect);
    AddEffectLayer(effect, "Bone", Bits("gore/bone_chip", {3, 5}, {1, 4}, {0.07f, 0.12f}));
    // One to the left, one nearly straight up and one to the right, with unlike spins, so the
    // three scatter.
    AddGib(effect, {-2.2f, 2.4f}, 700);
    AddGib(effect, {0.5f, 3.3f}, -400);
    AddGib(effect, {2.6f, 1.7f}, -900);
    return effect;
}

Object& BoneSplinters() {
    Object& effect = NewEffect("Bone Splinters", Drops({7, 10}, {0.6f, 2.4f}));
    MakeTintable(effect);
    AddEffectLayer(effect, "Bone", Bits("gore/bone_chip", {3, 5}, {0.8f, 2.5f}, {0.04f, 0.08f}));
    return effect;
}

// A spurt that runs for 1.4 seconds: about 31 drops (22 * 1.4) after the first burst of 10 to 14.
Object& BloodSpray() {
    ParticleSettings spray = Drops({10, 14}, {0.4f, 2.2f});
    spray.rate = 22;
    spray.duration = 1.4f;
    spray.inheritVelocity = 0.5f;
    Object& effect = NewEffect("Blood Spray", spray);
    effect.tag = tags::Particle;
    AddEffectLayer(effect, "Mist", Mist({2, 3}, {0.14f, 0.26f}));
    MakeTintable(effect);
    return effect;
}

// Uses chunks in place of drops, since frozen flesh neither splashes nor stains. The ice is added
// after tinting and so keeps its own colour.
Object& FrozenSpray() {
    Object& effect = NewEffect("Frozen Spray", Bits("gore/chunk", {4, 6}, {0.5f, 2}, {0.04f, 0.07f}));
    MakeTintable(effect);
    AddEffectLayer(effect, "Ice", Bits("gore/ice_chip", {5, 8}, {0.6f, 2.4f}, {0.04f, 0.08f}));
    return effect;
}

Object& Crumbs() {
    // Does not use `Bits`, which needs a sprite up front. The sizes are tiny so that 60 pieces
    // read as the pixels of the broken piece.
    return NewEffect("Crumbs", {.burst = 60,
                                .life = {0.7f, 1.5f},
                                .speed = {0.2f, 2},
                                .size = {0.03f, 0.05f},
                                .gravity = 0.8f,
                                .alphaOverLife = {1, 1, 1, 0},
                                .collision = kTumbles});
}

Object& ScorchSmoke() {
    ParticleSettings smoke = Toward(90, 70, Mist({3, 4}, {0.16f, 0.3f}));
    smoke.rate = 12;
    smoke.duration = 0.3f;
    smoke.life = {0.7f, 1.3f};
    // Negative gravity makes the smoke rise, and the longer life set above gives it time to do so
    // despite the drag of `Mist`.
    smoke.gravity = -0.25f;
    smoke.color = Color::Hex(0x8c8a84);
    return NewEffect("Scorch Smoke", smoke);
}

Object& PoppingCorn() {
    ParticleSettings corn = Toward(90, 130, Bits("gore/popcorn", {2, 3}, {2, 4.5f}, {0.1f, 0.14f}));
    // Replaces the 1.2 to 2.2 seconds of `Bits`, so the popcorn lies about for a while after it
    // lands.
    corn.life = {3, 5};
    Object& effect = NewEffect("Popping Corn", corn);
    // Plays as soon as the effect is enabled and follows the time scale, so in slow motion the pop
    // slows along with the corn.
    effect.Add<AudioSource>(
        AudioSettings{.clip = "human/pop", .volume = 0.5f, .playOnEnable = true, .followsTimeScale = true});
    return effect;
}

} // namespace jovra::gore
