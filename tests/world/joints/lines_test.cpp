/*
 * Checks the lines drawn for ropes, rods, springs and wires against the joints behind them, and
 * that line, joint and record change and disappear together. Joints are mostly made by dragging
 * between floating crates, then an end is moved, deleted or broken. The wire tests start from one
 * driven source linked to two devices, and judge a link by whether its device is on.
 */
#include "devices/mechanic.h"
#include "engine/render/line_renderer.h"
#include "joint_site.h"
#include "world/joints/activation_rope.h"
#include "world/objects/breakable.h"

namespace jovra {

namespace {

TEST_F(JointSite, ARopeGivesWayAndSagsWhereARodDoesNot) {
    const Ref<Object> roped = Floating("Crate", {48, 5.5f});
    const Ref<Object> rodded = Floating("Crate", {48, 2});
    Join("Rope", roped, Vec2(52, 5.5f));
    Join("Rod", rodded, Vec2(52, 2));
    // This is a reference to the live points, so the checks after the wait see the sagged rope.
    const std::vector<Vec2>& points = roped->GetBelow<LineRenderer>()->points;
    ASSERT_EQ(points.size(), 7u);
    EXPECT_NEAR(points[3].y, 5.5f, 0.05f);

    for (const Ref<Object>& crate : {roped, rodded}) crate->Get<Body>()->SetVelocity({2, 0});
    game.Wait(1);
    // After a second at speed 2 the ends are 2 apart on a rope of 4. Each half is 2 long over a
    // half span of 1, so the middle drops by the root of 3, about 1.73, which is half the root of
    // 12.
    EXPECT_TRUE(Near(points[3], {51, 5.5f - std::sqrt(12.f) / 2}, 0.05f));
    EXPECT_NEAR(rodded->Position().x, 48, 0.02f);
}

TEST_F(JointSite, ASpringBounces) {
    const Ref<Object> crate = Floating("Crate", {50, 3});
    Join("Spring", crate, Vec2(50, 6));
    crate->Get<Body>()->SetVelocity({0, -10});
    int turns = 0;
    float side = -1;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames(1);
        // Counts passes through the rest height of 3. The side flips when the crate is at least
        // 0.005 beyond it on the opposite side, so jitter around the height adds no turns.
        if ((crate->Position().y - 3) * side > -0.005f) continue;
        side = -side;
        ++turns;
    }
    EXPECT_GE(turns, 6);
}

TEST_F(JointSite, ASpringShowsTenCoilsToTheUnitOfItsLength) {
    SetTime("Pause");
    const Ref<Object> a = Floating("Crate", {48, 4});
    const Ref<Object> b = Floating("Crate", {50.5f, 4});
    Join("Spring", a, b);
    const Ref<LineRenderer> line = a->GetBelow<LineRenderer>();
    EXPECT_TRUE(Near(line->material->textureScale, {25, 1}, 0.01f));

    ChooseTool("Move");
    game.Drag(b, Vec2(51.5f, 4));
    // Lets the line catch up with the moved crate before its texture scale is read: a length of
    // 3.5 gives 35 coils.
    game.Frames(2);
    EXPECT_TRUE(Near(line->material->textureScale, {35, 1}, 0.01f));
}

TEST_F(JointSite, MovingAnEndWhilePausedGivesTheJointAndItsRecordANewLength) {
    for (const char* tool : {"Rope", "Rod", "Spring"}) {
        SCOPED_TRACE(tool);
        SetTime("Pause");
        const Ref<Object> a = Floating("Crate", {48, 4});
        const Ref<Object> b = Floating("Crate", {50, 4});
        Join(tool, a, b);
        EXPECT_NEAR(RecordsOf(a).at(0).distance, 2, 0.01f);
        ChooseTool("Move");
        game.Drag(b, Vec2(53, 4));
        SetTime("Play");

        EXPECT_NEAR(a->Get<LengthJoint>()->Length(), 5, 0.01f);
        EXPECT_NEAR(RecordsOf(a).at(0).distance, 5, 0.01f);
        // Had the joint kept its old length of 2, it would have pulled the crates together once
        // time ran.
        EXPECT_TRUE(Near(a->Position(), {48, 4}, 0.01f));
        // Clears the spot, since the next tool places its crates at the same positions.
        Destroy(a);
        Destroy(b);
    }
}

TEST_F(JointSite, AJointGoesWithItsFarObjectEvenBeforeItsFirstFrame) {
    const Ref<Object> a = Floating("Crate", {48, 4});
    for (const auto tool : {ConstraintToolId::Rope, ConstraintToolId::Rod, ConstraintToolId::Weld,
                            ConstraintToolId::Spring, ConstraintToolId::Pin})
        for (const int frames : {0, 3}) {
            const Ref<Object> b = Floating("Crate", {51, 4});
            // Calls the controller directly, so with 0 frames the far crate can be destroyed
            // before the joint has lived through a frame.
            Tool().AddConstraint(a, b, {}, tool, {}, {}, true);
            game.Frames(frames);
            // Guards against an empty pass: some trace of the joint must exist before its removal
            // is tested. The near crate is reused in later rounds, so a leftover would also spoil
            // those.
            ASSERT_FALSE(IsUnjoined(a));
            DestroyNow(b);
            game.Frames(2);
            EXPECT_TRUE(IsUnjoined(a));
        }
}

class Lever : public Mechanic {
public:
    // Feeds its own input back in at each step, which keeps the source on with nothing wired to
    // it.
    void OnStep() override { Drive(activationInput); }
};

/// Crates that stand in for a control, which is on, and for two devices wired to it.
class Wires : public JointSite {
protected:
    Wires() {
        source->Add<Lever>().activationInput = 1;
        upper->Add<Mechanic>();
        lower->Add<Mechanic>();
        Join("Wire", source, upper);
        Join("Wire", source, lower);
        // Gives the signal time to reach both devices, so tests start with them on.
        game.Wait(0.5f);
    }

    static bool IsOn(const Ref<Object>& device) { return device->Get<Mechanic>()->IsOn(); }
    std::size_t LinkCount() const { return source->Get<Mechanic>()->activationConnects.size(); }

    // These initialisers run before the constructor body, which relies on the crates being there
    // to add devices and draw wires.
    Ref<Object> source = Floating("Crate", {48, 4});
    Ref<Object> upper = Floating("Crate", {52, 6});
    Ref<Object> lower = Floating("Crate", {52, 2});
};

TEST_F(Wires, RunOnceBetweenTwoDevicesAndNowhereElse) {
    EXPECT_TRUE(IsOn(upper) && IsOn(lower));
    const Ref<Object> plain = Floating("Crate", {54, 4});
    // The ends are a device already wired, a crate with no device, open air, and a point on the
    // source itself. None may add a link.
    for (const Place& end : {Place(upper), Place(plain), Place(Vec2(50, 4)), Place(Vec2(48.2f, 4))})
        Join("Wire", source, end);
    // The wire tool is still chosen, so this tries the reverse case of starting on a crate without
    // a device.
    game.Drag(plain, source);
    EXPECT_EQ(LinkCount(), 2u);
    EXPECT_EQ(VisualCount(), 2u);
}

TEST_F(Wires, ADeletedOneTakesItsOwnRecordAndSwitchesItsOwnDeviceOff) {
    ChooseTool("Delete");
    // The midpoint of the lower wire, from (48, 4) to (52, 2); the upper wire passes through (50,
    // 5).
    game.Tap(Vec2(50, 3));
    game.Frames(3);
    ASSERT_EQ(RecordsOf(source).size(), 1u);
    EXPECT_EQ(RecordsOf(source)[0].endObject, upper);
    EXPECT_TRUE(IsOn(upper));
    EXPECT_FALSE(IsOn(lower));
}

TEST_F(Wires, EndWithEitherDevice) {
    ChooseTool("Delete");
    game.Tap(lower);
    EXPECT_EQ(LinkCount(), 1u);
    ASSERT_EQ(RecordsOf(source).size(), 1u);
    EXPECT_EQ(RecordsOf(source)[0].endObject, upper);

    // With the source gone, the remaining device must lose its input and switch off.
    game.Tap(source);
    EXPECT_EQ(VisualCount(), 0u);
    EXPECT_FALSE(IsOn(upper));
}

TEST_F(Wires, DoNotOutliveABrokenSource) {
    source->Get<Breakable>()->Break(false);
    game.Frames(3);
    EXPECT_EQ(VisualCount(), 0u);
    EXPECT_FALSE(IsOn(upper) || IsOn(lower));
}

} // namespace

} // namespace jovra
