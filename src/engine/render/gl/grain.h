#pragma once

#include <cstdint>
#include <vector>

namespace jovra::gl {

inline constexpr int kGrainSize = 64;

/// The repeating RGBA pattern that makes char and frost uneven: soft blotches, speckles, cracks and ice needles.
std::vector<std::uint8_t> MakeGrain();

} // namespace jovra::gl
