#include "content/workshop/props.h"
#include "measuring.h"
#include "world/objects/hit_sound_controller.h"

namespace jovra {
namespace {

/// As many as a hundred humans have parts.
constexpr int kObjects = 1400;

enum class Outfit { BodyOnly, WithProperties, WithSounds };

/// A frame with one physics step, of boxes that lie still on the ground but are kept from sleeping.
void RestingBoxes(benchmark::State& state, Outfit outfit) {
    World world;
    NewObject("Ground").Add<BoxCollider>(Vec2(2 * kObjects, 1), Vec2(0, -0.5f));

    Object& box = NewTemplate("Box");
    box.Add<Body>().SetCanSleep(false);
    box.Add<BoxCollider>(Vec2(0.5f));
    if (outfit >= Outfit::WithProperties) box.Add<Properties>();
    if (outfit >= Outfit::WithSounds) box.Add<HitSoundController>();
    for (int i = 0; i < kObjects; ++i) Clone(box, Vec2(i - kObjects / 2, 0.25f));

    world.RunFor(1);
    MeasureFrames(state, [&] { world.RunFrame(kStepSeconds); });
}

BENCHMARK_CAPTURE(RestingBoxes, BodyOnly, Outfit::BodyOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RestingBoxes, WithProperties, Outfit::WithProperties)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RestingBoxes, WithSounds, Outfit::WithSounds)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace jovra
