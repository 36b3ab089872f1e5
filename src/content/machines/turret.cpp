#include "content/machines/machines.h"
#include "content/machines/machinist.h"
#include "content/weapons/gunsmith.h"
#include "devices/controls/controls.h"

namespace jovra {

/// While it is switched on it fires at a steady pace, wherever its gun has been turned.
Object& Turret() {
    constexpr Vec2 kTrunnion{19, 9};
    Object& mount = NewMachine("Turret", {.sprite = "machines/turret_mount", .shapes = {shapes::Hull{}}, .order = 3});
    Object& head = AddMovingPart(mount, "Gun", {24, 4},
                                 {.sprite = "machines/turret_gun",
                                  .shapes = {shapes::Box{0, 2, 34, 14}, shapes::Box{34, 6, 26, 6}},
                                  .tag = tags::Weapon,
                                  .pivot = kTrunnion,
                                  .centreOfMass = kTrunnion,
                                  .canBeActivated = true,
                                  .order = 2});
    AddStiffHinge(mount, head, 55, 12);

    Gun& gun = AddGun(head, {.muzzle = {61, kTrunnion.y},
                             .ejector = Vec2(26, 6),
                             .sound = "machines/turret",
                             .bullet = HeavyBullet,
                             .flash = BigMuzzleFlash});
    gun.damage = 80;
    gun.penetration = 120;
    gun.recoil = -260;
    gun.shootingDelay = 0.22f;
    gun.spread = 1;
    gun.temperatureAddition = 2;
    ClipBuilder clip = AddShootingClip(head, 0.2f);
    Cycle(clip, AddPart(head, "Barrel", {.sprite = "machines/turret_barrel", .at = {45, 9}, .order = -1}), 5, 0, 0.19f);

    // The clock never stops, but it reaches the gun through the lamp, which hears nothing while it is hidden.
    constexpr Vec2 kLamp{24, 15};
    Object& lamp = AddGoLamp(mount, kLamp, "machines/switch");
    mount.Add<ButtonF>().indicator = lamp;
    auto& relay = lamp.Add<DelayActivate>();
    relay.obj = head;
    relay.delay = DelayActivate::kNever;

    auto& timer = AddMarker(mount, "Clock", kLamp).Add<DelayActivate>();
    timer.obj = lamp;
    timer.delay = 0.8f;
    timer.repeat = true;
    return mount;
}

} // namespace jovra
