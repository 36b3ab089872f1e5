/*
 * Turns blasts, bullets, blades, lasers, blows, burns and water into lost health, brain damage and
 * painted wounds. The hits share a course: an immortal part refuses them, others twitch, add to
 * their recent damage, lose health and brain integrity, get painted, and at last pass death down
 * the tree. damageMultiply rises before the painting, so repeated wounds come out deeper. Recent
 * damage may burst the part midway, and the rest of the method still runs on it. Contacts and
 * water come in through physics callbacks, which derive the damage from speed.
 */
#include "devices/blades/blade_script.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "living/head.h"
#include "living/human_controller.h"
#include "living/pixel.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "shell/settings_data.h"
#include "world/objects/decal_manager.h"
#include "world/objects/material_code.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kInfectedToughness = 20;
constexpr float kWoundCore = 2; ///< Pixels.
constexpr float kStainReach = 0.2f;
constexpr float kStainSpeed = 10; ///< An impact faster than this leaves blood behind.
constexpr float kHarmlessImpact = 10;
constexpr float kHarmlessSplash = 15; ///< The speed up to which water does not hurt.

template <class Paint>
void PaintBelow(Object& top, Paint paint) {
    for (const auto& pixel : top.GetAllBelow<Pixel>()) paint(*pixel);
}

template <class Paint>
void PaintParent(const Object& part, Paint paint) {
    if (const auto pixel = part.Parent() ? part.Parent()->Get<Pixel>() : nullptr) paint(*pixel);
}

/// Parts overlap at their joints, so a wound is painted on the neighbours too.
template <class Paint>
void PaintAround(Object& part, Paint paint) {
    PaintBelow(part, paint);
    PaintParent(part, paint);
}

} // namespace

float HumanController::Toughness() const {
    return infected && !isHead ? kInfectedToughness : 1;
}

void HumanController::Hit(Vec2 pos, float damage) {
    if (isImmortal) return;
    PaintCloseObjects(pos);
    Twitch();
    damageMultiply += damage / 40000;
    // A blast of 50 takes all 100 health from a healthy part but 5 from an infected limb. The
    // recent damage below is not divided, so infection gives no protection against bursting here.
    ChangeHealth(-2 * damage / Toughness());
    AddRecentDamage(damage);
    HurtBrain(0.6f * damage);
    if (ShowsWounds())
        PaintAround(Owner(), [&](Pixel& skin) {
            skin.AreaHit(pos, damage / 120 * damageMultiply, damage / 5, kWoundCore, 1.2f);
        });
    PassDeathDown();
}

void HumanController::Hit(Vec2 pos, float damage, float ang) {
    if (isImmortal) return;
    PaintCloseObjects(pos);
    Twitch();
    AddRecentDamage(damage);
    if (OpenWound(pos, ang, bloodEffect)) PuffBlood(pos, ang + 90);
    damageMultiply += damage / 120000;
    // With a head reference 90 damage costs 30 health, without one 11.25.
    ChangeHealth(-damage / (head ? 3.f : 8.f) / Toughness());
    HurtBrain(damage / 10);
    if (ShowsWounds()) {
        // A weak bullet still leaves a clear mark on the part and those below it: 50 is painted as
        // 200. The parent is painted with the true 50.
        const float visible = std::max(damage, 200.f);
        PaintBelow(Owner(),
                   [&](Pixel& skin) { skin.DirectHit(pos, visible / 180 * damageMultiply, visible / 30, kWoundCore); });
        PaintParent(Owner(),
                    [&](Pixel& skin) { skin.DirectHit(pos, damage / 180 * damageMultiply, damage / 40, kWoundCore); });
    }
    PassDeathDown();
}

void HumanController::Hit(Vec2 pos, float damage, float ang, bool /*bloodPuff*/) {
    if (isImmortal) return;
    PaintCloseObjects(pos);
    // Divided up front, so infection also lessens the recent damage, the harm to the brain and the
    // paint, unlike with a bullet.
    damage /= Toughness();
    Twitch();
    AddRecentDamage(damage);
    OpenWound(pos, ang, bloodEffect);
    damageMultiply += damage / 40000;
    ChangeHealth(-damage);
    HurtBrain(damage / 10);
    if (ShowsWounds()) {
        // Keeps shallow cuts visible and deep ones bounded: at a multiplier of 1, damage 20 gives
        // 0.5 instead of 0.2, and 200 gives 1.1 instead of 2.
        const float power = Clamp(damage / 100 * damageMultiply, 0.5f, 1.1f);
        PaintAround(Owner(), [&](Pixel& skin) { skin.DirectHit(pos, power, damage / 15, kWoundCore); });
    }
    PassDeathDown();
}

void HumanController::HitCustomColor(Vec2 pos, float damage, Color /*colorMain*/) {
    if (isImmortal) return;
    damage /= Toughness();
    Twitch();
    // Added directly, because AddRecentDamage would also test for a burst. The sum still counts
    // when another kind of hit makes that test.
    damageTicker += damage;
    damageMultiply += damage / 120000;
    ChangeHealth(-damage);
    HurtBrain(damage);
    if (ShowsWounds())
        PaintAround(Owner(),
                    [&](Pixel& skin) { skin.DirectHit(pos, damage / 180 * damageMultiply, damage / 40, kWoundCore); });
    PassDeathDown();
}

void HumanController::BluntHit(Vec2 pos, float hitPower) {
    // An immortal part is refilled too late to keep the parts below it alive, so it must not be hurt at all.
    if (hitPower > kHarmlessImpact && !isImmortal) {
        hitPower /= Toughness();
        damageMultiply += hitPower / 400;
        // A power of 12 costs 60 health and adds 1200 recent damage. A power above 200 bursts even
        // a part with no recent damage.
        ChangeHealth(-5 * hitPower);
        AddRecentDamage(100 * hitPower);
        HurtBrain(hitPower);
        if (ShowsWounds()) pixel->Hit(pos, Clamp(hitPower * damageMultiply, 0, 1.3f), hitPower / 3, 0);
    }
    // This stands outside the test, so even a harmless touch on a dead part kills those below it.
    PassDeathDown();
}

void HumanController::Burn(float damage) {
    if (isImmortal || !properties->canBurn) return;
    damageMultiply += 0.1f;
    // A damage of 0.3 costs 8 health and 8 blood; infection gives no relief.
    const float loss = damage / 0.3f * 8;
    ChangeHealth(-loss);
    ChangeBlood(-loss);
    if (pixel && GlobalSetting::settings->Gore) pixel->Burn(damageMultiply * damage);
}

void HumanController::OnContactBegin(const Contact& contact) {
    if (contact.points.empty()) return;
    const ContactPoint& point = contact.points.back();
    Object& other = contact.OtherObject();
    const float speed = contact.RelativeSpeed();

    // Done before the return below, so that bullets and blades are stained too.
    if (speed > kStainSpeed && blood > 0 && !isImmortal) StainWithBlood(other, point.position);

    // Bullets and blades make wounds of their own, and anything worn that is not flesh takes the blow.
    if (other.tag == tags::Bullet || other.Has<BladeScript>() || MaterialCode(contact.own) != material_codes::Flesh)
        return;
    // The power is the geometric mean of speed and impulse: 20 and 5 give 10, which is still
    // harmless. A negative impulse is raised to 0, as its square root would not be a number.
    BluntHit(point.position, std::sqrt(speed * std::max(point.normalImpulse, 0.f)));
}

void HumanController::OnTriggerStay(Collider& other) {
    if (isImmortal || other.Owner().tag != tags::Water) return;
    // Only a harmful splash resets the countdown, so a part that has drifted slowly for a while is
    // hurt in the first step in which it is fast enough.
    if (waterTicker_ > 0) {
        waterTicker_ -= kStepSeconds;
        return;
    }
    const float speed = Length(rb->Velocity());
    if (speed <= kHarmlessSplash) return;

    // At speed 16 the part loses 6 health and 6 blood, and the brain loses 16.
    const float loss = speed - 10;
    ChangeHealth(-loss);
    ChangeBlood(-loss);
    damageMultiply += loss / 10000;
    ChangeIntegrity(-speed);
    if (ShowsWounds()) pixel->AreaHit(Owner().Position(), loss / 50 * damageMultiply, 100, 50, 0.01f);
    waterTicker_ = kWaterCheckSeconds;
}

void HumanController::Twitch() {
    restRotationAddition = static_cast<float>(RandomInt(-painScaler, painScaler));
    WakeTick();
}

void HumanController::HurtBrain(float amount) {
    // Harm to a severed part does not reach the brain, since its group differs from the head's.
    if (IsInHeadGroup()) ChangeIntegrity(-amount);
}

void HumanController::PassDeathDown() {
    // The exact comparison works because ChangeHealth clamps at 0.
    if (health == 0) KillAllBelow();
}

void HumanController::KillAllBelow() {
    ForEachPart(Owner(), [](HumanController& part) { part.health = 0; });
}

void HumanController::PaintCloseObjects(Vec2 position) {
    if (blood <= 0) return;
    for (const auto& collider : OverlapCircle(position, kStainReach))
        StainWithBlood(collider->Owner(), collider->ClosestPoint(position));
}

void HumanController::StainWithBlood(Object& target, Vec2 position) {
    if (!isGoreOn || target.tag == tags::Ragdoll) return;
    GlobalSetting::decalManager->AddDecal(target, decal_kinds::Splatter, Vec3(position, 0), Vec3(0.3f),
                                          BloodColor() + Color{0, 0, 0, 0.3f});
}

} // namespace jovra
