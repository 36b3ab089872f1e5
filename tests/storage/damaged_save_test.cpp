/*
 * Saves objects, damages the file and loads it again, to pin down how much of a bad save survives.
 * A file that is malformed, of the wrong shape or too large is refused whole, with a log line and
 * nothing made. In a file that can be read, a bad record is skipped and a bad value ignored, while
 * the rest must load with its links intact. Damage is done either to the raw text or, through
 * Tamper, to the list of entries. The tests start paused, and those that check links, holds or
 * welds let the loaded objects settle first.
 */
#include "devices/machines/motion_machines.h"
#include "engine/io/picture.h"
#include "engine/physics/physics.h"
#include "storage/workbench.h"
#include "world/spawn/spawn_buttons_list.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

using Entry = SaveObjectsContainer;
using EntryList = std::vector<Entry>;

class DamagedSave : public Workbench {
protected:
    void SetUp() override { EnterPaused(); }

    /// Writes the file with the first `from` in it replaced, for numbers that no record can hold.
    static void Retype(std::string_view from, std::string_view to) {
        std::string text = ReadText(File()).value();
        // If the text to replace is not found, find gives npos and replace throws, so a stale
        // search text fails the test instead of leaving the file undamaged.
        ASSERT_TRUE(WriteText(File(), text.replace(text.find(from), from.size(), to)));
        Rewrote();
    }
};

TEST_F(DamagedSave, AFileThatDoesNotParseMakesNothingAndGetsNoButton) {
    Save({play->Spawn("Crate", kHere)});
    Save({}, "Zero");
    // Takes out the first closing bracket of the Work file, which can then no longer be parsed.
    // Zero stays as it was saved.
    Retype("]", "");
    const int before = TopObjects();
    EXPECT_TRUE(Load().empty());
    EXPECT_EQ(TopObjects(), before);

    Enter();
    EXPECT_TRUE(WasLogged("Broken save: Work.jovsave"));
    // Zero holds no objects but is well formed, so it has its button, the last one. A button for
    // Work would make three.
    ASSERT_EQ(SpawnButtonsList::SaveButtons()->size(), 2u);
    EXPECT_EQ(SpawnButtonsList::SaveButtons()->back().name, "Zero");
}

// Read with defaults, a field of another type would bring back something else than was saved, or nothing, unexplained:
// a human as a plain crate, a switched-on device switched off.
TEST_F(DamagedSave, AFileOfTheWrongShapeIsRefusedWithTheFieldThatIsWrong) {
    Save({play->Spawn("Crate", kHere)});
    const std::string saved = ReadText(File()).value();
    // 23 is the length of the quoted key with its colon, so the header ends just where the list of
    // entries begins.
    const std::string header = saved.substr(0, saved.find(R"("saveObjectContainers":)") + 23);
    // Leaves off the closing brace of the file, which works because the list of entries is the
    // last field in it.
    const std::string crate = saved.substr(header.size(), saved.size() - header.size() - 1);
    // The same list without its square brackets: one entry, to be put in front of a bad one.
    const std::string entry = crate.substr(1, crate.size() - 2);
    struct Shape {
        std::string containers;
        std::string_view said;
    };
    // Messages count entries from 1. In the third shape a good entry comes first, so the message
    // must name entry 2 and nothing of the good one may be made.
    for (const Shape& shape : std::initializer_list<Shape>{
             {"{}", R"("saveObjectContainers" is not a list)"},
             {"[7]", "entry 1 is not an object"},
             {"[" + entry + "," + R"({"saveObjects":[],"saveObjectChildren":{}}])",
              R"("saveObjects" of entry 2 is not an object)"},
             {[&] {
                  // 15 is the length of the text being replaced, the key together with its value.
                  std::string text = crate;
                  return text.replace(text.find(R"("freezed":false)"), 15, R"("freezed":"no")");
              }(),
              R"("freezed" of entry 1 is not true or false)"},
         }) {
        SCOPED_TRACE(shape.containers.substr(0, 40));
        ASSERT_TRUE(WriteText(File(), header + shape.containers + "}"));
        Rewrote();
        ClearLog();
        EXPECT_TRUE(Load().empty());
        EXPECT_THAT(LogLines(), testing::Contains(fmt::format("Broken save: Work.jovsave: {}", shape.said)));
    }

    // The file still holds the last of the shapes, and listing the saves has to refuse it with the
    // same message as loading did.
    Enter();
    EXPECT_FALSE(play->Shows("Work")) << "a refused save got a button";
    EXPECT_THAT(LogLines(),
                testing::Contains(R"(Broken save: Work.jovsave: "freezed" of entry 1 is not true or false)"));
}

TEST_F(DamagedSave, AFileThatWouldHangTheGameIsRefused) {
    Object& beam = play->Spawn("Steel Beam", kHere);
    // Each excess leaves the rest of the file valid. 500 beams are far fewer entries than the 4001
    // of the next case, so something other than the number of entries has to refuse them. The
    // third has a single entry with 8001 constraints.
    void (*const excesses[])(EntryList&) = {
        [](EntryList& file) { file.resize(500, Entry(file[0])); },
        [](EntryList& file) { file.resize(4001); },
        [](EntryList& file) { file[0].saveObjects.constraints.resize(8001); },
    };
    for (const auto excess : excesses) {
        // Saved anew each round, since the round before left its damage in the file.
        Save({beam});
        Tamper(excess);
        ClearLog();
        const int before = TopObjects();
        EXPECT_TRUE(Load().empty());
        EXPECT_EQ(TopObjects(), before);
        EXPECT_TRUE(WasLogged("Broken save"));
    }
}

TEST_F(DamagedSave, WhatIsSkippedDoesNotShiftTheLinksOfTheRest) {
    Object& plank = play->Spawn("Plank", kHere);
    Object& human = play->Spawn("Human", kHere + Vec2(3, 0));
    Object& crate = play->Spawn("Crate", kHere + Vec2(6, 0));
    Object& wheel = play->Spawn("Wheel", kHere + Vec2(9, 0));
    // The crate holds all three links, in the order rope, rod, spring. The spring ends at a part
    // inside the human, so losing that part must cost the link without costing the others.
    Link(ConstraintToolId::Rope, crate, wheel);
    Link(ConstraintToolId::Rod, crate, plank);
    Link(ConstraintToolId::Spring, crate, human.Find("FootFront"));
    const Objects originals{plank, human, crate, wheel};

    struct Case {
        void (*damage)(EntryList&);
        std::vector<std::string> linkedTo;
    };
    // These are the links that must remain, in order. Damage to entry 0 loses the plank, and
    // damage to entry 1 or one of its parts loses the foot. If later objects moved up into the
    // gap, a link would end at the wrong object.
    const std::vector<std::string> noPlank{"Wheel(Clone)", "FootFront"};
    const std::vector<std::string> noFoot{"Wheel(Clone)", "Plank(Clone)"};
    const Case cases[] = {
        {[](EntryList& file) { file[0].saveObjects.modedObjectId = "Missing"; }, noPlank},
        {[](EntryList& file) { file[0].saveObjects.objectId = 0; }, noPlank},
        {[](EntryList& file) { file[0].saveObjects.objectId = -7; }, noPlank},
        {[](EntryList& file) { file[0].saveObjects.scale.y = 0; }, noPlank},
        {[](EntryList& file) { file[1].saveObjects.objectId = 9999; }, noFoot},
        {[](EntryList& file) { file[1].saveObjectChildren[6].childName = "Tail"; }, noFoot},
        {[](EntryList& file) { file[1].saveObjectChildren[6].childIndex = {}; }, noFoot},
        {[](EntryList& file) {
             file[1].saveObjectChildren[4].childIndex = {0, -1};
         },
         noFoot},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Save(originals);
        Tamper(each.damage);
        const Objects tops = Load();
        Settle();
        std::vector<std::string> linkedTo;
        // Counted from the end, because a skipped plank or human shortens the list: only the wheel
        // comes after the crate, so the crate is second to last in every case.
        for (const Constraint& link : tops.at(tops.size() - 2)->Get<Properties>()->constraints)
            linkedTo.push_back(link.endObject->name);
        EXPECT_EQ(linkedTo, each.linkedTo);
        // The copies go and the originals stay, to be saved again for the next case.
        for (const Ref<Object>& top : tops) DestroyNow(top);
    }
}

TEST_F(DamagedSave, ValuesThatDoNotFitAHumanAreLeftAsTheTemplateHasThem) {
    Object& human = play->Spawn("Human", kHere);
    const Likeness original({human});
    // One pixel wider than the largest side allowed, and only one high, so the width alone is what
    // rules it out.
    const Bytes hugePicture = EncodePng(Texture(kMaxPictureSide + 1, 1));
    // Each change hits one part of the human and must leave the loaded copy looking like the
    // original. The layers 32 and -1 lie just outside 0 to 31, and several lists mix numbers that
    // could exist with others that cannot, such as 99 or -1.
    const std::function<void(SaveObjectChild&)> damages[] = {
        [](SaveObject& part) { part.humanData.clear(); },
        [](SaveObject& part) {
            part.brokenJoints = {-1, 2, 99};
        },
        [](SaveObject& part) { part.layer = 32; },
        [](SaveObject& part) { part.layer = -1; },
        [](SaveObject& part) { part.scale.x = 0; },
        [](SaveObject& part) {
            part.hingeJoints = {{0, {10, -10}, false}, {1, {}, false}, {-1, {}, false}};
        },
        [](SaveObject& part) {
            part.distJoints = {{0, 5}, {1, -5}, {7, 5}};
        },
        [](SaveObject& part) { part.humanData[0].clothesIds = {-1, 0, 9999, 1, 5, 61}; },
        [](SaveObject& part) { part.humanData[0].takenObjectId = 0; },
        [](SaveObject& part) { part.humanData[0].takenObjectId = 14; },
        [](SaveObject& part) { part.humanData[0].anId = 3; },
        [](SaveObject& part) {
            part.humanData[0].textureSize = {1e9f, -1};
        },
        [](SaveObject& part) { part.humanData[0].textureOPT = "no picture"; },
        [&](SaveObject& part) { part.humanData[0].textureOPT = save_text::BytesToAscii(hugePicture); },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        Save({human});
        // Part 11 is the front lower arm, the hand that can hold things, which gives the changes
        // to the taken object a part they concern.
        Tamper([&](EntryList& file) { damage(file[0].saveObjectChildren.at(11)); });
        const int before = TopObjects();
        // Previewing reads the same damaged file but must leave no object behind, whereas the Load
        // after it adds exactly one.
        Preview();
        EXPECT_EQ(TopObjects(), before) << "the preview left something behind";
        const Objects copy = Load();
        EXPECT_TRUE(Likeness(copy).Matches(original));
        EXPECT_EQ(TopObjects(), before + 1);
        DestroyNow(copy.at(0));
    }
}

// Only a skin of the size of its part's picture can have been written by the game. One of any other size came from
// elsewhere: at 1024 x 1024 a few hundred would take gigabytes, and would cover the screen.
TEST_F(DamagedSave, SkinsThatDoNotFitTheirPartsAreLeftOutAndToldOnce) {
    Object& stranger = play->Spawn("Human", kHere);
    Object& wounded = play->Spawn("Human", kHere + Vec2(3, 0));
    HumanController& chest = PartOf(wounded, "UpperBody");
    // Wounds the second human, so that the comparison also covers a body that is no longer in its
    // fresh state.
    chest.Hit(chest.Owner().Position(), 150, 0);
    const Likeness original({stranger, wounded});
    // Exactly the largest size allowed, so the size limit does not rule it out. It has to be
    // refused because it does not match the part.
    const std::string huge =
        save_text::BytesToAscii(EncodePng(Texture(kMaxPictureSide, kMaxPictureSide, {200, 40, 40, 255})));
    const std::string small = save_text::BytesToAscii(EncodePng(Texture(3, 5, {40, 200, 40, 255})));
    Save({stranger, wounded});
    // Every part of the first human gets the huge skin and one part of the second the small one.
    // That makes many refusals, which must still add up to a single line in the log.
    Tamper([&](EntryList& file) {
        ASSERT_EQ(file.size(), 2u);
        for (SaveObjectChild& part : file[0].saveObjectChildren) part.humanData.at(0).textureOPT = huge;
        file[1].saveObjectChildren.at(9).humanData.at(0).textureOPT = small;
    });
    const auto told = [] {
        return std::ranges::count_if(LogLines(), [](const std::string& line) {
            return line.find("Work.jovsave: skins that do not fit") != std::string::npos;
        });
    };
    ClearLog();
    Preview();
    EXPECT_EQ(told(), 0) << "dragging the button told it";
    const Objects copy = Load();
    EXPECT_TRUE(Likeness(copy).Matches(original));
    EXPECT_EQ(told(), 1);
}

// Held rigidly from afar, a thing is a long lever: the solver flings both ends about, and the bodies it sweeps past
// by the hundred make every step crawl.
TEST_F(DamagedSave, AHandHoldsOnlyWhatIsInIt) {
    Object& holder = play->Spawn("Human", kHere);
    HumanController& hand = PartOf(holder, "LowerArmFront");
    // Half a unit from the hand, near enough to be taken when the hand is activated. The assertion
    // below makes sure that it was, as the cases would mean little otherwise.
    const Ref<Object> pistol = play->Spawn("Pistol", hand.Owner().Position() + Vec2(0.5f, 0));
    hand.Active();
    ASSERT_EQ(hand.takenObj, pistol);
    // The saved order gives the cases their indices: holder 0, pistol 1, the other human 2.
    const Objects originals{holder, pistol, play->Spawn("Human", kHere + Vec2(40, 0))};

    struct Case {
        void (*damage)(EntryList&);
        bool holds;
    };
    // The untouched file comes first and shows that a hold does survive loading. Without it, the
    // two cases that expect an empty hand would also pass if no hold were ever restored. The
    // second moves the pistol 30 units away, and the third points the hand at a part of the other
    // human.
    const Case cases[] = {
        {[](EntryList&) {}, true},
        {[](EntryList& file) { file[1].saveObjects.position.x += 30; }, false},
        {[](EntryList& file) {
             // The slot of a part of the other human, as its own records name it.
             const int elsewhere = file[2].saveObjectChildren.at(13).parentId;
             file[0].saveObjectChildren.at(11).humanData.at(0).takenObjectId = elsewhere;
             file[2].saveObjects.position += Vec3(100, -2, 0); // Sunk in the high ground, which pushes it out.
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Save(originals);
        Tamper([&](EntryList& file) {
            ASSERT_EQ(file.size(), 3u);
            ASSERT_EQ(file[0].saveObjectChildren.at(11).childName, "LowerArmFront");
            each.damage(file);
        });
        const Objects tops = Load();
        ASSERT_EQ(tops.size(), 3u);
        // Counted before anything moves and compared after a second of running physics; a human
        // torn apart would change the number.
        const int bodies = GetPhysicsStats().bodies;
        Settle();
        EXPECT_EQ(PartOf(tops[0], "LowerArmFront").takenObj, each.holds ? tops[1] : Ref<Object>());
        SetPaused(false);
        play->Wait(1);
        SetPaused(true);
        EXPECT_EQ(GetPhysicsStats().bodies, bodies) << "a human burst";
        for (const Ref<Object>& top : tops) DestroyNow(top);
    }
}

TEST_F(DamagedSave, NoFileCanDeleteOrWeldAnObjectIntoItself) {
    Save({play->Spawn("Crate", kHere), play->Spawn("Wheel", kHere + Vec2(2, 0)), play->Spawn("Helmet", kHere),
          play->Spawn("Plank", kHere + Vec2(0, 2)), play->Spawn("Book", kHere + Vec2(0, 4))});
    // The entries are crate 0, wheel 1, helmet 2, plank 3 and book 4, and the parent and end
    // numbers below refer to them.
    Tamper([](EntryList& file) {
        SaveObject& crate = file[0].saveObjects;
        // Here the end is the wheel, which exists, and the tool numbers are what must not make a
        // link.
        for (const int tool : {0, 1, 8, 12, 14, -1}) crate.constraints.push_back({tool, {}, {}, {}, {}, 0, 0, 1});
        // Here the tool stays the same and the ends are wrong: 0 is the crate itself, and -1, -3
        // and 99 are outside the five entries.
        for (const int end : {0, -1, -3, 99}) crate.constraints.push_back({2, {}, {}, {}, {}, 0, 0, end});
        // Makes the crate its own parent, which must neither delete it nor loop.
        crate.parentId = 0;
        crate.isHuman = true;
        crate.humanData = {{}};
        file[1].saveObjects.parentId = 99;
        file[2].saveObjects.parentId = 0; // A set of clothes has no body, and no index.
        file[2].saveObjects.localId = 1;
        SaveObjectChild& piece = file[2].saveObjectChildren.at(0); // It is worn on a head, but is none.
        piece.isHuman = true;
        piece.humanData = {{.clothesIds = {5, 6}, .health = 1}};
        // Plank and book now name each other as parent. One of the two has to stay on top or both
        // would be lost: the book does, with the plank below it.
        file[3].saveObjects.parentId = 4;
        file[4].saveObjects.parentId = 3;
    });
    const int before = TopObjects();
    const Objects tops = Load();
    Settle();
    // Five entries give four objects on top, crate, wheel, helmet and book, because the plank
    // hangs under the book.
    EXPECT_EQ(TopObjects(), before + 4);
    ASSERT_EQ(tops.size(), 4u);
    ASSERT_TRUE(tops[0]);
    EXPECT_TRUE(tops[0]->Get<Properties>()->constraints.empty());
    EXPECT_TRUE(tops[0]->Has<Body>() && tops[1]->Has<Body>() && tops[3]->Has<Body>());
    EXPECT_TRUE(tops[3]->Find("Plank(Clone)"));
}

// The weld of the context menu refuses a device, which would go on pushing at the body that it gave up.
TEST_F(DamagedSave, ADeviceThatAFileWeldsLoadsAsAnObjectOfItsOwnWithItsState) {
    const Objects originals{play->Spawn("Crate", kHere), play->Spawn("Thruster", kHere + Vec2(0, 1.5f))};
    Save(originals);
    // With the originals gone, the thruster found after loading can only be the loaded one.
    for (const Ref<Object>& original : originals) DestroyNow(original);
    Tamper([](EntryList& file) {
        ASSERT_EQ(file.size(), 2u);
        // Names the crate as parent, which for an ordinary object would mean a weld. The device
        // must come back on top with a body of its own, and still take the activation of 1 and the
        // value of 300 set next.
        file[1].saveObjects.parentId = 0;
        file[1].saveObjects.mechanicData = {{1, {300}}};
    });
    EXPECT_EQ(Load().size(), 2u);
    const Object& thruster = FindFirst<Thruster>()->Owner();
    EXPECT_FALSE(thruster.Parent());
    EXPECT_TRUE(thruster.Has<Body>());
    EXPECT_FALSE(thruster.Has<RigidBodyData>());
    const Mechanic& device = *thruster.Get<Mechanic>();
    EXPECT_EQ(device.activationInput, 1);
    EXPECT_EQ(device.inputData.at(0).value, 300);
    SetPaused(false);
    // Ten seconds with the thruster switched on. No check follows, so the run itself has to get
    // through without failing.
    play->Wait(10);
}

TEST_F(DamagedSave, ADeviceTakesOnlyFiniteValuesAndOnlyTheRightNumberOfThem) {
    Object& finder = play->Spawn("Range Finder", kHere);
    finder.Get<Mechanic>()->inputData = {{0}, {8.5f}};
    finder.Get<Mechanic>()->activationInput = 0.75f;
    const auto loadedValues = [this] {
        // Every call loads the file again and reads the fresh copy, so each result shows the file
        // as it stands at that moment.
        const Mechanic& device = *Load().at(0)->Get<Mechanic>();
        return std::vector{device.activationInput, device.inputData.at(0).value, device.inputData.at(1).value};
    };
    Save({finder});
    EXPECT_EQ(loadedValues(), (std::vector{0.75f, 0.f, 8.5f}));
    // 1e60 is a valid number in the text but far beyond the largest float, about 3.4e38. The value
    // is refused and reads 1 instead of 8.5, while the activation of 0.75 is kept.
    Retype(",8.5]", ",1e60]");
    EXPECT_EQ(loadedValues(), (std::vector{0.75f, 0.f, 1.f}));
    // The damage adds up: the file still has the bad second value, and now the activation falls
    // back to 0 as well.
    Retype(R"("activationInput":0.75)", R"("activationInput":1e60)");
    EXPECT_EQ(loadedValues(), (std::vector{0.f, 0.f, 1.f}));
    // Three values for two inputs. The whole record is dropped, including its activation of 1,
    // rather than the first two values being used.
    Tamper([](EntryList& file) { file[0].saveObjects.mechanicData = {{1, {5.f, 6.f, 7.f}}}; });
    EXPECT_EQ(loadedValues(), (std::vector{0.f, 0.f, 1.f}));
    // Two finite values are the right number, so zeros are taken as they are, and the device has
    // to cope with them while it settles below.
    Tamper([](EntryList& file) { file[0].saveObjects.mechanicData = {{1, {0.f, 0.f}}}; }); // A ray of no length.
    EXPECT_EQ(loadedValues(), (std::vector{1.f, 0.f, 0.f}));
    Settle();
}

// A part made immortal in the game is made fire proof too, but a file may leave an immortal part able to burn. It may
// then catch fire, but the fire does it no harm.
TEST_F(DamagedSave, AnImmortalPartThatAFileLeavesAbleToBurnIsNotHurtByFire) {
    Save({play->Spawn("Human", kHere)});
    Tamper([](EntryList& file) {
        for (SaveObjectChild& part : file[0].saveObjectChildren)
            if (part.childName == "Head")
                part.humanData.at(0).immortal = true, part.humanData.at(0).isFireProof = false;
    });
    const Objects copy = Load();
    HumanController& head = PartOf(copy.at(0), "Head");
    const HumanController& chest = PartOf(copy.at(0), "UpperBody");
    // Without this the test would prove nothing: the part has to be immortal and able to burn at
    // once.
    ASSERT_TRUE(head.isImmortal && head.properties->canBurn);
    const float depth = head.damageMultiply;
    const float chestDepth = chest.damageMultiply;

    // Burned directly first, then set alight, so the harm is tested both as a single call and over
    // time.
    head.Burn(0.3f);
    EXPECT_EQ(head.health, 100);
    EXPECT_EQ(head.blood, 100);
    head.properties->Ignite();
    SetPaused(false);
    play->Wait(2.5f);
    // The head must still be burning at the end, and the chest must have suffered. Otherwise the
    // unchanged value of the head could just mean that the fire had gone out or did nothing.
    ASSERT_TRUE(head.properties->isOnFire);
    EXPECT_GT(chest.damageMultiply, chestDepth) << "the fire has hurt the rest of the body";
    EXPECT_EQ(head.damageMultiply, depth);
}

} // namespace
} // namespace jovra
