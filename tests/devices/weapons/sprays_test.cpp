/*
 * Sets sprays to work on a firing range and checks what their jets do to a crate, to stains on the
 * ground and under water. The first test runs from a table that pairs a way to prepare the crate
 * with a check of the finished effect, and switches the spray on and off twice. The others put a
 * single spray in a special place: above a stain, flat on the floor, or submerged.
 */
#include "devices/sprays/spray.h"
#include "devices/weapons/range.h"
#include "world/objects/decal_manager.h"

namespace jovra {
namespace {

class Sprays : public FiringRange {};
BOTH_WAYS(Sprays);

TEST_P(Sprays, EachDoesItsWorkAndDoesItAgain) {
    struct Case {
        const char* name;
        void (*prepare)(Properties&);
        bool (*isDone)(const Properties&);
    };
    const auto nothing = [](Properties&) {};
    // The extinguisher has to undo both, so a jet that only quenches or only washes fails its
    // case.
    const auto stainAndLight = [](Properties& crate) {
        GlobalSetting::decalManager->AddDecal(crate.Owner(), decal_kinds::Splatter, crate.Owner().Position3(), {},
                                              kBlack);
        crate.Ignite();
    };
    const Case cases[] = {
        {"Flamethrower", nothing, [](const Properties& crate) { return crate.isOnFire; }},
        {"Freezer", nothing,
         [](const Properties& crate) { return crate.thisMaterial->GetFloat(material_keys::kFreezeScale) > 0.9f; }},
        {"Extinguisher", stainAndLight,
         [](const Properties& crate) { return !crate.isOnFire && crate.decals.empty(); }},
        {"Blower", nothing, [](const Properties& crate) { return crate.velocity.x * Facing() > 3; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Reset();
        Spray& spray = *Mount(each.name, At(0, 3))->Get<Spray>();
        for (int round = 0; round < 2; ++round) {
            const Ref<Object> crate = Float("Crate", At(2.3f, 3));
            each.prepare(StateOf(crate));
            // The effect must be absent at first, or the wait below would succeed at once without
            // the spray doing anything.
            ASSERT_FALSE(each.isDone(StateOf(crate)));
            spray.Active();
            EXPECT_TRUE(WaitUntil([&] { return each.isDone(StateOf(crate)); }, 1.5f));
            EXPECT_TRUE(spray.loopSource->IsPlaying());
            // The same call switches the spray off again. A second later its effect and sound must
            // be gone, which leaves it ready for the fresh crate of the next round.
            spray.Active();
            Destroy(crate);
            Wait(1);
            EXPECT_FALSE(spray.thisEffect);
            EXPECT_FALSE(spray.loopSource->IsPlaying());
        }
        EXPECT_FALSE(StateOf(spray.Owner()).isOnFire);
    }
}

TEST_P(Sprays, FoamWashesTheGroundOnlyWhereItLands) {
    Object& ground = CastRay(At(0, 1), {0, -1}).collider->Owner();
    // The stains lie 8 apart and the jet points down near the first, so only the one at 8 may be
    // left.
    for (const float x : {0.f, 8.f})
        GlobalSetting::decalManager->AddDecal(ground, decal_kinds::Splatter, Vec3(At(x, 0), 0), {}, kBlack);
    Mount("Extinguisher", At(-0.2f, 1.2f), -90)->Send(messages::Active);
    Wait(3);
    ASSERT_EQ(FindTagged(tags::Decal).size(), 1u);
    EXPECT_NEAR(FindTagged(tags::Decal).front()->Position().x, At(8, 0).x, 0.1f);
}

TEST_P(Sprays, ABlowerLaidOnTheFloorBlowsWhatStandsThere) {
    const Ref<Object> blower = Place("Blower", At(0, 0.4f));
    const Ref<Object> crate = Place("Crate", At(2.3f, 0.5f));
    Wait(1.5f);
    ASSERT_LT(std::abs(AngleBetween(0, blower->Angle())), 20) << "it rests nose down";
    const float crateFrom = crate->Position().x;
    blower->Send(messages::Active);
    Wait(2);
    EXPECT_GT((crate->Position().x - crateFrom) * Facing(), 2);
}

TEST_P(Sprays, UnderWaterAFlamethrowerOnlyBubbles) {
    Flood(At(0, 3), {8, 3});
    const Ref<Object> thrower = Float("Flamethrower", At(0, 8));
    thrower->Send(messages::Active);
    // The thrower runs for 0.1 s in the open before it is moved into the water, so the change to
    // bubbles has to happen while it is on.
    Wait(0.1f);
    thrower->SetPosition(At(0, 3));
    Wait(0.1f);
    EXPECT_TRUE(FindObject("Bubbles(Clone)"));
    EXPECT_FALSE(FindObject("Flames(Clone)"));
}

} // namespace
} // namespace jovra
