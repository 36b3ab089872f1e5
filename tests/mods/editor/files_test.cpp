/*
 * Checks what the editor writes to mod files and what it refuses to write, along with the chooser,
 * the window of installed mods and the loading of mods into the game. Most tests install a sample
 * or write a file by hand, act through the interface and then compare the file's text or its
 * parsed record with what was there before. Text comparisons catch changes that a check of single
 * fields would miss. The list of loaded mods in SpawnButtonsList is shared state: some tests read
 * it to see what the game holds, and one adds an entry to use up the memory.
 */
#include "engine/core/worker.h"
#include "mods/editor/installed_mods.h"
#include "mods/editor/mod_packer.h"
#include "mods/editor/tabs.h"
#include "mods/mod_memory.h"
#include "mods/mod_text.h"
#include "storage/file_gate.h"
#include "studio.h"
#include "world/spawn/spawn_buttons_list.h"

namespace jovra {
namespace {

class ModFiles : public Studio {
protected:
    // Opening a tab builds its panel and fills it from the part. Tests go through them all to show
    // that looking at a mod does not alter it.
    void VisitEveryTab() {
        for (Object& step : ModEditor::steps->container->Children()) Tap(step);
    }
    // For a save under a name that is taken: the editor asks first, and the wait gives the
    // replacing time to finish.
    void Replace() {
        TapAll({"Save", "Replace"});
        Wait(0.4f);
    }
    static std::string TextOf(const std::string& name) { return ReadText(ModFile(name)).value(); }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this function but
    // not the test that called it.
    static void Patch(const std::string& name, std::string_view key, auto value) {
        ASSERT_TRUE(WriteText(ModFile(name), PatchJson(TextOf(name), key, value).value()));
    }
};

TEST_F(ModFiles, OpeningAndSavingChangesNothingEvenAfterEveryTab) {
    Scene(scenes::ModEditor);
    for (const std::string starter : {"Block", "Ball", "Tank", "Ramp", "Anvil", "Bat", "Shield", "Beam", "Human"}) {
        SCOPED_TRACE(starter);
        const std::string name = "My " + starter;
        Choose(starter);
        TapAll({"Physics", "Glow all over", "Info"});
        Enter("Name", name);
        Tap("Save");
        const std::string first = TextOf(name);
        EXPECT_FALSE(Stored(name).parts.at(0).glowMap.empty());
        CloseMod();

        Choose(name);
        VisitEveryTab();
        if (ModEditor::IsLiving()) { // The previews open while the part is still gliding.
            Tap("Colliders");
            Tap(ModEditor::selectedObjectRoot->Find("ShinBack"));
            VisitEveryTab();
        }
        // A mod is saved switched on, so this makes the file differ from the first text. The
        // comparison below can then succeed only if Replace really wrote the file.
        Patch(name, "isActivated", false);
        Replace();
        EXPECT_TRUE(TextOf(name) == first);
        CloseMod();
    }
}

TEST_F(ModFiles, FilesFromElsewhereKeepTheirDataAndAnOlderOneBecomesCurrent) {
    for (const char* name : {"Buoy", "Robot"}) Install(name);
    // Read in its older form before the editor replaces it, as the reference for the picture
    // below.
    const ModObject older = ReadRecord<ModObject>(ModFile("Buoy")).value();
    const ModObjectN robot = Stored("Robot");

    Edit("Buoy");
    VisitEveryTab();
    Replace();
    const ModObjectN buoy = Stored("Buoy");
    EXPECT_EQ(buoy.convertVersion, kModVersion);
    EXPECT_TRUE(buoy.uniqueId.starts_with("Buoy2"));
    ASSERT_EQ(buoy.parts.size(), 1u);
    EXPECT_TRUE(buoy.parts[0].canFloat && buoy.parts[0].canBurn);
    EXPECT_EQ(buoy.parts[0].pixelsPerUnit, 20);
    // The two forms store the picture differently, as text and as bytes, so the decoded pixels are
    // compared.
    EXPECT_EQ(DecodePicture(mod_text::AsciiToBytes(buoy.parts[0].mainTexture))->pixels,
              DecodePicture(older.mainTexture)->pixels);
    EXPECT_EQ(FromJson<ColliderData>(buoy.parts[0].collidersJson.at(0))->size, Vec2(0.4f, 0));

    CloseMod();
    Choose("Robot");
    VisitEveryTab();
    Replace();
    EXPECT_EQ(Stored("Robot").uniqueId, robot.uniqueId);
    EXPECT_EQ(Stored("Robot").parts.at(0).pixelsPerUnit, 50.5f);
}

TEST_F(ModFiles, ReplacingAModThatIsLoadedBringsTheNewOneIntoTheGame) {
    Install("Buoy");
    // The sample comes switched off, and a mod that is off would not be in the list read below.
    Patch("Buoy", "isActivated", true);
    Scene(scenes::Sandbox, "Default");
    const Ref<Object> loaded = SpawnButtonsList::modedObjects.at(0).Object;
    Edit("Buoy");
    // The sample burns, so one tap turns that off. Cancel then declines the replacing.
    TapAll({"Physics", "Catches fire", "Save", "Cancel"});
    Wait(0.4f);
    // An older file has no parts, so an empty list here means that it has not been rewritten.
    EXPECT_TRUE(loaded && Stored("Buoy").parts.empty()) << "nothing happens before the player agrees";
    Replace();
    // The replaced mod is unloaded at once; entering the scene again loads the new one.
    EXPECT_FALSE(loaded);
    Scene(scenes::Sandbox, "Default");
    EXPECT_FALSE(Spawn("Buoy", {20, 2}).Get<Properties>()->canBurn);
}

TEST_F(ModFiles, SavedIsSaidOnlyOfAFileThatWasWrittenAndLoads) {
    Install("Buoy");
    // Edited from this file, the mod is refused at saving, and the file must keep its text to the
    // letter.
    Patch("Buoy", "type", std::string("Nowhere"));
    const std::string before = TextOf("Buoy");
    Edit("Buoy");
    Replace();
    EXPECT_TRUE(Toast().starts_with("Not saved"));
    EXPECT_EQ(TextOf("Buoy"), before);

    // A folder with something in it stands where the file would go, so the writing itself fails.
    ASSERT_TRUE(MakeFolder(ModFile("Blocked") / "inside"));
    Tap("Info");
    Enter("Name", "Blocked");
    // The refusal above may have left the same words in the log; they must not count for this
    // save.
    ClearLog();
    Tap("Save");
    EXPECT_TRUE(Toast().starts_with("Not saved") && WasLogged("Not saved"));

    Enter("Name", "");
    // Added straight to the part, past the editor's rows, so no material was ever chosen for it.
    // It is the second collider in the file and is written with index 0.
    Edited().Add<BoxCollider>();
    Tap("Save");
    EXPECT_EQ(Toast(), "Saved");
    EXPECT_EQ(FromJson<ColliderData>(Stored("Untitled").parts.at(0).collidersJson.at(1))->materialIndex, 0);
}

TEST_F(ModFiles, MoreShapesThanTheLoaderTakesAreNotSaved) {
    Scene(scenes::ModEditor);
    Choose("Block");
    // These points lie on one spot, so the polygon has no area either; the message shows that the
    // number of points is what gets reported.
    Edited().Add<PolygonCollider>(std::vector<Vec2>(2049, Vec2(0)));
    Tap("Save");
    EXPECT_EQ(Toast(), "Not saved: A part has too many points");
    CloseMod();

    Choose("Human");
    for (int i = 0; i < 32; ++i) Edited().Add<BoxCollider>();
    Tap("Save");
    EXPECT_EQ(Toast(), "Not saved: A part has too many colliders");
    EXPECT_TRUE(ListFiles(ModsFolder()).empty());
}

TEST_F(ModFiles, AModIsNotSavedWhereTheLoadedModsLeaveItNoRoom) {
    Install("Buoy");
    const std::string before = TextOf("Buoy");
    Edit("Buoy");
    // Stands for another loaded mod that takes all but 1000 of the memory that mods may share,
    // which is too little for this one.
    SpawnButtonsList::modedObjects.push_back({.name = "Elsewhere", .memory = kMostMemoryOfMods - 1000});
    Replace();
    EXPECT_TRUE(Toast().starts_with("Not saved: Too large: ") && Toast().ends_with(" that all may take")) << Toast();
    EXPECT_EQ(TextOf("Buoy"), before);

    // With room again, the same edit is saved without being opened anew, so the refusal has cost
    // the player nothing.
    SpawnButtonsList::modedObjects.back().memory = 0;
    Replace();
    EXPECT_EQ(Toast(), "Saved");
    EXPECT_EQ(Stored("Buoy").convertVersion, kModVersion);
}

TEST_F(ModFiles, ClearingTheStageClosesTheTabAndForgetsTheFileData) {
    Install("Robot");
    Edit("Robot");
    Tap("Colliders");
    CloseMod();
    EXPECT_EQ(ModEditor::builder->ChildCount() + ModEditor::worldCanvas->ChildCount(), 0);
    EXPECT_FALSE(ModEditor::iconSprite || ModEditor::canDragCamera || Shows("Save"));

    // With nothing on the stage, the tab, the check and the saving are called directly, past the
    // buttons that are hidden now. They must do nothing, and above all write no file.
    FindFirst<OpenBuilderPrefab>()->ChangeTab(0);
    ModEditor::mainCanvas->GetBelow<CheckObjectBeforeSave>(Search::All)->Check();
    FindFirst<ModPacker>()->ConvertObjectToJson();
    EXPECT_EQ(ModEditor::builder->ChildCount(), 0);
    EXPECT_FALSE(FileExists(ModFile("Untitled")));

    // Robot, a living mod, was open before, so a type, category, icon or body part left over from
    // it would show up in this file.
    Choose("Ramp");
    Tap("Save");
    const ModObjectN ramp = Stored("Untitled");
    EXPECT_EQ(ramp.type + "/" + ramp.category, "Misc/Other");
    EXPECT_EQ(ramp.icon, EncodePng(*ModEditor::defaultIconSprite->texture));
    EXPECT_TRUE(ramp.modType == kSingleMod && ramp.modHuman.empty());
}

TEST_F(ModFiles, TheChooserGathersTheOlderFolderAndPassesOverBrokenFiles) {
    const Path older = Folders().data / "mod";
    Install("Buoy");
    // One file has no namesake in the mods folder and is to be moved there. The other has one, and
    // stays behind.
    ASSERT_TRUE(CopyFile(ModFile("Buoy"), older / "Moved.jovmod") && WriteText(older / "Buoy.jovmod", "{}"));
    ASSERT_TRUE(WriteText(ModFile("An empty one"), "") && WriteText(ModFile("Broken"), "{\"type"));
    // This is valid JSON with a picture that cannot be decoded, so it is listed and fails only
    // when it is opened.
    ASSERT_TRUE(WriteText(ModFile("Corrupt"), R"({"convertVersion":2,"parts":[{"mainTexture":"A"}]})"));
    // Read already, as the drawer's pages may have read them, so that nothing is waited for as the editor starts.
    for (const char* name : {"Moved.jovmod", "Buoy.jovmod"}) FileGate::Instance().Facts(older / name);
    WaitForWorkers();

    Scene(scenes::ModEditor);
    EXPECT_TRUE(Shows("Moved") && Shows("Buoy"));
    EXPECT_FALSE(Shows("Broken"));
    EXPECT_EQ(ListFiles(older), std::vector{older / "Buoy.jovmod"}) << "a namesake is not replaced";
    Choose("Corrupt");
    EXPECT_TRUE(WasLogged("Corrupted mod"));
    // The tabs must cope with a mod that could not be opened.
    VisitEveryTab();
}

TEST_F(ModFiles, TheSwitchOfAnInstalledModChangesThatOneKey) {
    Install("Buoy");
    ASSERT_TRUE(WriteText(ModFile("Broken"), "["));
    const std::string before = TextOf("Buoy");
    Tap("Mods");
    Wait(0.5f); // The window slides in.
    std::map<std::string, Ref<ModButtonLinks>> cards;
    // Keyed by file name, so the checks do not depend on the order in which the cards are found.
    for (const Ref<ModButtonLinks>& card : FindAll<ModButtonLinks>()) cards[card->fileName] = card;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards["Broken.jovmod"]->refusal->text, "Broken JSON! It stops at line 1, column 1.");
    EXPECT_FALSE(cards["Broken.jovmod"]->toggle->interactable);
    const ModButtonLinks& entry = *cards["Buoy.jovmod"];
    Tap(entry.toggle->Owner());
    // The whole text is compared, so a lost field or a changed layout would fail as much as a
    // wrong value.
    EXPECT_EQ(TextOf("Buoy"), PatchJson(before, "isActivated", true));
    EXPECT_EQ(ReadRecord<ModObject>(ModFile("Buoy"))->mainTexture, FromJson<ModObject>(before)->mainTexture);

    EXPECT_TRUE(Near(ui::RectOf(*entry.icon).Size(), Vec2(176.8f), 0.1f));
    // The file is spoilt after its card was made. The switch must return to on, say why, and leave
    // the file as it finds it.
    ASSERT_TRUE(WriteText(ModFile("Buoy"), "ruined"));
    Tap(entry.toggle->Owner());
    EXPECT_TRUE(entry.toggle->IsOn() && WasLogged("Corrupted file"));
    EXPECT_EQ(entry.refusal->text, "Not switched: Corrupted file");
    EXPECT_EQ(TextOf("Buoy"), "ruined");
}

TEST_F(ModFiles, AModThatIsSwitchedOffIsNotLoadedUntilItIsSwitchedOnAgain) {
    Install("Buoy"); // Its file has it off.
    Install("Anvil");
    // Goes through the main menu each time, as a player would, and flips whatever state the file
    // has.
    const auto switchBuoy = [&] {
        Scene(scenes::MainMenu);
        Tap("Mods");
        Wait(0.5f);
        for (const Ref<ModButtonLinks>& entry : FindAll<ModButtonLinks>())
            if (entry->fileName == "Buoy.jovmod") Tap(entry->toggle->Owner());
    };
    const auto buoyHasAButton = [&] {
        Scene(scenes::Sandbox, "Tiny");
        const bool loaded = std::ranges::count(SpawnButtonsList::modedObjects, "Buoy", &ModedObject::name) == 1;
        // The anvil is the control: it is spawned outside the try block, so if spawning mods
        // failed altogether, the test would fail instead of taking the buoy for switched off.
        Spawn("Anvil", {0, 3});
        bool spawned = true;
        // Spawn throws when there is no such thing to spawn, which is the expected answer while
        // the mod is off.
        try {
            Spawn("Buoy", {2, 3});
        } catch (const std::runtime_error&) {
            spawned = false;
        }
        EXPECT_EQ(loaded, spawned) << "one that is off takes no memory, and one that is on has a button";
        return spawned;
    };

    EXPECT_FALSE(buoyHasAButton());
    switchBuoy();
    EXPECT_TRUE(ReadRecord<ModObject>(ModFile("Buoy"))->isActivated);
    EXPECT_TRUE(buoyHasAButton());
    switchBuoy();
    EXPECT_FALSE(buoyHasAButton());
}

// Spaces at its ends would make a second heading that reads as the first.
TEST_F(ModFiles, ACustomCategoryIsFilteredAsANameIs) {
    WalkIn();
    Choose("Block");
    TapAll({"Info", "Pages", "Melee", "Categories", "Custom"});
    // Spaces at either end, capitals and signs such as - and ! are dropped or lowered, so the
    // three spellings give one category.
    for (const std::string typed : {"  Boats", "boats  ", "Bo-ats!"}) {
        Enter("Custom category", typed);
        EXPECT_EQ(ModEditor::customCategory, "boats") << typed;
    }
}

} // namespace
} // namespace jovra
