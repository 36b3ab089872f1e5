/*
 * Breaks an object when its health runs out, it burns through or it is struck too fast. All of
 * these end in `Break`, which runs once and uses the object while it still exists: it paints the
 * surroundings, frees the children, plays sound and burst, scatters the gibs and only then
 * destroys the object. The gibs take over its motion, heat and burn level, and its place in the
 * undo history.
 */
#include "world/objects/breakable.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/controls/undo_behaviour.h"
#include "world/objects/auto_mass.h"
#include "world/objects/decal_manager.h"
#include "world/objects/particle_color_set.h"
#include "world/objects/properties.h"
#include "world/objects/sound_controller.h"

namespace jovra {

namespace {

constexpr float kPaintReach = 0.2f;
constexpr Vec3 kPaintScale{0.3f, 0.3f, 0.3f};
constexpr Color kPaintThickening{0, 0, 0, 0.3f};
constexpr Color kCharred{0.22f, 0.22f, 0.26f, 1};

// Children that match stay attached and are destroyed with the object; `ReleaseChildren` frees the
// others.
bool GoesWithParent(const Object& child) {
    return child.tag == tags::Editor || child.tag == tags::Particle || child.tag == tags::EffectParticle ||
           child.tag == tags::Decal || child.Has<RigidBodyData>();
}

// Only the first object of a step is compared. The pointer leads into `history`, so use it before
// steps are added or removed.
UndoContainer* UndoStepThatSpawned(const Object& object) {
    if (!GlobalSetting::undoBehaviour) return nullptr;
    for (UndoContainer& step : GlobalSetting::undoBehaviour->history)
        if (!step.obj.empty() && step.obj.front() == object) return &step;
    return nullptr;
}

void PassOnState(const Properties& whole, Object& gibs) {
    const std::vector<Ref<Collider>> colliders = gibs.GetAllBelow<Collider>();
    // Gibs start out packed together, and colliding with each other would throw them apart. Each
    // pair is visited once: 4 colliders make 6 pairs.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t k = 0; k < i; ++k) IgnoreCollision(*colliders[k], *colliders[i]);

    for (const Ref<Body>& body : gibs.GetAllBelow<Body>()) {
        body->SetVelocity(whole.lastVelocity);
        if (const Ref<Properties> gib = body->Get<Properties>()) {
            gib->SetBurnLevel(whole.BurnLevel());
            gib->temperature = whole.temperature;
        }
    }
}

} // namespace

void Breakable::OnStart() {
    properties_ = Get<Properties>();
    // Kept so that `MakeBreakable` can restore full health.
    maxHealth_ = health;
}

void Breakable::OnFrame() {
    if (properties_ && properties_->BurnLevel() == 1) Break(false);
    // Catches health that was lowered without going through `Hit`, which itself already breaks at
    // exactly 0.
    if (health < 0) Break(true);
}

void Breakable::OnMessage(const Message& message) {
    // A message without a number counts as no damage.
    if (message.Is(messages::Hit)) Hit(message.As<float>().value_or(0));
}

void Breakable::OnContactBegin(const Contact& contact) {
    // The speed of a bullet's contact is ignored here.
    if (contact.RelativeSpeed() > breakForce && contact.OtherObject().tag != tags::Bullet) Break(false);
}

void Breakable::Hit(float damage) {
    health -= damage;
    if (health <= 0) Break(true);
}

void Breakable::MakeBreakable() {
    breakable = true;
    health = maxHealth_;
}

void Breakable::Break(bool breakExp) {
    if (breaked || !breakable) return;
    // Set before the listeners run, so that one that causes another break can't start this a
    // second time.
    breaked = true;

    OnBreak.Raise();
    if (paintOnBreak) PaintCloseObjects(Owner().Position());
    // This must come before the object is destroyed, or the children would go with it.
    ReleaseChildren();
    if (const Ref<AudioSource> sound = EmitSound(RandomClip(breakSounds), Owner().Position3()))
        sound->group = GlobalSetting::effectsAudioMixerGroup;
    if (onDestroyEffect) PlayBurst();
    if (gibsContainer) ScatterGibs(breakExp);
    Destroy(Owner());
}

void Breakable::PaintCloseObjects(Vec2 position) const {
    for (const Ref<Collider>& collider : OverlapCircle(position, kPaintReach)) {
        if (collider->Owner().tag == tags::Ragdoll) continue;
        // The thickening only raises the alpha: paint at 0.5 is laid on at 0.8.
        GlobalSetting::decalManager->AddDecal(collider->Owner(), decal_kinds::Splatter,
                                              Vec3(collider->ClosestPoint(position), 0), kPaintScale,
                                              paintColor + kPaintThickening);
    }
}

void Breakable::ReleaseChildren() const {
    for (const Ref<Object>& child : Owner().ChildList())
        if (!GoesWithParent(*child)) child->SetParent({});
}

void Breakable::PlayBurst() const {
    Object& burst = Clone(onDestroyEffect, Owner().Position3(), Owner().Angle());
    burst.SetLocalScale(Owner().WorldScale());
    TintEffect(burst, paintColor);

    const Ref<ParticleSystem> particles = burst.Get<ParticleSystem>();
    if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) particles->settings.shape.sprite = renderer->sprite;
    if (properties_)
        for (const Ref<ParticleSystem>& layer : burst.GetAllBelow<ParticleSystem>())
            layer->settings.color = layer->settings.color * Lerp(kWhite, kCharred, properties_->BurnLevel());
    // Played last, so that the sprite and the colours are in place.
    particles->Play();
}

void Breakable::ScatterGibs(bool pushApart) const {
    Object& gibs = Clone(gibsContainer, Owner().Position3(), Owner().Angle());
    gibs.SetLocalScale(Owner().LocalScale());
    if (const Ref<Properties> whole = Get<Properties>()) PassOnState(*whole, gibs);

    if (pushApart) {
        for (const Ref<Body>& body : gibs.GetAllBelow<Body>()) {
            // The direction is from the container's origin out to each piece, with a random
            // strength.
            body->AddImpulse(Normalized(body->Position() - gibs.Position()) * RandomFloat(0.3f, 0.6f));
            body->AddAngularImpulse(RandomFloat(-0.01f, 0.01f));
        }
    }

    UndoContainer* undoStep = UndoStepThatSpawned(Owner());
    for (const Ref<Object>& gib : gibs.ChildList()) {
        // Pieces join the step that spawned the whole object, so undoing that step covers them.
        // Without such a step they go unrecorded.
        if (undoStep) undoStep->obj.push_back(gib);
        // Freed first, because the emptied container is destroyed below.
        gib->SetParent({});
    }
    Destroy(gibs);
}

} // namespace jovra
