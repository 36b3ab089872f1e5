/*
 * Small components that play an effect or a sound, or wait for a message, and in most cases then
 * destroy their object.
 */
#include "world/objects/short_lived.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "shell/names.h"
#include "world/objects/sound_controller.h"

namespace jovra {

void Desintegrate::OnStart() {
    spriteRenderer_ = Get<SpriteRenderer>();
    if (!spriteRenderer_) Destroy(*this);
}

void Desintegrate::OnFrame() {
    if (!spriteRenderer_) return;
    Color& color = spriteRenderer_->color;
    if (color.a <= 0) return Dissolve();
    const float dt = Time().dt;
    // Colour is gone after one second at most, but full opacity takes about 1.1, so the sprite is
    // black before it vanishes.
    color = {Clamp01(color.r - dt), Clamp01(color.g - dt), Clamp01(color.b - dt), Clamp01(color.a - 0.9f * dt)};
}

void Desintegrate::Dissolve() const {
    // Has to come before the children are moved out, since the search covers only what is below
    // this object.
    for (const Ref<ParticleSystem>& effect : Owner().GetAllBelow<ParticleSystem>())
        if (effect->Owner().tag == tags::Particle) effect->Stop();
    // Destroying an object takes its children with it, so they go to its parent first.
    for (const Ref<Object>& child : Owner().ChildList()) child->SetParent(Owner().Parent());
    Destroy(Owner());
}

void DestroyAfterSound::OnStart() {
    source_ = Get<AudioSource>();
}

void DestroyAfterSound::OnFrame() {
    source_->pitch = TimeScale();
    if (!source_->IsPlaying()) Destroy(Owner());
}

void RandomSoundPlayer::Play() {
    source->clip = RandomClip(sounds);
    source->Play();
}

void RandomSoundPlayer::OnMessage(const Message& message) {
    if (message.Is("Play")) Play();
}

void RemoveAfterAnimation::Remove() {
    Destroy(Owner());
}

void RemoveAfterAnimation::OnMessage(const Message& message) {
    if (message.Is("Remove")) Remove();
}

} // namespace jovra
