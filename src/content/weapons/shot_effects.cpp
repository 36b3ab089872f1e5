/*
 * Builds the effects that a gun gives off when it fires: flashes, smoke, arcs and spent shells.
 * One builder makes powder flames, one energy glows and one shells, and most of the public
 * blueprints only choose a size, a colour or a sprite for them. A flash takes its proportions from
 * a single length or size, so that one number makes the whole of it bigger or smaller.
 */
#include "content/weapons/ammunition.h"
#include "content/workshop/effect_layers.h"
#include "devices/sprays/particle_looks.h"

namespace jovra {

namespace {

// The same value as the cyan of the rail slug and the laser bolt in projectiles.cpp. Change both
// together, or flash and streak no longer match.
constexpr Color kCyan = Color::Hex(0x3fe0ff);

ParticleSettings GunSmoke(float scale) {
    return {.sprites = Puffs(),
            .burst = 2 + 2 * scale,
            .spread = 24,
            .life = {0.4f, 0.9f},
            .speed = {0.6f * scale, 3.5f * scale},
            .size = {0.12f * scale, 0.24f * scale},
            .angle = {0, 360},
            .spin = {-60, 60},
            .gravity = -0.08f,
            .drag = 5,
            .sizeOverLife = {0.4f, 1, 1.4f},
            .color = Color::Hex(0xd9d6d0),
            .alphaOverLife = {0.5f, 0.25f, 0},
            .order = 48,
            .scaleWithObject = true};
}

MaterialPtr FlameMaterial(Color tint) {
    MaterialPtr material = MakeUnlitMaterial(0.8f);
    material->SetColor(material_keys::kColor, tint);
    return material;
}

/// A tongue of flame of that length, in one of a few heats.
Object& NewPowderFlash(std::string name, float length) {
    // The flame's centre lies 0.45 of the length ahead and its size is 0.9 to 1.1 of the length,
    // so its back edge stays at the muzzle or just behind it. For a length of 1 that edge falls
    // between 0 and -0.1.
    Object& flash = NewEffect(std::move(name), {.sprites = {"firearms/muzzle_flash", "firearms/muzzle_flash_2"},
                                                .burst = 1,
                                                .shape = {.offset = {length * 0.45f, 0}},
                                                .life = 0.055f,
                                                .size = {length * 0.9f, length * 1.1f},
                                                .order = 59,
                                                .turnWithObject = true,
                                                .scaleWithObject = true,
                                                .playOnEnable = false});
    const Ref<ParticleSystem> flame = flash.Get<ParticleSystem>();
    flash.Add<ParticleLocalRotation>().system = flame;
    flash.Add<ParticleRandomizer>().particles = {
        {flame, {FlameMaterial(kWhite), FlameMaterial(Color::Hex(0xffe8c8)), FlameMaterial(Color::Hex(0xffffd8))}}};

    AddEffectLayer(flash, "Glow", Glow(length * 2.6f, Color::Hex(0xffa040, 0.55f), 0.09f), {length * 0.3f, 0});
    AddEffectLayer(flash, "Smoke", GunSmoke(length * 1.5f));
    ParticleSettings sparks = Sparks({length * 3, length * 8}, {5, 16}, 26);
    sparks.life = {0.06f, 0.2f};
    // With a life of 0.2 at most and speeds up to 16, these sparks end within 3.2 units, and they
    // pass through things instead of bouncing.
    sparks.collision.enabled = false;
    AddEffectLayer(flash, "Sparks", sparks);
    return flash;
}

Object& NewEnergyFlash(std::string name, float size, Color color) {
    Object& flash = NewEffect(std::move(name), Glow(size, color, 0.16f));
    // A narrow ring that flies forward along the barrel: for a size of 2.6 it is 0.52 wide, 1.43
    // high and moves at 3.9. It has to turn with the object, or its thin side would not follow the
    // barrel of a tilted gun.
    ParticleSettings ring = Shock(size * 0.2f, color, 0.22f);
    ring.height = size * 0.55f;
    ring.turnWithObject = true;
    ring.spread = 0;
    ring.speed = size * 1.5f;
    AddEffectLayer(flash, "Ring", ring);
    return flash;
}

// For a gun that points along +x, 110 degrees is up and a little back. A shell bounces on the
// Ground layer alone, and the repeated ones in alphaOverLife keep it solid until the last part of
// its life.
Object& NewShell(std::string name, const char* sprite, float length) {
    return NewEffect(std::move(name),
                     {.sprites = {sprite},
                      .burst = 1,
                      .direction = 110,
                      .spread = 30,
                      .life = 2,
                      .speed = {2, 3},
                      .size = length,
                      .spin = {500, 1100},
                      .gravity = 1,
                      .alphaOverLife = {1, 1, 1, 1, 0},
                      .turnWithObject = true,
                      .collision = {.enabled = true, .bounce = 0.4f, .layers = MaskOf(layers::Ground)}});
}

} // namespace

Object& MuzzleFlash() {
    return NewPowderFlash("Muzzle Flash", 0.55f);
}

Object& BigMuzzleFlash() {
    return NewPowderFlash("Big Muzzle Flash", 1);
}

Object& SmallMuzzlePuff() {
    Object& puff = NewEffect("Muzzle Puff", GunSmoke(0.7f));
    AddEffectLayer(puff, "Glow", Glow(0.9f, Color::Hex(0xffa040, 0.55f), 0.08f), {0.1f, 0});
    return puff;
}

Object& RailFlash() {
    Object& flash = NewEnergyFlash("Rail Flash", 2.6f, kCyan);
    // Speeds from 4 to 45 in a narrow cone draw the burst out into a line: the slow ions stay near
    // the muzzle while the fast ones run ahead, until drag holds them.
    ParticleSettings ions = Sparks(40, {4, 45}, 5);
    ions.gravity = 0;
    ions.drag = 7;
    ions.life = {0.3f, 0.8f};
    ions.turbulence = 5;
    ions.colorOverLife = {kWhite, kCyan, kCyan.WithAlpha(0)};
    AddEffectLayer(flash, "Ions", ions);
    return flash;
}

Object& RailArcs() {
    // The box is 0.5 long and centred 0.28 behind the origin, so arcs appear from -0.53 to -0.03,
    // along the barrel if the effect sits at the muzzle. Local space makes them move with it. At
    // 45 a second and a life of 0.12 at most, about 5.4 are alive at once, under the limit of 8.
    Object& arcs = NewEffect("Rail Arcs", {.sprites = {"blasts/arc_1", "blasts/arc_2"},
                                           .framesPerSecond = 25,
                                           .rate = 45,
                                           .duration = 0.7f,
                                           .maxParticles = 8,
                                           .shape = {.size = {0.5f, 0.14f}, .offset = {-0.28f, 0}},
                                           .life = {0.05f, 0.12f},
                                           .size = {0.25f, 0.42f},
                                           .color = Color::Hex(0xa8f0ff),
                                           .additive = true,
                                           .localSpace = true,
                                           .scaleWithObject = true});
    auto& scatter = arcs.Add<SparkRandomize>();
    scatter.system = arcs.Get<ParticleSystem>();
    scatter.min = 55;
    scatter.max = 125;
    return arcs;
}

Object& LaserFlash() {
    return NewEnergyFlash("Laser Flash", 0.9f, kCyan);
}

Object& SeekerFlash() {
    // The same green as the seeker's trail and hit in projectiles.cpp.
    return NewEnergyFlash("Seeker Flash", 1.1f, Color::Hex(0x7fff68));
}

Object& BrassShell() {
    Object& shell = NewShell("Shell", "firearms/shell_brass", 0.08f);
    AddEffectSound(shell, "firearms/shell");
    return shell;
}

Object& ShotgunShell() {
    return NewShell("Shotgun Shell", "firearms/shell_red", 0.1f);
}

Object& SpentCell() {
    return NewShell("Spent Cell", "firearms/shell_cell", 0.09f);
}

Object& SpentCapacitor() {
    return NewShell("Spent Capacitor", "firearms/shell_coil", 0.14f);
}

Object& SeekerCasing() {
    return NewShell("Seeker Casing", "firearms/shell_green", 0.1f);
}

} // namespace jovra
