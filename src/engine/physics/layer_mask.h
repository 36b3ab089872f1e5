#pragma once

#include <concepts>
#include <cstdint>

namespace jovra {

/// A set of layers, a bit each.
using LayerMask = std::uint32_t;

constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = ~LayerMask{0};

/// `MaskOf(0, 8)`, or `~MaskOf(31)` for all but one.
constexpr LayerMask MaskOf(std::integral auto... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

} // namespace jovra
