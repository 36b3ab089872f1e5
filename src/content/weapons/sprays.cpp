/*
 * Builds the hand-held devices that pour out a stream of particles. Each public blueprint makes a
 * body with NewWeapon and hands AddSpray a nozzle, a stream and the beginning of its sound names.
 * The stream's first particle system does the work, since its particles report what they hit and
 * the ParticleEffect beside it names the effect; the layers laid over it are for show. Changing
 * the speed, life, spread or rate of that first system therefore changes what the device does, and
 * not only its look.
 */
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapons.h"
#include "content/workshop/effect_layers.h"
#include "devices/sprays/particle_effect.h"
#include "devices/sprays/spray.h"
#include "world/objects/splash.h"

namespace jovra {

namespace {

/// Particles that spread along what they hit.
ParticleCollision Splashing(bool acts) {
    // Low bounce and friction keep a particle sliding along a surface, and each hit costs it 0.15
    // of its life, so it cannot slide for long.
    return {.enabled = true,
            .bounce = 0.12f,
            .friction = 0.1f,
            .lifeLoss = 0.15f,
            .report = acts,
            .layers = ~MaskOf(layers::NoCollide)};
}

/// Each of these particles does `effect` to what it hits; those of further layers only show.
Object& NewStream(std::string name, std::string_view effect, ParticleSettings settings) {
    settings.loop = true;
    // A caller that has enabled its own collision keeps it, as the air stream does. It must then
    // turn on report itself, or the particles hit things without any effect.
    if (!settings.collision.enabled) settings.collision = Splashing(true);
    Object& stream = NewEffect(std::move(name), std::move(settings));
    stream.Add<ParticleEffect>().effectName = effect;
    return stream;
}

// The given size is the upper limit and 0.7 of it the lower: 0.8 gives 0.56 to 0.8. Puffs start at
// 0.12 of that and grow a little past it. Collision is not set here, so NewStream fills it in,
// while a further layer has to ask for Splashing(false) if it is to follow walls too.
ParticleSettings Cloud(float rate, Range speed, float size) {
    return {.sprites = Puffs(),
            .rate = rate,
            .loop = true,
            .spread = 11,
            .life = {0.5f, 0.75f},
            .speed = speed,
            .size = {size * 0.7f, size},
            .angle = {0, 360},
            .spin = {-200, 200},
            .drag = 1.8f,
            .inheritVelocity = 0.5f,
            .sizeOverLife = {0.12f, 0.55f, 0.85f, 1, 1.1f}};
}

Object& FlameStream() {
    ParticleSettings flames = Cloud(130, {8, 10.5f}, 0.8f);
    flames.spread = 8;
    // Negative, so the flames rise; frost and foam have it positive and sink.
    flames.gravity = -0.35f;
    flames.turbulence = 7;
    flames.colorOverLife = {Color::Hex(0xfffbe0),   Color::Hex(0xffdc50),       Color::Hex(0xffa028),
                            Color::Hex(0xf06018),   Color::Hex(0xa02c18, 0.8f), Color::Hex(0x302828, 0.5f),
                            Color::Hex(0x302828, 0)};
    flames.lit = false;
    Object& stream = NewStream("Flames", messages::Ignite, flames);

    ParticleSettings light = Cloud(28, {7, 9}, 2.4f);
    light.sprites = {"blasts/glow"};
    // Shorter than the 0.5 that the briefest flame lives, so that no glow outlasts the flames it
    // left with.
    light.life = 0.45f;
    light.color = Color::Hex(0xff7820, 0.3f);
    light.alphaOverLife = {1, 1, 0};
    light.additive = true;
    light.order = 51;
    light.collision = Splashing(false);
    AddEffectLayer(stream, "Light", light);

    // Starts with no burst; the rate and loop set below make it a steady trickle of 25 a second.
    ParticleSettings embers = Sparks(0, {6, 12}, 20);
    embers.rate = 25;
    embers.loop = true;
    AddEffectLayer(stream, "Embers", embers);
    return stream;
}

Object& FrostStream() {
    ParticleSettings mist = Cloud(110, {7, 9}, 0.75f);
    mist.gravity = 0.12f;
    mist.colorOverLife = {Color::Hex(0xffffff, 0.9f), Color::Hex(0x9fe4f5, 0.6f), Color::Hex(0x63a6ec, 0)};
    Object& stream = NewStream("Frost", messages::Freezer, mist);

    ParticleSettings flakes = Cloud(45, {6, 11}, 0.14f);
    flakes.sprites = {"blasts/snowflake", "blasts/icicle"};
    flakes.spread = 22;
    // Nothing here fades the flakes, so they shrink to 0 instead. Without that last key they would
    // vanish at full size.
    flakes.sizeOverLife = {0.5f, 1, 1, 0};
    flakes.order = 51;
    flakes.collision = Splashing(false);
    AddEffectLayer(stream, "Flakes", flakes);
    return stream;
}

Object& FoamStream() {
    ParticleSettings foam = Cloud(150, {5, 9}, 0.6f);
    foam.spread = 22;
    foam.gravity = 0.3f;
    foam.alphaOverLife = {1, 0.95f, 0.8f, 0};
    return NewStream("Foam", messages::Extinguish, foam);
}

Object& AirStream() {
    // Each gust is a hard shove, so they are few, and what shows is a separate layer. A gust skims along the floor,
    // so that a blower laid on it still blows what lies ahead.
    ParticleCollision skimming = Splashing(true);
    skimming.bounce = 0.4f; // Rising off it a little, as it would pass under what rests there.
    skimming.friction = 0.05f;
    // Nine gusts a second, each reaching 14 times 0.35, or 4.9 units. The rate decides how often
    // things are shoved, and the life how far away.
    Object& stream =
        NewStream("Air", messages::Push,
                  {.rate = 9, .spread = 14, .life = 0.35f, .speed = 14, .color = kClear, .collision = skimming});
    AddEffectLayer(stream, "Streaks",
                   {.sprites = {"blasts/streak"},
                    .rate = 110,
                    .loop = true,
                    .shape = {.size = {0, 0.12f}},
                    .spread = 16,
                    .life = {0.2f, 0.4f},
                    .speed = {11, 16},
                    .size = 0.05f,
                    .height = 0.035f,
                    .turbulence = 14,
                    .stretch = 0.03f,
                    .alphaOverLife = {1, 0.8f, 0},
                    .collision = Splashing(false)});
    // At 10 to 14 for 0.4 the haze goes 4 to 5.6 units before drag, about as far as the gusts, so
    // that what shows roughly matches what pushes.
    ParticleSettings haze = Cloud(45, {10, 14}, 0.9f);
    haze.life = 0.4f;
    haze.alphaOverLife = {0.4f, 0.2f, 0};
    haze.collision = Splashing(false);
    AddEffectLayer(stream, "Haze", haze);

    ParticleSettings leaves = Cloud(7, {7, 12}, 0.11f);
    leaves.sprites = {"blasts/leaf"};
    leaves.spread = 24;
    leaves.spin = {-900, 900};
    leaves.turbulence = 20;
    leaves.sizeOverLife = {1, 1, 1, 0.4f};
    leaves.collision = Splashing(false);
    AddEffectLayer(stream, "Leaves", leaves);
    return stream;
}

Object& BubbleStream() {
    // Made without NewStream, so it has no ParticleEffect and the bubbles do nothing to what they
    // meet.
    return NewEffect("Bubbles", {.sprites = {"blasts/bubble"},
                                 .rate = 60,
                                 .loop = true,
                                 .spread = 25,
                                 .life = {0.4f, 0.9f},
                                 .speed = {2, 6},
                                 .size = {0.05f, 0.16f},
                                 .gravity = -0.5f,
                                 .drag = 4,
                                 .turbulence = 4,
                                 .alphaOverLife = {1, 0.9f, 0}});
}

/// `sounds` is what the names of its three clips begin with.
void AddSpray(Object& device, Vec2 nozzle, Blueprint stream, const std::string& sounds) {
    Spray& spray = device.Add<Spray>();
    spray.sprayEffect = Shared(stream);
    spray.underWaterSprayEffect = Shared(BubbleStream);
    // Read back from the stream, so that the spray and its particles cannot name different
    // effects. The stream must therefore come from NewStream, and sprayEffect must be set before
    // this line.
    spray.effectName = spray.sprayEffect->Get<ParticleEffect>()->effectName;
    spray.sprayTransform = AddMarker(device, "Nozzle", nozzle);
    // Given "sprays/flame", the clips are sprays/flame_start, sprays/flame_loop and
    // sprays/flame_stop, and only the middle one repeats.
    spray.startSource = AddSound(device, "Start", {.clip = sounds + "_start"});
    spray.loopSource = AddSound(device, "Loop", {.clip = sounds + "_loop", .loop = true});
    spray.stopSource = AddSound(device, "Stop", {.clip = sounds + "_stop"});
    spray.splash = device.Get<Splash>();
}

} // namespace

Object& Flamethrower() {
    Object& thrower = NewWeapon("Flamethrower",
                                {.sprite = "sprays/flamethrower",
                                 .outline = {{0, 4}, {52, 3}, {52, 10}, {37, 11}, {36, 21}, {19, 21}, {9, 16}, {0, 13}},
                                 .grip = {12, 12},
                                 .light = true});
    // One pixel ahead of the outline's front edge at 52, so the flames do not start inside the
    // thrower's own shape.
    AddSpray(thrower, {53, 6.5f}, FlameStream, "sprays/flame");
    // Loops on its own, as Spray is not told of it. Local space keeps the small flame on the
    // device when it is swung about, 1.5 pixels below the barrel.
    AddEffectLayer(thrower, "Pilot Light",
                   {.rate = 25,
                    .loop = true,
                    .direction = 50,
                    .spread = 30,
                    .life = 0.16f,
                    .speed = 0.5f,
                    .size = 0.04f,
                    .sizeOverLife = {1, 1, 0.3f},
                    .colorOverLife = {Color::Hex(0x63a6ec), Color::Hex(0xfbe88a), Color::Hex(0xe07b24)},
                    .lit = false,
                    .localSpace = true,
                    .scaleWithObject = true},
                   AtPixel(thrower, {51, 11.5f}));
    return thrower;
}

Object& Freezer() {
    Object& freezer =
        NewWeapon("Freezer", {.sprite = "sprays/freezer",
                              .outline = {{0, 8}, {9, 1}, {27, 1}, {44, 5}, {44, 15}, {28, 19}, {5, 21}, {0, 15}},
                              .grip = {8, 16},
                              .light = true});
    AddSpray(freezer, {45, 10}, FrostStream, "sprays/frost");
    return freezer;
}

Object& Extinguisher() {
    Object& extinguisher =
        NewWeapon("Extinguisher", {.sprite = "sprays/extinguisher",
                                   .outline = {{1, 1}, {24, 1}, {24, 9}, {12, 7}, {14, 12}, {14, 32}, {0, 32}, {0, 11}},
                                   .grip = {4, 5},
                                   .light = true});
    // The front edge runs from 1 to 9 at 24, so this is its middle, one pixel ahead.
    AddSpray(extinguisher, {25, 5}, FoamStream, "sprays/foam");
    return extinguisher;
}

Object& Blower() {
    Object& blower = NewWeapon(
        "Blower", {.sprite = "sprays/blower",
                   .outline = {{1, 8}, {7, 2}, {18, 2}, {23, 8}, {49, 8}, {49, 15}, {23, 16}, {18, 22}, {3, 22}},
                   .grip = {12, 3},
                   .light = true});
    // Level with the middle of the pipe, whose sides are at 8 and 15, and two pixels ahead of its
    // end at 49.
    AddSpray(blower, {51, 11.5f}, AirStream, "sprays/blower");
    return blower;
}

} // namespace jovra
