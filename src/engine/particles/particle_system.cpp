/*
 * Decides when particles are born and when a system is finished. Begin or Emit joins a system to
 * the work list of ParticleSimulation, which calls Update at the particle stage. Update moves the
 * old particles, drops the dead, emits new ones and then reports hits, in that order. Its result
 * is true while the system still has work to do.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/work_list.h"
#include "engine/core/world.h"

namespace jovra {
namespace {

constexpr int kWidestPixelArt = 24;

template <class Visit>
void ForEachSystem(Object& top, Visit visit) {
    top.ForEach([&](Object& object) {
        for (Component& component : object.Components())
            if (component.Is<ParticleSystem>()) visit(static_cast<ParticleSystem&>(component));
    });
}

} // namespace

class ParticleSimulation : public System {
public:
    WorkList<ParticleSystem> playing;

    ParticleSimulation() : System(Stage::Particles) {}

    void Run() override {
        playing.ForEach([](ParticleSystem& system) { return system.Update(); });
    }
};

// Up to 24 texels wide, a drawing is loaded without smoothing.
ParticleSprite::ParticleSprite(const char* name)
    : sprite(LoadSprite(name, {.smooth = LoadTexture(name)->Width() > kWidestPixelArt})) {}

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {
    sortingOrder = settings.order;
}

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.state_->emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.state_->particles.clear(); });
}

// Stops early once Spawn finds the system full. It joins the list even when nothing is being
// emitted over time, since the new particles need Update to move and age them.
void ParticleSystem::Emit(int count) {
    if (!IsAttached()) return;
    while (count-- > 0 && Spawn({})) {
    }
    Join();
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    state_->emitting = false;
    state_->particles.clear();
    // Movement while disabled must not count as travel afterwards.
    state_->lastPosition.reset();
}

void ParticleSystem::Begin() {
    if (!IsAttached() || (state_->emitting && settings.loop)) return;
    state_->emitting = true;
    state_->burstDue = true;
    // A delay of 0.5 starts the clock at -0.5, and RunEmission emits nothing until it reaches 0.
    state_->time = -settings.delay;
    // A slow stream shows its first particle at once.
    state_->owed = settings.rate > 0 ? 1 : 0;
    Join();
}

void ParticleSystem::Join() {
    // A system that was not being updated has an outdated position. Measuring from it would make
    // `ratePerUnit` lay a trail along the whole way since then. This must be checked before
    // joining, while the flag still tells.
    if (!*listed_) state_->lastPosition.reset();
    Use<ParticleSimulation>().playing.Join(*this, listed_);
}

bool ParticleSystem::Update() {
    const float seconds = settings.realTime ? Time().realDt : Time().dt;
    const Vec2 position = Owner().Position();
    // The first update has no earlier position and so no travel. The position is recorded even
    // when no time passes, so a move during a pause leaves no trail.
    const Vec2 travel = position - std::exchange(state_->lastPosition, position).value_or(position);

    if (seconds > 0) {
        // Bodies move in steps and not in every frame, so their speed shows only in an average.
        state_->velocity = Lerp(state_->velocity, travel / seconds, seconds / (3 * kStepSeconds));
        for (Particle& particle : state_->particles) Move(particle, seconds);
        // Written as a negation so that a NaN age or life also removes the particle.
        std::erase_if(state_->particles, [](const Particle& particle) { return !(particle.age < particle.life); });
        // Comes after the loop above, because RunEmission moves its newborns itself and they would
        // otherwise move twice.
        if (state_->emitting) RunEmission(seconds, travel);
        ReportHits();
    }
    // With `removeWhenDone`, a system that has played out goes on being updated while others below
    // it still play, to check again.
    return IsPlaying() || (settings.removeWhenDone && !RemoveIfDone());
}

void ParticleSystem::RunEmission(float seconds, Vec2 travel) {
    State& state = *state_;
    const float began = std::max(state.time, 0.f);
    state.time += seconds;
    if (state.time < 0) return;

    if (std::exchange(state.burstDue, false)) Emit(RoundToInt(settings.burst.Pick()));

    // The last frame counts only up to the end: at rate 10 and duration 0.1, a first frame of 0.25
    // seconds adds 1 particle, not 2.5.
    const float until = settings.loop ? state.time : std::min(state.time, settings.duration);
    state.owed += std::max(0.f, settings.rate * (until - began) + settings.ratePerUnit * Length(travel));
    const int count = RoundToInt(std::floor(state.owed));
    // Of 2.7 owed, 2 are born now and 0.7 carries over.
    state.owed = Wrap(state.owed, 1);

    // Each is born at its own moment of the frame, so a stream is even however fast it or its emitter moves.
    for (int i = 0; i < count; ++i) {
        // With 4 births the values are 0.75, 0.5, 0.25 and 0, so the last is born at the very end
        // of the frame. Each starts back along the travel and then moves for the time since its
        // birth.
        const float ago = 1 - static_cast<float>(i + 1) / static_cast<float>(count);
        if (!Spawn(-travel * ago)) break;
        Move(state.particles.back(), seconds * ago);
    }

    if (state.time < settings.duration) return;
    state.emitting = settings.loop;
    // A loop without a duration gets just the one burst from Begin, and streams on with its clock
    // set back to 0 each time.
    state.burstDue = settings.duration > 0;
    state.time = settings.duration > 0 ? Wrap(state.time, settings.duration) : 0;
}

void ParticleSystem::ReportHits() {
    Object& emitter = Owner();
    for (const ParticleHit& hit : state_->hits) {
        Object* other = hit.object.Get();
        // The object may be gone by now, for instance destroyed by an earlier listener.
        if (!other) continue;
        state_->lastHit = hit;
        emitter.Notify(kOnParticleHit, [&](Component& listener) { listener.OnParticleHit(*other); });
        other->Notify(kOnParticleHit, [&](Component& listener) { listener.OnParticleHit(emitter); });
    }
    state_->hits.clear();
}

// Destroys the object only when no system on it or below it is still playing, so whichever ends
// last triggers it.
bool ParticleSystem::RemoveIfDone() {
    bool done = true;
    ForEachSystem(Owner(), [&done](const ParticleSystem& system) { done &= !system.IsPlaying(); });
    if (done) Destroy(Owner());
    return done;
}

} // namespace jovra
