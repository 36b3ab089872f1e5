#pragma once

#include "engine/core/object.h"

namespace jovra {

class Animator;
class Body;
class HumanController;

/// The interface of a human's animator.
namespace human_animation {
constexpr const char* Velocity = "Velocity";         ///< Float: mean speed of the feet.
constexpr const char* Angle = "Angle";               ///< Float: how far the head leans over the hips.
constexpr const char* Walk = "Walk";                 ///< Bool: tipping forward.
constexpr const char* WalkBackward = "WalkBackward"; ///< Bool: tipping backward.
constexpr const char* IsOnFire = "IsOnFire";
constexpr const char* IsDrowning = "IsDrowning";
constexpr const char* Sit = "Sit"; ///< A trigger, and the name of the clip during which the head does not balance.
constexpr const char* WalkPermanently = "WalkPermanently";
constexpr const char* StopAnimation = "StopAnimation";
} // namespace human_animation

/// A foot sensor: grounded while a living foot touches anything, and for a moment after.
class IsOnGround : public Component {
public:
    bool isGrounded = false;
    Ref<HumanController> controller;

    /// False for a sensor that is gone.
    static bool Reads(const Ref<IsOnGround>& sensor) { return sensor && sensor->isGrounded; }

    void OnStep() override;
    void OnContactStay(const Contact& /*contact*/) override { ticker_ = kGraceSteps; }

private:
    static constexpr int kGraceSteps = 10;
    int ticker_ = kGraceSteps;
};

/// Marks the ragdoll root, and tells its animator how the body is doing.
class AnimationController : public Component {
public:
    /// The values of `animationIndex`, which saves store.
    static constexpr int kNothing = 0;
    static constexpr int kSit = 1;
    static constexpr int kWalk = 2;

    Ref<Animator> animator;
    Ref<Body> foot1;
    Ref<Body> foot2;
    Ref<IsOnGround> grounded;
    Ref<IsOnGround> grounded2;
    Ref<Object> head;
    Ref<Object> lowerBody;
    std::string animationName;   ///< A trigger to fire at the start.
    bool animationDebug = false; ///< Full motor gain and balance, whatever clip plays.
    int animationIndex = kNothing;

    /// Tells the human what to do: sets `animationIndex` and fires its trigger. Any other number is ignored.
    void Order(int index);
    /// The same for a human who is doing it already: one who sits does not rise to sit down again.
    void Resume(int index);

    void OnStart() override;
    void OnFrame() override;

private:
    bool StandsOnBothFeet() const;

    Ref<HumanController> headController_;
};

/// Whether `a` lies strictly between `b` and `c`, in either order.
constexpr bool isInRange(float a, float b, float c) {
    return a > std::min(b, c) && a < std::max(b, c);
}

} // namespace jovra
