#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"

namespace jovra {

class AudioSource;
class SpriteRenderer;

/// Fades its object's sprite to black and away in about a second, then removes the object but not its children.
class Desintegrate : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    void Dissolve() const;

    Ref<SpriteRenderer> spriteRenderer_;
};

/// Removes its object once its audio source is silent. Meanwhile the sound follows the time scale.
class DestroyAfterSound : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<AudioSource> source_;
};

/// For an event to call, or a clip with the message "Play".
class RandomSoundPlayer : public Component {
public:
    Ref<AudioSource> source;
    std::vector<SoundClip> sounds;

    void Play();

    void OnMessage(const Message& message) override;
};

/// For a clip that ends with the message "Remove".
class RemoveAfterAnimation : public Component {
public:
    void Remove();

    void OnMessage(const Message& message) override;
};

} // namespace jovra
