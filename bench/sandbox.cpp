// Props and a battle in the real sandbox. An iteration is a frame at 60 a second.

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painting.h"
#include "engine/render/screen.h"
#include "living/human_controller.h"
#include "measuring.h"
#include "scenes.h"

namespace jovra {
namespace {

constexpr int kMostDrawCalls = 100;

void MeasureRest(benchmark::State& state, Field& field) {
    field.Wait(10);
    const FrameCosts costs = MeasureFrames(state, [&] { field.Frames(1); });
    ReportAtMost(state, "allocations_per_frame", costs.allocationsPerFrame, kMostAllocationsAtRest);
}

/// A hundred stacks of five. They fall asleep, which leaves Box2D next to nothing to do.
void RestingProps(benchmark::State& state) {
    Field field;
    float y = 0;
    for (const char* item : {"Concrete Block", "Steel Beam", "Plank", "Crate", "Book"})
        field.SpawnRow(item, 100, 2.8f, y += 0.7f);
    MeasureRest(state, field);
}
BENCHMARK(RestingProps)->Iterations(600)->Unit(benchmark::kMillisecond);

void OneOfEveryItem(benchmark::State& state) {
    Field field;
    float x = 5;
    for (const Item& item : Items()) field.SpawnAll(std::string(item.name), {x += 3.5f, item.id <= 2 ? 1 : 0.6f});
    MeasureRest(state, field);
}
BENCHMARK(OneOfEveryItem)->Iterations(600)->Unit(benchmark::kMillisecond);

void BattleUndrawn(benchmark::State& state) {
    Battle battle;
    state.counters["worst_ms"] = 1000 * MeasureFrames(state, [&] { battle.Frame(); }).worstSeconds;
    const auto isDead = [](const Ref<HumanController>& part) { return part->isHead && part->health <= 0; };
    state.counters["dead"] = static_cast<double>(std::ranges::count_if(FindAll<HumanController>(), isDead));
}
BENCHMARK(BattleUndrawn)->Iterations(Battle::kFrames)->Unit(benchmark::kMillisecond);

/// The time is that of drawing alone, and depends on the GL driver; "paint_ms" is the game's own part of it.
void BattleDrawn(benchmark::State& state) {
    Battle battle({.renderer = true});
    Renderer& renderer = *Renderer::Current();
    RenderStats most;
    DrawList list;
    list.targetSize = ScreenSize();
    double paintSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        battle.Frame();
        paintSeconds += ProcessorSecondsOf([&] {
            PaintWorld(list, *Camera::Main(), true);
            PaintOverlay(list);
        });
        state.SetIterationTime(WallSecondsOf([&] { renderer.Screenshot(); }));
        most.drawCalls = std::max(most.drawCalls, renderer.Stats().drawCalls);
        most.quads = std::max(most.quads, renderer.Stats().quads);
        most.textureUploads = std::max(most.textureUploads, renderer.Stats().textureUploads);
    }
    state.counters["paint_ms"] = {1000 * paintSeconds, benchmark::Counter::kAvgIterations};
    state.counters["most_quads"] = most.quads;
    state.counters["most_uploads"] = most.textureUploads;
    ReportAtMost(state, "most_draw_calls", most.drawCalls, kMostDrawCalls);
}
BENCHMARK(BattleDrawn)->Iterations(Battle::kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jovra
