/*
 * Opens maps and probes their ground from above, with rays cast straight down and objects thrown
 * at it, then checks which map a name leads to. Both physics tests open a map, spawn, run the
 * world for a fixed time and compare where things ended with the ground.
 */
#include "engine/core/log.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "support/prop_scene.h"

namespace jovra {
namespace {

using MapsTest = PropScene;

TEST_F(MapsTest, EveryMapHasUnbrokenGroundThatStopsWhatIsThrownAtIt) {
    // A copy, so the loop holds nothing inside the loader while OpenMap changes maps.
    const std::vector<MapLoader::KeyValuePair> table = FindFirst<MapLoader>()->KeyValuePairs;
    ASSERT_EQ(table.size(), 9u);
    for (const auto& [name, data] : table) {
        SCOPED_TRACE(name);
        OpenMap(name);
        EXPECT_EQ(Camera::Main()->Owner().Position3(), data.cameraPosition);
        EXPECT_TRUE(CollidersAt(Vec2(data.cameraPosition)).empty());
        for (const Ref<Body>& body : FindAll<Body>()) EXPECT_EQ(body->Owner().tag, tags::Bound);

        std::vector<Ref<Object>> thrown;
        for (float x = 0.37f; x < data.maxCameraPosition.x; x += 2.3f) {
            const RayHit hit = CastRay({x, 100}, {0, -1});
            ASSERT_TRUE(hit) << x;
            EXPECT_GT(hit.point.y, -0.01f) << x;
            EXPECT_TRUE(hit.collider->GetMaterial() && hit.collider->Get<SpriteRenderer>()) << x;
            thrown.push_back(Spawn("Sandbag", hit.point + Vec2(0, 3), {10, -90}));
        }
        world.RunFor(0.5f);
        // A bag may find its own collider here, so names are compared instead of expecting an
        // empty result.
        for (const Ref<Object>& bag : thrown)
            for (const Ref<Collider>& around : CollidersAt(bag->Position()))
                EXPECT_NE(around->Owner().name, "Ground") << bag->Position().x;
    }
}

TEST_F(MapsTest, NoItemNorAnyPartOrPieceOfItIsThrownThroughASlope) {
    constexpr float kDeepestDent = 0.3f;
    for (const Item& item : Items()) {
        OpenMap("Hills");
        const Ref<Object> thrown = Spawn(item.name, {30, 8});
        for (const Ref<Body>& body : thrown->GetAllBelow<Body>()) body->SetVelocity({20, -90});
        world.RunFor(1.5f);
        // Searches the whole scene and not just below the thrown object, so pieces that broke away
        // count too.
        for (const Ref<Properties>& part : FindAll<Properties>()) {
            const Vec2 place = part->Owner().Position();
            const RayHit ground = CastRay({place.x, 100}, {0, -1}, 200, MaskOf(layers::Ground));
            if (!ground || ground.collider->Owner().tag != tags::Bound) continue;
            // With the surface at 5, a part at 4.75 passes and one at 4.65 has sunk too far.
            EXPECT_GT(place.y, ground.point.y - kDeepestDent) << item.name << ": " << part->Owner().name;
        }
    }
}

TEST_F(MapsTest, WithoutAChoiceTheFallbackIsChosenAndAnUnknownNameIsReported) {
    OpenMap("");
    EXPECT_TRUE(WasLogged("No map"));
    EXPECT_EQ(ScenesTransitionVariables::mapName, "Default");
    EXPECT_TRUE(FindFirst<MapLoader>()->lastLoadedMap);

    // Unlike the empty name, an unknown one gets no fallback: lastLoadedMap ends up null.
    OpenMap("Moon");
    EXPECT_TRUE(WasLogged("Moon"));
    EXPECT_FALSE(FindFirst<MapLoader>()->lastLoadedMap);
}

} // namespace
} // namespace jovra
