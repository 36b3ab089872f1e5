#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"

namespace jovra {

struct Particle {
    Vec2 position{0}; ///< With `velocity`: in the world, or for `localSpace` along the object's axes.
    Vec2 velocity{0};
    Vec2 size{0};
    float angle = 0;
    float spin = 0;
    float age = 0;
    float life = 0;
    Color color;
    float phase = 0; ///< From 0 to 1: picks its sprite and its turbulence.
    bool hasHit = false;
    Ref<Object> struck; ///< What it was last reported to hit.
    bool isStain = false;
};

struct ParticleHit {
    Ref<Object> object; ///< That of the body that was hit, or of the collider if it has no body.
    Vec2 point{0};
    Vec2 normal{0};
};

/// Emits, moves and draws particles. They are first emitted later in the frame, so a new effect can still be sized,
/// tinted and placed after it has begun to play. A clone starts without particles.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;

    ParticleSystem() : ParticleSystem(ParticleSettings{}) {}
    explicit ParticleSystem(ParticleSettings initial);

    /// These three act on every system on its object and below it.
    /// Starts from the beginning, keeping the particles there are. A loop that is emitting just goes on.
    void Play();
    /// Ends the emission, and lets the particles live out their lives.
    void Stop();
    void Clear();

    /// Adds particles at once, whether or not it is emitting.
    void Emit(int count);

    bool IsEmitting() const { return state_->emitting; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return IsEmitting() || !state_->particles.empty(); }

    /// Oldest first, and free to change.
    std::vector<Particle>& Particles() { return state_->particles; }
    const std::vector<Particle>& Particles() const { return state_->particles; }

    /// The hit that `OnParticleHit` is being called for.
    const ParticleHit& LastHit() const { return state_->lastHit; }

    void Paint(Painter& painter) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;

    struct State {
        std::vector<Particle> particles;
        std::vector<ParticleHit> hits;
        ParticleHit lastHit;
        std::optional<Vec2> lastPosition;
        Vec2 velocity{0};
        float time = 0; ///< Since the beginning of the emission: below 0 during the delay.
        float owed = 0; ///< The fraction of a particle that the rates have not yet made whole.
        bool emitting = false;
        bool burstDue = false;
    };

    void Begin();
    void Join();
    bool Update();
    void RunEmission(float seconds, Vec2 travel);
    bool Spawn(Vec2 shift);
    void Move(Particle& particle, float seconds);
    void Collide(Particle& particle, Vec2 from);
    void ReportHits();
    bool RemoveIfDone();

    Uncopied<State> state_;
    Uncopied<bool> listed_;
};

} // namespace jovra
