/*
 * Helpers that machines share: following a joint to its other body, switching sounds and effects,
 * and sounding an indicator's cues.
 */
#include "devices/machines/machine_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"

namespace jovra {

Ref<Body> OtherPart(const Ref<Joint>& joint) {
    return joint ? joint->ConnectedBody() : nullptr;
}

void EndWithOtherPart(Object& device, const Ref<Joint>& joint) {
    if (!OtherPart(joint)) Destroy(device);
}

void SetPlaying(AudioSource& source, bool playing) {
    // Machines call this every step, so Play must come only on a change, or the sound would keep
    // restarting.
    if (playing != source.IsPlaying()) playing ? source.Play() : source.Stop();
}

void SetPlaying(ParticleSystem& effect, bool playing) {
    if (playing != effect.IsEmitting()) playing ? effect.Play() : effect.Stop();
}

void IndicatorCues::Play(const SoundClip& clip) const {
    if (source && source->IsAttached() && source->HasStarted() && !IsDoomed()) source->PlayOneShot(clip);
}

} // namespace jovra
