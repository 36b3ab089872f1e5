/*
 * Builds the common parts of a firearm onto a prop: body, firing component, shooting animation and
 * moving parts. A builder calls NewWeapon first, then adds the firing component, then calls
 * AddShootingClip and fills the clip it returns, for instance with Cycle. That order matters,
 * because AddShootingClip looks up the Gun or ItemThrower already on the weapon and does not come
 * back for one added later.
 */
#include "content/weapons/gunsmith.h"

#include "devices/firearms/firing.h"
#include "devices/firearms/item_thrower.h"
#include "devices/firearms/weapon_effects.h"

namespace jovra {

namespace {

/// As light as a wooden stock, with the sounds of a weapon.
const PhysicsMaterialPtr& LightAlloy() {
    static const PhysicsMaterialPtr material = MakePhysicsMaterial({"CC Light Alloy", 0.5f, 0.05f});
    return material;
}

} // namespace

Object& NewWeapon(std::string name, const WeaponDesign& design) {
    Object& weapon = NewProp(std::move(name), {.sprite = design.sprite,
                                               .shapes = {shapes::Polygon{design.outline}},
                                               .tag = tags::Weapon,
                                               .grip = design.grip,
                                               .canBeActivated = true,
                                               .order = 2});
    if (design.light) weapon.Get<Collider>()->SetMaterial(LightAlloy());
    return weapon;
}

Gun& AddGun(Object& prop, const GunDesign& design) {
    Gun& gun = prop.Add<Gun>();
    gun.bullet = Shared(design.bullet);
    gun.muzzle = Shared(design.flash);
    gun.bulletTrowerPos = gun.muzzleFlashTransform = AddMarker(prop, "Muzzle", design.muzzle);
    gun.shootSound = AddSound(prop, "Report", {.clip = design.sound, .minDistance = 16});
    // Without an ejector pixel, design.shell is ignored and throwShell keeps its default.
    if (design.ejector) {
        gun.particle = AddMarker(prop, "Ejector", *design.ejector);
        gun.particleSys = Shared(design.shell);
        gun.throwShell = true;
    }
    return gun;
}

ClipBuilder AddShootingClip(Object& weapon, float seconds, const Ref<Object>& finisher) {
    Animator& animator = weapon.Add<Animator>();
    if (const Ref<Gun> gun = weapon.Get<Gun>()) gun->shootingAnimator = animator;
    if (const Ref<ItemThrower> thrower = weapon.Get<ItemThrower>()) thrower->shootingAnimator = animator;
    if (!finisher) {
        auto& relay = weapon.Add<PistolShootingAnimation>();
        relay.animator = animator;
        relay.mainObj = weapon;
    }

    animator.AddClip("Idle");
    ClipBuilder clip = animator.AddClip("Shoot", {.seconds = seconds});
    // The cue goes out as the clip ends. A finisher has to answer it; otherwise it goes to the
    // weapon, which has the relay added above.
    clip.Send(seconds, cues::StopAnimation, finisher ? *finisher : weapon);
    animator.AddTransition({.from = "Idle", .to = "Shoot", .when = {IsTrue(kShootParameter)}});
    animator.AddTransition({.from = "Shoot", .to = "Idle", .atEnd = true});
    return clip;
}

// Takes the part's present position as home, so place the part first. The way back takes 35% of
// the time and the return takes the rest: from 0 to 0.25 the part is furthest back at 0.0875.
void Cycle(ClipBuilder& clip, Object& part, float pixels, float begin, float end) {
    const Vec2 home = part.LocalPosition();
    const Vec2 back = home - Vec2(pixels / part.Get<SpriteRenderer>()->sprite->pixelsPerUnit, 0);
    clip.Position(part, {{begin, home}, {Lerp(begin, end, 0.35f), back}, {end, home}});
}

} // namespace jovra
