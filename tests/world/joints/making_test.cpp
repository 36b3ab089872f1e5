/*
 * Puts the joint tools through a shared set of trials: making, holding, undoing, deleting,
 * breaking and being pushed or pulled. A table gives each tool's expected id, kind of hold, break
 * force and sound, and the parameterised tests take their expectations from it. Two further tests
 * cover grid snapping and joints rebuilt from saved data.
 */
#include "joint_site.h"
#include "world/joints/constraint_line_renderer.h"

namespace jovra {

namespace {

// Slack may shorten but not stretch, Apart keeps its length but lets the object turn, Rigid also
// keeps the angle, Springy gives both ways, and Pivot turns about one point.
enum class Hold { Slack, Apart, Rigid, Springy, Pivot };

struct JointCase {
    const char* tool;
    int id;
    Hold hold;
    float breakForce;
    const char* sound;
};

// A new row is picked up by the parameterised tests without further code. The tool text must match
// its button, as it is used to choose the tool.
constexpr JointCase kJoints[] = {
    {"Rope", 2, Hold::Slack, kUnbreakable, "joints/rope"},
    {"Breakable rope", 3, Hold::Slack, 5000, "joints/rope"},
    {"Rod", 4, Hold::Apart, kUnbreakable, "joints/rod"},
    {"Breakable rod", 5, Hold::Apart, 5000, "joints/rod"},
    {"Weld", 6, Hold::Rigid, kUnbreakable, "joints/weld"},
    {"Breakable weld", 7, Hold::Rigid, 5000, "joints/weld"},
    {"Spring", 9, Hold::Springy, kUnbreakable, "joints/spring"},
    {"Pin", 10, Hold::Pivot, kUnbreakable, "joints/pin"},
    {"Breakable pin", 11, Hold::Pivot, 10000, "joints/pin"},
};

class EachJoint : public JointSite, public testing::WithParamInterface<JointCase> {
protected:
    /// Joins a tilted plank, off its middle, to a frozen beam or to the world, and lets it fall.
    void Try(Vec2 scale, bool toWorld, bool paused) {
        SCOPED_TRACE(fmt::format("scale {} {}, to world {}, paused {}", scale.x, scale.y, toWorld, paused));
        const JointCase& kind = GetParam();
        const bool isPin = kind.hold == Hold::Pivot;
        if (paused) SetTime("Pause");

        const Ref<Object> plank = Floating("Plank", {50, 4.5f});
        plank->SetLocalScale(scale);
        plank->SetAngle(20);
        // In the plank's own space and off its middle, so gravity will turn the plank unless the
        // joint is rigid.
        const Vec2 grip{0.3f, 0};
        const Vec2 from = plank->PointToWorld(grip);
        // A pin joins at one point, so its drag has no length. Other joints span about 1.65.
        const Vec2 to = isPin ? from : from + Vec2(0.4f, 1.6f);

        Ref<Object> other = GlobalSetting::defaultConstraintBody;
        if (!toWorld) {
            other = Floating("Steel Beam", {54, 6});
            // The beam is fixed so that the plank alone moves. For a pin it lies across the plank,
            // and a collision would push them apart and hide a fault in the joint.
            StateOf(other).Freeze();
            other->SetLayer(layers::NoCollide);
            other->SetLocalScale(scale);
            // Shifts the beam's centre off the joint's end, so the recorded end point is not
            // simply zero.
            other->SetPosition(to + Vec2(0.3f, 0));
        }

        // Uses whichever tool the calling test has chosen.
        game.Drag(from, to, 0.1f);
        if (paused) SetTime("Play");
        game.Wait(0.2f);
        // Gravity is still off here, so movement at this stage would come from the joint itself,
        // as when its anchors or length do not match the drawn ends.
        EXPECT_TRUE(Near(plank->Position(), {50, 4.5f}, 0.005f));
        EXPECT_NEAR(plank->Angle(), 20, 0.2f);

        ASSERT_EQ(RecordsOf(plank).size(), 1u);
        const Constraint record = RecordsOf(plank)[0];
        EXPECT_EQ(record.constraintId, kind.id);
        EXPECT_EQ(record.endObject, other);
        EXPECT_EQ(record.joint->BreakForce(), kind.breakForce);
        EXPECT_TRUE(Near(Vec2(record.startPoint), grip, 0.01f));
        // The end point is stored in the plank's space for a world joint or a pin, and otherwise
        // in the other object's space. This must be read before the plank falls, or a world end
        // would appear to move with it.
        EXPECT_TRUE(Near((toWorld || isPin ? plank : other)->PointToWorld(Vec2(record.endPoint)), to, 0.01f));
        if (const Ref<ConstraintLineRenderer> line = plank->GetBelow<ConstraintLineRenderer>()) {
            EXPECT_TRUE(Near(line->Point1->Position(), from, 0.01f));
            EXPECT_TRUE(Near(line->Point3->Position(), to, 0.01f));
        }

        StateOf(plank).gravity = true;
        game.Wait(0.6f);
        EXPECT_NEAR(Distance(plank->PointToWorld(grip), to), Distance(from, to), 0.06f);
        // The angle must stay for a rigid hold and must change for the others, so a joint that
        // wrongly locks rotation fails too.
        EXPECT_EQ(std::abs(AngleBetween(plank->Angle(), 20)) < 1, kind.hold == Hold::Rigid) << plank->Angle();

        game.Tap("Undo");
        EXPECT_TRUE(IsUnjoined(plank));
        // Undo must take the joint but spare what it joined.
        ASSERT_TRUE(other);
        Destroy(plank);
        // The world body is shared and has to survive for later trials, so a beam is destroyed but
        // the world body is not.
        if (!toWorld) Destroy(other);
        game.Frames(1);
    }
};

TEST_P(EachJoint, HoldsWhatItIsDrawnBetweenWithoutAJumpUntilItIsUndone) {
    ChooseTool(GetParam().tool);
    std::size_t made = 0;
    // Plain, mirrored and unevenly stretched objects show errors in converting between local and
    // world points. With two targets and two time states this makes twelve trials, each adding one
    // sound.
    for (const Vec2& scale : {Vec2(1, 1), Vec2(-1, 1), Vec2(1.5f, 2.5f)})
        for (const bool toWorld : {false, true})
            for (const bool paused : {false, true}) {
                Try(scale, toWorld, paused);
                EXPECT_EQ(TimesPlayed(GetParam().sound), ++made);
            }
}

TEST_P(EachJoint, IsDeletedAloneAndBreaksUnderAHeavyLoadOnlyIfBreakable) {
    const Ref<Object> block = Floating("Steel Beam", {50, 4});
    const Vec2 top = GetParam().hold == Hold::Pivot ? Vec2(50, 4) : Vec2(50, 6);
    Join(GetParam().tool, block, top);
    ChooseTool("Delete");
    // Taps halfway along the joint, at (50, 5), or on the block's centre for a pin. The pin must
    // then be taken and the block left alive.
    game.Tap((block->Position() + top) / 2.f);
    EXPECT_TRUE(IsUnjoined(block));

    Join(GetParam().tool, block, top);
    StateOf(block).gravity = true;
    // Sets the weight to a fifth of the break force: 5000 gives a mass of about 102, and 10000
    // about 204. The cap keeps the mass moderate for unbreakable joints.
    block->Get<Body>()->SetMass(0.2f * std::min(GetParam().breakForce, 10000.f) / 9.8f);
    game.Wait(0.5f);
    EXPECT_EQ(RecordsOf(block).size(), 1u);

    // Weighs about 29400, above both finite break forces in the table.
    block->Get<Body>()->SetMass(3000);
    game.Wait(0.5f);
    const bool breakable = GetParam().breakForce < kUnbreakable;
    EXPECT_EQ(static_cast<bool>(IsUnjoined(block)), breakable);
    EXPECT_EQ(TimesPlayed("joints/snap_rope") + TimesPlayed("joints/snap_metal"), breakable ? 1u : 0u);
}

TEST_P(EachJoint, GivesWayAsItsKindOfHoldDoes) {
    // Held by its middle to the world above it, the plank is thrown away from that point and then towards it.
    struct Give {
        bool further, closer;
    };
    const auto give = [](Hold hold) {
        switch (hold) {
        case Hold::Slack: return Give{false, true};
        case Hold::Springy: return Give{true, true};
        default: return Give{false, false};
        }
    };
    const Give expected = give(GetParam().hold);
    const Ref<Object> plank = Floating("Plank", {50, 4.5f});
    // For a pin the length is 0, so the squeeze below cannot rise above 0.
    const Vec2 to = GetParam().hold == Hold::Pivot ? plank->Position() : Vec2(50, 6.1f);
    Join(GetParam().tool, plank->Position(), to);
    ASSERT_EQ(RecordsOf(plank).size(), 1u);
    const float length = Distance(plank->Position(), to);

    // Returns the greatest excess seen in 20 frames, or 0 if there was none. The second throw
    // starts from where the first left the plank.
    const auto reach = [&](float speed, auto beyond) {
        plank->Get<Body>()->SetVelocity({0, speed});
        float most = 0;
        for (int frame = 0; frame < 20; ++frame) {
            game.Frames(1);
            most = std::max(most, beyond(Distance(plank->Position(), to)));
        }
        return most;
    };
    const float stretch = reach(-6, [&](float at) { return at - length; });
    const float squeeze = reach(6, [&](float at) { return length - at; });
    // The margin of 0.05 separates real give from small solver error.
    EXPECT_EQ(stretch > 0.05f, expected.further) << "stretched by " << stretch;
    EXPECT_EQ(squeeze > 0.05f, expected.closer) << "squeezed by " << squeeze;
}

INSTANTIATE_TEST_SUITE_P(Tools, EachJoint, testing::ValuesIn(kJoints), [](const auto& test) {
    std::string name = test.param.tool;
    // GoogleTest accepts only letters, digits and underscores in these names, so "Breakable rope"
    // becomes "Breakable_rope".
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST_F(JointSite, ASnappedJointSitsOnTheQuarterGridOfItsObjects) {
    const Ref<Object> a = Floating("Crate", {48, 4});
    Floating("Crate", {52, 4});
    game.Tap("Snap");
    Join("Rod", Vec2(48.2f, 4.05f), Vec2(51.9f, 3.8f));
    ASSERT_EQ(RecordsOf(a).size(), 1u);
    // Local offsets round to the nearest quarter: (0.2, 0.05) becomes (0.25, 0), and (-0.1, -0.2)
    // becomes (0, -0.25).
    EXPECT_TRUE(Near(Vec2(RecordsOf(a)[0].startPoint), {0.25f, 0}));
    EXPECT_TRUE(Near(Vec2(RecordsOf(a)[0].endPoint), {0, -0.25f}));
}

TEST_F(JointSite, ARebuiltJointKeepsItsSavedLengthAndNeedsBothItsObjects) {
    SetTime("Pause");
    const Ref<Object> a = Floating("Crate", {48, 4});
    const Ref<Object> b = Floating("Crate", {50, 4});
    const Ref<Object> gone = Floating("Crate", {52, 4});
    const auto rebuild = [](const Ref<Object>& first, const Ref<Object>& second) {
        // The saved length of 3.5 differs from the actual gap of 2, so a length measured afresh
        // would be noticed.
        Tool().Run(Tool().DelayedAddConstraint(first, second, {}, ConstraintToolId::Rope, {0.1f, 0}, {}, true, 3.5f));
    };
    rebuild(a, b);
    rebuild(b, gone);
    rebuild(gone, b);
    // Removes the newest crate while the three rebuilds are still waiting for time to run, leaving
    // two of them with a missing end, one at each side.
    game.Tap("Undo");
    ASSERT_FALSE(gone);
    EXPECT_TRUE(IsUnjoined(a));

    SetTime("Play");
    // Records sit on the first object, so this crate stays clear although it is the far end of the
    // good joint.
    EXPECT_TRUE(IsUnjoined(b));
    ASSERT_EQ(RecordsOf(a).size(), 1u);
    EXPECT_EQ(RecordsOf(a)[0].distance, 3.5f);
    EXPECT_EQ(a->Get<DistanceJoint>()->Length(), 3.5f);
    EXPECT_TRUE(Near(a->Get<DistanceJoint>()->ConnectedAnchor(), {0.1f, 0}));

    game.Tap("Undo");
    EXPECT_FALSE(b) << "a rebuilt joint is no undo step";
}

} // namespace

} // namespace jovra
