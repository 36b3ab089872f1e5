#pragma once

#include "devices/mechanic.h"
#include "engine/audio/sound_clip.h"

namespace jovra {

class AudioSource;
class GranadeActivation;
struct RayHit;

/// Blows its object up, once. The blast is a fan of rays that each act on the first thing they meet, so what is large
/// or near takes more, and what is behind cover nothing.
class Detonator : public Mechanic {
public:
    float explosionRadius = 0;
    float explosionPower = 0;       ///< The impulse of each ray, at any distance.
    float explosionDamage = 0;      ///< Of each ray. It falls to nothing at the radius.
    float delay = 3;                ///< Seconds of fuse.
    float temperatureAddition = 0;  ///< Degrees from each ray. They fall off as the damage does.
    bool flash = false;             ///< Dazzles heads.
    Ref<AudioSource> detonateSound; ///< Of the fuse.
    SoundClip explosionSound;

    /// Templates.
    Ref<Object> explosionSoundEmitter;
    Ref<Object> explosionEffect;
    Ref<Object> explosionEffectUnderWater;
    std::vector<Ref<Object>> spawnOnExplosion;

    Ref<GranadeActivation> anim;
    int raysCount = 90;
    bool acivated = false; ///< The fuse is burning. Nothing puts it out or shortens it.

    /// Lights the fuse.
    void Active() override;
    /// Lights a very short one, silently: for a chain reaction.
    void DelayedDetonate();
    /// Blasts at once. Distances and pushes count from `explosionPos`, all else from its own position.
    void Detonate(Vec2 explosionPos);
    void PaintCloseObjects(Vec2 position) const;

    void OnFrame() override;

private:
    Task Fuse(float seconds);
    void ShowBlast() const;
    void Strike(const RayHit& hit, Vec2 explosionPos) const;

    bool exploded_ = false;
};

} // namespace jovra
