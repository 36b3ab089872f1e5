// What the engine adds to Box2D's own step: 100 chains of 14 jointed bodies, kept awake, each body with three empty
// frame callbacks and three empty step callbacks. A frame here holds exactly one step.

#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "measuring.h"

namespace jovra {
namespace {

constexpr int kChains = 100;
constexpr int kMiddleChain = kChains / 2;
constexpr int kLinks = 14;
const Vec2 kLinkSize{0.3f, 0.1f};
constexpr float kChainSpacing = 10;
constexpr double kMostTimesBox2d = 1.5;

struct Idle : Component {
    void OnStep() override {}
    void OnFrame() override {}
};

struct Listener : Component {
    void OnContactStay(const Contact& contact) override { benchmark::DoNotOptimize(contact.points.size()); }
    void OnTriggerStay(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

enum class Setting {
    Swinging, ///< Each hangs from its first link and touches nothing.
    Lying,    ///< Each link lies on the ground inside a trigger, and hears of both in every step.
};

/// Each link is a child of the one before, as the parts of a ragdoll are.
Object& ChainTemplate(Setting setting) {
    Object& chain = NewTemplate("Chain");
    Object* last = &chain;
    for (int i = 0; i < kLinks; ++i) {
        Object& link = last->AddChild("Link", {kLinkSize.x, 0});
        link.Add<Body>().SetCanSleep(false);
        link.Add<BoxCollider>(kLinkSize);
        for (int callbacks = 0; callbacks < 3; ++callbacks) link.Add<Idle>();
        if (setting == Setting::Lying) link.Add<Listener>();
        if (i > 0 || setting == Setting::Swinging) {
            auto& hinge = link.Add<HingeJoint>();
            hinge.SetAnchor({-kLinkSize.x / 2, 0});
            hinge.SetConnectedBody(last->Get<Body>());
        }
        last = &link;
    }
    return chain;
}

void BuildScene(Setting setting) {
    Object& chain = ChainTemplate(setting);
    for (int i = 0; i < kChains; ++i) Clone(chain, Vec2(kChainSpacing * static_cast<float>(i - kMiddleChain), 0.6f));
    if (setting == Setting::Swinging) return;
    const float width = kChainSpacing * (kChains + 1);
    NewObject("Ground").Add<BoxCollider>(Vec2(width, 1));
    NewObject("Water").Add<BoxCollider>(Vec2(width, 4)).SetTrigger(true);
}

void Chains(benchmark::State& state, Setting setting) {
    World world;
    BuildScene(setting);
    world.RunFor(1);
    const FrameCosts costs = MeasureFrames(state, [&] { world.RunFrame(kStepSeconds); });
    ReportAtMost(state, "times_box2d", costs.timesBox2d, kMostTimesBox2d);
}

BENCHMARK_CAPTURE(Chains, swinging, Setting::Swinging)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Chains, lying, Setting::Lying)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jovra
