/*
 * Puts mod files into a data folder, lets the game load them, and checks what comes out: spawn
 * buttons, templates, messages, the log and the cards in the list of installed mods. Most tests
 * take a committed mod as text, change one thing in its record and write it back, so that a
 * refusal has a single cause. Files have to be in place before the game is launched or entered,
 * and the checks follow once loading has ended. The last tests need no game and pin down the
 * spelling of bytes, numbers, ids and keys in the mod format.
 */
#include "content/workshop/stuff.h"
#include "engine/io/picture.h"
#include "engine/physics/collider.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/label.h"
#include "living/head.h"
#include "living/pixel.h"
#include "loading_bench.h"
#include "mods/editor/installed_mods.h"
#include "mods/mod_loader.h"
#include "mods/mod_reader.h"
#include "shell/announcer.h"
#include "world/spawn/spawn_buttons_list.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

using testing::ElementsAre;

/// The mods in tests/data were written without the game's writer. They must load for good.
class ModLoading : public LoadingBench {
protected:
    // Reads the committed file and not the copy in the data folder, so changes that a test has
    // made there don't show up here.
    static std::string Text(const std::string& name) {
        return ReadText(Path(JOVRA_TEST_DATA) / "Mods" / (name + kModExtension)).value();
    }

    // Reads a committed mod into its record, lets `change` edit it and gives the new text; nothing
    // is written. The type_identity_t keeps Record from being deduced from the lambda, so it is
    // ModObjectN unless the caller names another, as for the older Buoy.
    template <class Record = ModObjectN>
    static std::string Changed(const std::string& name, std::type_identity_t<std::function<void(Record&)>> change) {
        Record record = FromJson<Record>(Text(name)).value();
        change(record);
        return ToJson(record);
    }

    // Replaces a file of the same name, which is how a test swaps an installed mod for a changed
    // one.
    void Put(const std::string& fileName, const std::string& text) {
        ASSERT_TRUE(WriteText(data / "Mods" / fileName, text));
    }

    // Gives "page/category" for the first category that holds exactly one button of this name. A
    // button that is there twice doesn't count, so a doubled one yields an empty text and fails
    // the comparison, just as an absent one does.
    static std::string CategoryOf(const std::string& mod) {
        for (const SpawnButtonList& page : SpawnButtonsList::spawnButtonList)
            for (const Category& category : page.category)
                if (std::ranges::count(category.buttons, mod, &SpawnButton::name) == 1)
                    return page.name + "/" + category.name;
        return {};
    }

    /// A collider's text.
    static std::string MadeOf(std::size_t material) {
        // The doubled braces are fmt's way to write single ones. Material 3 gives
        // {"colliderIndex":1,"materialIndex":3,"size":{"x":0.4}}.
        return fmt::format(R"({{"colliderIndex":1,"materialIndex":{},"size":{{"x":0.4}}}})", material);
    }

    // Counts the fully opaque texels of the melt map; one with an alpha of 254 would not count.
    static int GlowingPixels(const Object& object) {
        return static_cast<int>(std::ranges::count(object.Get<Properties>()->meltMap->Texels(), 255, &Rgba8::a));
    }
};

TEST_F(ModLoading, EachKindBecomesAButtonSpawnsCollidesAndGoesThroughASaveWheneverThePlayerLeftTheMenu) {
    InstallSwitchedOn();
    // Before the first mod is built, in the middle of the older mod, and after the last.
    for (const int framesInMenu : {0, 6, 20}) {
        SCOPED_TRACE(framesInMenu);
        Launch();
        play->Frames(framesInMenu);
        // The scene changes at once, however far the loader has got, and all three mods must still
        // be there right afterwards.
        play->Scene(scenes::Sandbox, "Default");
        ASSERT_EQ(Mods().size(), 3u);
        EXPECT_EQ(std::ranges::count(Mods(), "Buoy", &ModedObject::id), 1);
        int templates = 0;
        // Has gives a bool, so each template that carries mod data adds 1 to the sum.
        for (const Object& each : World::Current().Templates()) templates += each.Has<ModedObjectData>();
        EXPECT_EQ(templates, 3);
        // Checked before anything is spawned, since spawned mods carry the same data and would be
        // found too.
        EXPECT_FALSE(FindFirst<ModedObjectData>()) << "a mod is loose in the scene";
        EXPECT_EQ(CategoryOf("Anvil"), "Misc/smithy");
        EXPECT_EQ(CategoryOf("Buoy"), "Misc/Other");
        EXPECT_EQ(CategoryOf("Robot"), "Living/Humans");

        const Objects tops{play->Spawn("Anvil", {20, 1}), play->Spawn("Buoy", {22, 1}), play->Spawn("Robot", {24, 1})};
        play->Wait(1.5f);
        // The anvil's picture is 0.48 high, so at rest its middle is at half of that, 0.24.
        EXPECT_NEAR(tops[0]->Position().y, 0.24f, 0.03f);
        EXPECT_NEAR(tops[1]->Position().y, 0.4f, 0.03f);
        // The first child is the head; above 1.5 it shows that the robot is still on its feet
        // after the wait.
        EXPECT_GT(tops[2]->Child(0)->Position().y, 1.5f);

        SetPaused(true);
        // A blink paints on the face, so the picture could differ between the two likenesses by
        // chance alone.
        tops[2]->GetBelow<Pixel>()->canBlink = false;
        HumanController& chest = PartOf(tops[2], "UpperBody");
        // The hit gives the save a state to carry that a freshly spawned robot doesn't have.
        chest.Hit(chest.Owner().Position(), 150, 0);
        const Likeness original(tops);
        Save(tops);
        EnterPaused();
        EXPECT_TRUE(Likeness(Load()).Matches(original));
        // Each turn has to write a save of its own; one left from the turn before could hide that
        // it didn't.
        ASSERT_TRUE(RemoveFile(File()));
    }
}

TEST_F(ModLoading, TheTemplatesCarryAllThatTheirFilesSay) {
    InstallSwitchedOn();
    Enter();
    Object& anvil = play->Spawn("Anvil", kHere);
    const Properties& iron = *anvil.Get<Properties>();
    EXPECT_EQ(anvil.Get<ModedObjectData>()->id, "Anvil20243597345");
    EXPECT_TRUE(Near(anvil.Get<SpriteRenderer>()->sprite->Size(), {0.8f, 0.48f}));
    EXPECT_TRUE(iron.canBeTaken && iron.canGlow && !iron.canBurn);
    EXPECT_TRUE(Near(iron.grabTransform->LocalPosition(), {-0.3f, 0.16f}));
    EXPECT_EQ(GlowingPixels(anvil), 20 * 4 + 1);
    // The material and the properties must share one melt map, or heat shown by the one would not
    // follow the other.
    EXPECT_EQ(iron.thisMaterial->GetTexture(material_keys::kMeltMap), iron.meltMap);
    EXPECT_EQ(anvil.Layer(), layers::Default);
    // Colliders keep the order of the file, so the index says which shape to expect. The test with
    // the flat polygon relies on there being five, as its own becomes the sixth.
    const auto colliders = anvil.GetAll<Collider>();
    ASSERT_EQ(colliders.size(), 5u);
    EXPECT_EQ(colliders[0].As<PolygonCollider>()->Points().size(), 8u);
    EXPECT_EQ(colliders[1].As<BoxCollider>()->GetMaterial(), MaterialOf(Stuff::Metal));
    EXPECT_EQ(colliders[2].As<CircleCollider>()->Offset(), Vec2(0.32f, 0.16f));
    EXPECT_EQ(colliders[3].As<CapsuleCollider>()->Axis(), CapsuleAxis::Vertical);
    EXPECT_EQ(colliders[4].As<CapsuleCollider>()->Axis(), CapsuleAxis::Horizontal);

    Object& buoy = play->Spawn("Buoy", kThere);
    EXPECT_EQ(buoy.Layer(), layers::Floating);
    EXPECT_TRUE(buoy.Get<Properties>()->canBurn && !buoy.Get<Properties>()->canBeTaken);

    Object& robot = play->Spawn("Robot", {40, 1});
    const Pixel& face = *robot.GetBelow<Pixel>();
    EXPECT_EQ(robot.GetBelow<Head>()->color, (Color{0, 0.5f, 0.25f, 1}));
    EXPECT_EQ(face.targetColor, (Color{0.25f, 0.25f, 0.5f, 1}));
    EXPECT_THAT(face.targetPixels, ElementsAre(Vec2(11, 9), Vec2(12, 9)));
    EXPECT_EQ(face.pixelsPerUnit, 50);
    // The second and third textures differ in green at the same texel, 110 against 140, so
    // swapping the two would be noticed.
    const Pixel& foot = *robot.Find("FootFront")->Get<Pixel>();
    EXPECT_EQ(foot.texture->Size(), Vec2(15, 8));
    EXPECT_EQ(foot.secondTexture2D->GetTexel(4, 4).g, 110);
    EXPECT_EQ(foot.thirdTexture2D->GetTexel(4, 4).g, 140);
    EXPECT_EQ(foot.Owner().Layer(), layers::Default);
    EXPECT_EQ(face.Owner().Layer(), layers::FloatingLiving);
}

TEST_F(ModLoading, EveryBrokenFileGetsItsMessageAndTheNextOneLoads) {
    // One pixel above the limit in height and only one wide, so it is refused for its side while
    // the encoded picture stays small.
    const Bytes huge = EncodePng(Texture(1, kMaxPictureSide + 1));
    const auto anvil = [](std::function<void(ModPart&)> change) {
        return Changed("Anvil", [&](ModObjectN& mod) { change(mod.parts[0]); });
    };
    const auto robot = [](std::function<void(ModObjectN&)> change) { return Changed("Robot", change); };
    // The committed buoy is switched off, so it is switched on before the change is made. A
    // `change` could still turn it off again, as it runs second.
    const auto buoy = [](std::function<void(ModObject&)> change) {
        return Changed<ModObject>("Buoy", [&](ModObject& mod) { mod.isActivated = true, change(mod); });
    };
    // The reason of its own, and the check that refused it, which the log names before that. The line on screen and
    // the card in the list of installed mods give that reason, or the check where the reason is empty.
    const std::tuple<std::string, std::string, const char*> files[] = {
        {Text("Anvil").substr(0, 99), "Broken JSON!", nullptr},
        {"", "JSON error", nullptr},
        {robot([](auto& mod) { mod.type = "living"; }), "Unknown type: living", nullptr},
        {anvil([](auto& part) { part.mainTexture += 'A'; }), "", "A picture's text has an odd length"},
        {anvil([&](auto& part) { part.mainTexture = mod_text::BytesToAscii(huge); }), "", "A picture is too large"},
        {anvil([](auto& part) { part.glowMap = {"0008130"}; }), "", "A glow rectangle is too short"},
        {anvil([](auto& part) { part.pixelsPerUnit = 0; }), "", "A picture has no usable scale"},
        {anvil([](auto& part) { part.pixelsPerUnit = -50; }), "", "A picture has no usable scale"},
        {anvil([](auto& part) { part.pixelsPerUnit = 1e-30f; }), "", "A picture has no usable scale"},
        {anvil([](auto& part) { part.collidersJson = {R"({"materialIndex":-1})"}; }), "",
         "A collider has an unknown material"},
        {anvil([](auto& part) { part.collidersJson = {R"({"materialIndex":99})"}; }), "",
         "A collider has an unknown material"},
        {anvil([](auto& part) { part.collidersJson = {MadeOf(PhysicsMaterials().size())}; }), "",
         "A collider has an unknown material"},
        {anvil([](auto& part) { part.collidersJson = {R"({"size":{"x":1e60}})"}; }), "", "A collider's text is broken"},
        {anvil([](auto& part) { part.collidersJson = {R"({"note":")" + std::string(5000, 'n') + R"("})"}; }), "",
         "A collider's text is broken"},
        {anvil([](auto& part) { part.collidersJson.assign(513, "{}"); }), "", "A part has too many colliders"},
        {anvil([](auto& part) { part.collidersJson.assign(257, part.collidersJson[0]); }), "",
         "A part has too many points"},
        {robot([](auto& mod) { mod.parts[3].collidersJson.assign(33, "{}"); }), "", "A part has too many colliders"},
        {robot([](auto& mod) { mod.modType = kSingleMod; }), "", "A mod has too many parts"},
        {robot([](auto& mod) { mod.parts.pop_back(); }), "", "A living mod lacks body parts"},
        {robot([](auto& mod) { mod.parts[3].pixelsPerUnit = 0.5f; }), "", "A picture has no usable scale"},
        {robot([](auto& mod) { mod.modHuman.clear(); }), "", "A living mod has no head"},
        {robot([](auto& mod) { mod.modHuman[0].thirdTextures.pop_back(); }), "", "A living mod lacks body parts"},
        {buoy([&](auto& mod) { mod.icon = huge; }), "Broken icon!", "A picture is too large"},
        {buoy([&](auto& mod) { mod.mainTexture = huge; }), "Broken texture!", "A picture is too large"},
        {buoy([](auto& mod) { mod.pixelsPerUnit = 1e-30f; }), "Broken texture!", "A picture has no usable scale"},
        {buoy([](auto& mod) { mod.canGlow = true, mod.glowMap = {"0"}; }), "Broken properties data!",
         "A glow rectangle is too short"},
        {buoy([](auto& mod) { mod.collidersJson = {"["}; }), "Broken colliders data!", "A collider's text is broken"},
        {buoy([](auto& mod) { mod.type = "Boats"; }), "Unknown type: Boats", nullptr},
        {Changed("Anvil", [](auto& mod) { mod.parts.clear(); }), "It has no parts", nullptr},
        {R"({"convertVersion":2,"type":"Misc","isActivated":true,"parts":{"pixelsPerUnit":50}})",
         "\"parts\" is not a list", nullptr},
        {R"({"convertVersion":2,"modType":1,"isActivated":true,"parts":[[]],"modHuman":[{}]})",
         "\"parts\" holds a value that is not an object", nullptr},
        {R"({"convertVersion":2,"modType":1,"isActivated":true,"parts":[{}],"modHuman":{"canBlink":true}})",
         "\"modHuman\" is not a list", nullptr},
        {R"({"convertVersion":2,"isActivated":"yes","parts":[{}]})", "\"isActivated\" is not true or false", nullptr},
        {buoy([](auto& mod) { mod.type = std::string(200, 'T'); }),
         fmt::format("\"type\" is a text longer than {} characters", kLongestModType), nullptr},
        {"", "It is larger than the 128 MiB that a mod file may take", nullptr},
    };
    std::vector<std::string> expected;
    std::map<std::string, std::string> cards{{"My.tank.jovmod", ""}};
    for (const auto& [text, reason, cause] : files) {
        // The number is the row in the table, and its two digits keep the order by name equal to
        // the order of the rows: 02 comes before 10, where a bare 2 would come after it.
        const std::string fileName = fmt::format("{:02}.jovmod", expected.size());
        // The reason wins wherever there is one. With an empty reason and a cause, the cause is
        // what the player reads: row 03 says "A picture's text has an odd length", while a broken
        // icon says "Broken icon!" and leaves its cause to the log.
        const std::string said = !reason.empty() || !cause ? reason : cause;
        Put(fileName, text);
        expected.push_back(fmt::format("{} is corrupted! {}", fileName, said));
        cards[fileName] = said;
    }
    cards["00.jovmod"] += " It stops at line 1, column 99."; // The card, with its room, says where.
    // Read no further than its size.
    std::filesystem::resize_file(data / "Mods" / fmt::format("{:02}.jovmod", expected.size() - 1), kMaxFileBytes + 1);
    // The highest index that still names a material. With the row that uses the size itself, it
    // marks both sides of the limit.
    const std::size_t last = PhysicsMaterials().size() - 1;
    Put("My.tank.jovmod", buoy([&](auto& mod) { mod.collidersJson = {MadeOf(last)}; }));
    // The ending in capitals isn't taken for a mod. Its text is broken, so if it were read it
    // would add a message and a card, and the exact comparisons below would fail.
    Put("Shouted.JOVMOD", "{");
    Launch();
    FinishLoading();

    std::vector<std::string> shown;
    for (const Ref<LogMessage>& message : FindAll<LogMessage>()) shown.push_back(message->Get<ui::Label>()->text);
    // Compares the whole list, so a message too many or out of order fails as well as one that
    // never came.
    EXPECT_EQ(shown, expected);
    const std::deque<std::string>& lines = LogLines();
    // Moves along the log from message to message. Each search starts at the one before, so a
    // cause is accepted only if it was logged between the two and can't be borrowed from an
    // earlier file.
    auto after = lines.begin();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto message = std::find(after, lines.end(), expected[i]);
        if (message == lines.end()) {
            ADD_FAILURE() << expected[i] << " was not logged";
            // The start stays where it was, so one message that wasn't logged doesn't spoil the
            // search for the rest.
            continue;
        }
        if (const char* cause = std::get<2>(files[i])) {
            EXPECT_TRUE(std::find(after, message, cause) != message)
                << expected[i] << " was not refused for: " << cause;
        }
        after = message;
    }
    ASSERT_EQ(Mods().size(), 1u);
    // An older mod takes its id from the file name up to the first dot, so My.tank.jovmod becomes
    // "My".
    EXPECT_EQ(Mods()[0].id, "My");
    EXPECT_EQ(Mods()[0].Object->Get<Collider>()->GetMaterial(), PhysicsMaterials()[last]);
    // A mod refused halfway through its building must take its template with it; the one template
    // with mod data is that of the mod that loaded.
    for (const Object& each : World::Current().Templates())
        EXPECT_TRUE(!each.Has<ModedObjectData>() || Mods()[0].Object == each) << each.name << " was left behind";

    play->Tap("Mods");
    std::map<std::string, std::string> listed;
    for (const Ref<ModButtonLinks>& card : FindAll<ModButtonLinks>()) {
        listed[card->fileName] = card->refusal->text;
        const bool loaded = card->fileName == "My.tank.jovmod";
        // A refused mod must neither look switched on nor let the player switch it.
        EXPECT_EQ(card->toggle->IsOn(), loaded) << card->fileName << " reads as loaded";
        EXPECT_EQ(card->toggle->interactable, loaded) << card->fileName;
    }
    // Comparing the maps whole also finds a file without a card and a card without a file.
    EXPECT_EQ(listed, cards);
}

TEST_F(ModLoading, FilesThatShareANameAreEachAModAndASecondIdIsRefusedNamingTheFirst) {
    const auto withId = [](const std::string& id) {
        return Changed("Anvil", [&](ModObjectN& mod) { mod.uniqueId = id; });
    };
    Put("Raft.jovmod", withId("Raft1"));
    Put("Raft.v2.jovmod", withId("Raft2"));
    // Shares its id with Raft.jovmod, which comes first and therefore keeps it.
    Put("Raft.v3.jovmod", withId("Raft1"));
    const std::string longName = "A mod whose name goes on and on beyond its card";
    Put(longName + ".v1.jovmod", withId("Long1"));
    Put(longName + ".v2.jovmod", withId("Long2"));
    Enter();
    // The id decides and not the name: Raft.v2.jovmod has the same name up to its first dot but an
    // id of its own, so it passes without a message.
    EXPECT_THAT(FindAll<LogMessage>(), testing::SizeIs(1));
    EXPECT_TRUE(WasLogged("Raft.v3.jovmod is corrupted! It has the id of Raft.jovmod"));
    std::vector<std::string> ids;
    for (const ModedObject& mod : Mods()) ids.push_back(mod.id);
    EXPECT_THAT(ids, testing::UnorderedElementsAre("Long1", "Long2", "Raft1", "Raft2"));
    EXPECT_EQ(std::ranges::count(Mods(), "Raft", &ModedObject::name), 2) << "the drawer names both as before";
    // Two buttons have this name, and the spawn takes the mod of the first file.
    EXPECT_EQ(play->Spawn("Raft", kHere).Get<ModedObjectData>()->id, "Raft1");

    play->Scene(scenes::MainMenu);
    play->Tap("Mods");
    std::map<std::string, Ref<ModButtonLinks>> cards;
    for (const Ref<ModButtonLinks>& card : FindAll<ModButtonLinks>()) cards[card->fileName] = card;
    EXPECT_EQ(cards["Raft.v3.jovmod"]->refusal->text, "It has the id of Raft.jovmod");
    EXPECT_FALSE(cards["Raft.v3.jovmod"]->toggle->IsOn());
    EXPECT_EQ(cards["Raft.v2.jovmod"]->text->text, "Raft.v2");
    const ModButtonLinks& first = *cards[longName + ".v1.jovmod"];
    const ModButtonLinks& second = *cards[longName + ".v2.jovmod"];
    EXPECT_NE(first.text->text, second.text->text);
    // A long name is cut in its middle. Its start and its end stay, because the end holds the .v1
    // or .v2 that tells the two cards apart.
    EXPECT_THAT(first.text->text, testing::AllOf(testing::StartsWith("A mod whose"), testing::HasSubstr("…"),
                                                 testing::EndsWith("ard.v1")));
    for (const ModButtonLinks* card : {&first, &second}) {
        EXPECT_LE(card->text->NaturalWidth(), card->nameRoom) << card->text->text;
        EXPECT_EQ(card->text->ShownLines(), std::vector{card->text->text}) << "it is shown whole";
    }
}

TEST_F(ModLoading, ASaveThatLacksModsSpawnsTheRestAndSaysWhichAndWhy) {
    // Both versions have the same id, so the save made with the good one refers to the broken one
    // after the exchange.
    const auto huge = [](bool broken) {
        return Changed("Anvil", [&](ModObjectN& mod) {
            mod.uniqueId = "Huge1";
            if (broken) mod.parts[0].mainTexture += 'A';
        });
    };
    InstallSwitchedOn();
    Put("Huge.jovmod", huge(false));
    Enter();
    Save({play->Spawn("Robot", kHere), play->Spawn("Anvil", {24, 2}), play->Spawn("Huge", {28, 2}),
          play->Spawn("Buoy", {32, 2})});

    Put("Buoy.jovmod", Text("Buoy")); // Off, as it was committed.
    Put("Huge.jovmod", huge(true));
    ASSERT_TRUE(RemoveFile(data / "Mods/Robot.jovmod"));
    // Entering again loads the mods anew from the changed folder; until then the game would still
    // hold the ones it had read.
    Enter();
    const Objects back = Load();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->Get<ModedObjectData>()->id, "Anvil20243597345");
    // The names don't come in the order of the save, which was Robot, Huge, Buoy. The robot's file
    // is gone, so only its id is left to call it by, while the other two still have files with a
    // name.
    EXPECT_EQ(FindFirst<Announcer>()->Get<ui::Label>()->text,
              "Work came back without Buoy (switched off), Huge (refused: A picture's text has an odd length) and "
              "Robot2025111218305 (not installed)");
}

TEST_F(ModLoading, APictureDecodedBesideTheFramesIsFoundWithoutItsTextBeingReadAgain) {
    ModObjectN robot = FromJson<ModObjectN>(Text("Robot")).value();
    ModPictures pictures;
    // Has to run before the first Read, or that would decode the picture itself and the test would
    // show nothing.
    pictures.DecodeAll(robot);
    ModPart& part = robot.parts.at(0);
    const SpritePtr decoded = pictures.Read(part.mainTexture, part.pixelsPerUnit);
    ASSERT_TRUE(decoded && decoded->texture);
    // Spoilt where it lies, the text no longer reads as a picture: a frame that read it again would not find this one.
    std::ranges::fill(part.mainTexture, 'z');
    // Filling changes the letters but neither the length nor the place of the text, so the picture
    // can only be found by where its text lies and not by what it says.
    const SpritePtr found = pictures.Read(part.mainTexture, part.pixelsPerUnit);
    EXPECT_EQ(found->texture, decoded->texture);
    // A text that was not decoded beside the frames is still read.
    const std::string other = FromJson<ModObjectN>(Text("Anvil")).value().parts.at(0).mainTexture;
    EXPECT_NE(pictures.Read(other, part.pixelsPerUnit)->texture, decoded->texture);
}

TEST_F(ModLoading, OddButHarmlessDataLoadsAndRuns) {
    // Widths far beyond the picture, an icon of three bytes, glow texts with odd letters, and
    // polygons with two points or with all points in a line: none of them may keep the mod from
    // loading.
    Put("Odd.jovmod", Changed("Anvil", [](ModObjectN& mod) {
            ModPart& part = mod.parts[0];
            mod.icon = {1, 2, 3};
            mod.iconWidth = part.mainTextureWidth = 1 << 30;
            part.glowMap = {"!!0Azzzz", "zzzzzzzz"};
            part.collidersJson = {R"({"colliderIndex":3,"points":[{"x":1},{"y":1}]})",
                                  R"({"colliderIndex":3,"points":[{"x":1},{"x":2},{"x":3}]})",
                                  R"({"colliderIndex":1,"size":{"x":-1}})", R"({"colliderIndex":2})", "{}"};
        }));
    // Some eye pixels lie far outside the head's picture, such as (-5, 3) and the one at 1e30, and
    // the third part gets a text of a single byte that is no picture.
    Put("Blind.jovmod", Changed("Robot", [](ModObjectN& mod) {
            mod.modHuman[0].eyePos = {{-5, 3}, {16, 16}, {1e30f, 2}};
            mod.parts[2].mainTexture = "AB";
        }));
    Enter();
    ASSERT_EQ(Mods().size(), 2u);
    EXPECT_EQ(GlowingPixels(play->Spawn("Odd", {20, 1})), 20 * 2);
    // The mod has to be spawned and hurt, because its odd eye pixels come into play only when the
    // eyes are painted shut.
    PartOf(play->Spawn("Blind", {24, 1}), "Head").health = 0; // Closes the eyes.
    play->Wait(1);
}

TEST_F(ModLoading, AModWithACollinearPolygonLoadsAndIsNamed) {
    // The points (0, 0), (0.5, 0) and (1, 0) lie on one line, so the polygon encloses nothing.
    const std::string flat = R"({"colliderIndex":3,"points":[{"x":0},{"x":0.5},{"x":1}]})";
    // Added behind the anvil's five colliders, it is the sixth; the message counts from 1.
    Put("Flat.jovmod", Changed("Anvil", [&](ModObjectN& mod) { mod.parts[0].collidersJson.push_back(flat); }));
    // Here it goes in front, so the message must say 1. The mod has several parts, so the message
    // also names the part, which the anvil's doesn't.
    Put("Bent.jovmod", Changed("Robot", [&](ModObjectN& mod) {
            std::vector<std::string>& colliders = mod.parts[1].collidersJson;
            colliders.insert(colliders.begin(), flat);
        }));
    Launch();
    FinishLoading();
    // Collected before the change of scene, since messages fade and go after a few seconds.
    std::vector<std::string> shown;
    for (const Ref<LogMessage>& message : FindAll<LogMessage>()) shown.push_back(message->Get<ui::Label>()->text);
    ASSERT_EQ(Mods().size(), 2u);

    play->Scene(scenes::Sandbox, "Default");
    Object& anvil = play->Spawn("Flat", {20, 1});
    // The part's name is taken from the spawned robot: the second of its Properties belongs to
    // parts[1], which was changed above.
    const std::string part = play->Spawn("Bent", {24, 1}).GetAllBelow<Properties>().at(1)->Owner().name;
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Flat.jovmod: Collider 6 has no area",
                                                     "Bent.jovmod: Collider 1 of " + part + " has no area"));
    play->Wait(1.5f);
    EXPECT_NEAR(anvil.Position().y, 0.24f, 0.03f) << "the other colliders stand on the ground";
}

TEST_F(ModLoading, ThePanelShowsTwoLinesAtMostAndLeavesWhileMessagesStackAndFade) {
    Launch();
    FinishLoading();
    // With no mods in the folder the panel isn't shown, and an empty folder isn't logged as an
    // error.
    EXPECT_FALSE(Loader().logsMenu->IsActive());
    EXPECT_FALSE(WasLogged("List error"));

    InstallSwitchedOn();
    Put("A.jovmod", "{");
    Put("B.jovmod", "{");
    Launch();
    // Loading goes on by frames and must end with time stopped. The scale stays 0 to the end of
    // the test, so the panel and the messages have to move and fade without game time too.
    SetTimeScale(0);
    std::vector<int> frameOfEachMod;
    for (int frame = 0; Loader().IsLoading(); ++frame) {
        play->Frames(1);
        // resize fills only the new places and leaves the old ones alone, so entry i keeps the
        // frame in which mod i + 1 was first there.
        frameOfEachMod.resize(Mods().size(), frame);
        ASSERT_LE(Loader().logsContainer->ChildCount(), 2);
    }
    // Each file takes a frame to be reached and one to be read, a current one a frame more for its pictures, and an
    // older one its five steps: B, then the older buoy, then the robot.
    const int first = frameOfEachMod.at(0);
    // After the anvil, B takes 2 frames and the buoy 2 + 5, which makes first + 9. The robot then
    // takes 2 and 1 more for its pictures, which makes first + 12.
    EXPECT_THAT(frameOfEachMod, ElementsAre(first, first + 2 + 2 + 5, first + 9 + 3));
    EXPECT_EQ(Loader().logsContainer->Child(0)->Get<ui::Label>()->text, "0 Living");
    EXPECT_EQ(Loader().logsContainer->Child(1)->Get<ui::Label>()->text, "Done");

    const auto messages = FindAll<LogMessage>();
    ASSERT_EQ(messages.size(), 2u);
    const ui::AnchoredRect& older = ui::RectOf(*messages[0]);
    // Besides, it rose in the frames between the two.
    EXPECT_NEAR(older.AnchoredPosition().y - ui::RectOf(*messages[1]).AnchoredPosition().y, older.Height(), 2);
    play->Wait(3);
    EXPECT_LT(Loader().logsMenu->Position().y, 0);
    EXPECT_LT(messages[0]->Get<ui::Label>()->color.a, 0.6f);
    play->Wait(4);
    // After 7 seconds in all the messages are removed, not just faded until they can't be seen.
    EXPECT_TRUE(FindAll<LogMessage>().empty());
}

TEST(ModText, BytesAndNumbersHaveTheirFixedSpelling) {
    // Each byte becomes two letters, the high half first, counted from A as 0: 'a' is 0x61, so 6
    // gives G and 1 gives B.
    EXPECT_EQ(mod_text::BytesToAscii(Bytes{'a', 'b', 'c'}), "GBGCGD");
    EXPECT_EQ(mod_text::AsciiToBytes("IJFA"), (Bytes{0x89, 0x50}));
    for (const auto& [number, pair] : {std::pair{10, "0A"}, {255, "FF"}, {256, "G0"}, {300, "IC"}, {1024, "w0"}}) {
        EXPECT_EQ(mod_text::intToHexPair(number), pair);
        EXPECT_EQ(mod_text::hexPairToInt(pair), number);
    }
    // tm counts months from 0 and years from 1900, so this is 5 March 2024, 9:07:03. The id joins
    // 2024, 3, 5, 9, 7, 3 and the 45 without leading zeros.
    const std::tm time{.tm_sec = 3, .tm_min = 7, .tm_hour = 9, .tm_mday = 5, .tm_mon = 2, .tm_year = 124};
    EXPECT_EQ(NewModId("Tank", time, 45), "Tank20243597345");
}

TEST(ModText, TheRecordsKeepTheKeysAndOrderOfTheCommittedFiles) {
    const auto text = [](const char* file) { return ReadText(Path(JOVRA_TEST_DATA) / "Mods" / file).value(); };
    // Drops digits and dots, so that 50 and 50.0 count as the same. What is left compares the
    // keys, their order, the texts and the punctuation.
    const auto keys = [](std::string json) {
        std::erase_if(json, [](char letter) { return letter == '.' || std::isdigit(letter); });
        return json;
    };
    EXPECT_EQ(keys(ToJson(*FromJson<ModObjectN>(text("Robot.jovmod")))), keys(text("Robot.jovmod")));
    EXPECT_EQ(keys(ToJson(*FromJson<ModObject>(text("Buoy.jovmod")))), keys(text("Buoy.jovmod")));
}

} // namespace
} // namespace jovra
