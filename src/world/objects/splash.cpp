/*
 * Tracks whether an object is in water and, when it crosses the surface fast enough, plays a sound
 * and spawns a splash. The trigger callbacks set the state and call `ShowSplash`, which derives
 * the particles from the object's breadth, velocity and `scale`. The time of the next permitted
 * splash limits how often that happens.
 */
#include "world/objects/splash.h"

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/objects/properties.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

constexpr float kSlowestSplash = 0.5f;
constexpr float kFastestSpray = 25;
constexpr float kSteepestTilt = 70;
constexpr Vec2 kFarAbove{0, 1000};

/// How much water the object pushes aside, in pixels of the usual 50 a unit.
float Breadth(const Object& object, const Sprite& sprite) {
    // Weighs the sprite's sides by the object's rotation: 100 by 20 pixels at 50 a unit counts as
    // 100 lying flat and 20 standing upright.
    return 2500 / sprite.pixelsPerUnit / sprite.pixelsPerUnit * Length(object.Right() * sprite.rect.Size());
}

/// Degrees from the vertical toward +x, the same going in and coming out.
float Tilt(Vec2 velocity) {
    // The absolute value makes (3, -3) and (3, 3) both 45 degrees, so the spray rises in either
    // case.
    return Clamp(Degrees(std::atan2(velocity.x, std::abs(velocity.y))), -kSteepestTilt, kSteepestTilt);
}

ParticleSettings& ParticlesOf(const Object& object) {
    return object.Get<ParticleSystem>()->settings;
}

void ShapeSplash(const Object& splash, float breadth, Vec2 velocity, float scale) {
    const auto sized = [=](float divisor) { return Clamp(breadth / divisor * scale, 0.2f, 2000); };
    // Falling at 30 with a scale of 1 gives the spray speeds of 2 to 3.
    const auto rising = [=](float divisor) { return Clamp(std::abs(velocity.y) * scale / divisor, 0, kFastestSpray); };

    ParticleSettings& spray = ParticlesOf(splash);
    spray.shape.radius = breadth / 80 * scale;
    // Here 90 is straight up, so a tilt of 45 toward +x gives 45.
    spray.direction = 90 - Tilt(velocity);
    spray.speed = {rising(15), rising(10)};
    // One particle for every 5 pixels of breadth, so 35 or more already reaches the limit of 7.
    spray.maxParticles = Clamp(static_cast<int>(breadth) / 5, 2, 7);
    spray.size = sized(40);

    // The effect's first child must be the foam and its second the mist.
    ParticleSettings& foam = ParticlesOf(*splash.Child(0));
    foam.size = 2 * spray.size.max;
    foam.height = foam.height.max + 0.1f * spray.size.max;

    ParticleSettings& mist = ParticlesOf(*splash.Child(1));
    mist.shape.radius = spray.shape.radius;
    mist.direction = spray.direction;
    mist.speed = {spray.speed.min / 1.3f, spray.speed.max / 1.3f};
    mist.maxParticles = spray.maxParticles;
    mist.size = sized(7);
}

} // namespace

void Splash::OnStart() {
    if (const Ref<Properties> properties = Get<Properties>()) properties->SetEnabled(true);
}

void Splash::OnDestroy() {
    Destroy(*lastSplashEffect_);
}

void Splash::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != tags::Water) return;
    water = other.Owner();
    isUnderWater = true;
    ShowSplash(other.Owner());
}

void Splash::OnTriggerExit(Collider& other) {
    if (other.Owner().tag != tags::Water) return;
    isUnderWater = false;
    ShowSplash(other.Owner());
}

void Splash::ShowSplash(Object& pool) {
    const Ref<Body> body = Get<Body>();
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    // A refused or too slow crossing leaves the timer alone, so it does not delay the next splash.
    if (!effect || Time().now < *nextSplashTime_ || !body || !renderer || !renderer->sprite) return;
    const Vec2 velocity = body->Velocity();
    if (Length(velocity) <= kSlowestSplash) return;

    // A speed of 20 gives a volume of 0.2, and 50 or more gives 0.5.
    PlaySound(RandomClip(GlobalSetting::splashSounds), Clamp(Length(velocity) / 100, 0, 0.5f));

    Vec3 place = Owner().Position3();
    // The point of the pool nearest to one far above the object lies on its top edge, which puts
    // the splash at the surface however deep the object is.
    place.y = pool.Get<Collider>()->ClosestPoint(Owner().Position() + kFarAbove).y;
    Object& splash = Clone(GlobalSetting::splashEffect, place);
    splash.SetLocalScale(Vec3(scale, scale, 1));
    ShapeSplash(splash, Breadth(Owner(), *renderer->sprite), velocity, scale);
    splash.Get<ParticleSystem>()->Play();

    *lastSplashEffect_ = splash;
    *nextSplashTime_ = Time().now + splashDelay;
}

void Splash::PlaySound(const SoundClip& clip, float volume) {
    EmitSound(clip, Owner().Position3(), volume, Owner());
}

} // namespace jovra
