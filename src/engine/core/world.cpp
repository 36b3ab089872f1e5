/*
 * Drives one world from construction to teardown. A frame advances the shared clock, runs the
 * input and interface systems, takes as many fixed steps as the elapsed time has filled, and then
 * goes through frame callbacks, timers and the later stages. Components queued in `unstarted_` are
 * started between these phases and only then enter the call lists. Destruction and scene changes
 * asked for during a frame wait for its end, where the destruction comes first.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"

namespace jovra {

namespace {

/// A slow frame slows the game down instead of asking for ever more steps.
constexpr float kLongestFrameSeconds = 0.1f;
// Together with the frame cap this limits one frame to 0.1 * 100 = 10 seconds of game time, and so
// limits the steps it can ask for.
constexpr float kHighestTimeScale = 100;

} // namespace

void SetTimeScale(float scale) {
    if (IsFinite(scale)) detail::timeScale = Clamp(scale, 0, kHighestTimeScale);
}

// The list is a local static, so it exists as soon as the first namespace-scope object registers,
// whatever order the source files are initialised in.
std::vector<std::function<void()>>& ResetWithWorld::Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

World::World(std::uint64_t seed) {
    // Throwing before `current` is set leaves the existing world in place, as the destructor does
    // not run for a failed construction.
    if (current) throw std::runtime_error("there can be only one world at a time");
    current = this;
    detail::clock = {};
    SetTimeScale(1);
    SeedRandom(seed);
    ClearLog();
}

World::~World() {
    // Objects go first because their destroy callbacks may still use services and class-wide
    // fields. `systems_` holds plain pointers into `services_`, so it is emptied before any
    // service ends.
    DestroyRoots(true);
    templates_.clear();
    scenes_.clear();
    for (const auto& reset : ResetWithWorld::Resets()) reset();
    systems_.clear();
    while (!services_.empty()) {
        const std::shared_ptr<void> last = std::move(services_.back());
        services_.pop_back();
    }
    current = nullptr;
}

void World::RunFrame(float realSeconds) {
    auto& scheduler = Service<Scheduler>();
    AdvanceClock(realSeconds);
    RunStage(Stage::Input);
    RunStage(Stage::Interface);
    RunSteps();
    RunStarts();
    frameCalls_.Call();
    RunStarts();
    scheduler.RunTimersAndTimedWaits();
    RunStage(Stage::Animation);
    RunStage(Stage::Particles);
    lateFrameCalls_.Call();
    RunStage(Stage::Layout);
    scheduler.ResumeEndOfFrameWaits();
    RunStage(Stage::Sound);
    DestroyDoomed();
    // The request is cleared before the scene opens, so a `LoadScene` call made while it opens is
    // kept for the next frame.
    if (nextScene_) OpenScene(*std::exchange(nextScene_, std::nullopt));
}

void World::RunFor(float realSeconds) {
    constexpr float kFramesPerSecond = 60;
    for (int frames = RoundToInt(realSeconds * kFramesPerSecond); frames > 0; --frames) RunFrame(1 / kFramesPerSecond);
}

void World::RunStarts() {
    // A start callback that leads back here returns at once; whatever it queued is picked up by
    // the outer loop.
    if (starting_) return;
    starting_ = true;
    while (!unstarted_.empty()) {
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeStarts();
        // The batch is moved out first, so callbacks can append to `unstarted_` without disturbing
        // this iteration.
        for (const Ref<Component>& waiting : std::exchange(unstarted_, {})) {
            Component* component = waiting.Get();
            // A component can be queued more than once, and `started_` filters out the repeats.
            if (!component || component->started_ || !component->awake_) continue;
            if (component->IsDoomed()) {
                // Putting it back in `unstarted_` would keep this loop going for ever.
                // `DestroyDoomed` returns it there if it survives.
                postponed_.push_back(waiting);
                continue;
            }
            component->started_ = true;
            Guarded(component, [component] { component->OnStart(); });
            UpdateCallLists(*component);
        }
    }
    starting_ = false;
}

void World::DefineScene(std::string name, std::function<void()> build) {
    scenes_[std::move(name)] = std::move(build);
}

void World::OpenScene(const std::string& name) {
    const auto scene = scenes_.find(name);
    if (scene == scenes_.end()) {
        LogFault(fmt::format("there is no scene \"{}\"", name));
        return;
    }
    DestroyRoots(false);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneChange();
    SetTimeScale(1);
    sceneName_ = name;

    // Makes `RealmOfNew` give drafts, which stay dormant until the whole scene is built.
    building_ = true;
    scene->second();
    building_ = false;

    std::vector<Component*> components;
    for (Object& root : Roots()) {
        root.ForEach([](Object& object) { object.realm_ = Object::Realm::Live; }, Search::All);
        root.MarkRunning(components);
    }
    // Awakening waits until every root is live and marked, so no component wakes in a
    // half-prepared scene.
    Object::Awaken(components);
    RunStage(Stage::Layout);
}

void World::AddService(std::size_t index, std::shared_ptr<void> service) {
    if (index >= serviceByType_.size()) serviceByType_.resize(index + 1);
    serviceByType_[index] = service.get();
    services_.push_back(std::move(service));
}

// A negative or non-finite time counts as 0. A frame of 0.5 seconds counts as 0.1, which at a time
// scale of 2 moves game time by 0.2.
void World::AdvanceClock(float realSeconds) {
    Clock& clock = detail::clock;
    clock.realDt = IsFinite(realSeconds) ? Clamp(realSeconds, 0, kLongestFrameSeconds) : 0;
    clock.dt = clock.realDt * TimeScale();
    clock.realNow += clock.realDt;
    clock.now += clock.dt;
    ++clock.frame;
}

// Unused time carries over to the next frame. If a step were 0.02 seconds, a `dt` of 0.05 would
// run two steps, leave 0.01 and set `blend` to 0.5. The slack keeps rounding errors from delaying
// a step that is due.
void World::RunSteps() {
    Clock& clock = detail::clock;
    constexpr double kSlackSeconds = 1e-7;
    for (unsteppedSeconds_ += clock.dt; unsteppedSeconds_ + kSlackSeconds >= kStepSeconds;) {
        unsteppedSeconds_ -= kStepSeconds;
        ++clock.step;
        clock.blend = 0;
        RunStarts();
        stepCalls_.Call();
        RunStage(Stage::Physics);
        Service<Scheduler>().ResumeStepWaits();
    }
    // While paused, drawing catches up with the last step, so that the player touches things where they are seen.
    const float reached =
        clock.dt > 0 ? static_cast<float>(unsteppedSeconds_) / kStepSeconds : clock.blend + clock.realDt * 10;
    // The lower bound keeps `blend` from going back between steps, for example when a pause has
    // already brought it to 1.
    clock.blend = Clamp(reached, clock.blend, 1);
}

void World::RunStage(Stage stage) {
    RunStarts();
    // A system may bring another one into being, which grows the list.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->stage_ == stage) systems_[i]->Run();
}

// Call this after `awake_` or `started_` changes: it queues a component that still has to start
// and updates its place in all three call lists.
void World::UpdateCallLists(Component& component) {
    if (component.awake_ && !component.started_) unstarted_.emplace_back(component);
    const bool listed = component.awake_ && component.started_;
    for (CallList* list : {&stepCalls_, &frameCalls_, &lateFrameCalls_}) list->Set(component, listed);
}

// The last call in a frame wins. The name is looked up only on opening, where an unknown one is
// logged and the present scene stays.
void LoadScene(std::string name) {
    World::Current().nextScene_ = std::move(name);
}

void Quit() {
    World::Current().wantsToQuit_ = true;
}

} // namespace jovra
