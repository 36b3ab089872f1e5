/*
 * Builds two larger machines by hand gestures and lets them run, to show that joints hold under
 * prolonged motion. Parts are placed and joined while time is paused, so nothing falls before it
 * is attached.
 */
#include "joint_site.h"

namespace jovra {

namespace {

TEST_F(JointSite, ACartRollsDownTheHillsInOnePiece) {
    OpenMap("Hills", {103, 9});
    SetTime("Pause");
    const Ref<Object> plank = game.Spawn("Plank", {103, 8});
    const Ref<Object> wheels[] = {game.Spawn("Wheel", {102.2f, 8}), game.Spawn("Wheel", {103.8f, 8})};
    ChooseTool("Pin");
    for (const Ref<Object>& wheel : wheels) game.Tap(wheel);
    SetTime("Play");

    float rolled = 0;
    const auto hasArrived = [&] {
        // Clockwise turning lowers the angle, so the sign is flipped for a cart rolling right. The
        // angle accumulates past 360, which lets six full turns be told from one, and the last
        // poll leaves the value at arrival.
        rolled = -wheels[0]->Get<Body>()->Angle();
        return plank->Position().x > 122;
    };
    ASSERT_TRUE(game.WaitUntil(hasArrived, 15));
    EXPECT_GT(rolled, 6 * 360);
    EXPECT_EQ(VisualCount(), 2u);
    EXPECT_TRUE(Near(plank->PointToLocal(wheels[0]->Position()), {-0.8f, 0}, 0.03f));
    EXPECT_TRUE(Near(plank->PointToLocal(wheels[1]->Position()), {0.8f, 0}, 0.03f));
}

TEST_F(JointSite, AChainOfTwentyPlanksSwingsASteelBeamForAMinute) {
    constexpr int kPlanks = 20;
    constexpr float kPitch = 2.4f;
    constexpr float kGrip = 0.8f;
    const Vec2 hook{80, 56};
    const Vec2 way = Direction(-45);
    CameraMovementForPhone::Main()->maxPos.y = 100;
    SetTime("Pause");
    ChooseTool("Rope");

    std::vector<Ref<Object>> links;
    for (int i = 0; i <= kPlanks; ++i) {
        // Joints lie 2.4 apart along the slope. A link's centre is 1.6 past its joint, so its near
        // grip is 0.8 past it, and its far grip, 2.4 past it, falls exactly on the next joint.
        // Each rope is therefore 0.8 long.
        const Vec2 joint = hook + way * (kPitch * static_cast<float>(i));
        game.Camera(joint, 5);
        Object& link = game.Spawn(i < kPlanks ? "Plank" : "Steel Beam", joint + way * (kPitch - kGrip));
        link.SetAngle(-45);
        game.Drag(link.PointToWorld({-kGrip, 0}), joint, 0.05f);
        ASSERT_EQ(RecordsOf(link).size(), 1u);
        // The first rope ends in open air and is tied to the world body; later ones must catch the
        // link before.
        ASSERT_EQ(RecordsOf(link)[0].endObject, i > 0 ? links.back() : GlobalSetting::defaultConstraintBody);
        links.emplace_back(link);
    }
    SetTime("Play");

    float worstStretch = 0;
    float leftmost = hook.x;
    for (int tenth = 0; tenth < 600; ++tenth) {
        game.Wait(0.1f);
        for (const Ref<Object>& link : links) {
            ASSERT_TRUE(link);
            const DistanceJoint& rope = *link->Get<DistanceJoint>();
            const Vec2 farEnd = rope.ConnectedBody()->Owner().PointToWorld(rope.ConnectedAnchor());
            // Slack gives a negative difference, which the starting value of 0 discards.
            worstStretch = std::max(worstStretch, Distance(link->PointToWorld(rope.Anchor()), farEnd) - rope.Length());
        }
        leftmost = std::min(leftmost, links.back()->Position().x);
    }
    EXPECT_LT(worstStretch, 0.05f);
    // The beam starts to the right of the hook, so it must swing through and well out on the other
    // side.
    EXPECT_LT(leftmost, hook.x - 20);
}

} // namespace

} // namespace jovra
