/*
 * Tries out props that act by themselves: they cool, melt, pop, lift, spin or slosh. Most tests
 * set two cases side by side that differ in one condition, or read a value before and after a
 * change, so that the effect can be laid to that condition. What must not happen is given time to
 * happen before it is checked.
 */
#include "devices/props/temperature_props.h"
#include "devices/sprays/liquids.h"
#include "devices/weapons/range.h"
#include "engine/render/sprite_renderer.h"
#include "world/objects/breakable.h"
#include "world/objects/splash.h"

namespace jovra {
namespace {

class LivelyProps : public FiringRange {};
BOTH_WAYS(LivelyProps);

TEST_P(LivelyProps, TheCoolerLetsGoOfWhatBecomesNoCollide) {
    const Ref<Object> cooler = Place("Cooler", At(0, 0.2f));
    // Frozen above the cooler, the pear is chilled without lying on it.
    const Ref<Object> pear = Mount("Pear", At(0, 0.8f));
    Wait(2);
    const float cooled = StateOf(pear).temperature;
    EXPECT_LT(cooled, 12);
    EXPECT_EQ(StateOf(cooler).temperature, 20);

    // The layer changes while the pear is still within reach, and only then is it moved away. If
    // the cooler kept hold of it, it would not warm up again.
    pear->SetLayer(layers::NoCollide);
    pear->SetPosition(At(5, 3));
    Wait(3);
    EXPECT_GT(StateOf(pear).temperature, cooled);
}

TEST_P(LivelyProps, WhatLiesOnTheCoolerFreezes) {
    Place("Cooler", At(0, 0.2f));
    const Ref<Object> pear = Place("Pear", At(0, 0.6f));
    EXPECT_TRUE(WaitUntil([&] { return StateOf(pear).temperature < -15; }, 5));
}

TEST_P(LivelyProps, TheStaffFreezesWhatIsNearOnAHardHitOnly) {
    const Ref<Object> near = Mount("Pear", At(1.5f, 1));
    const Ref<Object> far = Mount("Pear", At(3, 1));
    const Ref<Object> staff = Place("Ice Staff", At(0, 1), 90);
    // The staff's own fall from this height is the soft hit, and must leave the near pear alone.
    Wait(1);
    EXPECT_GT(StateOf(near).temperature, 0);

    staff->SetPosition(At(0, 1));
    // Thrown down at 9 units a second for the hard hit. The pear 1.5 away freezes, the one 3 away
    // does not.
    staff->Get<Body>()->SetVelocity({0, -9});
    Wait(0.3f);
    EXPECT_LT(StateOf(near).temperature, -120);
    EXPECT_GT(StateOf(far).temperature, 0);
    EXPECT_NEAR(StateOf(staff).temperature, 10, 1);
}

TEST_P(LivelyProps, SnowMeltsInHeatAndInWaterWithoutATrace) {
    Flood(At(5, 3), {2, 2});
    // Counted after the pool is made, so the water is in both counts.
    const int before = CountObjects();
    StateOf(Float("Snowball", At(0, 3))).temperature = 60;
    Float("Snowball", At(5, 3));
    Wait(2);
    EXPECT_EQ(TimesPlayed("props/melt"), 2u);
    EXPECT_EQ(CountObjects(), before);
}

TEST_P(LivelyProps, CornPopsOnlyWhileItBurns) {
    const Ref<Object> hot = Mount("Corn", At(0, 3));
    const Ref<Object> burning = Mount("Corn", At(3, 3));
    // Both cobs are equally hot; this one just cannot catch fire, so heat alone is shown not to be
    // enough.
    StateOf(hot).canBurn = false;
    StateOf(hot).temperature = StateOf(burning).temperature = 300;
    Wait(10);
    EXPECT_EQ(hot->Get<CornPop>()->popCounter, 0);
    EXPECT_GT(TimesPlayed("props/corn_pop"), 0u);
}

TEST_P(LivelyProps, ADartKeepsItsNoseInTheWindOverTheTopOfItsArc) {
    for (const float way : {1.f, -1.f}) {
        const Vec2 velocity = Ahead({14 * way, 5});
        // The dart starts along its path: the velocity (14, 5) climbs at about 20 degrees, and
        // (-14, 5) at about 160.
        const Ref<Object> dart = Place("Dart", At(0, 20), way > 0 ? 20 : 160, velocity);
        float worst = 0;
        for (int frame = 0; frame < 80; ++frame) {
            RunFrame();
            const float nose = AngleOf(dart->Right() * Facing());
            // Keeps the largest gap of the whole flight, so one bad frame is enough to fail.
            worst = std::max(worst, std::abs(AngleBetween(nose, AngleOf(VelocityOf(dart)))));
        }
        EXPECT_LT(worst, 10) << way;
    }
}

TEST_P(LivelyProps, AWingLiftsOnlyWhenItMovesLengthwise) {
    // Neither wing feels gravity, so a change in upward speed comes from the wing itself. The
    // second moves crosswise and must keep its -2.
    const Ref<Object> flying = Float("Wing", At(0, 10), 0, Ahead({5, 0}));
    const Ref<Object> sinking = Float("Wing", At(0, 20), 0, {0, -2});
    Wait(0.3f);
    EXPECT_GT(VelocityOf(flying).y, 3);
    EXPECT_FLOAT_EQ(VelocityOf(sinking).y, -2);
}

TEST_P(LivelyProps, TheSpinnerTurnsThroughTheGround) {
    const Ref<Object> spinner = Place("Spinner", At(0, 0.5f));
    Wait(4.5f);
    // A quarter turn in 4.5 s is 20 degrees a second, and it goes the same way round in both runs.
    EXPECT_NEAR(spinner->Angle(), 90, 8);
    EXPECT_LT(Distance(spinner->Position(), At(0, 0.5f)), 0.2f);
}

// Welded, they rest: they neither reach for the body that is gone, which would be a logged fault, nor push or turn
// their host through its own.
TEST_P(LivelyProps, TheyDoWithoutTheirBodiesOnceWelded) {
    const Ref<Object> beam = Place("Steel Beam", At(0, 0.3f));
    std::vector<Ref<Object>> parts;
    for (const char* name : {"Dart", "Wing", "Spinner", "Bear Trap", "Rotation Lock"}) {
        const Ref<Object> part = Place(name, At(0, 0.6f));
        // Each part runs one frame with its body before it loses it, as it would in play.
        RunFrame();
        // Destroyed at once, so the body is already gone when the part is joined to the beam.
        DestroyNow(part->Get<Body>());
        part->SetParent(beam);
        parts.push_back(part);
    }
    Wait(1);
    // Taken after a second of settling, so that only later movement counts.
    const Vec2 rested = beam->Position();
    Place("Pear", At(0, 1));
    Wait(2);
    EXPECT_LT(Distance(beam->Position(), rested), 0.05f);
    EXPECT_LT(std::abs(AngleBetween(0, beam->Angle())), 2);
    EXPECT_LT(std::abs(beam->Get<Body>()->AngularVelocity()), 1);
    for (const Ref<Object>& part : parts) EXPECT_TRUE(part->Parent() == beam && !part->Has<Body>()) << part->name;
}

TEST_P(LivelyProps, WineLiesLevelUntilItIsJoltedAndSettlesAgain) {
    const Ref<Object> bottle = Float("Bottle", At(0, 3));
    const Object& surface = *bottle->Get<FluidRenderer>()->liquidTransform;
    const auto lean = [&surface] { return std::abs(AngleBetween(0, surface.Angle())); };
    // Runs for the full second if all is well, since the surface must not tilt at any time in it.
    EXPECT_FALSE(WaitUntil([&] { return lean() > 2; }, 1));
    bottle->Get<Body>()->SetVelocity({4, 0});
    EXPECT_TRUE(WaitUntil([&] { return lean() > 5; }, 1));
    Wait(8);
    EXPECT_LT(lean(), 3);
}

TEST_P(LivelyProps, ACupTintsThePoolThatItBreaksIn) {
    Flood(At(0, 3), {4, 4});
    // The water from `Flood` has nothing to draw it, so it is given a renderer whose colour can be
    // read.
    const SpriteRenderer& pool = FindObject("Water")->Add<SpriteRenderer>();
    const Ref<Object> cup = Float("Tea Cup", At(0, 3));
    // Lets the cup be in the water for a few frames before it breaks.
    Wait(0.1f);
    cup->Get<Breakable>()->Break(false);
    EXPECT_NEAR(pool.color.b, 0.982f, 0.002f);
}

} // namespace
} // namespace jovra
