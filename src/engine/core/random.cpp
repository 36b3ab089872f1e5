#include "engine/core/random.h"

#include <random>

namespace jovra {

namespace {

// The standard's distributions differ between libraries, so only the engine's raw bits are used.
std::mt19937_64 source;

} // namespace

void SeedRandom(std::uint64_t seed) {
    source.seed(seed);
}

float RandomFloat(float min, float max) {
    constexpr int kBits = 24;
    const float unit = static_cast<float>(source() >> (64 - kBits)) / (1 << kBits);
    return min + (max - min) * unit;
}

int RandomInt(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(source() % span));
}

Vec2 RandomDirection() {
    return Direction(RandomFloat(0, 360));
}

Vec2 RandomInUnitCircle() {
    const Vec2 direction = RandomDirection();
    return direction * std::sqrt(RandomFloat());
}

} // namespace jovra
