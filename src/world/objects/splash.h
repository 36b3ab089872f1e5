#pragma once

#include "engine/core/object.h"

namespace jovra {

class SoundClip;

/// Knows whether its object is in water, and splashes when it crosses the surface.
class Splash : public Component {
public:
    Ref<Object> water; ///< The pool that it entered last.
    bool isUnderWater = false;
    bool effect = true; ///< Needs a sprite on the object, which sizes the splash.
    float scale = 1;
    float splashDelay = 0.1f; ///< Seconds between two splashes.

    void ShowSplash(Object& pool);
    /// The sound travels with the object.
    void PlaySound(const SoundClip& clip, float volume);

    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Uncopied<Ref<Object>> lastSplashEffect_;
    Uncopied<double> nextSplashTime_;
};

} // namespace jovra
