/*
 * Builds the projectile templates and the effects they leave where they hit. NewProjectile makes
 * what they have in common, a tiny body without gravity and a fading trail, and adds the component
 * asked for. NewBullet and the two energy rounds then fill in that component's hit effects and put
 * a head sprite on top. The public blueprints differ mainly in speed and streak, which together
 * decide how long the trail looks.
 */
#include "devices/firearms/projectiles.h"

#include "content/weapons/ammunition.h"
#include "content/workshop/effect_layers.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace jovra {

namespace {

constexpr int kProjectileOrder = 45;
constexpr Color kTracer = Color::Hex(0xffd873);
constexpr Color kCyan = Color::Hex(0x3fe0ff);
constexpr Color kLime = Color::Hex(0x7fff68);

// Puffs that drift back from the hit, as direction 180 is opposite to the effect's own forward
// axis. Drag slows them while they swell and fade.
ParticleSettings Dust(Color color) {
    return {.sprites = Puffs(),
            .burst = 3,
            .direction = 180,
            .spread = 70,
            .life = {0.4f, 0.8f},
            .speed = {0.4f, 1.6f},
            .size = {0.14f, 0.28f},
            .angle = {0, 360},
            .drag = 4,
            .sizeOverLife = {0.4f, 1, 1.3f},
            .color = color,
            .alphaOverLife = {0.7f, 0.35f, 0}};
}

// Sets no sprite or colour. The wood effect adds its own colours, and the debris effect takes them
// from the sprite that was hit.
ParticleSettings Chips() {
    return {.burst = {6, 10},
            .direction = 180,
            .spread = 90,
            .life = {0.4f, 0.9f},
            .speed = {1.5f, 5},
            .size = {0.025f, 0.05f},
            .spin = {-600, 600},
            .gravity = 1,
            .alphaOverLife = {1, 1, 1, 0},
            .collision = {.enabled = true}};
}

Object& MetalHit() {
    ParticleSettings sparks = Sparks({8, 13}, {2, 9}, 130);
    sparks.direction = 180;
    Object& hit = NewEffect("Metal Hit", sparks);
    AddEffectLayer(hit, "Glow", Glow(0.6f, kTracer, 0.1f));
    return hit;
}

Object& WoodHit() {
    ParticleSettings splinters = Chips();
    splinters.size = {0.05f, 0.11f};
    // Well below the size of 0.05 to 0.11, so each splinter is two to five times as long as it is
    // thick.
    splinters.height = 0.022f;
    splinters.color = Color::Hex(0x85552f);
    splinters.colorTo = Color::Hex(0xe6d4a3);
    Object& hit = NewEffect("Wood Hit", splinters);
    AddEffectLayer(hit, "Dust", Dust(Color::Hex(0xd6a566)));
    return hit;
}

Object& RubberHit() {
    return NewEffect("Rubber Hit", Dust(Color::Hex(0x62615e)));
}

Object& DebrisHit() {
    ParticleSettings chips = Chips();
    chips.shape.scale = Vec2(0.01f); // The sprite that was hit lends only its colours.
    Object& hit = NewEffect("Debris Hit", chips);
    AddEffectLayer(hit, "Dust", Dust(Color::Hex(0xb8b5ac)));
    return hit;
}

Object& NewEnergyHit(std::string name, Color color, float glowSize, std::string_view sound) {
    ParticleSettings sparks = Sparks({10, 14}, {1.5f, 6}, 360);
    sparks.colorOverLife = {kWhite, color, color.WithAlpha(0)};
    Object& hit = NewEffect(std::move(name), sparks);
    AddEffectLayer(hit, "Glow", Glow(glowSize, color, 0.35f));
    AddEffectSound(hit, sound);
    return hit;
}

Object& LaserHit() {
    return NewEnergyHit("Laser Hit", kCyan, 1.1f, "firearms/sizzle");
}

Object& SeekerHit() {
    Object& hit = NewEnergyHit("Seeker Hit", kLime, 0.6f, "firearms/seeker_pop");
    AddEffectLayer(hit, "Ring", Shock(0.8f, kLime, 0.25f));
    return hit;
}

struct Streak {
    Color color;
    float width; ///< Times the width that the kind of projectile gives its trail.
    float seconds;
};

// Returns the component and not the object, so that the caller can fill in the fields of its own
// kind and reach the object through Owner().
template <class Kind>
Kind& NewProjectile(std::string name, float speed, const Streak& streak) {
    Object& shot = NewTemplate(std::move(name));
    shot.tag = tags::Bullet;
    shot.SetLayer(layers::Ground);
    shot.Add<CircleCollider>(0.015f);
    Body& body = shot.Add<Body>();
    body.SetGravityScale(0);
    // At 70 units a second the shot covers about 1.17 units in a sixtieth of a second, some 39
    // times its own width of 0.03. Tested only where each step ends, it could skip a thin wall.
    body.SetContinuous(true);
    body.SetRotationLocked(true);

    auto& trail = shot.Add<TrailRenderer>();
    trail.material = MakeUnlitMaterial(0.7f);
    trail.sortingOrder = kProjectileOrder;
    // The trail is about speed times this long: 70 times 0.045 is 3.15 units for the light bullet,
    // and 95 times 0.35 is 33.25 for the rail slug.
    trail.seconds = streak.seconds;
    trail.startWidth = streak.width;
    trail.endWidth = streak.width / 4;
    trail.startColor = streak.color;
    trail.endColor = streak.color.WithAlpha(0);

    Kind& projectile = shot.Add<Kind>();
    projectile.speed = speed;
    return projectile;
}

void AddHead(Object& shot, std::string_view sprite) {
    // One above the trail, so that the head is not covered by its own streak.
    shot.Add<SpriteRenderer>(LoadSprite(sprite), kProjectileOrder + 1).material = MakeUnlitMaterial(1);
}

Object& NewBullet(std::string name, float speed, const Streak& streak) {
    auto& bullet = NewProjectile<Bullet>(std::move(name), speed, streak);
    bullet.MetalSpark = Shared(MetalHit);
    bullet.WoodGib = Shared(WoodHit);
    bullet.HitSmoke = Shared(RubberHit);
    bullet.DefaultHit = Shared(DebrisHit);
    // ratePerUnit counts by distance, so the bubbles lie six to a unit behind a slow or a fast
    // bullet alike. They do not start on their own; Bullet is handed the system.
    bullet.particle = AddEffectLayer(bullet.Owner(), "Bubbles",
                                     {.sprites = {"blasts/bubble"},
                                      .ratePerUnit = 6,
                                      .loop = true,
                                      .life = {0.4f, 0.9f},
                                      .speed = {0, 0.3f},
                                      .size = {0.04f, 0.1f},
                                      .gravity = -0.15f,
                                      .alphaOverLife = {0.9f, 0.7f, 0},
                                      .playOnEnable = false});
    AddHead(bullet.Owner(), "firearms/bullet");
    return bullet.Owner();
}

} // namespace

Object& LightBullet() {
    return NewBullet("Bullet", 70, {Color::Hex(0xffb030), 4.5f, 0.045f});
}

Object& HeavyBullet() {
    return NewBullet("Heavy Bullet", 95, {kTracer, 6, 0.09f});
}

Object& Pellet() {
    return NewBullet("Pellet", 62, {Color::Hex(0xf08a30), 3, 0.03f});
}

Object& RailSlug() {
    return NewBullet("Rail Slug", 95, {kCyan, 11, 0.35f});
}

Object& LaserBolt() {
    // The width is a factor on what this kind of projectile uses, so 0.24 cannot be compared with
    // the bullets' 3 to 11.
    auto& laser = NewProjectile<Laser>("Laser Bolt", 32, {kCyan, 0.24f, 0.045f});
    laser.HitEffectSpark = Shared(LaserHit);
    AddHead(laser.Owner(), "blasts/streak");
    return laser.Owner();
}

Object& SeekerRound() {
    auto& seeker = NewProjectile<ProtoBullet>("Seeker", 14, {kLime, 1.2f, 0.3f});
    seeker.HitEffectSpark = Shared(SeekerHit);
    AddHead(seeker.Owner(), "firearms/seeker");
    return seeker.Owner();
}

} // namespace jovra
