/*
 * Computes a square tile of four patterns, one for each colour channel. They all draw on
 * `CellValue`, a hash of cell and salt, so the bytes are the same at each run. Each grid's period
 * spans the whole tile, so opposite edges meet without a seam.
 */
#include "engine/render/gl/grain.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace jovra::gl {
namespace {

/// A fixed number from 0 to 1 for each cell of a grid that repeats every `period` cells.
float CellValue(glm::ivec2 cell, glm::ivec2 period, std::uint32_t salt) {
    // The remainder of a negative cell is negative: with a period of 8, cell -1 gives -1, and
    // adding 8 makes it 7.
    const glm::uvec2 wrapped((cell % period + period) % period);
    std::uint32_t bits = wrapped.x * 0x9e3779b1u ^ wrapped.y * 0x85ebca77u ^ salt * 0xc2b2ae3du;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    return static_cast<float>(bits >> 16) / 65535.f;
}

// Blends the values at a cell's four corners. With cells of 8, texel 10 lies in cell 1 with a
// remainder of 2, which smoothstep turns into a weight of 0.16.
float Blotches(glm::ivec2 texel, int cellSize) {
    const glm::ivec2 period(kGrainSize / cellSize);
    const glm::ivec2 cell = texel / cellSize;
    const glm::vec2 t = glm::smoothstep(0.f, static_cast<float>(cellSize), glm::vec2(texel % cellSize));
    const auto at = [&](int x, int y) { return CellValue(cell + glm::ivec2(x, y), period, 1); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

/// 1 on the borders between scattered plates.
float Cracks(glm::ivec2 texel) {
    const glm::ivec2 plateSize(8, 4);
    const glm::ivec2 period = kGrainSize / plateSize;
    const glm::vec2 at = glm::vec2(texel) / glm::vec2(plateSize);
    float nearest = 9, second = 9;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = texel / plateSize + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
        const glm::vec2 centre = glm::vec2(cell) + glm::vec2(CellValue(cell, period, 2), CellValue(cell, period, 3));
        const float distance = glm::distance(at, centre);
        // Needs the old `nearest`, so it goes first: with 0.5 and 0.8 so far, a distance of 0.3
        // makes second 0.5 and then nearest 0.3.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    // On a border the two nearest centres are equally far, so a difference near 0 gives 1.
    return 1 - glm::smoothstep(0.06f, 0.2f, second - nearest);
}

/// 1 on short diagonal strokes.
float Needles(glm::ivec2 texel) {
    constexpr int kLength = 4;
    const glm::ivec2 period(kGrainSize, kGrainSize / kLength);
    const auto stroke = [&](int diagonal, std::uint32_t salt) {
        // Cuts each diagonal into cells of kLength texels and lets about 8 in 100 of them through.
        return CellValue({diagonal, (texel.y + diagonal + kGrainSize) / kLength}, period, salt) > 0.92f;
    };
    return stroke(texel.x - texel.y, 4) || stroke(texel.x + texel.y, 5) ? 1.f : 0.f;
}

} // namespace

std::vector<std::uint8_t> MakeGrain() {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < kGrainSize * kGrainSize; ++i) {
        const glm::ivec2 texel(i % kGrainSize, i / kGrainSize);
        const float blotches = glm::smoothstep(0.1f, 0.9f, Blotches(texel, 8) * 0.65f + Blotches(texel, 4) * 0.35f);
        for (const float channel :
             {blotches, CellValue(texel, glm::ivec2(kGrainSize), 6), Cracks(texel), Needles(texel)})
            bytes.push_back(static_cast<std::uint8_t>(channel * 255));
    }
    return bytes;
}

} // namespace jovra::gl
