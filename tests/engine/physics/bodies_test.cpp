/*
 * Checks how bodies move, rest, bounce and carry their colliders, by building a small scene,
 * stepping it and comparing the outcome with simple mechanics. A step lasts 0.02 seconds, so a
 * speed of 5 covers one unit in ten steps, and the expected numbers rest on that. Colliders attach
 * to the nearest body at or above them in the hierarchy, which is why several tests reparent
 * objects or remove bodies and then look at mass, centre and position. Tests without gravity do so
 * to leave a single cause of motion.
 */
#include "engine/render/sprite_renderer.h"
#include "physics_fixture.h"

#include <fmt/format.h>

namespace jovra {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, AStackStandsAndFallsAsleepUntilItsFloorGoes) {
    Object& ground = Ground();
    Body* top = nullptr;
    // The crates start 0.02 apart, the top one at 0.5 + 9 * 1.02 = 9.68, so the stack has to
    // settle before it can sleep.
    for (int i = 0; i < 10; ++i) top = &Crate({0, 0.5f + 1.02f * static_cast<float>(i)});
    Step(300);
    EXPECT_TRUE(Near(top->Position(), {0, 9.65f}, 0.1f));
    EXPECT_FALSE(top->IsAwake());

    // These repeat what a crate starts with; if the fixture's defaults change, these values have
    // to change with them.
    top->SetGravityScale(1);
    top->SetMass(1);
    top->SetVelocity({});
    top->Get<BoxCollider>()->SetSize({1, 1});
    Step();
    EXPECT_FALSE(top->IsAwake()) << "unchanged values must not disturb it";

    // The crates sleep when their support goes, so they must be woken to fall. One second of free
    // fall is 4.9 units, which takes the top from about 9.65 to 4.75.
    ground.SetPosition(Vec2(0, -50));
    Step(50);
    EXPECT_LT(top->Position().y, 6);
}

TEST_F(Bodies, ABoxSlidesDownAHillWithoutCatchingOnSeamsAndStopsAtAStep) {
    // The first two corners are a ledge at -6. The slope ends at x = 30 at a height of -6 - 1.8 =
    // -7.8, so the ledge stands 1.8 above it as a wall.
    std::vector<Vec2> hill{{30, -6}, {35, -6}, {35, -90}, {0, -90}};
    for (int i = 0; i <= 100; ++i) {
        const float x = 0.3f * static_cast<float>(i);
        // The slope steepens from 0.2 to 0.32 on the way down, so without friction a box has no
        // reason to slow before the wall.
        hill.emplace_back(x, -0.2f * x - 0.002f * x * x);
    }
    NewObject("Hill").Add<PolygonCollider>(hill).SetMaterial(MakePhysicsMaterial({.friction = 0}));

    for (int run = 0; run < 10; ++run) {
        // Starting points 0.13 apart meet the hill's corners, which are 0.3 apart, at different
        // offsets.
        Body& box = Crate({1 + 0.13f * static_cast<float>(run), 0.1f}, {0.6f, 0.5f});
        // The top of the hill falls by 0.2 per unit, about 11.3 degrees, so the box starts almost
        // flat on it.
        box.Owner().SetAngle(-11);
        Step(30);
        for (int step = 0; step < 400 && box.Position().x < 29; ++step) {
            const float before = box.Velocity().x;
            Step();
            // Losing more than 0.3 within one step counts as catching on a seam.
            ASSERT_GT(box.Velocity().x, before - 0.3f) << "at " << box.Position().x;
        }
        Step(20);
        // With half a width of 0.3 the box comes to rest against the wall near x = 29.7.
        EXPECT_NEAR(box.Position().x, 29.5, 0.5);
        DestroyNow(box.Owner());
    }
}

TEST_F(Bodies, WhatIsPutInsideAHillComesOutOnTop) {
    const auto height = [](float x) { return std::sin(x / 2); };
    std::vector<Vec2> hill{{30, -90}, {0, -90}};
    for (int i = 0; i <= 100; ++i)
        hill.emplace_back(0.3f * static_cast<float>(i), height(0.3f * static_cast<float>(i)));
    NewObject("Hill").Add<PolygonCollider>(hill);

    std::vector<Body*> buried;
    for (int i = 2; i < 14; ++i) {
        const float x = 2.05f * static_cast<float>(i);
        Object& object = NewObject("Buried");
        // The depth grows with the index, from 0.4 to 2.6 units below the surface, so the last
        // ones are buried far deeper than their own size.
        object.SetPosition(Vec2(x, height(x) - 0.2f * static_cast<float>(i)));
        if (i % 3 == 0)
            object.Add<CircleCollider>(0.25f);
        else
            object.Add<BoxCollider>(Vec2(0.07f * static_cast<float>(i), 0.4f));
        buried.push_back(&object.Add<Body>());
    }
    Step(50);
    for (const Body* body : buried) {
        // The surface is taken at the place where the body is now, since it may have slid along
        // the hill after coming out.
        const float altitude = body->Position().y - height(body->Position().x);
        EXPECT_TRUE(altitude > 0 && altitude < 0.7f) << altitude << " at " << body->Position().x;
    }
}

TEST_F(Bodies, AConcaveBodyComesToRestOnTheCornerBesideTheLineOfItsSeam) {
    Ground();
    // A pistol of two convex parts: the line of the seam between them passes a hair from the front corner of its grip,
    // on which it lands.
    Object& gun = NewObject("Gun");
    gun.SetPosition(Vec2(0, 1));
    gun.Add<PolygonCollider>(std::vector<Vec2>{{-0.1638f, 0.1183f},
                                               {0.2421f, 0.1211f},
                                               {0.2401f, 0.0277f},
                                               {-0.0821f, -0.0411f},
                                               {-0.0889f, -0.1334f},
                                               {-0.2427f, -0.14f}});
    const Body& body = gun.Add<Body>();
    Step(250);
    // Comparing two moments three seconds apart also catches a slow creep, which a check of the
    // first resting place would miss.
    const Vec2 settled = body.Position();
    Step(150);
    EXPECT_LT(Distance(body.Position(), settled), 0.002f);
    EXPECT_FALSE(body.IsAwake());
}

TEST_F(Bodies, ALivelyBallStopsBouncingFromWhateverHeightItIsDropped) {
    Ground();
    std::vector<std::pair<Body*, float>> balls;
    for (int i = 0; i < 8; ++i) {
        // The balls are dropped from 0.8 to 2.2 and stand one unit apart, more than their width of
        // 0.46, so they do not touch one another.
        const float height = 0.8f + 0.2f * static_cast<float>(i);
        Object& ball = NewObject("Ball");
        ball.SetPosition(Vec2(static_cast<float>(i), height));
        ball.Add<CircleCollider>(0.23f).SetMaterial(MakePhysicsMaterial({.bounciness = 0.82f}));
        balls.emplace_back(&ball.Add<Body>(), height);
    }
    // The highest ball falls 1.97 units in about 0.63 seconds, or 32 steps, so after 40 it is on
    // its way up again.
    Step(40);
    EXPECT_GT(balls.back().first->Velocity().y, 1) << "it bounces";
    Step(360);
    for (const auto& [ball, height] : balls) {
        EXPECT_FALSE(ball->IsAwake()) << "dropped from " << height;
        EXPECT_NEAR(ball->Position().y, 0.23f, 0.01f) << "dropped from " << height;
    }
}

/// A ball as lively as the rubber one, at the bottom of its bounces.
Body& LivelyBall(Vec2 position) {
    Object& ball = NewObject("Ball");
    ball.SetPosition(position);
    ball.Add<CircleCollider>(0.23f).SetMaterial(MakePhysicsMaterial({.friction = 1.2f, .bounciness = 0.82f}));
    return ball.Add<Body>();
}

TEST_F(Bodies, ALivelyBallRisesLessAtEachBounceAndComesToRestFromAnyHeight) {
    constexpr int kMostSteps = 1500;     // Half a minute.
    constexpr float kMeasurable = 1e-4f; // Units: what a bounce may rise above the last before it counts as higher.
    Ground();
    // Faults are collected instead of asserted one by one, so that a single run lists all the
    // heights that go wrong.
    std::vector<std::string> faults;
    for (int centimetres = 5; centimetres <= 600; ++centimetres) {
        const float height = 0.01f * static_cast<float>(centimetres);
        Body& ball = LivelyBall({0, 0.23f + height});
        float top = 0;
        float lastTop = height;
        int steps = 0;
        for (; steps < kMostSteps && ball.IsAwake(); ++steps) {
            const float before = ball.Velocity().y;
            Step();
            top = std::max(top, ball.Position().y - 0.23f);
            // Only a step that begins with the ball moving up and ends with it no longer doing so
            // goes on: that is the top of a bounce.
            if (before <= 0 || ball.Velocity().y > 0) continue;
            if (top > lastTop + kMeasurable)
                faults.push_back(fmt::format("from {:.2f}: rose to {:.4f} after {:.4f}", height, top, lastTop));
            lastTop = std::exchange(top, 0);
        }
        if (ball.IsAwake()) faults.push_back(fmt::format("from {:.2f}: still bounces", height));
        DestroyNow(ball.Owner());
        Step();
    }
    EXPECT_THAT(faults, IsEmpty());
}

/// Gravity pulls nothing back into a wall, nor a body that has none back onto the ground: their bounces die as slowly
/// as anything's.
TEST_F(Bodies, ALivelyBallBouncesSlowlyOffWhatGravityDoesNotPressItInto) {
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 towards; ///< Units a second.
        float gravityScale;
        bool bounces;
    };
    // The speeds lie on either side of 1 unit a second, Box2D's usual threshold below which a
    // contact does not bounce. Each ball starts 0.07 from what it is to hit: the wall's face is at
    // 0.5, and 0.5 - 0.2 - 0.23 = 0.07.
    const std::array cases{
        Case{"at a wall", {0.2f, 2}, {1.2f, 0}, 1, true},
        Case{"slowly at a wall", {0.2f, 2}, {0.9f, 0}, 1, false},
        Case{"down without gravity", {0, 0.3f}, {0, -1.2f}, 0, true},
        Case{"slowly down without gravity", {0, 0.3f}, {0, -0.9f}, 0, false},
    };
    Ground();
    std::vector<Body*> balls;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Vec2 apart(10 * static_cast<float>(i), 0);
        Block("Wall", apart + Vec2(1, 2), {1, 4});
        Body& ball = *balls.emplace_back(&LivelyBall(apart + cases[i].from));
        ball.SetGravityScale(cases[i].gravityScale);
        ball.SetVelocity(cases[i].towards);
    }
    Step(10);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& one = cases[i];
        // Only the speed back along the line of the throw counts, which leaves out what gravity
        // adds while the ball is at the wall. A throw at 1.2 should give 0.82 * 1.2 = 0.98.
        const float back = -Dot(balls[i]->Velocity(), Normalized(one.towards));
        EXPECT_NEAR(back, one.bounces ? 0.82f * Length(one.towards) : 0, 0.05f) << one.what;
    }
}

TEST_F(Bodies, ABallSetDownWhereASeamComesToTheSurfaceRollsOn) {
    // The first crest is where cos(x / 2) = 0.6, at about x = 1.85. Both balls are set down just
    // past it, where the ground is nearly level and a small snag would be enough to hold them.
    const auto height = [](float x) { return std::sin(x / 2) - 0.3f * x; };
    std::vector<Vec2> hill{{30, -90}, {0, -90}};
    for (int i = 0; i <= 100; ++i)
        hill.emplace_back(0.3f * static_cast<float>(i), height(0.3f * static_cast<float>(i)));
    NewObject("Hill").Add<PolygonCollider>(hill);
    for (const float x : {1.91f, 2.04f}) {
        Object& ball = NewObject("Ball");
        ball.SetPosition(Vec2(x, height(x) + 0.35f));
        ball.Add<CircleCollider>(0.25f);
        ball.Add<Body>();
        Step(430);
        EXPECT_GT(ball.Position().x, 20) << "set down at " << x;
        DestroyNow(ball);
    }
}

TEST_F(Bodies, NestedBodiesMoveApartButAreTeleportedTogether) {
    SetGravity({});
    Body& parent = Crate({0, 0});
    Body& child = Crate({0, 3});
    child.Owner().SetParent(parent.Owner());
    parent.SetVelocity({5, 0});
    Step(10);
    EXPECT_TRUE(Near(parent.Position(), {1, 0}));
    EXPECT_TRUE(Near(child.Position(), {0, 3}));

    // Moving the object takes its children along by the same 10 units, while the velocity of the
    // parent's body does not: only the parent gains the further 0.1 in the next step.
    parent.Owner().SetPosition(Vec2(11, 0));
    Step();
    EXPECT_TRUE(Near(parent.Position(), {11.1f, 0}));
    EXPECT_TRUE(Near(child.Position(), {10, 3}));
}

TEST_F(Bodies, AColliderFollowsTheNearestBodyAsBodiesComeAndGo) {
    SetGravity({});
    Body& host = Crate({0, 0});
    Body& guest = Crate({2, 0});
    Object& guestObject = guest.Owner();
    // Taken before the body goes, because the collider stays on the object and is what the rest of
    // the test follows.
    Collider& collider = ColliderOf(guest);
    guestObject.SetParent(host.Owner());
    Destroy(guest);
    Step();
    EXPECT_EQ(collider.AttachedBody(), host);
    // The host now has equal boxes at 0 and 2, so its centre lies halfway, but its mass stays as
    // set instead of growing with the second box.
    EXPECT_TRUE(Near(host.CentreOfMass(), {1, 0}));
    EXPECT_EQ(host.Mass(), 1);

    host.SetVelocity({0, 5});
    Step(10);
    EXPECT_TRUE(Near(collider.WorldBounds().Centre(), {2, 1}));

    // With no body above it the collider stays where it was, at {2, 1}, while the host moves on
    // and gets its own centre back.
    guestObject.SetParent({});
    Step(10);
    EXPECT_FALSE(collider.AttachedBody());
    EXPECT_THAT(CollidersAt({2, 1}), ElementsAre(Ref<Collider>(collider)));
    EXPECT_TRUE(Near(host.CentreOfMass(), {0, 0}));
}

TEST_F(Bodies, MassInertiaAndCentreFollowScaleAndSurviveFreezing) {
    SetGravity({});
    Body& body = Crate({0, 0});
    body.SetMass(6);
    body.SetCentreOfMass({0.25f, 0});
    body.SetVelocity({1, 0});
    body.SetAngularVelocity(90);
    body.Owner().SetLocalScale(Vec2(-2, 2));
    // A box of mass 6 scaled to 2 by 2 has 6 * (4 + 4) / 12 = 4. The shifted centre adds nothing
    // to that, and the mirrored scale takes it from 0.25 to -0.5.
    EXPECT_NEAR(body.Inertia(), 4, 1e-3);
    EXPECT_TRUE(Near(body.WorldCentreOfMass(), {-0.5f, 0}));
    EXPECT_TRUE(Near(body.Velocity(), {1, 0}));

    // Freezing drops the velocity but has to keep the mass, the centre and the inertia that the
    // next numbers depend on.
    body.SetType(BodyType::Static);
    Step();
    body.SetType(BodyType::Dynamic);
    body.SetAngularDrag(0);
    // One step gives an impulse of 300 * 0.02 = 6: divided by the mass, a speed of 1, and at an
    // arm of 1 from the centre, 6 / 4 = 1.5 radians a second. The second step must add nothing.
    body.AddForceAt({0, 300}, {0.5f, 0});
    Step(2);
    EXPECT_TRUE(Near(body.Velocity(), {0, 1})) << "a force acts for one step";
    EXPECT_NEAR(body.AngularVelocity(), Degrees(1.5f), 0.01);
}

TEST_F(Bodies, ARotationMoveTakesTheShortWayForOneStep) {
    SetGravity({});
    Body& body = Crate({0, 0});
    body.MoveRotation(45);
    // The later call replaces the earlier one. From 0 the short way to 350 is 10 degrees
    // backwards, so the body reads -10 and its object 350.
    body.MoveRotation(350);
    Step(3);
    EXPECT_NEAR(body.Angle(), -10, 1e-3);
    EXPECT_NEAR(body.Owner().Angle(), 350, 1e-3);
}

TEST_F(Bodies, OneThatFallsOutOfTheWorldComesToRest) {
    // There is no ground here. Eight seconds of free fall would be over 300 units, yet the body
    // has to have stopped by then, exactly and asleep.
    Body& body = Crate({0, -4900});
    Step(400);
    const Vec2 rest = body.Position();
    Step(10);
    EXPECT_EQ(body.Position(), rest);
    EXPECT_FALSE(body.IsAwake());
}

TEST_F(Bodies, ANewColliderFitsTheSpriteAlsoOnATemplate) {
    Object& object = NewTemplate("Plank");
    object.Add<SpriteRenderer>().sprite =
        MakeSprite(WhiteSprite()->texture, {.pivot = {0, 0.5f}, .pixelsPerUnit = WhiteSprite()->pixelsPerUnit / 2});
    EXPECT_TRUE(Near(object.Add<BoxCollider>().Size(), {2, 2}));
    EXPECT_TRUE(Near(object.Add<CircleCollider>().Offset(), {1, 0}));
    // A template takes no part in queries; only its clone does, with both colliders.
    EXPECT_THAT(CollidersAt({1, 0}), IsEmpty());
    Clone(object);
    EXPECT_EQ(CollidersAt({1, 0}).size(), 2);
}

TEST_F(Bodies, EffectorsPushEachOtherBodyInTheirTriggerOnce) {
    SetGravity({});
    Object& fan = Zone({0, 0}, {10, 10});
    fan.SetLocalScale(Vec2(-1, 1));
    fan.Add<AreaEffector>().forceMagnitude = 50;
    Body& fanBody = fan.Add<Body>();
    Body& blown = Crate({0, 2});
    // A second collider in the same trigger must not double the push.
    blown.Owner().Add<CircleCollider>(0.4f);

    Object& blast = Zone({100, 0}, {10, 10});
    blast.Add<PointEffector>().forceMagnitude = 50;
    Body& thrown = Crate({100, -2});
    Body& outside = Crate({50, 0});

    Step(3); // The first step only finds them.
    // A force of 50 on a mass of 1 adds 50 * 0.02 = 1 in each of the two steps that push. The
    // mirrored fan blows to the left, and its own body gets nothing.
    EXPECT_TRUE(Near(blown.Velocity(), {-2, 0}));
    EXPECT_TRUE(Near(thrown.Velocity(), {0, -2}));
    EXPECT_TRUE(Near(outside.Velocity(), {}));
    EXPECT_TRUE(Near(fanBody.Velocity(), {}));
}

} // namespace
} // namespace jovra
