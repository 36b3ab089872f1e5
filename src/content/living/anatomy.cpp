#include "content/living/anatomy.h"

#include <fmt/core.h>

namespace jovra::anatomy {

namespace {

constexpr Vec2 kMiddle{0, 48};
constexpr Vec2 kFarShift{2, 0};

/// Seen from the side, a shoulder turns right round.
constexpr Vec2 kAnyAngle{-1080, 1080};

// The masses add up to 20.6. The head lifts 15.7 of that, and the rest gives the feet their grip.
//
// A finger pulls with at most 1000 times the mass of the part it holds. Each joint endures a little less than that: a
// body that is free to follow never loads it so much for long, and one that is held back does. The jerks of a brisk
// carry reach more than twice as much, so it takes more still to tear a joint at once.
// clang-format off
//                         drawing        centre    joint        box       offset      mass  limits      endures tears
constexpr Shape kSkull    {"head",        {0, 85},  {0, 85},     {16, 16}, {-0.5f, 3}, 1.6f, {0, 0},     0,      0};
constexpr Shape kChest    {"upper_body",  {0, 69},  {-1.5f, 77}, {15, 15}, {0, 1},     2.0f, {-35, 35},  1500,   4200};
constexpr Shape kBelly    {"middle_body", {0, 59},  {0.5f, 63},  {13, 10}, {0, 0},     1.8f, {-20, 30},  1750,   4500};
constexpr Shape kPelvis   {"lower_body",  {0, 49},  {0, 54},     {15, 12}, {0, -1},    2.0f, {-20, 30},  1750,   4500};
constexpr Shape kThigh    {"thigh",       {0, 36},  {-0.5f, 46}, {11, 18}, {0, -2},    1.5f, {-35, 130}, 1230,   3500};
constexpr Shape kShin     {"shin",        {0, 16},  {0, 25},     {8, 21},  {0, -1},    1.4f, {-135, 3},  1250,   3500};
constexpr Shape kFoot     {"foot",        {2, 4},   {-1, 5},     {15, 6},  {0, -1},    1.4f, {-75, 90},  1350,   3500};
constexpr Shape kUpperArm {"upper_arm",   {-1, 65}, {-1, 72},    {8, 18},  {0, 0},     1.1f, kAnyAngle,  1010,   3600};
constexpr Shape kLowerArm {"lower_arm",   {0, 49},  {-0.5f, 57}, {7, 20},  {0, -1},    1.2f, {-5, 145},  1160,   3600};
// clang-format on

} // namespace

const std::array<Part, kPartCount> kParts{{
    {"Head", -1, kSkull, -2},
    {"UpperBody", kHead, kChest, -1},
    {"MiddleBody", kUpperBody, kBelly, -3},
    {"LowerBody", kMiddleBody, kPelvis, -7},
    {"ThighFront", kLowerBody, kThigh, -4},
    {"ShinFront", kThighFront, kShin, -5},
    {"FootFront", kShinFront, kFoot, -6},
    {"ThighBack", kLowerBody, kThigh, -8, true},
    {"ShinBack", kThighBack, kShin, -9, true},
    {"FootBack", kShinBack, kFoot, -10, true},
    {"UpperArmFront", kUpperBody, kUpperArm, 6},
    {"LowerArmFront", kUpperArmFront, kLowerArm, 5},
    {"UpperArmBack", kUpperBody, kUpperArm, -11, true},
    {"LowerArmBack", kUpperArmBack, kLowerArm, -12, true},
}};

Vec2 Part::Centre() const {
    return (shape.centre + (far ? kFarShift : Vec2()) - kMiddle) * kPixel;
}

Vec2 Part::Joint() const {
    return (shape.joint - shape.centre) * kPixel;
}

std::string Part::DrawingIn(std::string_view folder) const {
    return fmt::format("{}/{}{}", folder, shape.drawing, far ? "_back" : "");
}

} // namespace jovra::anatomy
