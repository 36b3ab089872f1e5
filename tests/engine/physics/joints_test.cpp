/*
 * Checks that joints keep their pose, limits, lengths and breaking rules while bodies are moved,
 * mirrored, frozen, switched off or destroyed. A joint belongs to the object of one body and
 * connects it to another, or to the world if none is given; most tests hang a crate from the
 * world's origin that way. Ordinary gravity of 9.8 serves as a known load, and a step of 0.02
 * seconds turns counts of steps into times.
 */
#include "physics_fixture.h"

namespace jovra {
namespace {

class Joints : public PhysicsTest {
protected:
    /// Links that hang one below the other in the hierarchy, each bent by 20 degrees and hinged at its left end.
    static Object& ArmTemplate(int links) {
        Object& root = NewTemplate("Arm");
        Object* last = &root;
        for (int i = 0; i < links; ++i) {
            // Half a unit along the parent and half along the link's own direction bring its left
            // end to the parent's right end, where the hinge goes.
            Object& link = last->AddChild("Link" + std::to_string(i), Vec2(0.5f, 0) + 0.5f * Direction(20));
            link.SetLocalAngle(20);
            link.Add<BoxCollider>(Vec2(1, 0.2f));
            link.Add<Body>();
            // The first link has nothing to hinge on, so the arm as a whole is free.
            if (i > 0) {
                auto& hinge = link.Add<HingeJoint>();
                hinge.SetAnchor({-0.5f, 0});
                hinge.SetConnectedBody(last->Get<Body>());
            }
            last = &link;
        }
        return root;
    }

    // Without a second body the joint is tied to the world. A distance joint made like this at {0,
    // -2} keeps the crate 2 units from the origin.
    template <class Kind>
    static Kind& Join(Body& body, const Ref<Body>& other = {}) {
        auto& joint = body.Owner().Add<Kind>();
        joint.SetConnectedBody(other);
        return joint;
    }
};

TEST_F(Joints, ACloneIsPosedMirroredScaledAndReparentedWithoutAJump) {
    SetGravity({});
    Object& arm = Clone(ArmTemplate(3), Vec2(40, 7), 170);
    Object& hand = *arm.Find("Link2");
    const HingeJoint& wrist = *hand.Get<HingeJoint>();
    // Read before the hand is turned. The hand is then put back so that its left end stays on this
    // point; otherwise the hinge would pull it there and the test would see a jump.
    const Vec2 pivot = hand.PointToWorld({-0.5f, 0});
    hand.SetAngle(hand.Angle() + 30);
    hand.SetPosition(pivot + 0.5f * hand.Right());

    Object& holder = NewObject("Holder");
    holder.SetAngle(33);
    // The changes add up, each starting from what the last one left. A mirror turns the sign of
    // the angle, so mirroring the holder of the mirrored arm brings back 30.
    const std::pair<std::function<void()>, float> changes[] = {
        {[] {}, 30},
        {[&] { arm.SetLocalScale(Vec2(-1, 1)); }, -30},
        {[&] { arm.SetLocalScale(Vec2(-2.5f, 2.5f)); }, -30},
        {[&] { arm.SetParent(holder); }, -30},
        {[&] { holder.SetLocalScale(Vec2(-1, 1)); }, 30},
        {[&] { hand.SetParent({}); }, 30},
        {[&] { hand.Get<Body>()->SetType(BodyType::Static); }, 30},
        {[&] { hand.Get<Body>()->SetType(BodyType::Dynamic); }, 30},
    };
    for (const auto& [change, angle] : changes) {
        change();
        // Read after the change, so that only what the joint itself does to the hand in the next
        // steps counts as a jump.
        const Vec2 position = hand.Position();
        Step(5);
        EXPECT_TRUE(Near(hand.Position(), position, 1e-3f));
        EXPECT_NEAR(wrist.Angle(), angle, 0.05);
    }
}

TEST_F(Joints, LimitsCountFromTheTemplateWhateverWholeTurnsLieBetween) {
    SetGravity({});
    Object& arm = Clone(ArmTemplate(2));
    arm.Find("Link0")->Get<Body>()->SetType(BodyType::Static);
    Body& link = *arm.Find("Link1")->Get<Body>();
    HingeJoint& hinge = *link.Get<HingeJoint>();
    // The link starts at 20 + 20 = 40 degrees and is turned in 72 steps of 10, so it ends two
    // whole turns further, at 760.
    for (int step = 1; step <= 72; ++step) {
        link.MoveRotation(40 + 10 * static_cast<float>(step));
        Step();
    }
    ASSERT_GT(link.Angle(), 360);

    hinge.SetLimits({-10, 50});
    hinge.SetUsesLimits(true);
    // The torque presses the link against one limit and then the other. The hinge reads 50 and -10
    // although the link itself stays about 720 degrees further on.
    for (const auto& [torque, angle] : {std::pair(3.f, 50), std::pair(-3.f, -10)}) {
        for (int step = 0; step < 100; ++step) {
            link.AddTorque(torque);
            Step();
        }
        EXPECT_NEAR(hinge.Angle(), angle, 2.5);
    }
    EXPECT_GT(link.Angle(), 300) << "it must not have been unwound";
}

TEST_F(Joints, AWeldHoldsThingsAsTheyAreMadeMovedOrMirrored) {
    Body& crate = Crate({3, 4});
    crate.Owner().SetAngle(25);
    auto& weld = Join<FixedJoint>(crate);
    // The two anchors name different places in the world, since the crate stands at {3, 4}. The
    // weld keeps that gap instead of pulling them together.
    weld.SetAnchor({1, 1});
    weld.SetConnectedAnchor({1, 1});
    Step(20);
    EXPECT_TRUE(Near(crate.Position(), {3, 4}, 0.01f));

    // Moving the object by hand is no strain on the weld: it holds the new place from then on.
    crate.Owner().SetPosition(Vec2(8, 4));
    Step(20);
    crate.Owner().SetLocalScale(Vec2(-1, 1));
    Step(20);
    EXPECT_TRUE(Near(crate.Position(), {8, 4}, 0.01f));
    EXPECT_NEAR(crate.Angle(), 25, 0.5);
}

// As when a small part of a ragdoll is welded to the ground, with the anchor at the ground's origin, once here and once
// from a pose that it has been pulled away from since.
TEST_F(Joints, WeldsFarFromALightBodyHoldItWithFiniteNumbers) {
    Object& ground = Block("Ground", {150, -45}, {300, 90});
    const Ref<Body> base = ground.Add<Body>(BodyType::Static);
    Body& thigh = Crate({3, 0.4f}, {0.12f, 0.4f});
    thigh.SetMass(0.8f);
    // The second weld is made after the thigh has been turned by 20 degrees, so the two were made
    // at different poses and pull against each other.
    for (const float turn : {0.f, 20.f}) {
        thigh.Owner().SetAngle(turn);
        auto& weld = Join<FixedJoint>(thigh, base);
        // The ground's middle is about 154 units away, an enormous lever for a body of mass 0.8.
        weld.SetAnchor(thigh.Owner().PointToLocal(ground.Position()));
        Step();
    }
    for (int step = 0; step < 300; ++step) {
        // A push of 1 changes the speed by 1 / 0.8 = 1.25, and turning it by 37 degrees each step
        // shakes the thigh in ever new directions.
        thigh.AddImpulse(Direction(static_cast<float>(step * 37)));
        Step();
        ASSERT_TRUE(IsFinite(thigh.Velocity()) && std::isfinite(thigh.AngularVelocity())) << step;
        ASSERT_TRUE(IsFinite(base->Velocity())) << step;
    }
    EXPECT_TRUE(Near(thigh.Position(), {3, 0.4f}, 0.1f));
}

TEST_F(Joints, ARopeOfLightLinksSwingsAHeavyEndWithLittleStretch) {
    Ref<Body> last;
    for (int link = 1; link <= 5; ++link) {
        Body& body = Crate(Direction(-45) * static_cast<float>(link), {0.3f, 0.3f});
        // The first link finds no other body and hangs from the origin; each later one hangs from
        // the link before it, one unit away.
        Join<DistanceJoint>(body, last).SetMaxDistanceOnly(true);
        last = body;
    }
    // The end weighs 200 times as much as a link, which is hard on an iterative solver. The rope
    // may stretch by 6 percent, from 5 to 5.3.
    last->SetMass(200);
    for (int step = 0; step < 200; ++step) {
        Step();
        ASSERT_LT(Length(last->Position()), 5 * 1.06f) << step;
    }
}

TEST_F(Joints, OneBreaksAtItsForceAndCanBeIdentifiedInTheCallback) {
    struct Listener : Component {
        Ref<Joint> broken;
        void OnJointBreak(Joint& joint) override { broken = joint; }
    };
    Body& weight = Crate({0, -2});
    const auto& listener = weight.Owner().Add<Listener>();
    const Ref<DistanceJoint> rope = Join<DistanceJoint>(weight);
    rope->SetMaxDistanceOnly(true);
    rope->SetBreakForce(100);
    // The load is 10 * 9.8 = 98, just under the breaking force; with 10.5 it is 102.9, just over.
    weight.SetMass(10);
    Step(20);
    ASSERT_TRUE(rope);
    EXPECT_TRUE(Near(rope->ReactionForce(), {0, 98}, 0.1f));

    weight.SetMass(10.5f);
    Step(20);
    EXPECT_FALSE(rope);
    // Both refs point to a joint that is gone and still compare equal, so a listener can tell
    // which of its joints broke.
    EXPECT_EQ(listener.broken, rope);
    EXPECT_LT(weight.Position().y, -2.5f);
}

TEST_F(Joints, ARopeBesideAHingeTiresUnderALastingLoadWhicheverWasRebuilt) {
    Body& weight = Crate({0, -2});
    HingeJoint& hinge = Join<HingeJoint>(weight);
    const Ref<DistanceJoint> rope = Join<DistanceJoint>(weight);
    rope->SetBreakForce(100);
    // The rope gives way once the load stays above half its breaking force for half a second. A
    // mass of 4 weighs 39, below the 50, and a mass of 6 weighs 59.
    rope->SetEndurance(0.5f, 0.5f);
    weight.SetMass(4);
    Step(40);
    hinge.SetUsesLimits(true);
    weight.SetMass(6);
    // 20 steps are 0.4 seconds, too short to tire it; ten more make 0.6. The change to the hinge
    // just before must not disturb the count.
    Step(20);
    EXPECT_TRUE(rope);
    Step(10);
    EXPECT_FALSE(rope);
}

TEST_F(Joints, ASlackRopeTiresUnderItsHingesLoadUnlessThatKeepsTurningRound) {
    Body& weight = Crate({0, -2});
    Join<HingeJoint>(weight);
    const Ref<DistanceJoint> rope = Join<DistanceJoint>(weight);
    rope->SetMaxDistanceOnly(true);
    // At 10 units the rope hangs slack, so the load that tires it is the one its hinge carries
    // between the same two bodies.
    rope->SetLength(10);
    rope->SetBreakForce(1000);
    rope->SetEndurance(0.1f, 0.5f);
    const auto pull = [&](float force, int steps) {
        for (int step = 0; step < steps; ++step) {
            weight.AddForce({0, force});
            Step(1);
        }
    };
    // Each pull is over the limit of 0.1 * 1000 = 100 but lasts only 0.4 seconds before it turns
    // round, which starts the count again. The last one goes on below for 0.3 more and passes half
    // a second.
    for (const float force : {200.f, -200.f, 200.f}) pull(force, 20);
    EXPECT_TRUE(rope);
    pull(200, 15);
    EXPECT_FALSE(rope);
}

TEST_F(Joints, OneOutlivesItsOtherBodyAndWaitsForOneThatIsSwitchedOff) {
    Body& post = Crate({0, 0});
    post.SetType(BodyType::Static);
    Body& crate = Crate({0, -2});
    const Ref<DistanceJoint> rod = Join<DistanceJoint>(crate, post);
    EXPECT_FLOAT_EQ(rod->Length(), 2);
    rod->SetLength(2);
    post.Owner().SetActive(false);
    Step(5);
    post.Owner().SetActive(true);
    Step(20);
    // The rod has to hold at its length of 2 again, not at whatever distance the crate had when
    // the post came back.
    EXPECT_NEAR(crate.Position().y, -2, 0.01);

    // Losing the post leaves the rod without a partner. It must not fall back to the world, which
    // would hold the crate up.
    Destroy(post.Owner());
    Step(30);
    ASSERT_TRUE(rod);
    EXPECT_FALSE(rod->ConnectedBody());
    EXPECT_LT(crate.Position().y, -3);
}

TEST_F(Joints, ANewLengthMovesASleeperAndOnlyARopeGoesSlack) {
    Body& crate = Crate({0, -2});
    auto& joint = Join<DistanceJoint>(crate);
    Step(50);
    ASSERT_FALSE(crate.IsAwake());
    for (const float length : {3.f, 1.f}) {
        joint.SetLength(length);
        Step(10);
        // A plain distance joint pushes as well as pulls, so the crate hangs at exactly the new
        // length each time.
        EXPECT_NEAR(crate.Position().y, -length, 0.01);
    }
    joint.SetMaxDistanceOnly(true);
    // As a rope the joint lets the crate rise: after 0.2 seconds it is at -1 + 0.6 - 0.2 = -0.6.
    crate.SetVelocity({0, 3});
    Step(10);
    EXPECT_GT(crate.Position().y, -0.7f);
}

TEST_F(Joints, JoinedBodiesCollideOnlyWhenAskedOrOnceTheJointIsGone) {
    SetGravity({});
    Body& first = Crate({0, 0});
    // The boxes overlap by 0.005, so they touch as soon as they are allowed to collide.
    Body& second = Crate({0.995f, 0});
    auto& joint = Join<DistanceJoint>(first, second);
    const auto touchAfterAStep = [&] {
        Step();
        return AreTouching(ColliderOf(first), ColliderOf(second));
    };
    EXPECT_FALSE(touchAfterAStep());
    joint.SetBodiesCollide(true);
    EXPECT_TRUE(touchAfterAStep());
    joint.SetBodiesCollide(false);
    EXPECT_FALSE(touchAfterAStep());
    DestroyNow(joint);
    EXPECT_TRUE(touchAfterAStep());
}

TEST_F(Joints, ASpringSagsByItsFrequencyWhateverTheMass) {
    Body& crate = Crate({0, -2});
    auto& spring = Join<SpringJoint>(crate);
    spring.SetDampingRatio(1);
    Step(5);
    // The sag is g / (2 * pi * f) squared, which is 0.25 at a frequency of 1 and has no mass in
    // it. Raising the mass forty times must not change it.
    crate.SetMass(40);
    Step(100);
    EXPECT_NEAR(crate.Position().y, -2 - 9.8f / (4 * kPi * kPi), 0.01);
}

TEST_F(Joints, ASliderWithFrictionBrakesAlongItsOwnAxis) {
    SetGravity({});
    Body& target = Crate({0, 5});
    target.Owner().SetAngle(70);
    target.SetType(BodyType::Static);
    Body& blade = Crate({0, 0});
    blade.Owner().SetAngle(45);
    // The axis counts from the blade, which stands at 45 degrees, so it points straight up,
    // whatever the target's 70 degrees.
    Join<SliderJoint>(blade, target).SetAxisAngle(45);
    Join<FrictionJoint>(blade, target).SetMaxForce(5);
    blade.SetVelocity({1, 3});
    Step(50);
    // Only the upward speed of 3 is left on the axis. Friction takes 5 * 0.02 = 0.1 from it each
    // step, so it stops after 30 steps, having gone 0.02 * (2.9 + 2.8 + ... + 0.1) = 0.87.
    EXPECT_TRUE(Near(blade.Position(), {0, 0.87f}, 0.05f));
    EXPECT_TRUE(Near(blade.Velocity(), {}, 0.01f));
}

TEST_F(Joints, ATargetJointCarriesAnyMassAndWaitsWhileItsBodyIsStatic) {
    Body& crate = Crate({0, 0});
    crate.SetMass(500);
    crate.SetType(BodyType::Static);
    auto& grab = crate.Owner().Add<TargetJoint>();
    grab.SetAnchor({0, 0.5f});
    grab.SetFrequency(20);
    grab.SetTarget({0, 3.5f});
    Step(5);
    EXPECT_TRUE(Near(crate.Position(), {0, 0}));
    crate.SetType(BodyType::Dynamic);
    Step(40);
    // The anchor is half a unit above the middle, so the crate comes to rest at 3.5 - 0.5 = 3.
    EXPECT_TRUE(Near(crate.Position(), {0, 3}, 0.01f));
}

} // namespace
} // namespace jovra
