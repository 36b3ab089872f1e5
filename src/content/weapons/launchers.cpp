/*
 * Builds the weapons that throw an object or a push instead of firing bullets. Two of them hang an
 * ItemThrower on the body from NewWeapon, with a blueprint as its ammunition, and then ask for a
 * shooting clip. The third carries a Pulse, whose effect does the pushing through its particles,
 * and has no clip. The weapons point along +x, so the exhaust at direction 180 leaves by the back.
 */
#include "content/catalogue.h"
#include "content/explosives/explosives.h"
#include "content/props/lively_props.h"
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapons.h"
#include "content/workshop/effect_layers.h"
#include "devices/firearms/firing.h"
#include "devices/firearms/item_thrower.h"
#include "devices/firearms/pulse.h"
#include "devices/sprays/particle_effect.h"

namespace jovra {

namespace {

// Leaves force, delay and spread to the caller. Call it before AddShootingClip, which links the
// animator to the ItemThrower it finds.
ItemThrower& AddThrower(Object& weapon, Blueprint thrown, Vec2 mouth, std::string_view sound) {
    auto& thrower = weapon.Add<ItemThrower>();
    thrower.obj = Shared(thrown);
    thrower.objThrower = AddMarker(weapon, "Mouth", mouth);
    thrower.shootSound = AddSound(weapon, "Report", {.clip = sound, .minDistance = 16});
    thrower.rotationAddition = 0;
    return thrower;
}

/// It is saved as a spawned dart is.
Object& ThrownDart() {
    // The id goes onto a clone, so the shared Dart template stays as it was. It comes from the
    // catalogue item whose builder is Dart itself; with no such item the clone keeps the id it was
    // copied with.
    Object& dart = CloneTemplate(Shared(Dart));
    for (const Item& item : Items())
        if (item.build == Dart) dart.Get<Properties>()->objectId = item.id;
    return dart;
}

Object& PulseWave() {
    constexpr Color kBlue = Color::Hex(0x8cc8ff);
    // These nine particles carry the push and are drawn clear; the layers added below only show
    // it. At speed 20 for 0.35 they reach 7 units, and a lifeLoss of 1 ends each at its first hit.
    Object& wave = NewEffect(
        "Pulse", {.burst = 9,
                  .spread = 34,
                  .life = 0.35f,
                  .speed = 20,
                  .color = kClear,
                  .collision = {.enabled = true, .lifeLoss = 1, .report = true, .layers = ~MaskOf(layers::NoCollide)}});
    wave.Add<ParticleEffect>().effectName = messages::Push;
    // A rate of 30 over 0.12 adds 3.6 to the first front, so three or four follow close behind it.
    AddEffectLayer(wave, "Fronts",
                   {.sprites = {"blasts/wavefront"},
                    .rate = 30,
                    .burst = 1,
                    .duration = 0.12f,
                    .spread = 0,
                    .life = 0.42f,
                    .speed = 20,
                    .size = 1.6f,
                    .height = 4,
                    .drag = 1.2f,
                    .alignToMotion = true,
                    .sizeOverLife = {0.1f, 1},
                    .color = kBlue,
                    .alphaOverLife = {1, 0.6f, 0},
                    .additive = true});
    AddEffectLayer(wave, "Glow", Glow(2, kBlue, 0.3f));
    return wave;
}

} // namespace

Object& ShoulderLauncher() {
    Object& launcher = NewWeapon(
        "Rocket Launcher", {.sprite = "firearms/rocket_launcher",
                            .outline = {{1, 4}, {63, 4}, {63, 13}, {38, 13}, {36, 20}, {32, 20}, {31, 13}, {1, 13}},
                            .grip = {34, 15},
                            .light = true});
    ItemThrower& thrower = AddThrower(launcher, RocketRound, {62, 8.5f}, "firearms/rocket_launcher");
    thrower.force = 700;
    thrower.shootingDelay = 1.5f;

    ParticleSystem& backBlast = AddEffectLayer(
        launcher, "Back Blast",
        {.sprites = Puffs(),
         .rate = 130,
         .duration = 0.14f,
         .direction = 180,
         .spread = 26,
         .life = {0.4f, 1.1f},
         .speed = {3, 13},
         .size = {0.3f, 0.6f},
         .angle = {0, 360},
         .gravity = -0.1f,
         .drag = 5,
         .sizeOverLife = {0.3f, 1, 1.3f, 1.5f},
         .colorOverLife = {Color::Hex(0xfff0a0), Color::Hex(0xf08a30), Color::Hex(0xb8b5ac, 0.6f),
                           Color::Hex(0xb8b5ac, 0.4f), Color::Hex(0xb8b5ac, 0.2f), Color::Hex(0xb8b5ac, 0)},
         .lit = false,
         .playOnEnable = false},
        AtPixel(launcher, {0, 8.5f}));
    launcher.Add<RocketLauncher>().partSystem = backBlast;

    // The loaded warhead goes with the shot, and the next slides into view.
    Object& warhead = AddPart(launcher, "Warhead", {.sprite = "firearms/rocket", .at = {62, 8.5f}, .order = -1});
    const Vec2 loaded = warhead.LocalPosition();
    const Vec2 hidden = AtPixel(launcher, {48, 8.5f});
    // The warhead jumps to hidden, 14 pixels back, at 0, waits there until 0.9 and slides out over
    // the last 0.4. The clip ends 0.2 before the shootingDelay of 1.5 is over, so keep it the
    // shorter of the two.
    AddShootingClip(launcher, 1.3f).Position(warhead, {{0, hidden}, {0.9f, hidden}, {1.3f, loaded}}, Ease::Smooth);
    return launcher;
}

Object& DartThrower() {
    Object& gun = NewWeapon("Dart Thrower", {.sprite = "firearms/dart_thrower",
                                             .outline = {{0, 5}, {10, 1}, {42, 2}, {42, 7}, {34, 12}, {8, 17}, {0, 13}},
                                             .grip = {11, 12},
                                             .light = true});
    ItemThrower& thrower = AddThrower(gun, ThrownDart, {46, 4.5f}, "firearms/dart_thrower");
    thrower.force = 260;
    thrower.shootingDelay = 0.4f;
    thrower.shootingSpread = 1.5f;

    ClipBuilder clip = AddShootingClip(gun, 0.3f);
    // Furthest back at 0.0875 and home at 0.25, inside the clip's 0.3, which is itself shorter
    // than the delay of 0.4.
    Cycle(clip, AddPart(gun, "Plunger", {.sprite = "firearms/bolt", .at = {10.5f, 3.5f}}), 5, 0, 0.25f);
    return gun;
}

Object& PulseEmitter() {
    Object& emitter = NewWeapon(
        "Pulse Emitter",
        {.sprite = "firearms/pulse_emitter",
         .outline = {{1, 5}, {27, 5}, {37, 1}, {37, 18}, {27, 14}, {12, 15}, {9, 22}, {3, 22}, {4, 14}, {1, 13}},
         .grip = {7, 17},
         .light = true});
    auto& pulse = emitter.Add<Pulse>();
    pulse.pulseEffect = Shared(PulseWave);
    // Three pixels ahead of the outline, whose front edge is at 37, so the wave starts outside the
    // emitter's own shape.
    pulse.pulseTransform = AddMarker(emitter, "Mouth", {40, 9});
    pulse.shootSource = AddSound(emitter, "Report", {.clip = "firearms/pulse_emitter", .minDistance = 16});
    pulse.recoil = -700;
    return emitter;
}

} // namespace jovra
