/*
 * Feeds ten awkward floats to the setters of bodies, colliders and joints and to the world
 * queries, and expects finite results. A table row is one abuse: SurvivesAll runs it with the ten
 * numbers in turn, and Survives gives each run a scene of its own that is stepped, abused, stepped
 * again, queried and destroyed. The query test skips that scene and asks its questions of the
 * ground alone.
 */
#include "physics_fixture.h"

namespace jovra {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The finite extremes matter too: 3e38f doubled passes the float maximum of about 3.4e38 and turns
// infinite, while 1e-30f squared underflows to zero.
constexpr float kBadNumbers[] = {
    std::numeric_limits<float>::quiet_NaN(), kInfinity, -kInfinity, 0, -1, 1e-30f, 1e-4f, 1e7f, 3e38f, -3e38f};

/// Box2D aborts the process on input that it cannot take, so getting to the end is most of the claim.
class BadInput : public PhysicsTest {
protected:
    using Abuse = std::function<void(Body& body, float bad)>;

    /// Applies an abuse to a crate that lies on the ground, in a trigger and against another crate.
    void Survives(const Abuse& abuse, float bad) {
        Object& scene = NewObject("Scene");
        Body& body = Crate({0, 0.5f});
        body.SetContinuous(true);
        // With one parent for all four, an abuse of the root reaches the ground and the zone as
        // well, and destroying that parent clears the lot before the next number.
        for (Object* part : {&Ground(), &Zone({0, 0}, {3, 3}), &Crate({0.9f, 0.5f}).Owner(), &body.Owner()})
            part->SetParent(scene);
        // Lets contacts and overlaps form first, so that the abuse meets a body that is already in
        // touch with others.
        Step();
        abuse(body, bad);
        Step(4);
        CastRay({-5, 0.4f}, {1, 0});
        OverlapCollider(ColliderOf(body));
        EXPECT_TRUE(IsFinite(body.Position()) && IsFinite(body.Angle()) && IsFinite(body.Velocity()));
        EXPECT_TRUE(IsFinite(ColliderOf(body).ClosestPoint({5, 5})));
        DestroyNow(scene);
    }

    void SurvivesAll(const std::vector<Abuse>& abuses) {
        for (std::size_t row = 0; row < abuses.size(); ++row)
            for (const float bad : kBadNumbers) {
                // Rows count from zero, so "row 2 with nan" under Bodies is the centre of mass.
                SCOPED_TRACE(testing::Message() << "row " << row << " with " << bad);
                Survives(abuses[row], bad);
            }
    }
};

TEST_F(BadInput, Bodies) {
    // The impulse passes beside the centre, with a torque of about 1 * 1 + 0.5 * 1 = 1.5, so that
    // mass and inertia both come into play.
    const auto kick = [](Body& b) { b.AddImpulseAt({1, 1}, {1, 0}); };
    SurvivesAll({
        [&](Body& b, float x) { b.SetMass(x), kick(b); },
        [&](Body& b, float x) { b.SetInertiaScale(x), kick(b); },
        [&](Body& b, float x) {
            b.SetCentreOfMass({x, x}), kick(b);
        },
        [&](Body& b, float x) { b.SetDrag(x), b.SetAngularDrag(x), b.SetGravityScale(x), kick(b); },
        [](Body& b, float x) {
            b.SetVelocity({x, x}), b.SetAngularVelocity(x);
        },
        [](Body& b, float x) {
            b.SetMass(0), b.SetInertiaScale(0), b.AddForceAt({x, x}, {x, 1}), b.AddTorque(x);
        },
        [](Body& b, float x) {
            b.AddImpulseAt({x, x}, {x, 1}), b.AddAngularImpulse(x), b.MoveRotation(x);
        },
        [](Body& b, float x) { b.Owner().SetPosition(Vec2(x, x)), b.Owner().SetAngle(x); },
        [](Body& b, float x) { b.Owner().SetLocalScale(Vec2(x, 1)); },
        [](Body& b, float x) { b.Owner().Root().SetLocalScale(Vec2(x, x)); },
        [](Body& b, float x) {
            auto& effector = FindObject("Zone")->Add<PointEffector>();
            effector.forceMagnitude = effector.drag = effector.angularDrag = x;
            // The spin gives the effector's angular drag something to work on.
            b.SetAngularVelocity(90);
        },
        [](Body&, float x) {
            // As the last row, it leaves no other row to run under the gravity that it sets.
            SetGravity({x, x});
        },
    });
}

TEST_F(BadInput, Shapes) {
    SurvivesAll({
        [](Body& b, float x) {
            b.Get<BoxCollider>()->SetSize({x, x});
        },
        [](Body& b, float x) {
            b.Get<BoxCollider>()->SetSize({x, 0.003f});
        },
        [](Body& b, float x) {
            b.Get<BoxCollider>()->SetOffset({x, x});
        },
        [](Body& b, float x) { b.Owner().Add<BoxCollider>(Vec2(0.003f, 0.003f), Vec2(x, 0)); },
        [](Body& b, float x) { b.Owner().Add<CircleCollider>(x); },
        [](Body& b, float x) {
            b.Owner().Add<CapsuleCollider>(Vec2(x, 1)), b.Owner().Add<CapsuleCollider>(Vec2(1, x));
        },
        [](Body& b, float x) {
            b.Owner().Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {x, x}, {0, 1}});
        },
        [](Body& b, float x) {
            // The area is x * x / 2, which overflows for 3e38f and vanishes for 1e-30f.
            b.Owner().Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {x, 0}, {0, x}});
        },
        [](Body& b, float x) {
            ColliderOf(b).SetMaterial(MakePhysicsMaterial({"Bad", x, x}));
        },
    });
    // In order: nothing, a point, a segment, four points on a line, one point three times, a bow
    // tie whose signed area sums to zero, a triangle smaller than Box2D's slop of 0.005, a sliver
    // 100 long and 0.0001 high, and a triangle traced twice.
    const std::vector<Vec2> outlines[] = {
        {},
        {{0, 0}},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {{1, 1}, {1, 1}, {1, 1}},
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
        {{0, 0}, {0.001f, 0}, {0, 0.001f}},
        {{0, 0}, {50, 0}, {100, 0.0001f}},
        {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 0}, {1, 1}},
    };
    for (const auto& outline : outlines) Survives([&](Body& b, float) { b.Owner().Add<PolygonCollider>(outline); }, 0);
}

// Adds a joint with a bad number in both anchors and no connected body. It returns the joint, so
// that a row can go on to abuse what is particular to its kind.
template <class Kind>
Kind& Abused(Body& body, float bad) {
    auto& joint = body.Owner().Add<Kind>();
    joint.SetAnchor({bad, 0});
    joint.SetConnectedAnchor({0, bad});
    return joint;
}

template <class Kind>
void InvertLimits(Body& body, float bad) {
    // Any number above -2 puts the lower limit over the upper one, as 0 does with {0, -2}. The
    // limits are set before they are switched on.
    Kind& joint = Abused<Kind>(body, bad);
    joint.SetLimits({bad, -2});
    joint.SetUsesLimits(true);
}

TEST_F(BadInput, Joints) {
    SurvivesAll({
        InvertLimits<HingeJoint>,
        InvertLimits<SliderJoint>,
        [](Body& b, float x) { Abused<SliderJoint>(b, 0).SetAxisAngle(x); },
        [](Body& b, float x) { Abused<DistanceJoint>(b, x).SetBreakForce(x); },
        [](Body& b, float x) { Abused<DistanceJoint>(b, 0).SetLength(x); },
        [](Body& b, float x) { Abused<SpringJoint>(b, 1).SetLength(x), Abused<SpringJoint>(b, x).SetFrequency(x); },
        [](Body& b, float x) { Abused<SpringJoint>(b, 1).SetDampingRatio(x); },
        [](Body& b, float x) {
            Abused<FrictionJoint>(b, x).SetMaxForce(x), Abused<FrictionJoint>(b, 0).SetMaxTorque(x);
        },
        [](Body& b, float x) {
            Abused<TargetJoint>(b, 0).SetTarget({x, x}), Abused<TargetJoint>(b, x).SetFrequency(x);
        },
        [](Body& b, float x) { Abused<FixedJoint>(b, x); },
        [](Body& b, float x) { Abused<FixedJoint>(b, x).SetConnectedBody(b); },
        [](Body& b, float x) { Abused<SliderJoint>(b, 1), b.Owner().SetLocalScale(Vec2(x, x)); },
    });
}

TEST_F(BadInput, Queries) {
    const Collider& ground = *Ground().Get<Collider>();
    for (const float x : kBadNumbers) {
        // A miss has to carry a finite point too, since the check does not ask whether the ray
        // hit.
        for (const RayHit& hit : {CastRay({x, 1}, {0, -1}), CastRay({0, 1}, {x, x}), CastRay({0, 1}, {0, -1}, x)})
            EXPECT_TRUE(IsFinite(hit.point)) << x;
        CollidersAt({x, x});
        OverlapCircle({x, 0}, 1);
        OverlapCircle({0, 0}, x);
        OverlapBox({0, 0}, {x, x}, 0);
        OverlapBox({x, 0}, {1, 1}, x);
        EXPECT_TRUE(IsFinite(ground.ClosestPoint({x, x}))) << x;
    }
    // The same ray as above, but with no length, must not reach the ground.
    EXPECT_FALSE(CastRay({0, 1}, {0, -1}, 0));
}

} // namespace
} // namespace jovra
