#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"

#include <glm/vec4.hpp>

#include <any>
#include <functional>
#include <string>

namespace jovra {

/// How a track gets from one key to the next.
enum class Ease {
    Linear,
    Smooth, ///< Starts and stops gently at each key.
    Step,   ///< Holds each key until the next.
};

struct ClipSettings {
    float seconds = 0; ///< 0 takes the time of the last key or event.
    bool loop = false;
    float speed = 1;
    std::string speedParameter{}; ///< A float parameter that multiplies the speed.
};

/// A test of one parameter. Make one with the functions below.
struct Condition {
    enum class Test { Above, Below, Fired };

    std::string parameter;
    Test test = Test::Above;
    float threshold = 0;
};

inline Condition IsTrue(std::string parameter) {
    return {std::move(parameter), Condition::Test::Above, 0.5f};
}
inline Condition IsFalse(std::string parameter) {
    return {std::move(parameter), Condition::Test::Below, 0.5f};
}
inline Condition IsAbove(std::string parameter, float x) {
    return {std::move(parameter), Condition::Test::Above, x};
}
inline Condition IsBelow(std::string parameter, float x) {
    return {std::move(parameter), Condition::Test::Below, x};
}
/// A trigger stays set until a transition that tests it is taken.
inline Condition Fired(std::string trigger) {
    return {std::move(trigger), Condition::Test::Fired, 0.5f};
}

struct Transition {
    std::string from{}; ///< Empty for any clip; such a transition restarts its own clip only for a trigger.
    std::string to{};
    std::vector<Condition> when{}; ///< All must hold.
    bool atEnd = false;            ///< Waits until the clip ends or comes round.
    float fade = 0;                ///< Seconds over which the fields glide from where they are into the new clip.
};

namespace detail {

/// Every kind of animated field is worked on as four floats.
using AnimatedValue = glm::vec4;

inline AnimatedValue Pack(float value) {
    return {value, 0, 0, 0};
}
inline AnimatedValue Pack(Vec2 value) {
    return {value, 0, 0};
}
inline AnimatedValue Pack(Vec3 value) {
    return {value, 0};
}
inline AnimatedValue Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(AnimatedValue value) {
    if constexpr (std::same_as<T, Color>)
        return {value.x, value.y, value.z, value.w};
    else if constexpr (std::integral<T>)
        return static_cast<T>(RoundToInt(value.x));
    else if constexpr (std::floating_point<T>)
        return value.x;
    else
        return T(value);
}

/// The clips and transitions of an animator. It refers to no object, so all clones of a template share one.
struct AnimationGraph {
    /// How to reach one field.
    struct Channel {
        std::any identity; ///< The member pointer or setter, by which two clips are seen to key the same field.
        std::function<AnimatedValue(Entity&)> read;
        std::function<void(Entity&, AnimatedValue)> write;
    };

    struct Key {
        float time = 0;
        AnimatedValue value{0};
    };

    struct Track {
        std::size_t channel = 0;
        std::vector<Key> keys;
        Ease ease = Ease::Linear;

        AnimatedValue At(float time) const;
    };

    struct Cue {
        float time = 0;
        std::string message;
        std::size_t receiver = 0;
    };

    struct Clip {
        std::string name;
        ClipSettings settings;
        std::vector<Track> tracks{};
        std::vector<Cue> cues{}; ///< By time.
        float contentSeconds = 0;

        float Seconds() const { return settings.seconds > 0 ? settings.seconds : contentSeconds; }
    };

    std::vector<Channel> channels;
    std::vector<Clip> clips;

    /// A transition with its names looked up.
    struct Link {
        static constexpr std::size_t kAnyClip = SIZE_MAX;

        std::size_t from = kAnyClip;
        std::size_t to = 0;
        std::vector<std::pair<std::size_t, Condition>> tests; ///< Each with its parameter's place.
        bool atEnd = false;
        bool mayRestart = false;
        float fade = 0;
    };

    std::vector<Link> links;
};

} // namespace detail

} // namespace jovra
