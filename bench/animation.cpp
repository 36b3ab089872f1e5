// What the state machines add to a frame of 100 falling figures, each of 14 loose bodies with a keyed field.

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>

namespace jovra {
namespace {

// Builds one template figure, clones it into a fresh world and times single frames, once with the
// animators disabled and once enabled; the gap between the two is the animation's cost.
constexpr int kFigures = 100;
constexpr int kLimbs = 14;

class Limb : public Component {
public:
    float bend = 0;
};

Object& Figure(bool animated) {
    Object& figure = NewTemplate("Figure");
    Animator& animator = figure.Add<Animator>();
    // Clips and transitions are added either way, so both runs carry the same bodies and
    // components.
    animator.SetEnabled(animated);
    ClipBuilder walk = animator.AddClip("Walk", {.loop = true});
    for (int i = 0; i < kLimbs; ++i) {
        Object& part = figure.AddChild("Limb", {0, static_cast<float>(i)});
        part.Add<Body>();
        part.Add<BoxCollider>(Vec2(0.2f, 0.4f));
        Limb& limb = part.Add<Limb>();
        // The last key repeats the first value, 0, so the loop closes without a jump.
        walk.Field(limb, &Limb::bend, {{0, 0}, {0.25f, 30}, {0.5f, 0}, {0.75f, -30}, {1, 0}}, Ease::Smooth);
    }
    for (const char* name : {"Sit", "Burn", "Drown", "Stumble"}) {
        animator.AddClip(name);
        animator.AddTransition({.to = name, .when = {IsTrue(name)}});
    }
    return figure;
}

void WalkingFigures(benchmark::State& state) {
    World world;
    Object& figure = Figure(state.range() != 0);
    // Clones start at x = 0 to 99, a spacing wider than the 0.2 boxes, so neighbours begin apart.
    for (int i = 0; i < kFigures; ++i) Clone(figure, Vec2(i, 0));
    for ([[maybe_unused]] auto pass : state) world.RunFrame(kStepSeconds);
}
BENCHMARK(WalkingFigures)->ArgName("animated")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace jovra
