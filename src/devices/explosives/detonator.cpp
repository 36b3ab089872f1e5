/*
 * Takes a charge from a burning fuse to its blast. `Active` and `DelayedDetonate` both run `Fuse`,
 * which ends in `Detonate`, and an impact can call that directly as well. `acivated` admits one
 * fuse and `exploded_` one blast, whichever way comes first. The blast shows its effects, turns
 * off its own colliders, scorches what is close, casts its rays and only then destroys the object.
 */
#include "devices/explosives/detonator.h"

#include "devices/explosives/charge_parts.h"
#include "devices/firearms/firing.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "living/human_controller.h"
#include "shell/global_setting.h"
#include "shell/settings_data.h"
#include "world/objects/decal_manager.h"
#include "world/objects/properties.h"
#include "world/objects/splash.h"

namespace jovra {

namespace {

constexpr float kShortestChainFuse = 0.1f;
constexpr float kLongestChainFuse = 0.2f;
constexpr float kBlastPerShake = 8000;
constexpr float kMufflingDepth = 100; // Under water, the sound comes from this much further away.
constexpr float kScorchRadius = 0.5f;
constexpr float kScorchScale = 0.3f;
constexpr Color kSoot{0.1f, 0.1f, 0.1f, 1};

/// A collider without a body of its own is a part of its parent.
Ref<Properties> HolderOf(const Object& hit) {
    // Its own properties count only if they have a body or there is no parent. Otherwise the
    // parent's are the answer, even when it has none and the result is null.
    const Ref<Properties> own = hit.Get<Properties>();
    const Ref<Object> parent = hit.Parent();
    return (own && own->rb) || !parent ? own : parent->Get<Properties>();
}

} // namespace

void Detonator::OnFrame() {
    if (detonateSound) detonateSound->pitch = TimeScale();
    if (IsOn()) Active();
}

void Detonator::Active() {
    // `OnFrame` calls this in each frame while the charge is on, so without this test every frame
    // would light another fuse.
    if (acivated) return;
    if (anim) anim->Activate();
    if (detonateSound && !detonateSound->IsPlaying()) detonateSound->Play();
    Run(Fuse(delay));
    Owner().Send(messages::Activate);
}

void Detonator::DelayedDetonate() {
    // Several rays of one blast can reach the same neighbour, but only the first lights it. The
    // random wait keeps a row of charges from going off all at once.
    if (!acivated) Run(Fuse(RandomFloat(kShortestChainFuse, kLongestChainFuse)));
}

Task Detonator::Fuse(float seconds) {
    acivated = true;
    co_await Seconds(seconds);
    Detonate(Owner().Position());
}

void Detonator::Detonate(Vec2 explosionPos) {
    if (std::exchange(exploded_, true)) return;
    const Vec2 position = Owner().Position();
    // A power of 40 and a damage of 100 give 4000 / 8000 = 0.5, before `ShakeCamera` divides by
    // the distance.
    ShakeCamera(position, std::abs(explosionPower * explosionDamage) / kBlastPerShake);
    ShowBlast();

    // The rays start at the object's own position, so colliders left on here could catch them and
    // the scorch marks.
    for (const Ref<Collider>& own : CoveredColliders<Collider>(Owner())) own->SetEnabled(false);
    PaintCloseObjects(position);
    for (int i = 0; i < raysCount; ++i) {
        // With 90 rays the step is 4 degrees and the last ray points at 356, so none repeats the
        // first.
        const Vec2 direction = Direction(360.f / static_cast<float>(raysCount) * static_cast<float>(i));
        if (const RayHit hit = CastRay(position, direction, explosionRadius, GlobalSetting::explosionLayerMask))
            Strike(hit, explosionPos);
    }

    for (const Ref<Object>& extra : spawnOnExplosion) Clone(extra, Owner().Position3());
    Destroy(Owner());
}

void Detonator::ShowBlast() const {
    if (!anim) Get<SpriteRenderer>()->color = kWhite.WithAlpha(0);
    const bool underWater = Get<Splash>()->isUnderWater;
    const Vec3 position = Owner().Position3();
    Clone(underWater ? explosionEffectUnderWater : explosionEffect, position);

    Object& emitter = Clone(explosionSoundEmitter, position + Vec3(0, 0, underWater ? kMufflingDepth : 0));
    AudioSource& sound = *emitter.Get<AudioSource>();
    sound.clip = explosionSound;
    sound.pitch = TimeScale();
    sound.Play();
}

void Detonator::Strike(const RayHit& hit, Vec2 explosionPos) const {
    const Object& struck = hit.collider->Owner();
    const Ref<Properties> holder = HolderOf(struck);
    if (!holder) return;
    const auto shareAt = [&](const Object& object) {
        // Falls in a straight line: at a radius of 10, an object 4 away gets 0.6. The distance is
        // to the object's position, not to the hit point, so a ray can reach the edge of something
        // large whose share is 0.
        return std::max(1 - Distance(explosionPos, object.Position()) / explosionRadius, 0.f);
    };

    const Ref<Detonator> neighbour = struck.Get<Detonator>();
    if (neighbour && GlobalSetting::settings->ExplosionChainReaction) neighbour->DelayedDetonate();
    holder->temperature += temperatureAddition * shareAt(struck);

    // Something without a body is still heated and can still be set off, but takes no push or
    // damage.
    if (!holder->rb) return;
    Object& victim = holder->rb->Owner();
    const float damage = explosionDamage * shareAt(victim);
    if (damage <= 0) return;
    // The share does not weaken the push, so ten rays on one body give it ten full impulses. A
    // victim whose share is 0 has already been left out.
    holder->rb->AddImpulse(Normalized(victim.Position() - explosionPos) * explosionPower);
    if (flash) victim.Send(messages::Flash);
    if (victim.tag == tags::Ragdoll) victim.Get<HumanController>()->Hit(hit.point, damage);
    if (victim.tag == tags::Breakable) {
        holder->lastVelocity = holder->rb->Velocity(); // Its pieces fly off with this, should it break.
        victim.Send(messages::Hit, damage);
    }
}

void Detonator::PaintCloseObjects(Vec2 position) const {
    for (const Ref<Collider>& near : OverlapCircle(position, kScorchRadius))
        if (near->Owner().tag != tags::Ragdoll)
            GlobalSetting::decalManager->AddDecal(near->Owner(), decal_kinds::Scorch,
                                                  Vec3(near->ClosestPoint(position), 0), Vec3(kScorchScale), kSoot);
}

} // namespace jovra
