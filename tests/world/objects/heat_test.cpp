/*
 * Puts catalogue items into a simulated world, changes their heat or sets them alight, lets time
 * pass and checks what has become of them. Temperatures are written straight into an item's state,
 * and the frames run afterwards turn them into glow, frost, fire or an exchange with a neighbour.
 * Ignite and Extinguish act at once, so some checks follow them with no frame between. Where an
 * item is expected to vanish, the test holds a Ref, which then tests false; elsewhere it holds a
 * plain reference to the state.
 */
#include "engine/particles/particle_system.h"
#include "living/human_controller.h"
#include "support/prop_scene.h"
#include "world/objects/splash.h"

namespace jovra {
namespace {

class HeatTest : public PropScene {
protected:
    // This is 1.5 units above the height of 9.5 at which the splash is expected, so things dropped
    // here fall before they get wet.
    static constexpr Vec2 kAboveLagoon{50, 11};

    // One frame runs before the state is handed out. The reference belongs to the spawned object
    // and must not be used once that object is destroyed.
    Properties& Resting(std::string_view item, Vec2 position) {
        const Ref<Object> thing = Spawn(item, position);
        RunFrame();
        return StateOf(thing);
    }
};

TEST_F(HeatTest, TemperatureDriftsAndShowsAsGlowOrFrost) {
    struct Case {
        float start, afterASecond, glow, frost;
    };
    Properties& beam = Resting("Steel Beam", {20, 0.14f});
    // In one second the hot beam loses 5 degrees and the cold one gains 0.3. The third start is
    // colder than anything can be: -272.7 fits a floor of -273 followed by that same rise of 0.3.
    // Frost is full there, and glow stays 0 in both cold cases.
    for (const Case& c : {Case{705, 700, 0.25f, 0}, Case{-1.3f, -1, 0, 0.433f}, Case{-500, -272.7f, 0, 1}}) {
        beam.temperature = c.start;
        world.RunFor(1);
        EXPECT_NEAR(beam.temperature, c.afterASecond, 0.01f);
        EXPECT_NEAR(beam.thisMaterial->GetFloat("_Intensivity"), c.glow, 0.001f);
        EXPECT_NEAR(beam.thisMaterial->GetFloat("_FreezeScale"), c.frost, 0.001f);
        EXPECT_FALSE(beam.isOnFire);
    }
}

TEST_F(HeatTest, OnlyALargeJumpIgnitesAndFrostPutsOut) {
    Properties& warm = Resting("Crate", {20, 0.4f});
    Properties& hot = Resting("Crate", {30, 0.4f});
    // Both values are written between the same two frames, so each crate sees its change as a
    // single jump. The limit for a crate lies somewhere between a jump to 160 and one to 200.
    warm.temperature = 160;
    hot.temperature = 200;
    RunFrame();
    EXPECT_FALSE(warm.isOnFire);
    ASSERT_TRUE(hot.isOnFire);
    EXPECT_EQ(hot.thisFire->Get<ParticleSystem>()->settings.maxParticles, 16);

    hot.temperature = -5;
    RunFrame();
    EXPECT_FALSE(hot.isOnFire);
}

TEST_F(HeatTest, ACrateCharsSpreadsItsFireAndFallsToBurntPieces) {
    // The crate is held by Ref because it is destroyed on the way. The cushion is held by plain
    // reference, so the test relies on it outlasting the crate.
    const Ref<Object> crate = Spawn("Crate", {20, 0.4f});
    Properties& cushion = Resting("Cushion", {20, 0.95f});
    crate->Send(messages::Ignite);
    world.RunFor(10);
    // A level of 0.2 after 10 seconds means about 0.02 a second, so the crate would be wholly
    // burnt after some 50. The next look is at 62 seconds, when it must have gone to pieces.
    EXPECT_NEAR(StateOf(crate).BurnLevel(), 0.2f, 0.005f);
    EXPECT_TRUE(cushion.isOnFire);

    world.RunFor(52);
    EXPECT_FALSE(crate);
    const std::vector<Ref<Object>> pieces = FindTagged(tags::Gib);
    ASSERT_FALSE(pieces.empty());
    for (const Ref<Object>& piece : pieces) EXPECT_EQ(StateOf(piece).BurnLevel(), 1);
    EXPECT_FALSE(cushion.isOnFire);
    EXPECT_TRUE(FindTagged(tags::EffectParticle).empty());
}

TEST_F(HeatTest, ItCanBurnAgainAfterFiveSecondsEvenAtAmbientTemperature) {
    Properties& crate = Resting("Crate", {20, 0.4f});
    crate.Ignite();
    crate.Extinguish();
    // The wait is tried from both sides: 4.8 seconds is too early, and 4.8 + 0.3 = 5.1 is late
    // enough. The refused Ignite in between must not start the wait again.
    world.RunFor(4.8f);
    crate.Ignite();
    EXPECT_FALSE(crate.isOnFire);
    world.RunFor(0.3f);
    crate.Ignite();
    EXPECT_TRUE(crate.isOnFire);
}

TEST_F(HeatTest, WaterPutsOutAndFloatsWoodAndHissesRoundSinkingSteel) {
    OpenMap("Water");
    Properties& crate = Resting("Crate", kAboveLagoon);
    Properties& beam = Resting("Steel Beam", kAboveLagoon + Vec2(5, 0));
    crate.Ignite();
    beam.temperature = 900;
    world.RunFor(0.7f);
    EXPECT_FALSE(crate.isOnFire);
    EXPECT_LT(beam.temperature, 500);
    // Two things fall in, so there are two splashes but a single hiss.
    EXPECT_EQ(TimesPlayed("world/hiss"), 1u);
    EXPECT_EQ(TimesPlayed("world/splash"), 2u);
    const Ref<Object> splash = FindObject("Splash(Clone)");
    ASSERT_TRUE(splash);
    EXPECT_NEAR(splash->Position().y, 9.5f, 0.02f);

    // The crate is looked at every tenth of a second for 8 seconds, since one look at the end
    // would miss a leap out of the water.
    for (int i = 0; i < 80; ++i) {
        world.RunFor(0.1f);
        EXPECT_LT(crate.Owner().Position().y, 9.8f) << "it leaps out again";
    }
    EXPECT_NEAR(crate.Owner().Position().y, 9.45f, 0.15f);
    EXPECT_LT(beam.Owner().Position().y, 0.3f);
    EXPECT_TRUE(beam.Get<Splash>()->isUnderWater);
    EXPECT_FALSE(splash);

    // Moving the beam out by hand must clear both flags: Properties and Splash each keep their
    // own.
    beam.Owner().SetPosition(Vec2(10, 11));
    world.RunFor(0.1f);
    EXPECT_FALSE(beam.isUnderWater);
    EXPECT_FALSE(beam.Get<Splash>()->isUnderWater);
}

TEST_F(HeatTest, AHumanBurnsIsPutOutAndWarmsAsOne) {
    const std::vector<Ref<Properties>> parts = Spawn("Human", {20, 1.9f})->GetAllBelow<Properties>();
    const auto burning = [&] { return std::ranges::count_if(parts, [](const auto& part) { return part->isOnFire; }); };
    world.RunFor(0.2f);

    parts.front()->temperature = 90; // It is a change in the head that evens the body out.
    world.RunFor(0.5f);
    EXPECT_GT(parts[1]->temperature, 21);
    EXPECT_NEAR(parts.back()->temperature, parts[1]->temperature, 0.5f);

    // No frame runs between Ignite and the count, so the fire has to reach the whole body inside
    // the call. Extinguish below is held to the same, and is called on a different part.
    parts.back()->Ignite();
    EXPECT_EQ(burning(), std::ssize(parts));
    world.RunFor(2);
    EXPECT_LT(parts[1]->humanController->health, 100);
    parts[3]->Extinguish();
    EXPECT_EQ(burning(), 0);
}

TEST_F(HeatTest, ACrateAtAmbientTemperatureTakesHeatAndColdFromTheBeamItLiesOn) {
    struct Case {
        float beam, crateAbove, crateBelow;
    };
    for (const Case& c : {Case{540, 150, 300}, Case{-150, -100, -20}}) {
        Properties& beam = Resting("Steel Beam", {20, 0.14f});
        Properties& crate = Resting("Crate", {20, 0.6f});
        world.RunFor(1);
        // Exact equality matters here: a crate that had already drifted from the ambient
        // temperature would not show that one at rest there still takes part in the exchange.
        ASSERT_EQ(crate.temperature, GlobalSetting::envorimentTemperature);
        ASSERT_TRUE(Contains(crate.propertiesInCollision, beam));

        beam.temperature = c.beam;
        world.RunFor(5);
        EXPECT_GT(crate.temperature, c.crateAbove) << c.beam;
        EXPECT_LT(crate.temperature, c.crateBelow) << c.beam;
        // The beam has to pay for what the crate gains. With the crate under 300 and the gap under
        // 30, the beam is below 330, having started at 540.
        EXPECT_NEAR(crate.temperature, beam.temperature, 30) << c.beam;
        // The next case spawns its pair in the same place, so this one has to be cleared away
        // first.
        DestroyNow(crate.Owner());
        DestroyNow(beam.Owner());
    }
}

TEST_F(HeatTest, RedHotSteelSetsAHumanAlight) {
    Properties& beam = Resting("Steel Beam", {20, 0.14f});
    // The beam is hot before the human exists, so the human comes down onto steel that is already
    // at 900.
    beam.temperature = 900;
    const Ref<Object> human = Spawn("Human", {20, 2.4f});
    world.RunFor(1);
    EXPECT_TRUE(human->GetBelow<Properties>()->isOnFire);
}

} // namespace
} // namespace jovra
