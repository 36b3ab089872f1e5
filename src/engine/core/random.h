#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace jovra {

/// There is one random source, so a seed makes a whole run repeatable.
void SeedRandom(std::uint64_t seed);

float RandomFloat(float min = 0, float max = 1);

/// From `min` up to but not including `end`; `min` when that range is empty.
int RandomInt(int min, int end);

Vec2 RandomDirection();
Vec2 RandomInUnitCircle();

/// An empty list is a logged fault, like a dead reference.
template <class List>
auto& RandomItem(List& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return list[static_cast<std::size_t>(RandomInt(0, static_cast<int>(std::size(list))))];
}

} // namespace jovra
