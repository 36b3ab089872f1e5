#include "content/living/human_clips.h"

#include "content/living/anatomy.h"
#include "engine/animation/animator.h"
#include "living/animation_controller.h"
#include "living/human_controller.h"

namespace jovra {

namespace {

namespace names = human_animation;

// Angles are degrees from the hips' own angle, not from the part above. Above 0, a limb swings forward and the trunk
// leans back.
struct Spine {
    float head = 0, chest = 0, belly = 0;
};
struct Leg {
    float thigh = 0, shin = 0, foot = 0;
};
struct Arm {
    float upper = 0, lower = 0;
};

struct Posture {
    float time = 0;
    Spine spine;
    Leg frontLeg, backLeg;
    Arm frontArm, backArm;

    std::array<float, anatomy::kPartCount> ByPart() const {
        return {spine.head,     spine.chest,   spine.belly,    0,
                frontLeg.thigh, frontLeg.shin, frontLeg.foot,  backLeg.thigh,
                backLeg.shin,   backLeg.foot,  frontArm.upper, frontArm.lower,
                backArm.upper,  backArm.lower};
    }
};

struct Motion {
    std::vector<Posture> postures;
    std::optional<float> force{}; ///< Of every pose motor, where it differs from the parts' own.
    bool loop = true;
    Ease ease = Ease::Smooth;
};

constexpr Leg kFrontStance{9, 4, 0};
constexpr Leg kBackStance{-6, -11, 0};

Motion Idle() {
    return {{{0.0f, {0, 0, 0}, kFrontStance, kBackStance, {-4, 8}, {6, 20}},
             {1.6f, {3, 2, 0}, kFrontStance, kBackStance, {-7, 7}, {3, 22}},
             {3.2f, {-5, -1, 0}, kFrontStance, kBackStance, {-2, 12}, {7, 18}},
             {4.8f, {6, 2, 0}, kFrontStance, kBackStance, {-6, 10}, {4, 25}},
             {6.4f, {0, 0, 0}, kFrontStance, kBackStance, {-4, 8}, {6, 20}}}};
}

/// One leg through a whole stride, from heel strike. The other leg and the arms follow from it.
using Stride = std::array<Leg, 8>;

Motion Gait(const Stride& stride, float seconds, Spine spine, float armSwing) {
    Motion gait{.postures = {}, .force = 30, .ease = Ease::Linear};
    for (std::size_t key = 0; key <= stride.size(); ++key) {
        const float phase = static_cast<float>(key) / static_cast<float>(stride.size());
        const float swing = -std::cos(2 * kPi * phase) * armSwing;
        const auto arm = [](float upper) { return Arm{upper, upper * 1.3f + 18}; };
        gait.postures.push_back({phase * seconds, spine, stride[key % stride.size()],
                                 stride[(key + stride.size() / 2) % stride.size()], arm(swing), arm(-swing)});
    }
    return gait;
}

// The balance pushes the head against its lean, so leaning back a little is what drives a walk.
constexpr Stride kForward{{{27, 14, 12},
                           {10, -4, -7},
                           {1, -6, 1},
                           {-3, -10, -9},
                           {-11, -28, -23},
                           {2, -66, -42},
                           {26, -37, -11},
                           {25, 6, 6}}};
constexpr Stride kBackward{
    {{14, 12, 8}, {20, -2, 8}, {18, -34, -5}, {0, -50, -35}, {-12, -32, -20}, {-9, -12, 0}, {3, -5, 0}, {9, 0, 0}}};

Motion Walk() {
    return Gait(kForward, 1.2f, {-2, 5, 5}, 20);
}

Motion StepForward() {
    return Gait(kForward, 0.8f, {}, 28);
}

Motion StepBack() {
    return Gait(kBackward, 0.8f, {}, 28);
}

constexpr Posture Seated(float time) {
    return {time, {-5, -17, -8}, {123, 37, 58}, {111, 53, 76}, {32, 59}, {40, 71}};
}

/// Not yet the sitting clip, so the balance still carries most of the weight and lets it down gently.
Motion SitDown() {
    constexpr Leg kBent{35, -18, 2};
    constexpr Leg kSquatting{80, -8, 4};
    return {.postures = {{0, {-2, -8, -4}, kBent, kBent, {15, 35}, {23, 45}},
                         {0.75f, {-6, -16, -8}, kSquatting, kSquatting, {43, 62}, {51, 74}},
                         Seated(1.5f),
                         Seated(1.7f)},
            .force = 20,
            .loop = false,
            .ease = Ease::Linear};
}

Motion Sit() {
    Posture glance = Seated(2.4f);
    glance.spine = {6, -14, -8};
    return {{Seated(0), glance, Seated(4.8f)}, 20};
}

/// It draws its feet in first: straightening the legs at once would throw it into the air.
Motion GetUp() {
    constexpr Leg kTucked{105, -10, 10};
    constexpr Leg kRising{62, -16, 8};
    return {.postures = {{0, {-12, -32, -16}, kTucked, kTucked, {55, 75}, {65, 85}},
                         {0.5f, {-6, -20, -10}, kRising, kRising, {32, 58}, {38, 66}},
                         {1.1f, {}, kFrontStance, kBackStance, {-4, 8}, {6, 20}}},
            .force = 15,
            .loop = false};
}

/// Lying, it curls up while the balance hoists its head, rather than rising stiff as a plank. It must do so slowly:
/// on its back its feet would leave the ground, which stops the balance.
Motion Scramble() {
    return {.postures = {{0, {-10, -8, -4}, {10, 0, 0}, {8, -4, -5}, {20, 50}, {-15, 5}},
                         {1.3f, {-12, -30, -16}, {52, -38, -28}, {44, -46, -38}, {55, 80}, {35, 65}},
                         {2.0f, {-6, -24, -12}, {62, -24, 0}, {54, -32, -8}, {40, 70}, {30, 60}}},
            .force = 12,
            .loop = false,
            .ease = Ease::Linear};
}

/// A loop from one posture to the same with the sides exchanged, and back.
Motion Alternating(const Posture& first, Spine otherSpine, float seconds, float force) {
    Posture last = first;
    last.time = seconds;
    return {{first, {seconds / 2, otherSpine, first.backLeg, first.frontLeg, first.backArm, first.frontArm}, last},
            force};
}

Motion OnFire() {
    return Alternating({0, {25, 14, 8}, {70, -20, 0}, {-12, -50, -50}, {150, 250}, {40, 150}}, {-30, -26, -12}, 0.7f,
                       14);
}

Motion Drowning() {
    return Alternating({0, {28, 8, 4}, {55, -25, -30}, {-15, -35, -60}, {165, 190}, {70, 150}}, {14, -6, -3}, 1, 9);
}

Motion Falling() {
    return Alternating({0, {8, -4, -3}, {30, -18, -10}, {2, -24, -20}, {75, 125}, {-35, 15}}, {0, -8, -4}, 0.8f, 7);
}

void AddMotion(Animator& animator, const std::string& name, const Motion& motion) {
    ClipBuilder clip = animator.AddClip(name, {.loop = motion.loop});
    ForEachPart(animator.Owner(), [&](HumanController& part) {
        AnimationKeys<float> keys;
        for (const Posture& posture : motion.postures)
            keys.push_back({posture.time, posture.ByPart()[static_cast<std::size_t>(part.partIndex)]});
        clip.Field(part, &HumanController::restRotation, keys, motion.ease);
        if (motion.force) clip.Field(part, &HumanController::force, {{0, *motion.force}});
    });
}

/// Breaks `activity` off for a while. Each activity has its own copy of a reaction, so that it goes on afterwards.
void AddReaction(Animator& animator, const std::string& activity, const std::string& reaction, const Motion& motion,
                 const Condition& begins, const Condition& ends) {
    const std::string name = activity == "Idle" ? reaction : activity + "/" + reaction;
    AddMotion(animator, name, motion);
    animator.AddTransition({.from = activity, .to = name, .when = {begins}, .fade = 0.2f});
    animator.AddTransition({.from = name, .to = activity, .when = {ends}, .fade = 0.35f});
}

void AddStumble(Animator& animator, const std::string& name, const Motion& motion, const char* lean) {
    AddMotion(animator, name, motion);
    animator.AddTransition({.from = "Idle", .to = name, .when = {IsTrue(lean)}, .fade = 0.15f});
    animator.AddTransition({.from = name, .to = "Idle", .when = {IsFalse(lean)}, .atEnd = true, .fade = 0.3f});
}

void AddScramble(Animator& animator, const std::string& activity) {
    constexpr float kFallen = 0.45f; // How far beside the hips the head is; the two are 0.72 apart.
    const std::string name = activity + "/Scramble";
    AddMotion(animator, name, Scramble());
    for (const Condition& fallen : {IsAbove(names::Angle, kFallen), IsBelow(names::Angle, -kFallen)})
        animator.AddTransition({.from = activity, .to = name, .when = {fallen}, .fade = 0.35f});
    animator.AddTransition({.from = name, .to = activity, .atEnd = true, .fade = 0.8f});
}

void AddOrder(Animator& animator, const char* trigger, const std::string& activity) {
    const std::string getUp = activity + "/GetUp";
    AddMotion(animator, getUp, GetUp());
    animator.AddTransition({.from = names::Sit, .to = getUp, .when = {Fired(trigger)}, .fade = 0.25f});
    animator.AddTransition({.from = getUp, .to = activity, .atEnd = true, .fade = 0.3f});
    animator.AddTransition({.to = activity, .when = {Fired(trigger)}, .fade = 0.3f});
}

} // namespace

void AddHumanClips(Animator& animator) {
    AddMotion(animator, "Idle", Idle());
    AddMotion(animator, "Walk", Walk());
    AddMotion(animator, names::Sit, Sit());
    AddMotion(animator, "SitDown", SitDown());

    animator.AddTransition({.from = names::Sit, .to = names::Sit, .when = {Fired(names::Sit)}, .fade = 0.3f});
    animator.AddTransition({.to = "SitDown", .when = {Fired(names::Sit)}, .fade = 0.4f});
    animator.AddTransition({.from = "SitDown", .to = names::Sit, .atEnd = true, .fade = 0.2f});
    AddOrder(animator, names::StopAnimation, "Idle");
    AddOrder(animator, names::WalkPermanently, "Walk");

    for (const char* activity : {"Idle", "Walk", names::Sit}) {
        AddReaction(animator, activity, "OnFire", OnFire(), IsTrue(names::IsOnFire), IsFalse(names::IsOnFire));
        AddReaction(animator, activity, "Drowning", Drowning(), IsTrue(names::IsDrowning), IsFalse(names::IsDrowning));
    }
    for (const char* activity : {"Idle", "Walk"})
        AddReaction(animator, activity, "Falling", Falling(), IsAbove(names::Velocity, 4.5f),
                    IsBelow(names::Velocity, 1.5f));

    AddScramble(animator, "Idle");
    AddScramble(animator, "Walk");
    AddStumble(animator, "StepForward", StepForward(), names::Walk);
    AddStumble(animator, "WalkBackward", StepBack(), names::WalkBackward);
}

} // namespace jovra
