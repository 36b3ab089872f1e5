/*
 * Builds the hand weapons and the bear trap as props with colliders, scripts, effects and sounds.
 * The stabbing weapons pass through AddBlade, which attaches the damage script and lets Sharpen
 * fit the metal edge and its trigger. The hammer has no such script, and the ice staff has its
 * own, with a frost burst. The trap runs on an animator whose triggers swing two mirrored jaws.
 * Shapes are in sprite pixels with y growing downward, so a blade's point has the smallest y.
 */
#include "content/melee/melee.h"

#include "content/melee/bladesmith.h"
#include "content/workshop/effect_layers.h"
#include "devices/blades/light_saber.h"
#include "devices/blades/trap.h"
#include "devices/props/temperature_props.h"
#include "engine/animation/animator.h"
#include "world/objects/short_lived.h"

namespace jovra {

namespace {

// `weapon` gets the script and `holder` the edge. They are the same object except for the energy
// blade, whose edge lies on a child of the hilt. The damage is set here because Sharpen leaves it
// alone.
void AddBlade(Object& weapon, Object& holder, const shapes::Box& edge, float damage) {
    auto& blade = weapon.Add<BladeScript>();
    blade.damage = damage;
    Sharpen(blade, holder, edge);
}

Object& FrostBurst() {
    constexpr Color kIce = Color::Hex(0xa8e8ff);
    Object& burst = NewEffect("Frost Burst", {.sprites = Puffs(),
                                              .burst = 34,
                                              .life = {0.8f, 1.6f},
                                              .speed = {2, 11},
                                              .size = {0.5f, 1},
                                              .angle = {0, 360},
                                              .gravity = 0.08f,
                                              .drag = 6,
                                              .sizeOverLife = {0.4f, 1, 1.2f, 1.3f},
                                              .color = kIce,
                                              .colorTo = kWhite,
                                              .alphaOverLife = {0.7f, 0.35f, 0}});
    AddEffectLayer(burst, "Shards",
                   {.sprites = {"blasts/icicle", "blasts/snowflake"},
                    .burst = 45,
                    .life = {0.7f, 1.6f},
                    .speed = {2, 9},
                    .size = {0.07f, 0.14f},
                    .spin = {-400, 400},
                    .gravity = 0.5f,
                    .drag = 2.5f,
                    .alphaOverLife = {1, 1, 0},
                    .order = 51,
                    .collision = {.enabled = true, .layers = MaskOf(layers::Ground)}});
    AddEffectLayer(burst, "Shock", Shock(4.2f, kIce, 0.4f));
    AddEffectLayer(burst, "Glow", Glow(4, Color::Hex(0x63a6ec), 0.4f));
    AddEffectSound(burst, "blades/frost_burst");
    return burst;
}

/// `side` is -1 for the left jaw, which is the right one mirrored.
Object& AddJaw(Object& trap, std::string name, float side) {
    // The hinges lie 2 pixels either side of the middle of the 42 pixel base: x 23 for the right
    // jaw, 19 for the left.
    Object& jaw = AddPart(trap, std::move(name),
                          {.sprite = "blades/trap_jaw", .at = {21 + side * 2, 3}, .pivot = Vec2(1, 6), .order = 2});
    jaw.SetLocalScale(Vec2(side, 1));
    AddCollider(jaw, shapes::Box{1, 5, 18, 3}, Stuff::Metal);
    return jaw;
}

// Runs the cycle Open, Closing, Opening, Open. Both jaw references must be set beforehand, because
// the clips take hold of the parts here. The angles have opposite signs since the jaws mirror each
// other: +80 lifts the right one and -80 the left.
void AnimateJaws(Trap& trap) {
    constexpr float kShut = 80; // Degrees.
    Object& spring = AddSound(trap.Owner(), "Spring", {.followsTimeScale = true}).Owner();
    auto& creak = spring.Add<RandomSoundPlayer>();
    creak.source = spring.Get<AudioSource>();
    creak.sounds = {"blades/trap_open"};

    Animator& animator = trap.Owner().Add<Animator>();
    animator.AddClip("Open");
    animator.AddClip("Closing")
        .Angle(*trap.part1, {{0, 0}, {0.06f, kShut}})
        .Angle(*trap.part2, {{0, 0}, {0.06f, -kShut}});
    // Starts at the angles where Closing ended, so the jaws do not jump. They snap shut in 0.06
    // seconds but take 0.38 to open.
    animator.AddClip("Opening")
        .Angle(*trap.part1, {{0, kShut}, {0.38f, 0}}, Ease::Smooth)
        .Angle(*trap.part2, {{0, -kShut}, {0.38f, 0}}, Ease::Smooth)
        .Send(0, "Play", spring);
    animator.AddTransition({.to = "Closing", .when = {Fired(Trap::kCloseTrigger)}});
    animator.AddTransition({.from = "Closing", .to = "Opening", .when = {Fired(Trap::kOpenTrigger)}});
    animator.AddTransition({.from = "Opening", .to = "Open", .atEnd = true});
    // Uses the trigger up, or the jaws would spring open again after the next catch.
    animator.AddTransition({.from = "Open", .to = "Open", .when = {Fired(Trap::kOpenTrigger)}});
    trap.animator = animator;
}

} // namespace

// The wooden handle covers y 13 to 22 and the metal edge y 1 to 13, so the two colliders meet
// without overlapping. The sword and the spear are laid out the same way, with joints at y 43 and
// 24.
Object& Knife() {
    Object& knife = NewProp("Knife", {.sprite = "blades/knife",
                                      .stuff = Stuff::WeaponWood,
                                      .shapes = {shapes::Box{1, 13, 6, 9}},
                                      .tag = tags::MelleeWeapon,
                                      .grip = Vec2(3.5f, 17),
                                      .burns = false,
                                      .floats = false,
                                      .order = kBladeOrder});
    knife.Get<Properties>()->canGlow = true;
    AddBlade(knife, knife, {3, 1, 3, 12}, 14);
    return knife;
}

Object& Sword() {
    Object& sword = NewProp("Sword", {.sprite = "blades/sword",
                                      .shapes = {shapes::Box{1, 43, 13, 3}, shapes::Box{6, 46, 3, 11}},
                                      .tag = tags::MelleeWeapon,
                                      .grip = Vec2(7.5f, 50),
                                      .order = kBladeOrder});
    AddBlade(sword, sword, {6, 1, 3, 42}, 32);
    return sword;
}

Object& Spear() {
    Object& spear = NewProp("Spear", {.sprite = "blades/spear",
                                      .stuff = Stuff::WeaponWood,
                                      .shapes = {shapes::Box{3, 24, 3, 75}},
                                      .tag = tags::MelleeWeapon,
                                      .grip = Vec2(4.5f, 60),
                                      .order = kBladeOrder});
    AddBlade(spear, spear, {2.5f, 1, 4, 23}, 42);
    return spear;
}

// The hilt is the prop and owns the scripts, while the blade is a child with its own edge, halo,
// embers and sounds. The child has to exist before AddBlade can put an edge on it.
Object& EnergyBlade() {
    Object& hilt = NewProp("Energy Blade", {.sprite = "blades/energy_hilt",
                                            .shapes = {shapes::Box{1, 1, 5, 12}},
                                            .tag = tags::MelleeWeapon,
                                            .grip = Vec2(3.5f, 8),
                                            .canBeActivated = true,
                                            .order = kBladeOrder});
    auto& saber = hilt.Add<LightSaber>();
    saber.bladeMaterial = MakeUnlitMaterial(1);
    saber.bladeMaterial->look = Look::Energy;
    // Pixel (4.5, 44) of the blade sits on pixel (3.5, 2) of the hilt. The edge ends one pixel
    // higher, at y 43, and so meets the top of the hilt's box at y 1.
    Object& blade = AddPart(hilt, "Blade",
                            {.sprite = "blades/energy_blade",
                             .at = {3.5f, 2},
                             .pivot = Vec2(4.5f, 44),
                             .order = -1,
                             .material = saber.bladeMaterial});
    saber.blade = blade;
    AddBlade(hilt, blade, {3, 1, 3, 42}, 90);
    Object& halo = AddPart(
        blade, "Halo", {.sprite = "blasts/glow", .at = {4.5f, 22}, .order = -1, .material = MakeUnlitMaterial(0.5f)});
    halo.SetLocalScale(Vec2(0.28f, 0.75f));
    halo.Get<SpriteRenderer>()->color = Color::Hex(0xff6a10, 0.8f);
    // Pixel y 22 is the middle of the edge, which runs from 1 to 43. Negative gravity lets the
    // embers rise, and the last colour has no alpha, so they fade out.
    AddEffectLayer(blade, "Embers",
                   {.rate = 14,
                    .loop = true,
                    .shape = {.size = {0.06f, 0.8f}},
                    .life = {0.3f, 0.7f},
                    .speed = {0.1f, 0.4f},
                    .size = 0.025f,
                    .gravity = -0.1f,
                    .colorOverLife = {Color::Hex(0xfffbe0), Color::Hex(0xf7ab4f), Color::Hex(0xe07b24, 0)},
                    .lit = false},
                   AtPixel(blade, {4.5f, 22}));
    // These sounds hang below the blade rather than the hilt, so enabling the blade starts them:
    // the ignition once, the hum in a loop.
    AddSound(blade, "Ignition", {.clip = "blades/energy_ignite", .playOnEnable = true, .followsTimeScale = true});
    AddSound(blade, "Hum", {.clip = "blades/energy_hum", .loop = true, .playOnEnable = true, .followsTimeScale = true});
    return hilt;
}

Object& Hammer() {
    Object& hammer = NewProp("Hammer", {.sprite = "blades/hammer",
                                        .shapes = {shapes::Box{1, 1, 17, 10}},
                                        .tag = tags::MelleeWeapon,
                                        .grip = Vec2(9.5f, 34),
                                        .extraMass = 0.5f});
    // The handle comes separately so that it can be wood without making the head wood too. It
    // starts at y 11, where the head's box ends.
    AddCollider(hammer, shapes::Box{7.5f, 11, 4, 30}, Stuff::WeaponWood);
    return hammer;
}

// The head, widest at y 11, and the straight shaft from y 20 share one glass outline. The glitter
// is centred at y 9, inside the head.
Object& IceStaff() {
    Object& staff = NewProp(
        "Ice Staff",
        {.sprite = "blades/ice_staff",
         .stuff = Stuff::Glass,
         .shapes = {shapes::Polygon{{{7.5f, 0}, {14, 11}, {9.5f, 20}, {9.5f, 75}, {5.5f, 75}, {5.5f, 20}, {1, 11}}}},
         .tag = tags::MelleeWeapon,
         .grip = Vec2(7.5f, 45)});
    auto& frost = staff.Add<Staff>();
    frost.freezeEffect = Shared(FrostBurst);
    frost.localProperties = staff.Get<Properties>();
    AddEffectLayer(staff, "Glitter",
                   {.sprites = {"blasts/snowflake"},
                    .rate = 4,
                    .loop = true,
                    .shape = {.radius = 0.14f},
                    .life = {0.8f, 1.4f},
                    .size = {0.05f, 0.09f},
                    .gravity = 0.03f,
                    .alphaOverLife = {0, 1, 1, 0}},
                   AtPixel(staff, {7.5f, 9}));
    return staff;
}

// The jaws are made before AnimateJaws runs, since its clips refer to them. The collider is
// fetched from the base itself, as the jaws carry theirs on child objects.
Object& BearTrap() {
    Object& base = NewProp("Bear Trap", {.sprite = "blades/trap_base",
                                         .shapes = {shapes::Box{0, 2, 42, 5}},
                                         .tag = tags::Weapon,
                                         .extraMass = 5,
                                         .canBeActivated = true,
                                         .order = 20});
    Trap& trap = base.Add<Trap>();
    trap.thisCollider = base.Get<Collider>();
    trap.part1 = AddJaw(base, "Right Jaw", 1);
    trap.part2 = AddJaw(base, "Left Jaw", -1);
    trap.closeSound = "blades/trap_snap";
    // The plate reaches from x 11 to 31, centred on 21 between the hinges. It sticks out 4 pixels
    // above the base's box and overlaps its top pixel.
    AddZone(base, "Plate", shapes::Box{11, -2, 20, 5});
    AnimateJaws(trap);
    return base;
}

} // namespace jovra
