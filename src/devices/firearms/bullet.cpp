/*
 * Lets a bullet pass through things for as long as its penetration budget lasts. A contact records
 * a passage with its entry and expected exit, and pays a small entry fee. `Steer` then holds the
 * speed down so that a step does not overshoot the exit. When the contact ends, the length of the
 * passage is charged at the rate of the material, and a bullet with nothing left is destroyed.
 */
#include "devices/firearms/projectiles.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "living/human_controller.h"
#include "shell/names.h"
#include "world/objects/material_code.h"

namespace jovra {

namespace {

namespace codes = material_codes;

constexpr float kPenetrationPerBudget = 20;
constexpr float kEntryDepth = 0.005f; // Entering costs as much as this far inside.
constexpr float kSinkSpeed = 0.2f;
constexpr float kWaterBraking = 150;
constexpr float kWaterEffectSeconds = 0.005f;
constexpr float kProbeStep = 0.01f;
constexpr float kLongestPassage = 8;
constexpr float kShortOfExit = 0.05f;

/// Where a line that enters a collider at a point of its outline comes out again.
Vec2 FarSide(const Collider& collider, Vec2 entry, Vec2 normal, Vec2 direction) {
    // Starts half a probe step inside the outline, because a point right on it may not count as
    // contained and the depth would stay 0. The answer is exact to about one step of 0.01, and a
    // hollow ends the passage at its first gap.
    const Vec2 start = entry - normal * kProbeStep / 2.f;
    float depth = 0;
    while (depth < kLongestPassage && collider.Contains(start + direction * depth)) depth += kProbeStep;
    return entry + direction * depth;
}

// Budget spent for each unit of length. A material without a price stops the bullet, as
// `hitPenetration` shows.
std::optional<float> CostPerUnit(char code) {
    switch (code) {
    case codes::Fruit: return 1;
    case codes::Cloth: return 10;
    case codes::Flesh: return 12;
    case codes::Dishes: return 15;
    case codes::Rubber: return 18;
    case codes::Wood: return 30;
    case codes::Paper: return 32;
    case codes::WeaponWood: return 35;
    case codes::Glass: return 45;
    case codes::Armour: return 100;
    case codes::Concrete: return 145;
    case codes::Metal: return 180;
    default: return std::nullopt;
    }
}

} // namespace

void Bullet::OnStart() {
    Projectile::OnStart();
    // A penetration of 600 gives a budget of 30, enough for one unit of wood or two and a half of
    // flesh.
    thisPenetration = penetration / kPenetrationPerBudget;
}

Vec2 Bullet::Steer() {
    // A collider that is gone or detached must not go on holding the bullet back.
    std::erase_if(passages_,
                  [](const Passage& passage) { return !passage.collider || !passage.collider->IsAttached(); });

    // One step could carry it far beyond an obstacle, and into what shelters there, before it has paid for the way.
    float allowed = speed;
    for (const Passage& passage : passages_) {
        const float left = Dot(passage.exit - Owner().Position(), Owner().Right()) - kShortOfExit;
        // The speed that would end the step 0.05 short of the exit. If a step took 0.02 seconds,
        // an exit 0.45 ahead would allow 0.4 / 0.02 = 20. The tightest passage wins, and the lower
        // bound keeps the bullet from flying backward.
        allowed = Clamp(left / kStepSeconds, 0, allowed);
    }
    // The sinking is a fixed speed, not a fall that gathers pace, as the velocity is built anew
    // each time.
    return FlightVelocity(angle, allowed) - Vec2(0, kSinkSpeed);
}

void Bullet::OnContactBegin(const Contact& contact) {
    const Vec2 entry = contact.other.ClosestPoint(contact.points.back().position);
    // Recorded before `Strike` can refuse, because `OnContactEnd` needs the passage even for
    // things without a material: leaving one of those destroys the bullet, unless it is another
    // bullet.
    passages_.push_back({contact.other, entry, FarSide(contact.other, entry, contact.normal, Owner().Right())});
    if (!Strike(contact)) return;
    ImpactEffect(contact.other, false);
    // Metal takes 0.005 * 180 = 0.9 at once, so a smaller budget ends at the surface. The effect
    // comes first, so that even such a bullet leaves its mark.
    hitPenetration(MaterialName(contact.other), kEntryDepth);
}

void Bullet::OnContactEnd(const Contact& contact) {
    Collider& left = contact.other;
    const auto passage = std::ranges::find(passages_, Ref<Collider>(left), &Passage::collider);
    if (passage == passages_.end()) return;
    const float path = Distance(passage->entry, passage->exit);
    passages_.erase(passage);

    if (left.GetMaterial()) {
        hitPenetration(MaterialName(left), path);
        // Only a bullet that could pay for the whole way comes out on the far side.
        if (!IsDoomed()) ImpactEffect(left, true);
    } else if (left.Owner().tag != tags::Bullet) {
        Destroy(Owner());
    }
}

void Bullet::hitPenetration(std::string_view s, float dist) {
    // The first letter of the material's name is its code.
    const char code = s.empty() ? codes::None : s.front();
    const std::optional<float> cost = CostPerUnit(code);
    if (cost)
        thisPenetration -= dist * *cost;
    else if (code != codes::Sand)
        Log("No material");
    // Sand has no price either, so it stops every bullet, but without the log entry.
    if (!cost || thisPenetration <= 0) Destroy(Owner());
}

void Bullet::ImpactEffect(Collider& hit, bool reversed) {
    // On the way out the probe lies ahead of the bullet, so that the closest point is on the far
    // side. The bullet is moved there, and the effect is turned round.
    const Vec2 point = hit.ClosestPoint(Owner().Position() + (reversed ? Owner().Right() : Vec2()));
    const float direction = reversed ? angle + 180 : angle;
    if (reversed) Owner().SetPosition(Vec3(point, 0));

    switch (MaterialCode(hit)) {
    case codes::Dishes:
    case codes::Fruit:
    case codes::Paper:
    case codes::Concrete:
    case codes::Sand: break;
    case codes::Flesh:
        // Runs on entry and again on exit, so a shot that goes right through hurts twice.
        if (const Ref<HumanController> part = hit.Get<HumanController>()) part->Hit(point, damage, direction);
        break;
    case codes::Metal: Clone(MetalSpark, point, direction); break;
    case codes::Rubber: Clone(HitSmoke, point, direction); break;
    case codes::WeaponWood:
    case codes::Wood: Clone(WoodGib, point, direction); break;
    default: ShowDebris(hit.Owner(), point, direction);
    }
}

void Bullet::ShowDebris(const Object& hit, Vec2 point, float direction) const {
    Object& debris = Clone(DefaultHit, point, direction);
    debris.SetLocalScale(Owner().WorldScale());
    ParticleSystem& particles = *debris.Get<ParticleSystem>();
    // The debris takes the look of what was hit, which must be set before the particles start.
    if (const Ref<SpriteRenderer> look = hit.Get<SpriteRenderer>()) particles.settings.shape.sprite = look->sprite;
    particles.Play();
}

Task Bullet::effectDelay() {
    co_await Seconds(kWaterEffectSeconds);
    if (particle)
        particle->Play();
    else
        Destroy(Owner());
}

void Bullet::OnTriggerStay(Collider& other) {
    if (other.Owner().tag != tags::Water) return;
    // The loss is a share of the speed, and smaller for a better penetrator: at a penetration of
    // 300 and a step of 0.02 seconds it is 1 percent. `Projectile::Fly` removes the bullet once it
    // is too slow.
    speed = speed > 0 ? speed + speed * -kWaterBraking / penetration * kStepSeconds : 0;
}

} // namespace jovra
