#pragma once

#include <cstdint>

namespace jovra {

/// The game time that one physics step covers, whatever the time scale.
constexpr float kStepSeconds = 0.02f;

/// The readings of the world's clock. They are constant within a frame, also in its physics steps.
struct Clock {
    float dt = 0;     ///< Game time that this frame covers; 0 while paused.
    float realDt = 0; ///< The same without the time scale.
    double now = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
    std::uint64_t step = 0; ///< Physics steps begun so far.
    float blend = 1;        ///< How far drawing stands between the last two steps.
};

namespace detail {
inline Clock clock;
inline float timeScale = 1;
} // namespace detail

inline const Clock& Time() {
    return detail::clock;
}

/// 0 pauses. A new value reads back at once, and counts from the next frame.
inline float TimeScale() {
    return detail::timeScale;
}
void SetTimeScale(float scale);

} // namespace jovra
