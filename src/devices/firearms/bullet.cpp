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
    thisPenetration = penetration / kPenetrationPerBudget;
}

Vec2 Bullet::Steer() {
    return FlightVelocity(angle, speed) - Vec2(0, kSinkSpeed);
}

void Bullet::OnContactBegin(const Contact& contact) {
    entries_.push_back({contact.other, contact.points.back().position});
    if (!Strike(contact)) return;
    ImpactEffect(contact.other, false);
    hitPenetration(MaterialName(contact.other), kEntryDepth);
}

void Bullet::OnContactEnd(const Contact& contact) {
    Collider& left = contact.other;
    const auto entry = std::ranges::find_if(entries_, [&left](const Entry& each) { return each.collider == left; });
    if (entry == entries_.end()) return;
    const float path = Distance(entry->point, left.ClosestPoint(Owner().Position()));
    entries_.erase(entry);

    if (left.GetMaterial()) {
        hitPenetration(MaterialName(left), path);
        if (!IsDoomed()) ImpactEffect(left, true);
    } else if (left.Owner().tag != tags::Bullet) {
        Destroy(Owner());
    }
}

void Bullet::hitPenetration(std::string_view s, float dist) {
    const char code = s.empty() ? codes::None : s.front();
    const std::optional<float> cost = CostPerUnit(code);
    if (cost)
        thisPenetration -= dist * *cost;
    else if (code != codes::Sand)
        Log("No material");
    if (!cost || thisPenetration <= 0) Destroy(Owner());
}

void Bullet::ImpactEffect(Collider& hit, bool reversed) {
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
    speed = speed > 0 ? speed + speed * -kWaterBraking / penetration * kStepSeconds : 0;
}

} // namespace jovra
