#include "world/objects/hit_sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "shell/names.h"
#include "world/objects/material_code.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

// Units a second.
constexpr float kSlowestImpact = 1;
constexpr float kSlowestSlide = 0.3f;
constexpr float kSlowestSlip = 0.01f;

// Degrees a second.
constexpr float kRollingSpin = 15;
constexpr float kSuddenSpinChange = 100;

constexpr float kLoudest = 0.3f;

float VolumeOf(float power) {
    return Clamp(power / 20, 0, kLoudest);
}

bool IsSliding(const Body& body) {
    return Length(body.Velocity()) > kSlowestSlide && std::abs(body.AngularVelocity()) < kRollingSpin;
}

/// Metal sounds like the kind of thing that it is.
int ImpactSetOf(const Collider& collider) {
    if (MaterialCode(collider) != material_codes::Metal) return SoundSetOf(collider);
    const std::string& tag = collider.Owner().tag;
    return tag == tags::Mechanic ? 1 : tag == tags::Weapon ? 2 : tag == tags::MelleeWeapon ? 3 : 6;
}

/// False when there is no clip to take.
bool Cue(AudioSource& source, const std::vector<SoundClip>& clips, float volume) {
    if (clips.empty()) return false;
    source.clip = RandomClip(clips);
    source.volume = volume;
    return true;
}

} // namespace

void HitSoundController::OnStart() {
    for (const Ref<AudioSource>& other : Owner().GetAll<AudioSource>()) Destroy(other);

    sounds_ = SoundController::Main();
    // They play at the speed of the game: slow motion lowers them, and a pause holds them.
    const AudioSettings settings{.followsTimeScale = true, .group = sounds_ ? sounds_->group : MixerGroup::Effects};
    source = Owner().Add<AudioSource>(settings);
    frictionSource = Owner().Add<AudioSource>(settings);
    sliding_ = false;
}

void HitSoundController::OnFrame() {
    // Welding takes an object's body away, and separating gives it a new one.
    if (!rigidBody_) rigidBody_ = Get<Body>();
    const Body* body = rigidBody_.Get();
    if (sliding_ && !(body && IsSliding(*body))) StopFriction();
    if (body) lastAngularVelocity_ = body->AngularVelocity();
}

void HitSoundController::OnContactBegin(const Contact& contact) {
    const Ref<Body> body = Get<Body>();
    if (!body || !contact.own.GetMaterial()) return;
    if (contact.OtherObject().tag == tags::Bullet) return PlayBulletImpact(SoundSetOf(contact.own));

    const bool jolted = std::abs(body->AngularVelocity() - lastAngularVelocity_) > kSuddenSpinChange;
    if (contact.RelativeSpeed() <= kSlowestImpact && !jolted) return;
    // A body sounds its own blows, so what strikes it keeps quiet. Flesh is known by its code, whatever its name.
    if (!contact.other.GetMaterial() || MaterialCode(contact.other) == material_codes::Flesh) return;
    PlayImpact(ImpactSetOf(contact.own), contact.RelativeSpeed());
}

void HitSoundController::OnContactStay(const Contact& contact) {
    const Body* body = rigidBody_.Get();
    if (!body) return;
    if (!IsSliding(*body)) return StopFriction();

    const Ref<Body> other = contact.other.AttachedBody();
    if (other && Distance(other->Velocity(), body->Velocity()) <= kSlowestSlip) return;
    PlayFriction(SoundSetOf(contact.own), Length(body->Velocity()));
}

void HitSoundController::PlayBulletImpact(int index) {
    if (source && Cue(*source, Pack(index).bulletImpact, kLoudest)) source->Play();
}

void HitSoundController::PlayImpact(int index, float power) {
    if (source && Cue(*source, Pack(index).softImpact, VolumeOf(power))) source->Play();
}

void HitSoundController::PlayFriction(int index, float power) {
    if (!frictionSource || !Cue(*frictionSource, Pack(index).friction, VolumeOf(power)) || sliding_) return;
    frictionSource->loop = sliding_ = true;
    frictionSource->Play();
}

void HitSoundController::StopFriction() {
    if (!sliding_) return;
    frictionSource->loop = sliding_ = false;
    frictionSource->Stop();
}

const SoundPack& HitSoundController::Pack(int index) const {
    static const SoundPack kSilence;
    const bool known = sounds_ && index >= 0 && index < std::ssize(sounds_->pack);
    return known ? sounds_->pack[static_cast<std::size_t>(index)] : kSilence;
}

} // namespace jovra
