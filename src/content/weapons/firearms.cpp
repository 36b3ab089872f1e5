/*
 * Builds the blueprint of each firearm. Each one starts with NewWeapon for the body, goes on with
 * AddGun for the firing, sets the numbers of the Gun, and ends with moving parts, lamps or cues on
 * a shooting clip. The helpers at the top cover what several guns share: parts that spin, shells
 * thrown by a hand movement, and lamps that blink with the shot.
 */
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapons.h"
#include "content/workshop/effect_layers.h"
#include "devices/firearms/firing.h"
#include "devices/firearms/weapon_effects.h"

namespace jovra {

namespace {

// Part can be any component with `spinMaterial` and `main`, such as MaterialSpin or
// MinigunSpinning.
template <class Part>
Part& AddSpinningPart(Object& gun, std::string name, std::string_view sprite, Vec2 at) {
    // The renderer and the spinning component share this one material, so what the component
    // changes on it shows on the sprite. Each call makes a new one, which keeps one gun's spin
    // from turning another's.
    const MaterialPtr material = MakeMaterial();
    Part& part = AddPart(gun, std::move(name), {.sprite = sprite, .at = at, .material = material}).Add<Part>();
    part.spinMaterial = material;
    part.main = gun;
    return part;
}

/// Leaves the shell in the gun until its clip has drawn `part` back, at `time`.
void EjectByHand(Gun& gun, ClipBuilder& clip, Object& part, float time) {
    // Without this the gun would throw a shell with the shot and the clip a second one later.
    gun.throwShell = false;
    part.Add<SendShellThrow>().main = gun.Owner();
    // The message goes to the part, whose SendShellThrow leads back to the gun. The time should
    // fall within the part's own stroke.
    clip.Send(time, std::string(messages::ThrowShell), part);
}

/// A light on a gun that only its clip shows.
SpriteRenderer& AddLamp(Object& gun, std::string_view sprite, Vec2 at, Color color, Vec2 scale = Vec2(1)) {
    Object& lamp = AddPart(gun, "Lamp", {.sprite = sprite, .at = at, .material = MakeAdditiveMaterial()});
    lamp.SetLocalScale(scale);
    SpriteRenderer& light = *lamp.Get<SpriteRenderer>();
    // Invisible at rest, and the full colour is kept for the clip to raise the alpha on.
    light.color = color.WithAlpha(0);
    return light;
}

// Starts and ends on the lamp's resting colour, so the lamp is dark again between shots. The times
// must rise: 0, then `brightest`, then `end`. The clip is taken by value, so the result of
// AddShootingClip can be passed straight in.
void Blink(ClipBuilder clip, SpriteRenderer& lamp, float brightest, float end) {
    clip.Field(lamp, &SpriteRenderer::color,
               {{0, lamp.color}, {brightest, lamp.color.WithAlpha(1)}, {end, lamp.color}});
}

} // namespace

Object& Pistol() {
    Object& pistol = NewWeapon(
        "Pistol",
        {.sprite = "firearms/pistol", .outline = {{1, 1}, {20, 1}, {20, 6}, {9, 8}, {8, 14}, {1, 14}}, .grip = {5, 9}});
    // The muzzle uses the same coordinates as the outline: x 20 is its front edge, and 3.5 is
    // halfway between the corners at 1 and 6.
    Gun& gun = AddGun(
        pistol, {.muzzle = {20, 3.5f}, .ejector = Vec2(11, 2), .sound = "firearms/pistol", .flash = SmallMuzzlePuff});
    gun.damage = 45;
    gun.penetration = 40;
    gun.recoil = -70;
    gun.shootingDelay = 0.28f;
    gun.spread = 1.2f;
    gun.temperatureAddition = 3;

    Object& flash =
        AddPart(pistol, "Flash", {.sprite = "firearms/flash_1", .at = {26, 3.5f}, .material = MakeUnlitMaterial(1)});
    // Nothing shows at the muzzle until a shot; the sprites to choose from are given to the
    // randomizer below.
    flash.Get<SpriteRenderer>()->sprite = nullptr;
    auto& flashes = flash.Add<MuzzleFlashRandomizer>();
    flashes.muzzleFlash = {LoadSprite("firearms/flash_1"), LoadSprite("firearms/flash_2"),
                           LoadSprite("firearms/flash_3")};
    flashes.duration = 0.05f;

    // Shorter than the shooting delay, 0.13 against 0.28, so the slide is back in place before the
    // next shot is due.
    ClipBuilder clip = AddShootingClip(pistol, 0.13f);
    Cycle(clip, AddPart(pistol, "Slide", {.sprite = "firearms/pistol_slide", .at = {10, 7}}), 4, 0, 0.12f);
    clip.Send(0, cues::Shoot);
    // Nothing in this function adds the component by name, so this has to follow the calls that
    // build the gun; the result is dereferenced.
    pistol.Get<PistolShootingAnimation>()->mainObj = flash;
    return pistol;
}

Object& Revolver() {
    Object& revolver = NewWeapon("Revolver", {.sprite = "firearms/revolver",
                                              .outline = {{4, 1}, {26, 1}, {26, 6}, {8, 10}, {8, 15}, {0, 15}},
                                              .grip = {4, 10}});
    Gun& gun = AddGun(
        revolver, {.muzzle = {26, 3.5f}, .ejector = Vec2(9, 5), .sound = "firearms/revolver", .bullet = HeavyBullet});
    gun.damage = 95;
    gun.penetration = 110;
    gun.recoil = -170;
    gun.shootingDelay = 0.6f;
    gun.spread = 0.6f;
    gun.bulletForce = 0.025f;
    gun.temperatureAddition = 6;

    auto& drum = AddSpinningPart<MaterialSpin>(revolver, "Drum", "firearms/revolver_drum", {10, 5});
    drum.rotationAddition = 0.5f;
    drum.lerpTime = 0.2f;
    // The cue is addressed to the drum and not to the gun, because the spinning component is
    // there. At 0.15 s it leaves 0.25 s of the clip for the drum's lerp of 0.2.
    AddShootingClip(revolver, 0.4f, drum.Owner()).Send(0.15f, cues::Spin, drum.Owner());
    drum.animator = gun.shootingAnimator;
    return revolver;
}

Object& Rifle() {
    Object& rifle = NewWeapon(
        "Rifle", {.sprite = "firearms/rifle",
                  .outline = {{0, 4}, {16, 2}, {52, 4}, {52, 8}, {32, 10}, {32, 17}, {13, 17}, {12, 10}, {0, 14}},
                  .grip = {16, 12},
                  .light = true});
    Gun& gun = AddGun(rifle, {.muzzle = {52, 6}, .ejector = Vec2(24, 6), .sound = "firearms/rifle"});
    gun.damage = 55;
    gun.penetration = 130;
    gun.recoil = -75;
    gun.shootingDelay = 0.1f;
    gun.spread = 1.8f;
    gun.temperatureAddition = 6;

    ClipBuilder clip = AddShootingClip(rifle, 0.07f);
    // The bolt's stroke fills the whole clip of 0.07 s, which still ends before the delay of 0.1 s
    // is over.
    Cycle(clip, AddPart(rifle, "Bolt", {.sprite = "firearms/bolt", .at = {24.5f, 6.5f}}), 4, 0, 0.07f);
    return rifle;
}

Object& Shotgun() {
    Object& shotgun = NewWeapon("Shotgun", {.sprite = "firearms/shotgun",
                                            .outline = {{0, 4}, {15, 1}, {52, 1}, {52, 5}, {42, 9}, {9, 9}, {0, 13}},
                                            .grip = {13, 6},
                                            .light = true});
    Gun& gun = AddGun(shotgun, {.muzzle = {52, 3},
                                .ejector = Vec2(21, 4),
                                .sound = "firearms/shotgun",
                                .bullet = Pellet,
                                .flash = BigMuzzleFlash,
                                .shell = ShotgunShell});
    gun.damage = 32;
    gun.penetration = 32;
    // Nine pellets leave with each shot, and the spread below is the widest set for any gun here.
    gun.bulletsPerShot = 9;
    gun.recoil = -420;
    gun.shootingDelay = 0.85f;
    gun.spread = 5.5f;
    gun.bulletForce = 0.025f;
    gun.temperatureAddition = 10;

    Object& pump = AddPart(shotgun, "Pump", {.sprite = "firearms/shotgun_pump", .at = {26, 6.5f}});
    ClipBuilder clip = AddShootingClip(shotgun, 0.65f);
    // The pump waits until 0.34 s and is home at 0.6, inside the clip of 0.65. The shell is thrown
    // at 0.43, in the middle of that stroke; moving the stroke means moving this time too.
    Cycle(clip, pump, 5, 0.34f, 0.6f);
    EjectByHand(gun, clip, pump, 0.43f);
    return shotgun;
}

Object& SniperRifle() {
    Object& rifle = NewWeapon(
        "Sniper Rifle",
        {.sprite = "firearms/sniper_rifle",
         .outline = {{0, 7}, {17, 6}, {18, 1}, {40, 1}, {41, 6}, {70, 6}, {70, 10}, {46, 12}, {19, 17}, {0, 16}},
         .grip = {18, 13},
         .light = true});
    Gun& gun = AddGun(rifle, {.muzzle = {70, 8},
                              .ejector = Vec2(27, 7),
                              .sound = "firearms/sniper_rifle",
                              .bullet = HeavyBullet,
                              .flash = BigMuzzleFlash});
    gun.damage = 170;
    gun.penetration = 420;
    gun.recoil = -600;
    // Leaves room for the clip of 1.1 s, in which the bolt only starts to move at 0.55 and throws
    // the shell at 0.71.
    gun.shootingDelay = 1.4f;
    gun.bulletForce = 0.05f;
    gun.temperatureAddition = 12;

    Object& bolt = AddPart(rifle, "Bolt", {.sprite = "firearms/sniper_bolt", .at = {24, 8.5f}});
    ClipBuilder clip = AddShootingClip(rifle, 1.1f);
    Cycle(clip, bolt, 5, 0.55f, 1.02f);
    EjectByHand(gun, clip, bolt, 0.71f);
    return rifle;
}

Object& Minigun() {
    Object& minigun =
        NewWeapon("Minigun", {.sprite = "firearms/minigun",
                              .outline = {{1, 6}, {25, 6}, {60, 8}, {60, 15}, {25, 16}, {24, 23}, {11, 23}, {7, 13}},
                              .grip = {17, 5},
                              .light = true});
    Gun& gun = AddGun(minigun, {.muzzle = {60, 11.5f}, .ejector = Vec2(20, 11), .sound = "firearms/minigun"});
    gun.damage = 42;
    gun.penetration = 100;
    gun.recoil = -60;
    gun.shootingDelay = 0.04f;
    gun.spread = 3.2f;
    gun.temperatureAddition = 4;

    // The component needs the gun and both sounds: the looping motor and the one that plays once
    // as it runs down.
    auto& barrels = AddSpinningPart<MinigunSpinning>(minigun, "Barrels", "firearms/minigun_barrels", {44.5f, 11.5f});
    barrels.gunScript = gun;
    barrels.loopSource = AddSound(minigun, "Motor", {.clip = "firearms/minigun_spin", .loop = true});
    barrels.stopSource = AddSound(minigun, "Motor Stop", {.clip = "firearms/minigun_spin_down"});
    // Order 2 is meant to put the clamps in front of the barrels they hold.
    AddPart(minigun, "Clamps", {.sprite = "firearms/minigun_clamps", .at = {30, 12}, .order = 2});

    // Each pull of the trigger is a burst.
    constexpr float kBurstSeconds = 0.4f;
    // Both the clip's length and the stop cue use the same constant, so the cue stays at the very
    // end of the burst. With 0.04 s between shots, 0.4 s has room for about ten.
    AddShootingClip(minigun, kBurstSeconds).Send(0, cues::StartShooting).Send(kBurstSeconds, cues::StopShooting);
    return minigun;
}

Object& Railgun() {
    Object& railgun =
        NewWeapon("Railgun", {.sprite = "firearms/railgun",
                              .outline = {{0, 5}, {12, 2}, {61, 3}, {61, 12}, {29, 12}, {15, 18}, {1, 14}},
                              .grip = {13, 14},
                              .light = true});
    Gun& gun = AddGun(railgun, {.muzzle = {62, 7.5f},
                                .ejector = Vec2(20, 5),
                                .sound = "firearms/railgun",
                                .bullet = RailSlug,
                                .flash = RailFlash,
                                .shell = SpentCapacitor});
    gun.damage = 400;
    gun.penetration = 2400;
    gun.recoil = -1500;
    // Also read below as the moment the lamp is brightest, so it must be set before the clip is
    // built.
    gun.delay = 0.6f;
    gun.shootingDelay = 1.6f;
    gun.bulletForce = 0.25f;
    gun.temperatureAddition = 90;

    railgun.Add<RailgunElectricEffect>().electricEffect = Shared(RailArcs);
    // The glow builds up for 0.6 s, the gun's own delay, and fades until the clip ends at 1.1. The
    // clip and the lamp are made as arguments, in no fixed order, which is fine because neither
    // needs the other.
    Blink(AddShootingClip(railgun, 1.1f), AddLamp(railgun, "firearms/railgun_charge", {43, 7.5f}, kWhite), gun.delay,
          1.1f);
    return railgun;
}

Object& LaserGun() {
    Object& laser = NewWeapon("Laser Gun", {.sprite = "firearms/laser_gun",
                                            .outline = {{2, 1}, {20, 2}, {30, 6}, {20, 10}, {11, 11}, {9, 17}, {3, 17}},
                                            .grip = {7, 12},
                                            .light = true});
    Gun& gun = AddGun(laser, {.muzzle = {30, 6},
                              .ejector = Vec2(9, 3),
                              .sound = "firearms/laser_gun",
                              .bullet = LaserBolt,
                              .flash = LaserFlash,
                              .shell = SpentCell});
    gun.damage = 30;
    gun.recoil = -12;
    gun.shootingDelay = 0.2f;
    gun.bulletForce = 0.002f;
    gun.temperatureAddition = 12;

    // No part moves on this gun, so its clip holds only the lamp: full at 0.02 s and dark at 0.15,
    // before the next shot at 0.2.
    Blink(AddShootingClip(laser, 0.15f), AddLamp(laser, "blasts/glow", {11.5f, 6.5f}, Color::Hex(0x62cfdc), Vec2(0.2f)),
          0.02f, 0.15f);
    return laser;
}

Object& GuidedGun() {
    Object& guided =
        NewWeapon("Guided Gun", {.sprite = "firearms/guided_gun",
                                 .outline = {{0, 5}, {11, 1}, {20, 1}, {38, 7}, {38, 11}, {27, 18}, {7, 18}, {0, 14}},
                                 .grip = {10, 14},
                                 .light = true});
    Gun& gun = AddGun(guided, {.muzzle = {38, 9},
                               .ejector = Vec2(20, 8),
                               .sound = "firearms/guided_gun",
                               .bullet = SeekerRound,
                               .flash = SeekerFlash,
                               .shell = SeekerCasing});
    gun.damage = 80;
    // Three rounds leave with each shot, fanned out by the spread below.
    gun.bulletsPerShot = 3;
    gun.recoil = -90;
    gun.shootingDelay = 0.55f;
    gun.spread = 4;
    gun.bulletForce = 0.06f;

    // The same blink as the laser's but with a slower fade, over by 0.4 s and so within the delay
    // of 0.55.
    Blink(AddShootingClip(guided, 0.4f),
          AddLamp(guided, "blasts/glow", {14.5f, 3.5f}, Color::Hex(0x7fd068), Vec2(0.2f)), 0.03f, 0.4f);
    return guided;
}

} // namespace jovra
