/*
 * Builds the templates of explosions: layered particle effects, two waves that push on bodies, and
 * the emitter for the bang. The functions at the top return `ParticleSettings` scaled from a size
 * or a radius and a time, and `NewBlast` stacks them into one effect. Named blasts then add layers
 * of their own, often by taking such settings and overwriting some fields before adding them. Each
 * call returns a fresh value, so a change made for one layer does not reach another blast.
 */
#include "content/explosives/blasts.h"

#include "content/workshop/effect_layers.h"
#include "devices/explosives/explosion_waves.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/effector.h"
#include "engine/render/sprite_renderer.h"
#include "world/objects/short_lived.h"

namespace jovra {

namespace {

// Only the ground is in the mask, so fire and smoke settle on it and drift through everything
// else. Shrapnel has its own settings, with a livelier bounce.
constexpr ParticleCollision kStopsAtGround{
    .enabled = true, .bounce = 0.15f, .friction = 0.1f, .layers = MaskOf(layers::Ground)};

OverLife<Color> FireToSoot() {
    // The last three stops are one soot colour at alpha 0.8, 0.4 and 0, so the fire darkens before
    // it fades instead of vanishing while still bright.
    return {Color::Hex(0xffffe8), Color::Hex(0xffd840),       Color::Hex(0xff9420),       Color::Hex(0xe04c18),
            Color::Hex(0x70281c), Color::Hex(0x38302e, 0.8f), Color::Hex(0x38302e, 0.4f), Color::Hex(0x38302e, 0)};
}

// Everything but the times grows with `radius`: at 1.3 the burst is 26 + 11.7 = 37.7 and the top
// speed 10.4. If drag slows in proportion to speed, a particle covers at most speed / drag, here 8
// * radius / 8, which is the radius itself; change one of the two and the fireball no longer fits
// its name. Gravity is negative, so the fire rises, the more so the larger it is.
ParticleSettings Fireball(float radius, float seconds) {
    return {.sprites = Puffs(),
            .burst = 26 + 9 * radius,
            .shape = {.radius = radius * 0.15f, .outward = true},
            .life = {seconds * 0.45f, seconds},
            .speed = {radius * 0.5f, radius * 8},
            .size = {0.25f + radius * 0.25f, 0.3f + radius * 0.5f},
            .angle = {0, 360},
            .spin = {-90, 90},
            .gravity = -0.45f * radius,
            .drag = 8,
            .sizeOverLife = {0.4f, 1, 1.1f, 1.1f, 1, 0.9f, 0.7f},
            .colorOverLife = FireToSoot(),
            .lit = false,
            .order = 53,
            .collision = kStopsAtGround};
}

// Top speed over drag is 6.5 * radius / 5, so by the same reckoning the smoke reaches 1.3 times
// the radius and shows round the fire. It starts 0.04 late and is drawn one order below the fire,
// which hides it at first. The fixed part of the gravity lets even a small cloud rise.
ParticleSettings Smoke(float radius, float seconds) {
    return {.sprites = Puffs(),
            .burst = 14 + 5 * radius,
            .delay = 0.04f,
            .shape = {.radius = radius * 0.2f, .outward = true},
            .life = {seconds * 0.5f, seconds},
            .speed = {radius, radius * 6.5f},
            .size = {0.3f + radius * 0.35f, 0.3f + radius * 0.65f},
            .angle = {0, 360},
            .spin = {-25, 25},
            .gravity = -0.2f - 0.1f * radius,
            .drag = 5,
            .turbulence = 2,
            .sizeOverLife = {0.6f, 1, 1.2f, 1.3f, 1.4f},
            .color = Color::Hex(0x3a3638),
            .colorTo = Color::Hex(0x77726e),
            .alphaOverLife = {0.9f, 0.7f, 0.4f, 0},
            .order = 52,
            .collision = kStopsAtGround};
}

// A single sprite for 0.09 of a second, drawn over fire, smoke and shrapnel. Its random angle
// keeps repeated blasts from looking alike.
ParticleSettings Star(float size) {
    return {.sprites = {"blasts/star"},
            .burst = 1,
            .life = 0.09f,
            .size = size,
            .angle = {0, 360},
            .sizeOverLife = {0.6f, 1, 0.8f},
            .lit = false,
            .order = 59};
}

ParticleSettings Shrapnel(float radius) {
    return {
        .sprites = {"explosives/shrapnel"},
        .burst = 10 + 4 * radius,
        .life = {1.2f, 2.2f},
        .speed = {4, 9 + 3 * radius},
        .size = {0.04f, 0.1f},
        .spin = {-700, 700},
        .gravity = 1,
        .colorOverLife = {Color::Hex(0xffb060), Color::Hex(0x808080), Color::Hex(0x808080), Color::Hex(0x808080, 0)},
        .order = 54,
        .collision = {.enabled = true, .bounce = 0.35f, .layers = MaskOf(layers::Ground)}};
}

/// `radius` is that of the fireball, and `seconds` how long it burns.
Object& NewBlast(std::string name, float radius, float seconds) {
    // The fireball is the effect itself, and the rest are layers on it.
    Object& blast = NewEffect(std::move(name), Fireball(radius, seconds));
    // The smoke outlasts the fire: where that burns for 0.85, this may last 1.6 + 0.85 * 1.6 =
    // 2.96.
    AddEffectLayer(blast, "Smoke", Smoke(radius, 1.6f + seconds * 1.6f));
    AddEffectLayer(blast, "Star", Star(radius * 1.7f));
    AddEffectLayer(blast, "Glow", Glow(radius * 6, Color::Hex(0xff9a40, 0.8f), seconds * 0.55f));
    AddEffectLayer(blast, "Shock", Shock(radius * 6, kWhite.WithAlpha(0.5f), 0.3f));
    AddEffectLayer(blast, "Shrapnel", Shrapnel(radius));
    // Kept in a variable because the life and height that `Sparks` gives are replaced. The 360
    // sends them in all directions.
    ParticleSettings sparks = Sparks(25 + 10 * radius, {6, 14 + 6 * radius}, 360);
    sparks.life = {0.3f, 0.5f + seconds * 0.5f};
    sparks.height = 0.035f;
    AddEffectLayer(blast, "Sparks", sparks);
    return blast;
}

/// Fire that goes on welling up after the bang, to about that height.
void AddPlume(Object& blast, float height, float seconds) {
    // Takes over a fireball's look but turns its single burst into a stream: for a `seconds` of
    // 0.6, a rate of 55 gives 33 particles. `outward` is switched off in favour of a cone 24 wide
    // about 90, which is straight up. Top speed over drag is height * 1.8 / 2, so the fastest fire
    // climbs about 0.9 of `height` before its slight lift is counted.
    ParticleSettings plume = Fireball(height * 0.33f, seconds * 1.6f);
    plume.burst = 0;
    plume.rate = 55;
    plume.duration = seconds;
    plume.shape.outward = false;
    plume.direction = 90;
    plume.spread = 24;
    plume.speed = {height * 0.4f, height * 1.8f};
    plume.gravity = -0.1f;
    plume.drag = 2;
    AddEffectLayer(blast, "Plume", plume);
}

// `addShape` is a plain function pointer, so the lambdas passed to it may not capture anything;
// that is why the sizes they use are `static`. The collider is a trigger: the wave passes through
// things and pushes them by its effector alone, which leaves out the ground.
Object& NewWave(std::string name, Collider& (*addShape)(Object&)) {
    Object& wave = NewTemplate(std::move(name));
    wave.tag = tags::Particle;
    addShape(wave).SetTrigger(true);
    wave.Add<PointEffector>().layers = ~MaskOf(layers::Ground);
    return wave;
}

} // namespace

Object& SmallBlast() {
    return NewBlast("Blast", 1.3f, 0.85f);
}

Object& SharpBlast() {
    // Smaller and much briefer than the small blast.
    Object& blast = NewBlast("Sharp Blast", 1.05f, 0.45f);
    AddEffectLayer(blast, "Ring", Shock(8, Color::Hex(0xffb060), 0.28f));
    ParticleSettings fragments = Sparks(70, {18, 38}, 360);
    // Fast but short-lived: even without drag, the quickest fragment gets no further than 38 * 0.3
    // = 11.4.
    fragments.life = {0.12f, 0.3f};
    fragments.height = 0.04f;
    AddEffectLayer(blast, "Fragments", fragments);
    return blast;
}

Object& MineBlast() {
    Object& blast = NewBlast("Mine Blast", 0.8f, 0.6f);
    // Keeps the smoke's drag, turbulence, fading and ground collision, but throws 46 puffs upwards
    // at once where `Smoke(1, 2.2f)` would send 19 outwards after a delay. The positive gravity
    // makes the earth fall back, where smoke would rise.
    ParticleSettings earth = Smoke(1, 2.2f);
    earth.burst = 46;
    earth.delay = 0;
    earth.shape.outward = false;
    earth.direction = 90;
    earth.spread = 34;
    earth.speed = {3, 24};
    earth.gravity = 0.35f;
    earth.color = Color::Hex(0x5a4630);
    earth.colorTo = Color::Hex(0xa89070);
    AddEffectLayer(blast, "Earth", earth);

    // The 8 is there for the count, 10 + 4 * 8 = 42 clods. The speed that comes with it, up to 33,
    // is replaced below.
    ParticleSettings clods = Shrapnel(8);
    clods.direction = 90;
    clods.spread = 60;
    clods.speed = {4, 11};
    clods.colorOverLife = {Color::Hex(0xb07a43), Color::Hex(0x85552f), Color::Hex(0x85552f), Color::Hex(0x85552f, 0)};
    AddEffectLayer(blast, "Clods", clods);
    return blast;
}

Object& LargeBlast() {
    return NewBlast("Large Blast", 1.9f, 1.05f);
}

Object& FuelBlast() {
    Object& blast = NewBlast("Fuel Blast", 2.2f, 1.5f);
    AddPlume(blast, 4, 0.6f);
    return blast;
}

Object& HugeBlast() {
    Object& blast = NewBlast("Huge Blast", 5, 2.4f);
    AddPlume(blast, 9, 1.6f);

    // The cap of the cloud. All its particles start at nearly the same speed, so they bunch
    // together instead of trailing: with a drag of 1.6 they come to rest after 13 / 1.6 = 8.1 to
    // 16 / 1.6 = 10, around the plume's height of 9. Change the plume's height and these speeds
    // together.
    ParticleSettings cap = Fireball(4, 3.6f);
    cap.shape = {.size = {3, 0.5f}, .offset = {0, 1}};
    cap.direction = 90;
    cap.spread = 55;
    cap.speed = {13, 16};
    cap.gravity = -0.05f;
    cap.drag = 1.6f;
    AddEffectLayer(blast, "Cap", cap);
    return blast;
}

// The glow itself is the root here, with the particle layers below it, so the tag and the removal
// are set up by hand.
Object& FlashBlast() {
    Object& flash = NewTemplate("Flash Blast");
    flash.tag = tags::Particle;
    // Four pixels to the unit make the drawing huge: 64 pixels would span 16 units.
    auto& light = flash.Add<SpriteRenderer>(LoadSprite("blasts/glow", {.pixelsPerUnit = 4, .smooth = true}), 60);
    light.material = MakeAdditiveMaterial();
    flash.Add<RemoveAfterAnimation>();
    // The light is gone at 1.3, but "Remove" is sent only at 2, because the smoke below lasts up
    // to 0.04 + 1.9 = 1.94. A longer smoke needs a later message.
    flash.Add<Animator>()
        .AddClip("Fade")
        .Field(light, &SpriteRenderer::color,
               {{0.12f, kWhite}, {0.6f, kWhite.WithAlpha(0.25f)}, {1.3f, kWhite.WithAlpha(0)}})
        .Send(2, "Remove");

    ParticleSettings smoke = Smoke(0.7f, 1.9f);
    smoke.color = Color::Hex(0xc8c8c8);
    smoke.colorTo = kWhite;
    AddEffectLayer(flash, "Smoke", smoke);
    ParticleSettings sparks = Sparks(50, {4, 18}, 360);
    sparks.colorOverLife = {kWhite, kWhite, Color::Hex(0xc2f2f5, 0)};
    AddEffectLayer(flash, "Sparks", sparks);
    AddEffectLayer(flash, "Shock", Shock(10, kWhite, 0.3f));
    return flash;
}

Object& UnderwaterBlast() {
    Object& blast = NewEffect("Underwater Blast", {.sprites = {"blasts/bubble"},
                                                   .burst = 90,
                                                   .life = {0.5f, 1.3f},
                                                   .speed = {1, 11},
                                                   .size = {0.06f, 0.26f},
                                                   .gravity = -0.7f,
                                                   .drag = 6,
                                                   .turbulence = 5,
                                                   .alphaOverLife = {1, 0.9f, 0},
                                                   .order = 54});
    // Borrows the fireball's movement and swaps only its colours, from white to a clear blue.
    ParticleSettings foam = Fireball(1.1f, 0.9f);
    foam.colorOverLife = {kWhite, Color::Hex(0xc2f2f5, 0.7f), Color::Hex(0x62cfdc, 0)};
    AddEffectLayer(blast, "Foam", foam);
    AddEffectLayer(blast, "Glow", Glow(5, Color::Hex(0xffe0a0), 0.25f));
    AddEffectLayer(blast, "Shock", Shock(6, Color::Hex(0xc2f2f5), 0.5f));
    return blast;
}

Object& FireWave() {
    // It grows to 313 by 5 times this.
    static constexpr Vec2 kSize{0.09f, 0.6f};
    Object& wave = NewWave("Fire Wave", [](Object& on) -> Collider& { return on.Add<BoxCollider>(kSize); });
    // The wave component is handed the effector that `NewWave` added, so it has to come after that
    // call.
    wave.Add<DirectExplosionWave>().effector = wave.Get<PointEffector>();

    // The flames keep pace with the band's two ends.
    for (const float side : {-1.f, 1.f}) {
        // A steady stream instead of a burst, since the flames must go on appearing while the band
        // grows: 170 * 0.45 gives about 76 on each side.
        ParticleSettings flames = Fireball(2, 1.3f);
        flames.burst = 0;
        flames.rate = 170;
        flames.duration = 0.45f;
        flames.shape = {.size = {kSize.x * 0.06f, kSize.y * 0.4f}, .offset = {0, kSize.y * 0.1f}};
        // Tilts each stream outwards and low: 20 degrees on the right side, 160 on the left.
        flames.direction = 90 - side * 70;
        flames.spread = 50;
        flames.gravity = -0.6f;
        // Placed at the unscaled band's ends, 0.045 from the middle. Grown 313 times, that is
        // about 14 to either side.
        AddEffectLayer(wave, "Front", flames, {side * kSize.x / 2, 0});
    }
    return wave;
}

Object& PressureWave() {
    // It grows to 100 times this.
    static constexpr float kRadius = 0.25f;
    // At its full size the circle has a radius of 0.25 * 100 = 25.
    Object& wave = NewWave("Pressure Wave", [](Object& on) -> Collider& { return on.Add<CircleCollider>(kRadius); });
    auto& ring = wave.Add<ExplosionWave>();
    ring.effector = wave.Get<PointEffector>();
    ring.spriteRenderer =
        wave.Add<SpriteRenderer>(LoadSprite("blasts/ring", {.pixelsPerUnit = 400, .smooth = true}), 57);
    return wave;
}

// Has no clip of its own: a charge names its sound separately, so one emitter can serve them all.
Object& BlastSoundEmitter() {
    Object& emitter = NewTemplate("Blast Sound");
    emitter.tag = tags::Particle;
    emitter.Add<AudioSource>(AudioSettings{.minDistance = 30});
    emitter.Add<DestroyAfterSound>();
    return emitter;
}

} // namespace jovra
