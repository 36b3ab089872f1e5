#include "content/living/living.h"
#include "content/shell/scene_frame.h"
#include "content/workshop/props.h"
#include "content/workshop/world_services.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"
#include "living/human_controller.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace jovra {
namespace {

constexpr float kSpacing = 0.8f;

void BuildCrowd(int count) {
    const SceneFrame frame = AddSceneFrame();
    AddWorldServices(frame.registry, frame.camera.Owner());
    Object& ground = NewObject("Ground");
    ground.SetPosition(Vec2(0, -5));
    ground.Add<BoxCollider>(Vec2(400, 10)).SetMaterial(MaterialOf(Stuff::Ground));
    for (int i = 0; i < count; ++i) Clone(Shared(Human), Vec2(static_cast<float>(i - count / 2) * kSpacing, 1));
}

/// One iteration is a frame at 60 a second, without drawing. "ratio" is its time over the solver's share of it.
void StandingHumans(benchmark::State& state) {
    const TemporaryFolder data;
    Folders().data = data.Root();
    World world;
    world.DefineScene("Crowd", [&state] { BuildCrowd(static_cast<int>(state.range(0))); });
    world.OpenScene("Crowd");
    world.RunFor(2);

    const double solverBefore = GetPhysicsStats().solverSeconds;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) world.RunFrame(1 / 60.f);
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;
    state.counters["ratio"] = total.count() / (GetPhysicsStats().solverSeconds - solverBefore);

    for (const auto& part : FindAll<HumanController>())
        if (part->isHead && part->Owner().Position().y < 1.5f) return state.SkipWithError("a human fell over");
}

BENCHMARK(StandingHumans)->Arg(100)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jovra
