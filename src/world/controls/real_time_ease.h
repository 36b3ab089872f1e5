#pragma once

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace jovra {

/// Where an ease of `seconds` that began at the real time `startedAt` stands now. It ends exactly on `to`.
template <class T>
T RealTimeEase(const T& from, const std::type_identity_t<T>& to, double startedAt, float seconds) {
    return Lerp(from, to, seconds > 0 ? SmoothStep(static_cast<float>(Time().realNow - startedAt) / seconds) : 1);
}

} // namespace jovra
