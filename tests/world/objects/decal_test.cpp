/*
 * Stamps decals on a beam and on the ground and checks how they appear, fade and give way to newer
 * ones under the limits for a spot, an object and the scene. Removal takes time, so the tests run
 * the world on before counting.
 */
#include "engine/render/sprite_renderer.h"
#include "shell/settings_data.h"
#include "support/prop_scene.h"
#include "world/objects/decal_manager.h"

namespace jovra {
namespace {

class DecalTest : public PropScene {
protected:
    static Ref<Object> Stamp(const Ref<Object>& carrier, float x) {
        DecalManager& manager = *GlobalSetting::decalManager;
        manager.AddDecal(*carrier, decal_kinds::Splatter, {x, 0.1f, 0}, Vec3(0.3f), kWhite);
        // Returns the newest decal in the scene, or null if there are none. A refused stamp
        // therefore gives null only while the list is empty.
        return manager.decalGameObjects.empty() ? nullptr : manager.decalGameObjects.back();
    }

    static float Shown(const Ref<Object>& decal) {
        return decal->Get<SpriteRenderer>()->material->GetFloat("_AppearScale");
    }

    Ref<Object> beam = Spawn("Steel Beam", {20, 0.14f});
};

TEST_F(DecalTest, FadesInOnGameTimeAndReplacesOneOnTheSameSpot) {
    SetTimeScale(0);
    const Ref<Object> first = Stamp(beam, 20);
    world.RunFor(0.3f);
    // The world ran for 0.3 seconds with time stopped, so a fade on real time would show here.
    EXPECT_EQ(Shown(first), 0);
    SetTimeScale(1);
    world.RunFor(0.3f);
    EXPECT_EQ(Shown(first), 1);

    // Just 0.05 from the first, which is close enough to count as the same spot.
    const Ref<Object> second = Stamp(beam, 20.05f);
    RunFrame();
    EXPECT_FALSE(first);
    EXPECT_LT(Shown(second), 0.5f);
}

TEST_F(DecalTest, OneRemovedWhileItAppearsShowsFullyBeforeItFades) {
    const Ref<Object> decal = Stamp(beam, 20);
    RunFrame();
    RunFrame();
    ASSERT_LT(Shown(decal), 0.5f);
    GlobalSetting::decalManager->RemoveDecal(decal);
    float brightest = 0;
    for (int frame = 0; frame < 30 && decal; ++frame) {
        RunFrame();
        // The decal may vanish during the frame, so it is tested again before being read.
        if (decal) brightest = std::max(brightest, Shown(decal));
    }
    EXPECT_GT(brightest, 0.95f);
    world.RunFor(3);
    EXPECT_FALSE(decal);
}

TEST_F(DecalTest, AnObjectKeepsItsNewestEleven) {
    std::vector<Ref<Object>> stamped;
    for (int i = 0; i < 14; ++i) {
        // Steps of 0.15 keep the stamps from replacing one another as the same spot, so the limit
        // for the object decides.
        stamped.push_back(Stamp(beam, 19 + 0.15f * static_cast<float>(i)));
        RunFrame();
    }
    world.RunFor(1);
    // Of 14 stamps the newest 11 stay, so those numbered 0 to 2 are gone.
    for (std::size_t i = 0; i < stamped.size(); ++i) EXPECT_EQ(static_cast<bool>(stamped[i]), i >= 3) << i;

    StateOf(beam).ClearDecals();
    world.RunFor(2);
    EXPECT_TRUE(FindTagged(tags::Decal).empty());
}

TEST_F(DecalTest, TheSceneKeepsToItsLimitAndTheGroundToTwoASpot) {
    GlobalSetting::settings->DecalsLimit = 5;
    const Ref<Object> ground = FindObject("Ground");
    for (int i = 0; i < 4; ++i) Stamp(ground, 0);
    RunFrame();
    EXPECT_EQ(FindTagged(tags::Decal).size(), 2u);

    const Ref<Object> oldest = GlobalSetting::decalManager->decalGameObjects.front();
    // Four more on separate spots make six with the two already there, one over the limit of 5, so
    // the oldest must go.
    for (int i = 1; i <= 4; ++i) Stamp(ground, static_cast<float>(i));
    world.RunFor(2);
    EXPECT_FALSE(oldest);
    EXPECT_EQ(FindTagged(tags::Decal).size(), 5u);
}

TEST_F(DecalTest, SomeObjectsTakeNone) {
    StateOf(beam).ignoreDecals = true;
    EXPECT_FALSE(Stamp(beam, 20));
    const Ref<Object> bullet = Spawn("Crate", {30, 1});
    bullet->tag = tags::Bullet;
    // Relies on the beam having refused its stamp too, as an earlier decal would be returned here
    // instead of null.
    EXPECT_FALSE(Stamp(bullet, 30));
}

} // namespace
} // namespace jovra
