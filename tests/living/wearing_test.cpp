/*
 * Puts clothes, a helmet, bandages, splints and a heart monitor on simulated patients and checks
 * what the body parts then report. Items are cloned through Place, which stamps them with one
 * known id, so that a worn piece can be recognised in the clothesIds of the parts that took it.
 * Effects need simulated time, so world.RunFor stands between an action and its checks. A piece
 * gets onto a part either by being near it while the world runs or by a direct call of WearToObj.
 */
#include "engine/render/line_renderer.h"
#include "living/first_aid.h"
#include "living/heart_monitor.h"
#include "living/ward.h"
#include "living/wear.h"
#include "support/near.h"
#include "world/objects/save_data.h"

namespace jovra {
namespace {

class Wearing : public Ward {
protected:
    static constexpr int kId = 42;

    // The id goes to SaveData where the clone has one and to Properties otherwise, so a blueprint
    // used here needs one of the two.
    Object& Place(Blueprint blueprint, Vec2 position, const Ref<Object>& container = {}) {
        Object& item = Clone(Shared(blueprint), position, 0, container);
        if (const auto saveData = item.Get<SaveData>())
            saveData->objectId = kId;
        else
            item.Get<Properties>()->objectId = kId;
        return item;
    }

    // The whole list is compared, so a part that holds 42 twice, or another id beside it, is not
    // counted. A piece put on double therefore shows as too small a number.
    static int Dressed(const Patient& human) {
        return human.Count([](const HumanController& part) { return part.clothesIds == std::vector{kId}; });
    }
};

TEST_F(Wearing, ASuitGoesOnWalksAlongAndComesOffWithoutATrace) {
    float x = 0;
    for (const Blueprint suit : {WorkClothes, Armour}) {
        // The armour is worn by a patient who faces left, so mirrored pieces are covered too.
        // Patients stand 20 apart, at x = 20 and x = 40.
        const float facing = suit == Armour ? -1 : 1;
        const Patient human = Admit(x += 20, facing);
        const float bareMass = human[kUpperBody].rb->Mass();
        const Ref<Object> set = Place(suit, {x, kStandingHeight});
        human.Order(AnimationController::kWalk);
        world.RunFor(6);

        // Ref turns false once its object is gone: the set itself does not outlive its being put
        // on, its pieces do.
        EXPECT_FALSE(set);
        ASSERT_EQ(Dressed(human), 13);
        // Multiplying by facing turns a walk to the left into a positive distance: from 40 to 37
        // gives (37 - 40) * -1 = 3, which passes.
        EXPECT_GT((human.At(kLowerBody).x - x) * facing, 2.5f);
        EXPECT_TRUE(human.IsUpright() && human.IsUnhurt());
        EXPECT_GT(human[kUpperBody].rb->Mass(), bareMass);
        Wear& boot = *human.Part(kFootFront).GetBelow<Wear>();
        EXPECT_TRUE(Near(boot.Owner().Position(), human.At(kFootFront)));
        EXPECT_EQ(Sign(boot.Owner().WorldScale().x), facing);

        // Taking off one boot must take off the whole suit, and give back the mass that it added
        // to the upper body.
        boot.TakeOff();
        world.RunFor(0.05f);
        EXPECT_TRUE(FindAll<Wear>().empty());
        EXPECT_EQ(Dressed(human), 0);
        EXPECT_FLOAT_EQ(human[kUpperBody].rb->Mass(), bareMass);
    }
}

TEST_F(Wearing, PiecesForLostPartsBreakAndTheRestIsOneUndoStep) {
    const Patient human = AdmitFrozen();
    Burst(human[kUpperArmBack]);
    world.RunFor(0.05f);
    Place(WorkClothes, human.root->Position());
    world.RunFor(0.05f);
    // Two of the 13 parts that a suit covers are gone with the burst upper arm: 13 - 2 = 11, and
    // the two pieces left over show as two Crumbs effects.
    EXPECT_EQ(Dressed(human), 11);
    EXPECT_EQ(Running("Crumbs"), 2);

    // A single Undo has to remove the 11 pieces together; if they were separate steps, some would
    // still be worn here.
    GlobalSetting::undoBehaviour->Undo();
    world.RunFor(0.05f);
    EXPECT_EQ(Dressed(human), 0);
    EXPECT_TRUE(FindAll<Wear>().empty());
}

TEST_F(Wearing, AHelmetFromALoadContainerFitsOnlyTheHead) {
    const Patient human = Admit();
    Object& container = NewObject("Container");
    Object& helmet = Place(Helmet, {0, 2.6f}, container);
    // The helmet is detached first, so that it does not go with the container. No time is
    // simulated in between, so it has to work without ever having run inside its container.
    helmet.SetParent({});
    Destroy(container);
    const Ref<Object> atTheFeet = Place(Helmet, {0.3f, 0.3f});
    world.RunFor(1);
    EXPECT_EQ(human[kHead].clothesIds, std::vector{kId});
    EXPECT_EQ(Dressed(human), 1);
    EXPECT_EQ(TimesPlayed("clothes/helmet"), 1u);
    EXPECT_TRUE(atTheFeet);
}

TEST_F(Wearing, ABandageStopsBleedingAndHelpsOnlyWhenFresh) {
    const Patient human = AdmitFrozen();
    HumanController& head = human[kHead];
    for (int shot = 0; shot < 3; ++shot) head.Hit(human.At(kHead), 10, 0);
    // The roll starts 0.8 above the head and has to get onto it by itself within the 0.6 seconds
    // that follow.
    Object& bandage = Place(BandageRoll, human.At(kHead) + Vec2(0, 0.8f));
    world.RunFor(0.6f);
    EXPECT_EQ(bandage.Parent(), head.Owner());
    EXPECT_FALSE(bandage.Has<Body>());
    EXPECT_TRUE(Near(bandage.Get<SpriteRenderer>()->DrawnSize(), {0.32f, 0.12f}));
    EXPECT_EQ(head.woundCount, 0);
    EXPECT_FLOAT_EQ(head.health, 100);
    EXPECT_FLOAT_EQ(head.Integrity(), 1597);

    // This second bandage is put on directly, with false as its second argument. The sound count
    // below stays at 1, the one from the first bandage.
    Place(BandageRoll, {9, 9}).Get<Bandage>()->WearToObj(head.Owner(), false);
    EXPECT_FLOAT_EQ(head.health, 100);
    EXPECT_EQ(TimesPlayed("medical/bandage"), 1u);
    // Both bandages carry the id 42, so losing the first must strike out one entry and not every
    // equal one; the entry of the second stays.
    Destroy(bandage);
    world.RunFor(0.05f);
    EXPECT_EQ(head.clothesIds, std::vector{kId});
}

TEST_F(Wearing, ASplintMendsEveryBreakOfItsBone) {
    const Patient human = AdmitFrozen(0, -1);
    HumanController& shin = human[kShinFront];
    // Placed at {9, 9}, far from the patient, so that the splint goes on by the calls below and
    // not by nearness.
    Splint& splint = *Place(WoodenSplint, {9, 9}).Get<Splint>();
    splint.WearToObj(human.Part(kHead), true);
    EXPECT_FALSE(splint.weared) << "the head has no bone";

    splint.WearToObj(shin.Owner(), true);
    // The second round shows that the splint is not used up by the first break.
    for (int fracture = 0; fracture < 2; ++fracture) {
        shin.BreakBone();
        world.RunFor(0.2f);
        EXPECT_FALSE(shin.isBoneBreak);
    }
    EXPECT_EQ(human.Brain().integrity, 1000);
}

TEST_F(Wearing, ADressingSpawnedOnALimbTakesThePartUnderItsMiddle) {
    const Patient human = AdmitFrozen();
    // Shin and thigh adjoin, so a splint laid on one may reach over its neighbour as well. The
    // part at its middle has to win.
    for (const int index : {kShinFront, kThighFront, kLowerArmFront}) {
        const Object& splint = Place(WoodenSplint, human.At(index));
        world.RunFor(0.05f);
        EXPECT_EQ(splint.Parent(), human.Part(index)) << index;
    }
}

TEST_F(Wearing, TheMonitorFollowsTheBrainToTheEnd) {
    const Patient human = AdmitFrozen();
    Object& device = Place(PortableHeartMonitor, human.At(kUpperBody));
    device.Get<Properties>()->Freeze();
    const HeartMonitor& monitor = *device.Get<HeartMonitor>();
    // The first 0.1 seconds let the monitor take up a state that was just changed, before counting
    // starts. TimesPlayed is a running total, hence the difference.
    const auto beatsIn10Seconds = [&] {
        world.RunFor(0.1f);
        const std::size_t before = TimesPlayed("medical/beep");
        world.RunFor(10);
        return static_cast<int>(TimesPlayed("medical/beep") - before);
    };
    const auto heartColor = [&] { return monitor.heartSprite->material->GetColor(material_keys::kColor); };

    EXPECT_NEAR(beatsIn10Seconds(), 6, 1);
    EXPECT_GT(heartColor().g, heartColor().r);
    human.Brain().integrity = 400;
    EXPECT_NEAR(beatsIn10Seconds(), 22, 1);
    EXPECT_GT(heartColor().r, heartColor().g);
    const std::vector<Vec2>& line = monitor.lineRenderer->points;
    // The highest and the lowest point of the trace must differ by more than 0.04, so a flat line
    // would fail here.
    EXPECT_GT(std::ranges::max(line, {}, &Vec2::y).y, std::ranges::min(line, {}, &Vec2::y).y + 0.04f);

    Burst(human[kHead]);
    // Without a head the beeps stop altogether, and the flat line sound is played once, not
    // repeated during the ten seconds.
    EXPECT_EQ(beatsIn10Seconds(), 0);
    EXPECT_EQ(heartColor(), kBlack);
    EXPECT_EQ(TimesPlayed("medical/flat_line"), 1u);
}

} // namespace
} // namespace jovra
