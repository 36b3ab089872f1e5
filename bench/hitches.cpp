// The longest that the game stands still for things that a player does. The time is the worst of the deed itself and of
// the frames that follow, without drawing; "worst_drawing_ms" is what drawing one of them took the game's own thread.
// Each has a limit in "worst_ms": a deed that a player does often may stall the game for a few frames, a rare and heavy
// one for longer.

#include "engine/render/renderer.h"
#include "measuring.h"
#include "scenes.h"
#include "shell/global_setting.h"
#include "storage/save_files.h"
#include "storage/save_system.h"
#include "world/controls/camera_movement_for_phone.h"

namespace jovra {
namespace {

constexpr double kMostFirstUseMilliseconds = 50;
constexpr double kMostBombMilliseconds = 1000;
constexpr double kMostPageMilliseconds = 50;
constexpr double kMostSaveMilliseconds = 150;
constexpr double kMostLoadMilliseconds = 100;

class Hitch {
public:
    Hitch(benchmark::State& state, double mostMilliseconds) : state_(state), mostMilliseconds_(mostMilliseconds) {
        field.DrawCalls();
    }

    ~Hitch() {
        for ([[maybe_unused]] auto iteration : state_) state_.SetIterationTime(worst_);
        state_.counters["worst_drawing_ms"] = 1000 * worstDrawing_;
        ReportAtMost(state_, "worst_ms", 1000 * worst_, mostMilliseconds_);
    }

    void Measure(const std::function<void()>& deed, int frames = 10) {
        worst_ = std::max(worst_, WallSecondsOf(deed));
        for (int i = 0; i < frames; ++i) {
            worst_ = std::max(worst_, ProcessorSecondsOf([this] { field.Frames(1); }));
            worstDrawing_ = std::max(worstDrawing_, ProcessorSecondsOf([] { Renderer::Current()->DrawFrame(); }));
        }
    }

    Field field{{.renderer = true}};

private:
    benchmark::State& state_;
    double mostMilliseconds_;
    double worst_ = 0;
    double worstDrawing_ = 0;
};

void SaveAll(const std::vector<Ref<Object>>& tops) {
    for (const Ref<Object>& top : tops)
        for (const Ref<Properties>& part : top->GetAllBelow<Properties>())
            CameraMovementForPhone::Main()->selectedObjects.emplace_back(part->Owner());
    GlobalSetting::saveSystem->Save("Crowd", kSaveVersion);
}

/// It comes first, while no drawing, sound or shader has been used yet.
void FirstUseOfEveryItem(benchmark::State& state) {
    Hitch hitch(state, kMostFirstUseMilliseconds);
    for (const Item& item : Items()) {
        std::vector<Ref<Object>> spawned;
        hitch.Measure([&] { spawned = hitch.field.SpawnAll(std::string(item.name), {Field::kMiddle, 1}); }, 2);
        Prune(spawned);
        for (const Ref<Object>& object : spawned) hitch.Measure([&] { object->Send(messages::Active); });
        for (const Ref<Object>& object : spawned) Destroy(object);
    }
}

void HeavyBombAmong30Humans(benchmark::State& state) {
    Hitch hitch(state, kMostBombMilliseconds);
    hitch.field.SpawnHumans(30, 0.5f);
    Object& bomb = hitch.field.Spawn("Heavy Bomb", {Field::kMiddle, 3});
    hitch.field.DrawCalls();
    hitch.Measure([&] { bomb.Send(messages::Active); }, 360);
}

void OpeningEveryPage(benchmark::State& state) {
    Hitch hitch(state, kMostPageMilliseconds);
    for (const std::string_view page : pages::InOrder) {
        hitch.field.Down(0, std::string(page));
        hitch.Measure([&] { hitch.field.Up(0); });
    }
}

void Saving10Humans(benchmark::State& state) {
    Hitch hitch(state, kMostSaveMilliseconds);
    const std::vector<Ref<Object>> humans = hitch.field.SpawnHumans(10);
    hitch.Measure([&] { SaveAll(humans); });
}

void Loading10Humans(benchmark::State& state) {
    Hitch hitch(state, kMostLoadMilliseconds);
    SaveAll(hitch.field.SpawnHumans(10));
    hitch.Measure([&] { hitch.field.SpawnAll("Crowd", {Field::kMiddle, 5}); });
}

void Once(benchmark::internal::Benchmark* hitch) {
    hitch->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FirstUseOfEveryItem)->Apply(Once);
BENCHMARK(HeavyBombAmong30Humans)->Apply(Once);
BENCHMARK(OpeningEveryPage)->Apply(Once);
BENCHMARK(Saving10Humans)->Apply(Once);
BENCHMARK(Loading10Humans)->Apply(Once);

} // namespace
} // namespace jovra
