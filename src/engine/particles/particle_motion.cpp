/*
 * Covers one particle's life: Spawn gives it its values, Move advances it, Collide makes it bounce
 * or stick, and Paint draws it. A particle in world space gets the object's pose once, in Spawn,
 * and is then independent of it. One in local space keeps coordinates along the object's unscaled
 * axes, and Paint applies the pose anew in each frame. Collide only queues its reports in the
 * shared state, for ReportHits to deliver once the particles have moved.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/painter.h"

namespace jovra {
namespace {

constexpr float kGravity = 9.8f;
/// A bounced particle is put this far off the surface, since a ray does not see the collider that it starts in.
constexpr float kClearance = 0.002f;
// A full circle takes 1.2 seconds.
constexpr float kTurbulenceDegreesPerSecond = 300;
constexpr std::uint8_t kOpaqueAlpha = 128;

/// The object's axes without their lengths: the space of local particles, and the one that directions are given in.
struct Axes {
    explicit Axes(const Pose& pose)
        : origin(pose.position), right(pose.right), mirror(Sign(pose.scale.x), Sign(pose.scale.y)) {}

    // Leaves out `origin`, so that it serves for directions too; callers with a point add the
    // origin themselves.
    Vec2 ToWorld(Vec2 local) const { return Rotated(local * mirror, right); }
    // Undoes ToWorld in reverse order: it first turns back, by the conjugate of `right`, and then
    // mirrors again, which cancels the first mirroring.
    Vec2 ToLocal(Vec2 world) const { return Rotated(world, Vec2(right.x, -right.y)) * mirror; }

    Vec2 origin;
    Vec2 right;
    Vec2 mirror;
};

struct BirthPlace {
    Vec2 point{0};
    Color tint;
};

/// Guessing finds an opaque pixel quickly in all but the emptiest sprites; those are searched on from the last guess.
std::optional<BirthPlace> PickPixel(const Sprite& sprite) {
    constexpr int kGuesses = 32;
    const int count = sprite.rect.width * sprite.rect.height;
    // The scan has `count` attempts after the guesses and wraps round, so it visits each pixel
    // once before giving up. An empty rect skips the loop, and with it the remainder by 0.
    for (int attempt = 0, index = 0; count > 0 && attempt < kGuesses + count; ++attempt) {
        index = attempt < kGuesses ? RandomInt(0, count) : (index + 1) % count;
        const Vec2i pixel(index % sprite.rect.width, index / sprite.rect.width);
        const auto texel = sprite.texture->GetTexel(sprite.rect.x + pixel.x, sprite.rect.y + pixel.y);
        if (texel.a < kOpaqueAlpha) continue;
        // Adding 0.5 aims at the middle of the pixel, and subtracting the pivot measures the point
        // from where the sprite is anchored.
        const Vec2 point = (Vec2(pixel) + 0.5f) / sprite.pixelsPerUnit - sprite.pivot * sprite.Size();
        return BirthPlace{point, sprite.texture->GetPixel(sprite.rect.x + pixel.x, sprite.rect.y + pixel.y)};
    }
    return std::nullopt;
}

// A sprite replaces disc and box, and one without an opaque pixel leaves the point at the middle.
// Disc and box add up: radius 1 with size (4, 0) fills a strip with round ends. Scaling comes
// before turning, so `scale` stretches along the shape's own axes.
BirthPlace PickPlace(const EmitterShape& shape) {
    BirthPlace place;
    if (shape.sprite) {
        place = PickPixel(*shape.sprite).value_or(place);
        if (!shape.useColors) place.tint = kWhite;
    } else {
        if (shape.radius > 0) place.point = shape.radius * (shape.edge ? RandomDirection() : RandomInUnitCircle());
        place.point.x += shape.size.x * RandomFloat(-0.5f, 0.5f);
        place.point.y += shape.size.y * RandomFloat(-0.5f, 0.5f);
    }
    place.point = Rotated(place.point * shape.scale, shape.angle);
    return place;
}

const Sprite* SpriteOf(const Particle& particle, const ParticleSettings& settings) {
    if (settings.sprites.empty()) return nullptr;
    const auto count = static_cast<float>(settings.sprites.size());
    // `phase` sets the first frame and age moves on from there. With 4 sprites and phase 0.6 it
    // starts at 2.4, sprite 2; at 10 frames a second, 0.2 seconds later, 4.4 wraps to 0.4, sprite
    // 0.
    const float frame = Wrap(particle.phase * count + particle.age * settings.framesPerSecond, count);
    return settings.sprites[static_cast<std::size_t>(frame)].sprite.get();
}

Vec2 PickSize(const ParticleSettings& settings, const Sprite* sprite) {
    const float width = settings.size.Pick();
    if (settings.height.max > 0) return {width, settings.height.Pick()};
    // A width of 0.1 on a sprite of 2 by 1 units gives a height of 0.05.
    return {width, sprite ? width * sprite->Size().y / sprite->Size().x : width};
}

// The three defaults are made at the first call and shared by all systems. `additive` wins over
// `lit`.
const Material& MaterialFor(const ParticleSettings& settings) {
    static const MaterialPtr kLit = MakeMaterial();
    static const MaterialPtr kUnlit = MakeUnlitMaterial();
    static const MaterialPtr kAdditive = MakeAdditiveMaterial();
    return *(settings.additive ? kAdditive : settings.lit ? kLit : kUnlit);
}

// Turns the particle into a mark on the surface. Its age starts again at 0 with a new life, so the
// curves over life play from their beginning for the stain. On a floor the normal points to 90
// degrees, which gives an angle of 0.
void Splatter(Particle& particle, Vec2 normal, float seconds) {
    constexpr Vec2 kFlattening{2.2f, 0.8f};
    particle.isStain = true;
    particle.size *= kFlattening;
    particle.angle = AngleOf(normal) - 90;
    particle.age = 0;
    particle.life = seconds;
}

} // namespace

// Returns false when the system is full, which callers take as the sign to stop. `shift` moves the
// birthplace in the world and has no effect in local space.
bool ParticleSystem::Spawn(Vec2 shift) {
    if (std::ssize(state_->particles) >= settings.maxParticles) return false;
    const Pose& pose = Owner().WorldPose();
    // Only the size of the scale is used here, since Axes brings in its signs. A scale of (2, -4)
    // gives a growth of 3.
    const Vec2 scale = glm::abs(Vec2(pose.scale));
    const float growth = settings.scaleWithObject ? (scale.x + scale.y) / 2 : 1;
    const BirthPlace place = PickPlace(settings.shape);

    Vec2 heading = Direction(settings.shape.angle + settings.direction + settings.spread * RandomFloat(-0.5f, 0.5f));
    // A particle born exactly in the middle has no way outward, and normalizing a zero vector
    // would give NaN, so it keeps the heading from `direction`.
    if (settings.shape.outward && Length(place.point) > 0) heading = glm::normalize(place.point);

    Particle& particle = state_->particles.emplace_back();
    particle.phase = RandomFloat();
    particle.life = settings.life.Pick();
    particle.position = (settings.shape.offset + place.point) * scale;
    particle.velocity = heading * settings.speed.Pick() * growth;
    // SpriteOf reads `phase`, so that must be drawn before this line.
    particle.size = PickSize(settings, SpriteOf(particle, settings)) * growth;
    particle.angle = settings.angle.Pick();
    particle.spin = settings.spin.Pick();
    particle.color =
        place.tint * (settings.colorTo ? Lerp(settings.color, *settings.colorTo, RandomFloat()) : settings.color);
    // Position, angle and mirroring stay relative to the object here, because Paint applies them.
    if (settings.localSpace) return true;

    const Axes axes(pose);
    particle.position = axes.origin + shift + axes.ToWorld(particle.position);
    particle.velocity = axes.ToWorld(particle.velocity) + state_->velocity * settings.inheritVelocity;
    if (settings.turnWithObject) {
        // Mirroring one axis reverses the sense of turning: with the object at 30 degrees and the
        // particle at 20, the result is 10. Mirroring both cancels out. The signs put into `size`
        // below flip the sprite.
        particle.angle = pose.angle + particle.angle * axes.mirror.x * axes.mirror.y;
        particle.size *= axes.mirror;
    }
    return true;
}

// Also called by RunEmission with part of a frame, to bring a newborn up to date. A stain only
// ages.
void ParticleSystem::Move(Particle& particle, float seconds) {
    if (particle.isStain) {
        particle.age += seconds;
        return;
    }
    Vec2 pull = settings.wind - Vec2(0, settings.gravity * kGravity);
    if (settings.turbulence != 0) {
        const float wander = particle.age * kTurbulenceDegreesPerSecond * (particle.phase < 0.5f ? -1.f : 1.f);
        // The factor spreads phases over ten turns, so that phases only 0.01 apart still start 36
        // degrees apart.
        pull += settings.turbulence * Direction(particle.phase * 3600 + wander);
    }
    // Gravity, wind and turbulence are given in the world, while a local particle's velocity is
    // along the object's axes.
    if (settings.localSpace) pull = Axes(Owner().WorldPose()).ToLocal(pull);

    const Vec2 from = particle.position;
    // Dividing keeps strong drag stable: drag 10 over 0.5 seconds divides the velocity by 6, where
    // multiplying by 1 - 5 would reverse it. The position then uses the new velocity.
    particle.velocity = (particle.velocity + pull * seconds) / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
    // A particle that has not moved has no path to cast a ray along.
    if (settings.collision.enabled && !settings.localSpace && particle.position != from) Collide(particle, from);
}

void ParticleSystem::Collide(Particle& particle, Vec2 from) {
    const ParticleCollision& rules = settings.collision;
    const Vec2 path = particle.position - from;
    const RayHit hit = CastRay(from, path, Length(path), rules.layers);
    if (!hit || (!rules.ownRoot && hit.collider->Owner().IsWithin(Owner().Root()))) return;

    const Vec2 into = hit.normal * Dot(particle.velocity, hit.normal);
    // `into` is the part of the velocity along the normal. With bounce and friction at 0.3, (3,
    // -4) on a floor becomes (2.1, 1.2): 70% of the slide stays, and 30% of the fall comes back
    // up.
    particle.velocity = (particle.velocity - into) * (1 - rules.friction) - into * rules.bounce;
    particle.position = hit.point + hit.normal * kClearance;
    particle.spin *= 1 - rules.friction;
    const Ref<Body> body = hit.collider->AttachedBody();
    if (rules.stainSeconds > 0 && (!body || body->IsStatic())) Splatter(particle, hit.normal, rules.stainSeconds);
    // Only the first hit costs life. A stain is exempt, so Splatter must come first; otherwise a
    // loss of 1 would end the stain at once.
    if (!std::exchange(particle.hasHit, true) && !particle.isStain) particle.age += particle.life * rules.lifeLoss;

    // One that glances off a floor into a wall meets both, but skidding along the floor meets it only once.
    const Ref<Object> struck = body ? body->Owner() : hit.collider->Owner();
    if (!rules.report || particle.struck == struck) return;
    particle.struck = struck;
    // Queued because Update is still looping over the particles, and a listener that emits could
    // reallocate them.
    state_->hits.push_back({struck, hit.point, hit.normal});
}

void ParticleSystem::Paint(Painter& painter) {
    if (state_->particles.empty()) return;
    painter.SetMaterial(material ? material.get() : &MaterialFor(settings));
    const Pose pose = Owner().DrawnPose();
    const Axes axes(pose);

    for (const Particle& particle : state_->particles) {
        const float progress = particle.age / particle.life;
        Vec2 centre = particle.position;
        Vec2 velocity = particle.velocity;
        // The curve scales the birth size afresh in each frame, so the stored size is never worn
        // down.
        Vec2 size = particle.size * settings.sizeOverLife.At(progress);
        float angle = particle.angle;
        if (settings.localSpace) {
            centre = axes.origin + axes.ToWorld(centre);
            velocity = axes.ToWorld(velocity);
        }
        if (!particle.isStain && (settings.alignToMotion || settings.stretch > 0)) {
            angle = AngleOf(velocity);
            // Limiting the time to the age keeps a streak from growing by more than the particle
            // can have flown: at speed 5 and 0.01 seconds old, it gains 0.05 and not the 0.15 of a
            // stretch of 0.03. `abs` drops any mirroring, as the angle now comes from the motion.
            size.x = std::abs(size.x) + Length(velocity) * std::min(settings.stretch, particle.age);
        } else if (settings.localSpace && settings.turnWithObject) {
            angle = pose.angle + angle * axes.mirror.x * axes.mirror.y;
            size *= axes.mirror;
        }

        Color color = particle.color * settings.colorOverLife.At(progress);
        color.a *= settings.alphaOverLife.At(progress);
        const Sprite* sprite = SpriteOf(particle, settings);
        // Keeps the pivot on the particle's position while Stamp is given the middle. With pivot
        // (0.5, 0), size (1, 2) and no turn, the middle moves up by 1. A negative size mirrors the
        // offset too.
        if (sprite && sprite->pivot != Vec2(0.5f)) centre += Rotated((0.5f - sprite->pivot) * size, angle);
        painter.Stamp(sprite, centre, size, angle, color);
    }
}

} // namespace jovra
