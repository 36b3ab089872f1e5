#pragma once

#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Slider;
} // namespace ui

class AdsManager;
class Animator;

/// Owns the time scale, on the main camera: eases it to `target` in real time, and overrules anyone else who writes it.
class SlowMotion : public Component {
public:
    float slowMotionScale = 0; ///< Follows the player's setting.
    float fastMotionScale = 0;
    float lerpTime = 1;
    Ref<ui::Slider> slider; ///< Optional: shows the time scale.
    float target = 1;
    bool stopTime = false; ///< Holds the time scale at 0, as an open advert does.

    void OnStart() override;
    void OnFrame() override;

    void Play() { setScale(1); }
    void Pause() { setScale(0); }
    void Toggle() { setScale(target == 0 ? 1 : 0); }
    void ToggleSlow() { setScale(target == slowMotionScale ? 1 : slowMotionScale); }
    /// A paused world stays paused.
    void Fast() { setScale(target == 0 ? 0 : fastMotionScale); }
    void setScale(float scale);

private:
    Ref<AdsManager> adsManager;
    double timeStartedLerping = 0;
    float start = 1;
};

/// Stops and starts time at once, for a scene without a `SlowMotion`.
class StopTime : public Component {
public:
    void StopTimeF() { SetTimeScale(0); }
    void StartTime() { SetTimeScale(1); }
};

/// Feeds the time scale to the time menu's animator.
class TimeMenuAnimation : public Component {
public:
    Ref<Animator> animator;

    void OnFrame() override;
};

} // namespace jovra
