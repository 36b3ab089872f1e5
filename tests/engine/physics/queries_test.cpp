/*
 * Checks what rays, overlaps, point queries and closest points answer about colliders. No case
 * runs a step, so each query has to see the current poses by itself. Most cases place a few named
 * objects and compare names or world points; the polygon case compares random outlines with
 * WindingNumber, a second way to tell inside from outside.
 */
#include "engine/core/random.h"
#include "physics_fixture.h"

namespace jovra {
namespace {

using Queries = PhysicsTest;

// Keeps the order of the query, so ElementsAre checks the sorting too.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Owner().name);
    return names;
}

TEST_F(Queries, SeeMovesNewObjectsAndActivationsWhilePaused) {
    SetTimeScale(0);
    Object& crate = Crate({0, 0}).Owner();
    EXPECT_THAT(Names(CollidersAt({0, 0})), ElementsAre("Crate"));
    crate.SetPosition(Vec2(30, 0));
    // Scaled and then turned by 90 degrees, the crate is 1 wide and 4 high: x from 29.5 to 30.5, y
    // from -2 to 2. The circle at y = 2.4 reaches down to 1.9 and touches it; the one at x = 31.1
    // reaches only 30.6 and misses.
    crate.SetLocalScale(Vec2(4, 1));
    crate.SetAngle(90);
    EXPECT_THAT(CollidersAt({0, 0}), IsEmpty());
    EXPECT_THAT(Names(OverlapCircle({30, 2.4f}, 0.5f)), ElementsAre("Crate"));
    EXPECT_THAT(OverlapCircle({31.1f, 0}, 0.5f), IsEmpty());
    EXPECT_THAT(Names(OverlapBox({32, 0}, {0.1f, 4}, 90)), ElementsAre("Crate"));
    crate.SetActive(false);
    EXPECT_FALSE(CastRay({0, 0}, {1, 0}));
    crate.SetActive(true);
    // The direction has length 7, yet the distance is in world units: 30 - 0.5.
    EXPECT_NEAR(CastRay({0, 0}, {7, 0}).distance, 29.5, 1e-3);
}

TEST_F(Queries, ARaySkipsTriggersMaskedLayersAndAllOfTheColliderItStartsIn) {
    // A U with its left wall at x from -1 to 1 and its right wall from 2 to 3. The first ray
    // starts in the left wall and must pass the right one too, since both are one collider.
    NewObject("Cup").Add<PolygonCollider>(
        std::vector<Vec2>{{-1, -2}, {3, -2}, {3, 1}, {2, 1}, {2, -1}, {1, -1}, {1, 1}, {-1, 1}});
    Zone({4, 0}, {1, 1});
    Block("Masked", {6, 0}).SetLayer(9);
    Block("Far", {10, 0});
    Block("Near", {8, 0});
    const RayHit hit = CastRay({0, 0}, {1, 0}, 20, ~MaskOf(9));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Owner().name, "Near");
    EXPECT_TRUE(Near(hit.point, {7.5f, 0}));
    EXPECT_TRUE(Near(hit.normal, {-1, 0}));
    EXPECT_FALSE(CastRay({0, 0}, {1, 0}, 5));
    EXPECT_TRUE(Near(CastRay({1.5f, 0}, {1, 0}).point, {2, 0})) << "the hollow is not inside";
}

TEST_F(Queries, APointQueryListsEverythingByRisingZThenAge) {
    SetLayersCollide(31, kAllLayers, false);
    Block("Back", {0, 0}).SetZ(2);
    Zone({0, 0}, {1, 1});
    Block("Ghost", {0, 0}).SetLayer(31);
    Block("Front", {0, 0}).SetZ(-2);
    EXPECT_THAT(Names(CollidersAt({0, 0})), ElementsAre("Front", "Zone", "Ghost", "Back"));
    EXPECT_EQ(CastRay({0, 0}, {0, 0}).collider->Owner().name, "Front");
}

TEST_F(Queries, ClosestPointsLieOnTheOutlineAlsoWhenSwitchedOff) {
    Object& object = NewObject("Capsule");
    object.SetPosition(Vec2(10, 0));
    // The negative scale mirrors the offset: the centre is at 10 - 2 * 1 = 8, and the size becomes
    // 2 x 6, so x runs from 7 to 9 and y from -3 to 3.
    object.SetLocalScale(Vec2(-2, 2));
    const Collider& capsule = object.Add<CapsuleCollider>(Vec2(1, 3), CapsuleAxis::Vertical, Vec2(1, 0));
    for (const bool active : {true, false}) {
        object.SetActive(active);
        EXPECT_TRUE(Near(capsule.ClosestPoint({8, 50}), {8, 3}));
        EXPECT_TRUE(Near(capsule.ClosestPoint({0, 0}), {7, 0}, 0.011f));
        EXPECT_EQ(capsule.ClosestPoint({8.5f, 1}), Vec2(8.5f, 1));
        EXPECT_TRUE(Near(capsule.WorldBounds().Size(), {2, 6}));
    }
}

TEST_F(Queries, AnOutlineWithoutAreaIsShapelessWhereverItIs) {
    Object& object = NewObject("Shapes");
    const std::pair<std::vector<Vec2>, bool> outlines[] = {
        {{}, true},
        {{{0, 0}, {1, 1}}, true},
        {{{0, 0}, {1, 0}, {2, 0}}, true},
        {{{0, 0}, {1, 1}, {0, 0}, {1, 1}}, true},
        {{{1, 1}, {1, 1}, {1, 1}}, true},
        {{{0, 0}, {1, 0}, {0, 1}}, false},
        {{{0, 0}, {0.05f, 0}, {0, 0.05f}}, false},
    };
    for (const bool active : {true, false}) {
        object.SetActive(active);
        for (const auto& [outline, shapeless] : outlines)
            EXPECT_EQ(object.Add<PolygonCollider>(outline).IsShapeless(), shapeless) << outline.size() << active;
        // Boxes and circles keep a least thickness.
        EXPECT_FALSE(object.Add<BoxCollider>(Vec2(0)).IsShapeless());
        EXPECT_FALSE(object.Add<CircleCollider>(0.f).IsShapeless());
    }
}

// Adds up the signed turns from corner to corner as seen from the point. Inside a plain square,
// four turns sum to 360 degrees either way, giving 1 or -1; outside they cancel to 0.
int WindingNumber(const std::vector<Vec2>& outline, Vec2 point) {
    float degrees = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        degrees += AngleBetween(AngleOf(outline[i] - point), AngleOf(outline[(i + 1) % outline.size()] - point));
    return RoundToInt(degrees / 360);
}

TEST_F(Queries, APolygonCoversItsOutlineHoweverTangled) {
    auto& polygon = NewObject("Polygon").Add<PolygonCollider>();
    for (int round = 0; round < 60; ++round) {
        // Odd rounds take random angles, so edges may cross; even rounds go round the centre in
        // order, which keeps the outline simple. Even rounds have 3 to 177 corners, odd ones 3 to
        // 17.
        const bool tangled = round % 2 == 1;
        const int corners = 3 + (tangled ? round / 4 : round * 3);
        std::vector<Vec2> outline;
        for (int i = 0; i < corners; ++i) {
            const float degrees = tangled ? RandomFloat(0, 360) : 360.f * static_cast<float>(i) / corners;
            outline.push_back(Direction(degrees) * RandomFloat(0.3f, 1));
        }
        polygon.SetPoints(outline);
        ASSERT_EQ(polygon.Points(), outline);

        for (int probe = 0; probe < 200; ++probe) {
            const Vec2 point(RandomFloat(-1, 1), RandomFloat(-1, 1));
            // The closest point to a covered point is that point itself, so the gap is 0 inside.
            const float gap = Distance(polygon.ClosestPoint(point), point);
            // Holes, which only a tangled outline has, are filled.
            if (WindingNumber(outline, point) != 0)
                ASSERT_LT(gap, 1e-3) << "round " << round;
            else
                ASSERT_TRUE(tangled || gap > 0) << "round " << round;
        }
    }
}

} // namespace
} // namespace jovra
