/*
 * Saves objects, loads them again and checks with Likeness that nothing a save should keep has
 * changed. The fixture builds the harder subjects, a contraption of linked objects and a wounded,
 * dressed human, and returns their tops in a fixed order that the tests index into. A test takes
 * its Likeness of the original first, then reloads and compares; the tests of several rounds feed
 * each copy into the next reload but compare with the first original, so small errors would add up
 * and show. The game is paused from the start, and a test that needs motion lets it run for a
 * while.
 */
#include "content/catalogue.h"
#include "engine/io/picture.h"
#include "living/first_aid.h"
#include "living/head.h"
#include "living/pixel.h"
#include "mods/mod_loader.h"
#include "playtest/large_mods.h"
#include "storage/workbench.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"

#include <gmock/gmock.h>

#include <set>

namespace jovra {
namespace {

using enum ConstraintToolId;

class RoundTrip : public Workbench {
protected:
    void SetUp() override { EnterPaused(); }

    /// Weightless, so that it stays as it is built: every kind of link, also to the world, and welded parts.
    Objects BuildContraption() {
        const Ref<Object> world = GlobalSetting::defaultConstraintBody;
        Objects tops{SpawnWeightless("Crate", kHere)};
        // Each tool links a new ball twice, to the top before it and to the world, so the balls
        // form a chain that begins at the crate.
        for (const ConstraintToolId tool : {Rope, BreakableRope, Rod, BreakableRod, ConstraintToolId::Weld,
                                            BreakableWeld, Spring, Pin, BreakablePin}) {
            // The crate is already in the list, so the first ball has place 1, an offset of (1.5,
            // 0.2) and an angle of 25 degrees; the ninth is at (13.5, 1.8) and 225 degrees.
            // Differing angles keep a mixed-up pair of balls from matching.
            const auto place = static_cast<float>(tops.size());
            Object& ball = SpawnWeightless("Rubber Ball", kHere + Vec2(1.5f * place, 0.2f * place));
            ball.SetAngle(25 * place);
            // The second, fourth, sixth and eighth balls are flipped, so links run between flipped
            // and unflipped objects.
            if (tops.size() % 2 == 0) ball.SetLocalScale(Vec2(-1.2f, 1.2f));
            Link(tool, ball, tops.back());
            // The end of a line to the world is given as a world position, here above the ball.
            // Other links take a small local offset instead.
            const bool endsLocally = !IsLineToWorld({.constraintId = static_cast<int>(tool), .endObject = world});
            Link(tool, ball, world, endsLocally ? Vec2(0.1f) : ball.Position() + Vec2(0.5f, 2));
            tops.emplace_back(ball);
        }
        tops.emplace_back(SpawnWeightless("Pistol", kHere + Vec2(0, 3)));
        tops.emplace_back(SpawnWeightless("Rifle", kHere + Vec2(0, -2)));
        // Both guns are in the list by now, so size() - 2 is the pistol, which the wire joins to
        // the rifle.
        Link(ActivationWire, *tops[tops.size() - 2], tops.back());

        Object& plank = play->Spawn("Plank", kHere + Vec2(-1, 1));
        plank.SetAngle(70);
        // Wheel and plank are left out of the returned list: they are welded on to the crate, the
        // first top, and are to be saved along with it. The crate gets its scale before the plank
        // is welded to it.
        Weld(play->Spawn("Wheel", kHere + Vec2(-2, 2)), plank);
        tops.front()->SetLocalScale(Vec2(1.5f));
        Weld(plank, *tops.front());
        Settle();
        return tops;
    }

    Object& Stand(Vec2 at = {20, 1}) {
        Object& human = play->Spawn("Human", at);
        // Likeness hashes the texels of a skin, so a blink between two likenesses could pass for a
        // difference.
        human.GetBelow<Pixel>()->canBlink = false;
        return human;
    }

    // The hit itself brings no damage. The ticker has to be raised before it, as that is what the
    // hit finds when it is worked out.
    static void Burst(HumanController& part) {
        part.damageTicker = 1e5f;
        part.Hit(part.Owner().Position(), 0);
    }

    /// Wounded, burnt, dressed, bandaged and splinted, sitting, with a gun in his hand.
    Objects BuildVeteran() {
        Object& human = Stand();
        HumanController& chest = PartOf(human, "UpperBody");
        chest.Hit(chest.Owner().Position(), 150, 0);
        human.Find("Head")->Get<Pixel>()->Burn(1.5f);
        play->SpawnAll("Work Clothes", human.Position());
        // The items appear away from the human and are put on by the call, so the limb they end up
        // on does not depend on where they were spawned.
        for (const auto& [item, limb] : {std::pair{"Bandage", "UpperBody"}, {"Splint", "ShinFront"}})
            play->Spawn(item, {30, 5}).Get<FirstAid>()->WearToObj(*human.Find(limb), true);
        HumanController& hand = PartOf(human, "LowerArmFront");
        Object& gun = play->Spawn("Pistol", hand.Owner().Position() + Vec2(0.5f, 0));
        // The gun has to be within reach before the hand is told to act, and so it is spawned
        // first, half a unit away.
        hand.Active();
        human.Get<AnimationController>()->Order(AnimationController::kSit);
        // Sitting down takes running time, so the game runs for three seconds and is paused again
        // before anything is compared.
        SetPaused(false);
        play->Wait(3);
        SetPaused(true);
        return {human, gun};
    }
};

TEST_F(RoundTrip, EveryItemComesBackAsItWas) {
    for (const Item& item : Items()) {
        SCOPED_TRACE(item.name);
        Object& object = play->Spawn(std::string(item.name), kHere);
        object.SetAngle(30);
        object.SetLocalScale(Vec2(-1.25f, 1.25f));
        std::set<std::string> names;
        for (const Ref<Properties>& part : object.GetAllBelow<Properties>(Search::All)) {
            // The set checks that names are unique, which matters because a saved part is recorded
            // by its childName, and its size also numbers the parts for the two lines below. Part
            // 1 is frozen without gravity, part 2 is free with gravity, part 3 free without, part
            // 4 frozen with.
            EXPECT_TRUE(names.insert(part->Owner().name).second) << "two parts are named " << part->Owner().name;
            part->gravity = names.size() % 2 == 0;
            if (names.size() % 3 == 1) part->Freeze();
        }
        // These values are moved away from what the item was spawned with. Otherwise a load that
        // forgot them and just spawned the template would match as well.
        if (const Ref<Breakable> breakable = object.GetBelow<Breakable>()) breakable->breakable = false;
        if (const Ref<Mechanic> device = object.GetBelow<Mechanic>())
            for (GateData& parameter : device->inputData) parameter.value += 0.25f;
        play->Frames(1);

        const Likeness original({object});
        const Objects copy = Reload({object});
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_TRUE(Likeness(copy).Matches(original));
        Settle();
        // The next item is spawned at the same place, so this one has to be gone by then.
        DestroyNow(copy.front());
    }
}

TEST_F(RoundTrip, AContraptionLastsFiveRoundsAndAMirror) {
    Objects tops = BuildContraption();
    const Likeness original(tops);
    std::set<int> kinds;
    for (const Ref<Object>& top : tops)
        for (const Constraint& link : top->Get<Properties>()->constraints) kinds.insert(link.constraintId);
    // Ten kinds: the nine tools of the chain and the activation wire. Without this check, a link
    // that was never made would be missing on both sides and go unnoticed.
    ASSERT_EQ(kinds, (std::set{2, 3, 4, 5, 6, 7, 9, 10, 11, 13}));

    for (int round = 0; round < 5; ++round) {
        // Each round saves the copies of the round before and loads them elsewhere: round 4 is at
        // an offset of (12, 4). Places count from the first part, so the move itself makes no
        // difference.
        tops = Reload(tops, kThere + Vec2(3 * round, round));
        if (round == 2) tops = Reload(tops); // Before any physics step has made its links.
        Settle();
        ASSERT_TRUE(Likeness(tops).Matches(original, 0.01f)) << "round " << round;
    }
    const Vec2 place = tops.back()->Position();
    SetPaused(false);
    play->Wait(1);
    EXPECT_TRUE(Near(tops.back()->Position(), place, 0.01f)) << "a weightless object drifts";

    GlobalSetting::spawnMenu->Revert();
    play->Wait(0.3f);
    // Loads once more with the menu set to mirror, beside the copies of the last round, which stay
    // in the scene and are compared again below.
    const Objects mirrored = Load({100, 7});
    Settle();
    EXPECT_TRUE(Likeness(mirrored, -1).Matches(original, 0.01f));
    EXPECT_TRUE(Likeness(tops).Matches(original, 0.01f)) << "a second copy disturbs the first";
}

TEST_F(RoundTrip, AVeteranLastsFiveRoundsAndSitsOn) {
    Objects tops = BuildVeteran();
    const Likeness original(tops);
    const Vec2 head = tops[0]->Child(0)->Position();
    // A save counts places from the middle of what it holds. Loading at the point halfway between
    // head and gun therefore puts the head back where it was, and the looks below compare it with
    // that place.
    const Vec2 centre = (head + tops[1]->Position()) / 2.f;
    // These make sure that he does sit, is wounded, is dressed and holds the gun. If one of them
    // had failed to come about, the rounds would prove nothing about it.
    ASSERT_LT(head.y, 1.3f);
    ASSERT_LT(PartOf(tops[0], "UpperBody").health, 95);
    ASSERT_EQ(PartOf(tops[0], "UpperBody").clothesIds, (std::vector{3, 6}));
    ASSERT_EQ(PartOf(tops[0], "LowerArmFront").takenObj, tops[1]);

    for (int round = 0; round < 5; ++round) {
        tops = Reload(tops, centre);
        ASSERT_EQ(tops.size(), 2u);
        ASSERT_TRUE(Likeness(tops).Matches(original)) << "round " << round;
    }
    SetPaused(false);
    // Twenty looks a tenth of a second apart watch him for two seconds, so that standing up or
    // falling over is caught on the way and not just at the end.
    for (int look = 0; look < 20; ++look) {
        play->Wait(0.1f);
        ASSERT_TRUE(Near(tops[0]->Child(0)->Position(), head, 0.25f)) << "look " << look;
    }
    ForEachPart(*tops[0], [](const HumanController& part) { EXPECT_FALSE(part.isBoneBreak) << part.Owner().name; });
    EXPECT_TRUE(Near(tops[1]->Position(), tops[0]->Find("LowerArmFront")->Position(), 0.5f));
}

TEST_F(RoundTrip, AMaimedHumanKeepsAllThatWasLeftOfHim) {
    using Harm = void (*)(HumanController&);
    const std::pair<const char*, Harm> injuries[] = {
        {"MiddleBody", Burst},
        {"Head", Burst},
        {"ThighFront", Burst},
        {"UpperArmFront",
         [](HumanController& part) {
             // Torn off rather than shot: with a break force of 0 the joint gives way once the
             // physics runs, and the velocity pulls the arm down.
             part.distJoint->SetBreakForce(0), part.rb->SetVelocity({0, -9});
         }},
        {"ShinBack", [](HumanController& part) { part.BreakBone(); }},
    };
    for (const auto& [limb, harm] : injuries) {
        SCOPED_TRACE(limb);
        Object& human = Stand(kHere);
        play->SpawnAll("Armour", human.Position());
        harm(PartOf(human, limb));
        Settle();
        // Makes sure that the harm has taken effect: the part is gone, hangs directly below the
        // human, or has a broken bone. The test for a missing part comes first, as the others use
        // the part.
        ASSERT_TRUE(!human.Find(limb) || human.Find(limb)->Parent() == human || PartOf(human, limb).isBoneBreak);

        const Likeness original({human});
        const Objects copy = Reload({human});
        EXPECT_TRUE(Likeness(copy).Matches(original));
        Settle();
        DestroyNow(copy.at(0));
    }
}

TEST_F(RoundTrip, LastingAfflictionsAreKeptButNeitherAWavesImmortalityNorABandagesBonus) {
    Object& immortal = Stand({20, 1});
    PartOf(immortal, "Head").MakeImmortal();
    Object& fireProof = Stand({23, 1});
    PartOf(fireProof, "Head").MakeFireProof();
    PartOf(fireProof, "Head").headScript->color = {0, 1, 0, 1};
    HumanController& foot = PartOf(fireProof, "FootBack");
    play->Spawn("Bandage", {30, 5}).Get<FirstAid>()->WearToObj(foot.Owner(), true);
    // Set after the bandage was put on, so its bonus is not in this health. A load that put the
    // bandage on again and granted the bonus anew would bring back more than 0.
    foot.health = 0;
    foot.infected = true;
    const Likeness original({immortal, fireProof});
    EXPECT_TRUE(Likeness(Reload({immortal, fireProof})).Matches(original));

    Object& bitten = Stand();
    PartOf(bitten, "UpperBody").InfectPx({});
    Settle();
    // The bite's immortality must be there before the save, or its absence from the copy would
    // show nothing. The one given by MakeImmortal above has to be kept.
    ASSERT_TRUE(PartOf(bitten, "UpperBody").isImmortal);
    EXPECT_FALSE(PartOf(Reload({bitten}).at(0), "UpperBody").isImmortal);
}

TEST_F(RoundTrip, AWeldedObjectKeepsItsOwnPartsAndLeavesItsCarrierFrozen) {
    Object& beam = play->Spawn("Steel Beam", kHere);
    Object& crate = play->Spawn("Crate", kHere + Vec2(0, 1));
    // The crate is given a part without a body.
    for (Object* const owner : {&ItemTemplate("Crate"), &crate}) owner->AddChild("Lid", {0, 0.5f}).Add<Properties>();
    // A load builds from the template, which is why the loop above gives it a lid too. Just the
    // crate's own lid is turned, so the 40 degrees can come from nowhere but the save.
    crate.Find("Lid")->SetAngle(40);
    Weld(crate, beam);
    beam.Get<Properties>()->Freeze();

    const Likeness original({beam});
    EXPECT_TRUE(Likeness(Reload({beam})).Matches(original));
    const std::vector<SaveObjectsContainer> entries = Entries();
    // The beam alone was handed over; the crate welded to it makes the second entry.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].saveObjects.parentId, 1);
    EXPECT_EQ(entries[1].saveObjectChildren.at(0).childName, "Lid");
}

TEST_F(RoundTrip, AnObjectWeldedToABandageThatWasPutOnComesBackLooseWhereItWas) {
    Object& human = Stand();
    Object& bandage = play->Spawn("Bandage", {30, 5});
    Object& crate = play->Spawn("Crate", {31.5f, 6});
    crate.SetLocalScale(Vec2(-0.8f, 0.8f));
    crate.SetAngle(20);
    // Welded before the bandage is put on, so the crate goes along with it to the foot.
    Weld(crate, bandage);
    bandage.Get<FirstAid>()->WearToObj(*human.Find("FootBack"), true);
    // Measured from the human's first child, so the comparison holds wherever the copy is loaded.
    const Vec2 place = crate.Position() - human.Child(0)->Position();
    const Vec2 right = crate.Right();
    const Vec3 scale = crate.WorldScale();

    const Objects copy = Reload({human});
    // A worn bandage is part of its wearer's record, so there is nothing to weld the crate to again.
    ASSERT_EQ(Entries().at(0).saveObjects.parentId, kNoObject);
    ASSERT_EQ(copy.size(), 2u);
    // The order of the copies is not relied on: the crate is the one with a body at its top.
    const Ref<Object> loose = copy[0]->Has<Body>() ? copy[0] : copy[1];
    const Ref<Object> wearer = copy[0] == loose ? copy[1] : copy[0];
    EXPECT_FALSE(loose->Has<RigidBodyData>());
    EXPECT_TRUE(Near(loose->Position() - wearer->Child(0)->Position(), place, 1e-3f));
    EXPECT_TRUE(Near(loose->Right(), right, 1e-3f));
    EXPECT_TRUE(Near(Vec2(loose->WorldScale()), Vec2(scale), 1e-3f));
}

// A part that was never hurt saves its template's picture, which a crowd of large living mods would otherwise decode
// and keep once for each of them.
TEST_F(RoundTrip, UnhurtSkinsShareTheirTemplatesPicturesAndTheCapOfALoadIsToldAsSuch) {
    constexpr int kCrowd = 5;
    std::filesystem::create_directories(data / "Mods");
    WriteLargeLivingMods(Path(JOVRA_TEST_DATA) / "Mods" / "Robot.jovmod", data / "Mods", 1);
    Launch();
    // Mods are read in the background, and their templates must be there before the crowd is
    // spawned from them.
    ASSERT_TRUE(play->WaitUntil([] { return !GlobalSetting::mainCamera->Get<ModLoader>()->IsLoading(); }, 30));
    Enter();
    SetPaused(true);
    ASSERT_EQ(SpawnButtonsList::modedObjects.size(), 1u);
    const Ref<Object> model = SpawnButtonsList::modedObjects.front().Object;
    Objects crowd;
    for (int human = 0; human < kCrowd; ++human)
        crowd.emplace_back(play->Spawn(SpawnButtonsList::modedObjects.front().name, kHere + Vec2(2.f * human, 0)));
    Save(crowd);

    const Objects copies = Load();
    ASSERT_EQ(copies.size(), crowd.size());
    int parts = 0;
    int sharing = 0;
    for (const Ref<Object>& copy : copies)
        for (const Ref<HumanController>& part : copy->GetAllBelow<HumanController>()) {
            ++parts;
            // Compares the textures by identity, not by content. An equal copy would still take
            // memory of its own and does not count as sharing.
            sharing += part->Get<SpriteRenderer>()->sprite->texture ==
                       model->Find(part->Owner().name)->Get<SpriteRenderer>()->sprite->texture;
        }
    EXPECT_EQ(parts, kCrowd * 14);
    // A head has its eyes drawn into a picture of its own.
    EXPECT_EQ(sharing, parts - kCrowd) << "the others have copies of their templates' pictures";

    // As many pictures of their own as there are parts are more than a load decodes.
    const Vec2 side = model->GetBelow<HumanController>()->Get<SpriteRenderer>()->sprite->rect.Size();
    // One picture in the size of a sprite of the model, put into each human part of the file
    // below. With five humans of 14 parts, that asks for 70 pictures.
    const std::string own = save_text::BytesToAscii(EncodePng(Texture(int(side.x), int(side.y), {200, 40, 40, 255})));
    Tamper([&](std::vector<SaveObjectsContainer>& file) {
        for (SaveObjectsContainer& entry : file)
            for (SaveObjectChild& part : entry.saveObjectChildren)
                if (!part.humanData.empty()) part.humanData.front().textureOPT = own;
    });
    // The load above may have logged lines of its own, and the checks below are about the next
    // load.
    ClearLog();
    EXPECT_EQ(Load().size(), crowd.size());
    EXPECT_THAT(
        LogLines(),
        testing::Contains("Work.jovsave: too many skins to load at once; the rest keep their templates' pictures"));
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("skins that do not fit"))));
}

} // namespace
} // namespace jovra
