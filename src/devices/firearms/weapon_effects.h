#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace jovra {

class Animator;
class AudioSource;
class Gun;

/// Answers the cues of a weapon's shooting clip.
class PistolShootingAnimation : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> mainObj; ///< Gets "Shot" for each "Shoot" cue.

    void StartAnimation() const;
    void Shoot() const;
    void StopAnimation() const;

    void OnMessage(const Message& message) override;
};

/// Passes a clip's "ThrowShell" from a moving part on to its gun.
class SendShellThrow : public Component {
public:
    Ref<Object> main;

    void ThrowShell() const;

    void OnMessage(const Message& message) override;
};

/// Shows one of its sprites for a moment after each "Shot", and nothing otherwise.
class MuzzleFlashRandomizer : public Component {
public:
    std::vector<SpritePtr> muzzleFlash;
    float duration = 0.1f;
    float ticker = 0;

    void Shot();

    void OnFrame() override;
    void OnMessage(const Message& message) override;
};

/// A part that seems to turn because its picture scrolls. It glows and frosts along with its weapon.
class SpinningPart : public Component {
public:
    MaterialPtr spinMaterial;
    Ref<Object> main; ///< The weapon.

    /// In whole turns.
    float Turn() const;

    void OnStart() override;

protected:
    void SetTurn(float turn) const;
    void CopyTemperature() const;

private:
    MaterialPtr thisMaterial_;
};

/// A drum that eases on by one notch for each "Spin" cue.
class MaterialSpin : public SpinningPart {
public:
    Ref<Animator> animator;
    float rotationAddition = 0; ///< Turns a notch.
    float lerpTime = 0.3f;
    float thisRotation = 0;

    void Spin();
    void StopAnimation() const;

    /// Eases from `start` to `end` over `lerpTime` seconds of game time.
    static float Lerp(float start, float end, double timeStartLerping, float lerpTime);

    void OnStep() override;
    void OnMessage(const Message& message) override;

private:
    float startLerp_ = 0;
    float endLerp_ = 0;
    double timeStartedLerping_ = 0;
};

/// Barrels that whirl while their gun's `isShooting` is set, and run down afterwards.
class MinigunSpinning : public SpinningPart {
public:
    Ref<Gun> gunScript;
    Ref<AudioSource> loopSource;
    Ref<AudioSource> stopSource;
    float spinSpeed = 0;    ///< Turns a second.
    bool isShoting = false; ///< The loop is playing.

    void OnFrame() override;

private:
    void RunDown();
};

/// Puts an effect on the muzzle for every shot of the `Gun` on its object.
class RailgunElectricEffect : public Component {
public:
    Ref<Object> electricEffect;

    void OnShoot() const;

    void OnStart() override;
};

} // namespace jovra
