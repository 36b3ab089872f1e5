/*
 * Builds the explosive props, from hand grenades to a bomb and a rocket. Each begins as a prop and
 * gets its `Detonator` from `AddCharge`; an armed look, sparks or a warning light, and a trigger
 * on impact may follow. That order matters: the look and the impact trigger both fetch the
 * `Detonator` from the prop, and sparks and lights are registered with the look. Blasts, waves and
 * the sound emitter are passed on as shared templates.
 */
#include "content/explosives/explosives.h"

#include "content/explosives/blasts.h"
#include "content/workshop/effect_layers.h"
#include "content/workshop/props.h"
#include "devices/explosives/charge_parts.h"
#include "devices/explosives/detonator.h"
#include "devices/firearms/item_thrower.h"
#include "engine/animation/animator.h"

namespace jovra {

namespace {

/// Power, damage and heat are those of one ray in 90.
struct Charge {
    float radius;
    // Being per ray, these add up with the number of rays that hit: three rays of damage 45 carry
    // 135. Changing a detonator's `raysCount` therefore changes the whole effect.
    float power;
    float damage;
    float heat;
    float fuse;
    // A builder function, not an object; `AddCharge` turns it into a shared template.
    Blueprint effect = SmallBlast;
    std::string_view sound = "explosives/blast";
    // Left empty, as for the rocket, it adds no fuse sound at all.
    std::string_view fuseSound{};
};

// The prop needs its `Properties` already. Returns the detonator so that a caller can set the
// rarer fields, such as `raysCount` or `spawnOnExplosion`. The effect under water and the sound
// emitter are the same for every charge.
Detonator& AddCharge(Object& prop, const Charge& charge) {
    prop.Get<Properties>()->canBeActivated = true;
    auto& detonator = prop.Add<Detonator>();
    detonator.explosionRadius = charge.radius;
    detonator.explosionPower = charge.power;
    detonator.explosionDamage = charge.damage;
    detonator.temperatureAddition = charge.heat;
    detonator.delay = charge.fuse;
    detonator.explosionEffect = Shared(charge.effect);
    detonator.explosionEffectUnderWater = Shared(UnderwaterBlast);
    detonator.explosionSound = charge.sound;
    detonator.explosionSoundEmitter = Shared(BlastSoundEmitter);
    if (!charge.fuseSound.empty()) detonator.detonateSound = AddSound(prop, "Fuse", {.clip = charge.fuseSound});
    return detonator;
}

/// Once armed, it shows the drawing of its own name with `suffix`.
GranadeActivation& AddArmedLook(Object& prop, std::string_view suffix = "_armed") {
    auto& look = prop.Add<GranadeActivation>();
    // For the grenade this is "explosives/grenade_armed", so a drawing of that name has to exist.
    // An empty suffix names the same drawing again: the barrel and the heavy bomb keep their
    // picture and show that they are armed by sparks or a light alone.
    look.mainGranade = LoadSprite(prop.Get<SpriteRenderer>()->sprite->name + std::string(suffix));
    // Dereferences the detonator, so `AddCharge` has to come first.
    prop.Get<Detonator>()->anim = look;
    return look;
}

void AddFuseSparks(GranadeActivation& look, Vec2 pixel) {
    // No burst, but an endless stream of 50 a second. It must not play on being enabled, or the
    // fuse would seem lit from the start; the look holds it in `particles` to start it.
    ParticleSettings sparks = Sparks(0, {0.8f, 2.6f}, 90);
    sparks.rate = 50;
    sparks.loop = true;
    sparks.direction = 90;
    sparks.life = {0.15f, 0.35f};
    sparks.playOnEnable = false;
    look.particles.emplace_back(AddEffectLayer(look.Owner(), "Sparks", sparks, AtPixel(look.Owner(), pixel)));
}

void AddWarningLight(GranadeActivation& look, Vec2 pixel, float size, float period) {
    Object& light = AddPart(look.Owner(), "Warning Light",
                            {.sprite = "blasts/glow", .at = pixel, .material = MakeAdditiveMaterial()});
    light.SetLocalScale(Vec2(size / 2));
    SpriteRenderer& glow = *light.Get<SpriteRenderer>();
    // Set before the clip is made, since both of its keys are taken from this colour.
    glow.color = Color::Hex(0xff3020);
    // The light fades out over one `period` and jumps back to full as the loop restarts. Periods
    // suit the fuses: the mine's 0.1 gives three blinks within its 0.3, and the heavy bomb's 1
    // gives five within its 5.
    light.Add<Animator>()
        .AddClip("Blink", {.loop = true})
        .Field(glow, &SpriteRenderer::color, {{0, glow.color}, {period, glow.color.WithAlpha(0)}});
    // Stays dark until the look, which gets it as its `indicator`, switches it on.
    light.SetActive(false);
    look.indicator = light;
}

// Call it after `AddCharge`, whose detonator it looks up. The lower the threshold, the lighter the
// knock that sets the prop off: 6 for the rocket, 9 for the impact grenade, 16 for the barrel.
void DetonateAbove(Object& prop, float impactSpeed) {
    auto& impact = prop.Add<DetonateOnImpact>();
    impact.detonator = prop.Get<Detonator>();
    impact.detonateForce = impactSpeed;
}

// The grip is the same pixel for all three grenades, so a new drawing has to have its middle there
// too. The angular drag damps their spin, so that they do not roll on for long.
Object& NewGrenade(std::string name, std::string_view sprite, const PixelShape& shape) {
    Object& grenade =
        NewProp(std::move(name), {.sprite = sprite, .shapes = {shape}, .tag = tags::Weapon, .grip = Vec2(7, 9)});
    grenade.Get<Body>()->SetAngularDrag(2);
    return grenade;
}

} // namespace

Object& Grenade() {
    Object& grenade = NewGrenade("Grenade", "explosives/grenade", shapes::Capsule{2, 3, 10, 13});
    AddCharge(grenade, {.radius = 5, .power = 10, .damage = 45, .heat = 22, .fuse = 3, .fuseSound = "explosives/pin"});
    AddFuseSparks(AddArmedLook(grenade), {7, 1});
    return grenade;
}

Object& FlashGrenade() {
    Object& grenade = NewGrenade("Flash Grenade", "explosives/flash_grenade", shapes::Box{3, 3, 8, 15});
    // Meant to dazzle and hardly to hurt: at 0.05 a ray, even all 300 rays come to 15, where one
    // ray of the ordinary grenade carries 45.
    Detonator& detonator = AddCharge(grenade, {.radius = 9,
                                               .power = 0.15f,
                                               .damage = 0.05f,
                                               .heat = 0.3f,
                                               .fuse = 2,
                                               .effect = FlashBlast,
                                               .sound = "explosives/flash_bang",
                                               .fuseSound = "explosives/pin"});
    detonator.flash = true;
    // Spread evenly round a circle of radius 9, 300 rays are 2 * pi * 9 / 300 = 0.19 apart at the
    // edge; 90 would leave gaps of 0.63. A longer reach needs more rays.
    detonator.raysCount = 300; // So close together that none of the heads in reach falls between two.
    AddFuseSparks(AddArmedLook(grenade), {7, 1});
    return grenade;
}

Object& ImpactGrenade() {
    Object& grenade = NewGrenade("Impact Grenade", "explosives/impact_grenade", shapes::Circle{7, 9.5f, 5.8f});
    // The fuse still matters: it is what sets off a grenade that was armed but meets nothing hard
    // enough.
    AddCharge(grenade, {.radius = 4,
                        .power = 13,
                        .damage = 40,
                        .heat = 15,
                        .fuse = 3,
                        .effect = SharpBlast,
                        .sound = "explosives/sharp_blast",
                        .fuseSound = "explosives/pin"});
    AddWarningLight(AddArmedLook(grenade), {7, 3}, 0.4f, 0.25f);
    DetonateAbove(grenade, 9);
    return grenade;
}

Object& StickyCharge() {
    // Burning and floating are turned off by name, so neither is left to what paper does by
    // default.
    Object& charge = NewProp("Sticky Charge", {.sprite = "explosives/sticky_charge",
                                               .stuff = Stuff::Paper,
                                               .shapes = {shapes::Box{0, 3, 22, 10}},
                                               .tag = tags::Weapon,
                                               .grip = Vec2(11, 7),
                                               .burns = false,
                                               .floats = false});
    AddCharge(charge, {.radius = 6,
                       .power = 17,
                       .damage = 80,
                       .heat = 25,
                       .fuse = 4,
                       .effect = LargeBlast,
                       .sound = "explosives/large_blast",
                       .fuseSound = "explosives/timer"});
    AddWarningLight(AddArmedLook(charge), {13.5f, 3.5f}, 0.5f, 0.5f);
    charge.Add<Sticky>();
    return charge;
}

Object& LandMine() {
    Object& mine =
        NewProp("Land Mine", {.sprite = "explosives/land_mine",
                              .shapes = {shapes::Polygon{{{0, 9}, {0, 6}, {7, 2}, {17, 2}, {24, 6}, {24, 9}}}},
                              .tag = tags::Weapon,
                              .grip = Vec2(12, 5)});
    // The short fuse leaves just enough time to hear the click.
    AddCharge(mine, {.radius = 4,
                     .power = 9,
                     .damage = 70,
                     .heat = 14,
                     .fuse = 0.3f,
                     .effect = MineBlast,
                     .sound = "explosives/mine_blast",
                     .fuseSound = "explosives/mine_click"});
    AddWarningLight(AddArmedLook(mine), {12, 5.5f}, 0.5f, 0.1f);
    // The zone spans rows -1 to 3 while the mine's top is at row 2, so it stands 3 pixels proud of
    // the body. Without that, something resting on the mine would touch the body but not the
    // plate.
    AddZone(mine, "Plate", shapes::Box{6, -1, 12, 4});
    mine.Add<LandMineDetonate>();
    return mine;
}

Object& ExplosiveBarrel() {
    Object& barrel = NewProp("Explosive Barrel", {.sprite = "explosives/explosive_barrel", .floats = true});
    AddCharge(barrel, {.radius = 7,
                       .power = 16,
                       .damage = 60,
                       .heat = 110,
                       .fuse = 1.5f,
                       .effect = FuelBlast,
                       .sound = "explosives/fuel_blast",
                       .fuseSound = "explosives/leak"});
    // Sparks come from the top of the barrel, and with the empty suffix they are the only visible
    // sign that it is armed.
    AddFuseSparks(AddArmedLook(barrel, ""), {8, 0});
    DetonateAbove(barrel, 16); // A long fall, or any shot.
    return barrel;
}

Object& HeavyBomb() {
    // The centre of mass is at 40 of 68 pixels, ahead of the middle at 34 and on the long axis at
    // row 15, so the nose is the heavy end.
    Object& bomb = NewProp(
        "Heavy Bomb", {.sprite = "explosives/heavy_bomb",
                       .shapes = {shapes::Polygon{{{0, 2}, {50, 2}, {62, 7}, {68, 15}, {62, 23}, {50, 28}, {0, 28}}}},
                       .centreOfMass = Vec2(40, 15)});
    // The waves are set on the detonator that `AddCharge` returns, and come on top of the rays.
    // They differ in reach: rays go 16 far, the fire about 14 to either side, the pressure 25.
    AddCharge(bomb, {.radius = 16,
                     .power = 20,
                     .damage = 4500, // Five rays burst a body part.
                     .heat = 300,
                     .fuse = 5,
                     .effect = HugeBlast,
                     .sound = "explosives/heavy_blast",
                     .fuseSound = "explosives/siren"})
        .spawnOnExplosion = {Shared(FireWave), Shared(PressureWave)};
    AddWarningLight(AddArmedLook(bomb, ""), {65, 15}, 1.2f, 1);
    return bomb;
}

Object& RocketRound() {
    Object& rocket = NewProp("Rocket", {.sprite = "firearms/rocket", .shapes = {shapes::Capsule{1, 2, 22, 4}}});
    Properties& properties = *rocket.Get<Properties>();
    properties.objectId = -1;
    // Without gravity its path does not sag in flight.
    properties.gravity = false;

    // It leaves the tube armed, so that one which meets nothing bursts in the end.
    AddCharge(rocket, {.radius = 5,
                       .power = 9,
                       .damage = 70,
                       .heat = 35,
                       .fuse = 8,
                       .effect = LargeBlast,
                       .sound = "explosives/large_blast"})
        .activationInput = 1;
    DetonateAbove(rocket, 6);
    // The fins are a part of their own because `Rocket` needs a hold of them apart from the body.
    rocket.Add<Rocket>().wings = AddPart(rocket, "Fins", {.sprite = "firearms/rocket_fins", .at = {4, 4}});
    // A flame's loop raised to 1.8 times its pitch. It starts as soon as the rocket appears and
    // follows the time scale, so it slows down along with the world.
    AddSound(rocket, "Motor",
             {.clip = "sprays/flame_loop",
              .volume = 0.6f,
              .pitch = 1.8f,
              .loop = true,
              .playOnEnable = true,
              .followsTimeScale = true});
    // Puffs are counted by distance, 11 to each unit flown, so the trail is equally dense at any
    // speed and a rocket at rest leaves none. They start 2 pixels behind the tail, hot at first,
    // then grey and fading in even steps.
    AddEffectLayer(rocket, "Exhaust",
                   {.sprites = Puffs(),
                    .ratePerUnit = 11,
                    .loop = true,
                    .life = {0.3f, 0.55f},
                    .speed = {0, 0.6f},
                    .size = {0.25f, 0.4f},
                    .angle = {0, 360},
                    .sizeOverLife = {0.4f, 0.9f, 1.1f, 1.3f},
                    .colorOverLife = {Color::Hex(0xfff8c0), Color::Hex(0xf08a30), Color::Hex(0xb8b5ac, 0.6f),
                                      Color::Hex(0xb8b5ac, 0.45f), Color::Hex(0xb8b5ac, 0.3f),
                                      Color::Hex(0xb8b5ac, 0.15f), Color::Hex(0xb8b5ac, 0)},
                    .lit = false},
                   AtPixel(rocket, {-2, 4}));
    return rocket;
}

} // namespace jovra
