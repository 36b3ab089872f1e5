#pragma once

#include "engine/core/random.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <initializer_list>

namespace jovra {

/// A number that is drawn afresh for each particle: `2` or `{1, 3}`.
struct Range {
    float min = 0;
    float max = 0;

    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float low, float high) : min(low), max(high) {}

    float Pick() const { return min == max ? min : RandomFloat(min, max); }
};

/// A value that changes over a particle's life, through evenly spaced stops: `{0.2f, 1, 1, 0}`.
template <class T>
class OverLife {
public:
    OverLife(std::initializer_list<T> stops) : stops_(stops) {}

    /// `progress` goes from 0 at birth to 1 at death.
    T At(float progress) const {
        const std::size_t last = stops_.size() - 1;
        const float place = Clamp01(progress) * static_cast<float>(last);
        const auto before = static_cast<std::size_t>(place);
        return Lerp(stops_.at(before), stops_[std::min(before + 1, last)], place - static_cast<float>(before));
    }

private:
    std::vector<T> stops_;
};

/// A sprite, or the name of a drawing. Small drawings are taken for pixel art, and large ones for soft shapes.
struct ParticleSprite {
    SpritePtr sprite;

    ParticleSprite(SpritePtr given) : sprite(std::move(given)) {}
    ParticleSprite(const char* name);
};

/// Where particles are born, in the object's space, so scaled and mirrored with it. By default, a point.
struct EmitterShape {
    float radius = 0;      ///< Within a disc,
    Vec2 size{0};          ///< and within a box, or along a line when one side is 0.
    bool edge = false;     ///< Only on the disc's rim.
    bool outward = false;  ///< They fly away from the middle, whatever `direction` and `spread` say.
    SpritePtr sprite{};    ///< When set, on this sprite's opaque pixels instead.
    bool useColors = true; ///< Each takes the colour of its pixel, as a further tint.
    Vec2 offset{0};
    float angle = 0; ///< Turns the shape, and the direction with it.
    Vec2 scale{1};
};

/// Only for particles in world space.
struct ParticleCollision {
    bool enabled = false;
    float bounce = 0.3f;    ///< The share of the speed into the surface that comes back.
    float friction = 0.3f;  ///< The share of the speed along the surface that is lost.
    float lifeLoss = 0;     ///< The share of its life that the first hit costs a particle; 1 ends it.
    float stainSeconds = 0; ///< Above 0, one that hits something immovable lies flat on it for so long.
    bool report = false;    ///< Calls `OnParticleHit` when a particle hits something other than it last hit.
    bool ownRoot = false;   ///< Whether they also hit the hierarchy that the emitter is part of.
    LayerMask layers = kAllLayers;
};

/// Describes an effect. Lengths are world units, times seconds and angles degrees anticlockwise. Every field may be
/// changed while the effect plays; those about a particle's birth count for the particles to come.
///
///     object.Add<ParticleSystem>(ParticleSettings{
///         .sprites = {"particles/spark"},
///         .burst = {8, 14},
///         .direction = 90, .spread = 120,
///         .life = {0.2f, 0.5f}, .speed = {2, 6}, .size = 0.08f,
///         .gravity = 1, .stretch = 0.03f,
///         .colorOverLife = {kWhite, Color::Hex(0xf7ab4f), Color::Hex(0xa8501a, 0)},
///         .additive = true,
///         .removeWhenDone = true});
struct ParticleSettings {
    /// Each particle gets one of these at random, or a plain square when there are none.
    std::vector<ParticleSprite> sprites{};
    /// Above 0, each goes on through the sprites, round and round.
    float framesPerSecond = 0;

    float rate = 0;        ///< Particles a second, for `duration`.
    float ratePerUnit = 0; ///< Particles for each unit that the object travels meanwhile: for trails.
    Range burst{};         ///< Particles at once, at the beginning of `duration`.
    float delay = 0;       ///< From `Play` to the beginning.
    float duration = 0;    ///< How long it emits; with `loop`, the time between bursts, if above 0.
    bool loop = false;     ///< Emits until it is stopped.
    int maxParticles = 300;

    EmitterShape shape{};
    float direction = 0; ///< From the object's right, and mirrored with the object.
    float spread = 360;  ///< The whole width of the fan around `direction`.

    Range life{1};
    Range speed{};
    Range size{0.1f}; ///< The width.
    Range height{};   ///< 0 keeps the sprite's proportions.
    Range angle{};    ///< In the world: 0 is upright however the object is turned.
    Range spin{};     ///< Degrees a second.

    float gravity = 0;         ///< A share of 9.8 downward; below 0 they rise.
    Vec2 wind{0};              ///< An acceleration in the world.
    float drag = 0;            ///< Speed decays as exp(-drag x time).
    float turbulence = 0;      ///< An acceleration that wanders, differently for each particle.
    float inheritVelocity = 0; ///< The share of the object's own velocity that they are born with.

    bool alignToMotion = false; ///< A sprite's right points where it flies.
    float stretch = 0;          ///< Aligns them too, and lengthens each by what it travels in this time.
    OverLife<float> sizeOverLife{1};

    Color color = kWhite;           ///< At birth: the one to write for tinting an effect.
    std::optional<Color> colorTo{}; ///< When set, each is born somewhere between the two.
    OverLife<Color> colorOverLife{kWhite};
    OverLife<float> alphaOverLife{1};
    bool additive = false; ///< They add their light to the picture, and bloom.
    bool lit = true;       ///< Whether the global light tints them; additive ones never are.
    int order = 50;        ///< The drawing order that the system starts with.

    bool localSpace = false;      ///< They move and turn along with the object after their birth.
    bool turnWithObject = false;  ///< `angle` counts from the object's right, and sprites are mirrored with it.
    bool scaleWithObject = false; ///< Sizes and speeds grow with the object's scale, as the shape always does.
    ParticleCollision collision{};

    bool playOnEnable = true;
    bool realTime = false;       ///< Runs also while the game is paused.
    bool removeWhenDone = false; ///< Destroys its object once it, and every system below it, has played out.
};

} // namespace jovra
