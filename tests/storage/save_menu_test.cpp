/*
 * Drives saving, copying, loading and pasting as a player does, by tapping buttons, typing names
 * and dragging from the Saves page, and checks the toast, the dialogs, the buttons and the files
 * that result. The tests start the game themselves, and some start it again on the same data
 * folder to see what is read back from the files. Two tests hook the FileGate, which is shared and
 * outlives them, so they reset it before their local variables go away. Waits of 0.4 seconds let
 * menus and dialogs open or close before the next tap.
 */
#include "devices/explosives/detonator.h"
#include "engine/io/folders.h"
#include "engine/io/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "living/human_controller.h"
#include "mods/mod_files.h"
#include "shell/announcer.h"
#include "shell/popups.h"
#include "shell/settings_data.h"
#include "storage/workbench.h"
#include "world/controls/context_menu/context_menu.h"
#include "world/controls/undo_behaviour.h"
#include "world/spawn/ghost.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace jovra {
namespace {

using testing::ElementsAre;

class SaveMenu : public Workbench {
protected:
    // The double tap opens the object's context menu, whose entry can be tapped once it has
    // opened.
    void Choose(Object& object, const char* action) {
        play->DoubleTap(object);
        play->Wait(0.4f);
        play->Tap(action);
    }

    // Spawned objects have a suffix, as in "Crate(Clone)", hence the comparison by prefix. Roots
    // alone are searched, so an object welded below another is not found.
    static Objects Named(std::string_view name) {
        Objects found;
        for (Object& root : World::Current().Roots())
            if (root.name.starts_with(name)) found.emplace_back(root);
        return found;
    }

    static std::string Toast() { return FindFirst<Announcer>()->Get<ui::Label>()->text; }

    /// Types a name into the open save dialog and presses its Save.
    void Answer(const std::string& name) {
        play->Tap("Name");
        play->Type(name);
        play->Tap("Save");
        play->Wait(0.4f);
    }

    /// The texts of the dialogs that are open and not closing, the newest last.
    static std::vector<std::string> Dialogs() {
        std::vector<std::string> texts;
        for (const Ref<ConfirmationWindowLinks>& dialog : FindAll<ConfirmationWindowLinks>())
            if (!dialog->Get<ScalingPopup>()->IsClosing()) texts.push_back(dialog->confirmationText->text);
        return texts;
    }

    /// The template of each entry of a save file.
    static std::vector<std::string> SavedObjects(const std::string& name) {
        // value() throws if the file cannot be read, which fails the test instead of passing for
        // an empty save.
        const SaveObjectDataContainer file = ReadRecord<SaveObjectDataContainer>(File(name)).value();
        std::vector<std::string> names;
        for (const SaveObjectsContainer& entry : file.saveObjectContainers)
            names.push_back(GlobalSetting::saveSystem->objectsIDs.at(entry.saveObjects.objectId)->name);
        return names;
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const SpawnButton& button : *SpawnButtonsList::SaveButtons()) names.push_back(button.name);
        return names;
    }
};

TEST_F(SaveMenu, ANamedSaveShowsItsIconAndIsPreviewedAndDroppedAfterARestart) {
    Enter(true);
    play->Camera({20, 2}, 4);
    Object& crate = play->Spawn("Crate", {20, 0.4f});
    // A mark that a fresh crate does not have: the dropped crate can have it just from the file.
    crate.Get<Breakable>()->breakable = false;
    Choose(crate, "Save");
    play->Tap("Name");
    play->Type("My box!");
    play->Tap("Save");
    // The exclamation mark is dropped from the name, on the button as well as in the toast.
    EXPECT_THAT(Buttons(), ElementsAre("Copy", "My box"));
    EXPECT_EQ(Toast(), "Saved My box");

    // Starts the game again, so the button and its icon now have to come from the file.
    Enter();
    ASSERT_THAT(Buttons(), ElementsAre("Copy", "My box"));
    const Texture& icon = *SpawnButtonsList::SaveButtons()->back().Icon->texture;
    EXPECT_EQ(icon.Size(), Vec2(64));
    EXPECT_EQ(icon.GetTexel(32, 32).a, 255);
    EXPECT_EQ(icon.GetTexel(32, 2).a, 0) << "the ground is in the picture";

    SetPaused(true);
    play->Camera({20, 2}, 4);
    play->Tap("Saves");
    play->Down(0, "My box");
    play->Move(0, Vec2(22, 3));
    EXPECT_EQ(FindFirst<Ghost>()->Owner().ChildCount(), 1);
    // The preview must not put a real crate into the scene; that happens when the finger is
    // lifted.
    EXPECT_TRUE(Named("Crate").empty());
    play->Up(0);
    EXPECT_FALSE(FindFirst<Ghost>());
    ASSERT_EQ(Named("Crate").size(), 1u);
    EXPECT_TRUE(Near(Named("Crate")[0]->Position(), {22, 3}, 0.02f));
    EXPECT_FALSE(Named("Crate")[0]->Get<Breakable>()->breakable);
}

// A large file takes a while to read, and no frame waits for it: its button says so until it is read.
TEST_F(SaveMenu, ASaveThatIsBeingReadHasAButtonThatSaysSoAndTakesItsIconOnceRead) {
    EnterPaused();
    Save({play->Spawn("Crate", kHere)});
    std::atomic<bool> held = true;
    // Lets the reader go when the test is left early, by an exception for instance. Without it,
    // the worker would spin for good.
    const std::unique_ptr<std::atomic<bool>, void (*)(std::atomic<bool>*)> letGo(
        &held, [](std::atomic<bool>* hold) { *hold = false; });
    // Called for a file that is read, on the thread that reads it, which it holds until the flag
    // is cleared.
    FileGate::Instance().Reset([&](const Path&) {
        while (held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    play.reset();
    // With workers waited for, the first frame would never end: this thread is the one that clears
    // the flag, and it does so further down.
    play.emplace(PlaytestOptions{.folders = {.data = data.Root()}, .waitForWorkers = false});
    play->Scene(scenes::Sandbox, "Default");
    play->Tap("Saves");
    EXPECT_TRUE(play->Shows("Reading…"));
    EXPECT_EQ(SpawnButtonsList::SaveButtons()->back().Icon, GlobalSetting::spawnMenu->plainSaveIcon);
    ClearLog();
    const std::vector<Ref<Object>>& shown = GlobalSetting::spawnMenu->saveButtonsGO;
    const auto work =
        std::ranges::find(shown, std::string(kName), [](const Ref<Object>& button) { return button->name; });
    // Spawning from a save that is still being read gives nothing and says so, rather than making
    // the player wait.
    EXPECT_TRUE(work != shown.end() && SpawnerOf(**work).SpawnAt(kThere).empty());
    EXPECT_EQ(Toast(), "Work is still being read. Try again.");

    held = false;
    EXPECT_TRUE(play->WaitUntil([] { return !FileGate::Instance().IsBusy(); }, 5));
    // The file is read by now, but the button takes its new text and icon in a later frame.
    play->Frames(2);
    FileGate::Instance().Reset();
    EXPECT_FALSE(play->Shows("Reading…"));
    EXPECT_TRUE(play->Shows("Work"));
    EXPECT_EQ(SpawnButtonsList::SaveButtons()->back().Icon->texture->Size(), Vec2(64));
}

// The preview and the spawn of one drag both want the whole file.
TEST_F(SaveMenu, ADragFromASaveButtonReadsItsFileAtMostOnce) {
    EnterPaused();
    Save({play->Spawn("Crate", kHere)});
    std::atomic<int> readings = 0;
    // Set before the game is started again, so the reading for the button is counted too. The
    // preview and the drop then have to do with what that reading brought.
    FileGate::Instance().Reset([&readings](const Path&) { ++readings; });
    Enter();
    SetPaused(true);
    play->Tap("Saves");
    play->Down(0, "Work");
    play->Move(0, Vec2(22, 3));
    EXPECT_EQ(FindFirst<Ghost>()->Owner().ChildCount(), 1);
    play->Up(0);
    EXPECT_EQ(Named("Crate").size(), 1u);
    EXPECT_EQ(readings, 1) << "for its button, and none for the drag";
    FileGate::Instance().Reset();
}

TEST_F(SaveMenu, ASaveWhoseIconCannotBeShownGetsAPlainOneAndSpawns) {
    // A picture one pixel too wide, a very tall one, three bytes that are no picture, and no bytes
    // at all.
    const Bytes icons[] = {EncodePng(Texture(kMaxPictureSide + 1, 2)), EncodePng(Texture(2, 5000)), {1, 2, 3}, {}};
    for (const Bytes& icon : icons) {
        SCOPED_TRACE(&icon - icons);
        EnterPaused();
        Save({play->Spawn("Crate", kHere)});
        // A good save has its icon replaced and is written back, so whatever goes wrong afterwards
        // is due to the icon.
        SaveObjectDataContainer file = ReadRecord<SaveObjectDataContainer>(File()).value();
        file.icon = icon;
        ASSERT_TRUE(WriteRecord(File(), file));

        Enter();
        EXPECT_FALSE(WasLogged("Broken save"));
        EXPECT_THAT(Buttons(), ElementsAre("Copy", kName));
        // Goes on with the next icon, where an assertion would end the test and leave the others
        // untried.
        if (Buttons().size() != 2) continue;
        ASSERT_TRUE(GlobalSetting::spawnMenu->plainSaveIcon);
        EXPECT_EQ(SpawnButtonsList::SaveButtons()->back().Icon, GlobalSetting::spawnMenu->plainSaveIcon);
        const Objects spawned = Load();
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0]->name, "Crate(Clone)");
    }
}

TEST_F(SaveMenu, ACopyIsPastedAnyNumberOfTimesAndEachPasteIsUndoneWhole) {
    EnterPaused();
    play->Camera({20, 2}, 4);
    GlobalSetting::settings->contextTutorial = GlobalSetting::settings->selectTutorial = true;
    // Nothing has been copied yet, so the clipboard has nothing to give.
    EXPECT_TRUE(Load(kThere, "Copy").empty());
    // The menu is opened on the head, yet the whole human has to be copied.
    Choose(*play->Spawn("Human", {20, 1}).Find("Head"), "Copy");
    play->Wait(0.4f);
    EXPECT_THAT(Buttons(), ElementsAre("Copy"));

    play->Tap("Saves");
    play->Drag("Copy", Vec2(22, 2));
    play->Tap("Mirror");
    play->Wait(0.3f);
    play->Drag("Copy", Vec2(23, 2));
    const Objects humans = Named("Human");
    // The original, the plain paste and the mirrored one, in the order in which they came into the
    // scene.
    ASSERT_EQ(humans.size(), 3u);
    EXPECT_TRUE(Likeness({humans[1]}).Matches(Likeness({humans[0]})));
    EXPECT_TRUE(Likeness({humans[2]}, -1).Matches(Likeness({humans[0]})));

    // One undo takes away the last paste with all its parts and leaves the first. The frames give
    // the removal time to happen.
    GlobalSetting::undoBehaviour->Undo();
    play->Frames(3);
    EXPECT_EQ(Named("Human").size(), 2u);
}

TEST_F(SaveMenu, ANameThatWasWipedIsUntitled) {
    Enter();
    play->Camera({20, 2}, 4);
    Choose(play->Spawn("Crate", {20, 0.4f}), "Save");
    play->Tap("Name");
    play->Type("");
    play->Tap("Save");
    EXPECT_THAT(ListFiles(SavesFolder()), ElementsAre(File("Untitled")));
}

TEST_F(SaveMenu, ANameIsSavedWithoutTheSpacesAtItsEnds) {
    EnterPaused();
    play->Camera({20, 2}, 4);
    Object& crate = play->Spawn("Crate", kHere);
    // In the second name the spaces are at the ends only once the pictures are dropped, so
    // trimming has to come after that. The third is nothing but spaces and ends up as if no name
    // was given.
    for (const auto& [typed, saved] : {std::pair{"  Tower  ", "Tower"}, std::pair{"\U0001F3E0 home \U0001F382", "home"},
                                       std::pair{"   ", "Untitled"}}) {
        Choose(crate, "Save");
        Answer(typed);
        EXPECT_EQ(Toast(), std::string("Saved ") + saved) << typed;
    }
    // Files are listed with capitals before small letters, whereas the buttons below keep the
    // order in which the saves were made.
    EXPECT_THAT(ListFiles(SavesFolder()), ElementsAre(File("Tower"), File("Untitled"), File("home")));
    EXPECT_THAT(Buttons(), ElementsAre("Copy", "Tower", "home", "Untitled"));
}

TEST_F(SaveMenu, ASaveReplacesItsNamesakeUnlessItCannotBeWritten) {
    EnterPaused();
    Object& wheel = play->Spawn("Wheel", kHere);
    Save({play->Spawn("Crate", kHere)});
    Save({wheel}, "Later");
    // The second save under this name replaces the first, and its button keeps its place before
    // "Later".
    Save({play->Spawn("Plank", kHere)});
    EXPECT_THAT(Buttons(), ElementsAre("Copy", kName, "Later"));

    // A folder stands where the temporary file would go, which stops even a user who may write anywhere.
    std::filesystem::create_directory(SavesFolder() / fmt::format(".writing-{}", getpid()));
    // One failure with a name that exists and one with a new name: the first must leave the old
    // file as it was, the second must not add a button.
    Save({wheel});
    Save({wheel}, "Never");
    EXPECT_TRUE(WasLogged("Could not save Work") && Toast().starts_with("Could not save Never"));
    EXPECT_THAT(Buttons(), ElementsAre("Copy", kName, "Later"));
    // The plank is from the last save that succeeded. Had the failed one touched the file, a wheel
    // or nothing would come back.
    EXPECT_EQ(Load().at(0)->name, "Plank(Clone)");
}

// Left by a copy of the game that was killed while it wrote. Another copy may still be writing the fresh one, and the
// Download folder belongs to other programs too.
TEST_F(SaveMenu, WhatWritersThatWereCutOffLeftIsRemovedFromTheGamesFoldersOnly) {
    // Started without a scene, so the leftovers can be laid out before the sandbox is entered,
    // after which they are looked for.
    Launch();
    const auto leave = [](const Path& file, std::chrono::minutes age) {
        EXPECT_TRUE(WriteText(file, "half a file"));
        // Dates the file back, as its age decides whether another running copy may still be
        // writing it.
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
        return file;
    };
    const Path stale[] = {leave(data / ".writing-31", std::chrono::hours(2)),
                          leave(SavesFolder() / ".writing-32", std::chrono::hours(2)),
                          leave(ModsFolder() / ".writing-33", std::chrono::hours(2))};
    // The first is too fresh to be taken for abandoned; the second is old but lies in the
    // downloads.
    const Path kept[] = {leave(SavesFolder() / ".writing-34", std::chrono::minutes(0)),
                         leave(Folders().downloads / ".writing-35", std::chrono::hours(2))};
    play->Scene(scenes::Sandbox, "Default");
    for (const Path& file : stale) EXPECT_FALSE(FileExists(file)) << file;
    for (const Path& file : kept) EXPECT_TRUE(FileExists(file)) << file;
}

TEST_F(SaveMenu, PlacesCountFromTheMiddleAndWhatLiesOutsideTheSaveIsLeftOut) {
    EnterPaused();
    Object& left = play->Spawn("Crate", {20, 4});
    Object& right = play->Spawn("Wheel", {22, 4});
    Object& outsider = play->Spawn("Plank", {24, 4});
    Link(ConstraintToolId::Rope, left, outsider);
    Link(ConstraintToolId::Rope, left, GlobalSetting::defaultConstraintBody, {20, 7});
    // Moved after it was linked. The middle of (18, 4) and (22, 4) is (20, 4), which gives the
    // saved places -2 and 2. The rope's end stays at (20, 7) and is saved from the crate: (20, 7)
    // - (18, 4) = (2, 3).
    left.SetPosition(Vec2(18, 4));
    Object& gib = Clone(outsider, kHere);
    // Neither an objectId of 0 nor one of -1 gets an entry, though both objects are clones of an
    // ordinary plank.
    gib.Get<Properties>()->objectId = 0;
    Object& mapProp = Clone(outsider, kHere);
    mapProp.Get<Properties>()->objectId = -1;
    right.Get<SpriteRenderer>()->color.a = 0.5f;

    // The crate is listed twice and must still be saved once, so five objects make two entries.
    Save({left, gib, right, mapProp, left});
    const std::vector<SaveObjectsContainer> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].saveObjects.position, Vec3(-2, 0, 0));
    EXPECT_EQ(entries[1].saveObjects.position, Vec3(2, 0, 0));
    // The rope to the plank is dropped, since its other end is not in the save. The rope to the
    // world stays.
    ASSERT_EQ(entries[0].saveObjects.constraints.size(), 1u);
    EXPECT_EQ(entries[0].saveObjects.constraints[0].endObjectId, -2);
    EXPECT_EQ(entries[0].saveObjects.constraints[0].endPoint, Vec3(2, 3, 0));
    // Saving brings the wheel back to full opacity and, as the next line checks, ends the
    // selection.
    EXPECT_EQ(right.Get<SpriteRenderer>()->color.a, 1);
    EXPECT_TRUE(CameraMovementForPhone::Main()->selectedObjects.empty());

    Save({gib});
    // The file is written all the same, without entries, and the toast warns that it is empty.
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Toast(), "Work is saved, but it holds nothing that can be saved");
    EXPECT_TRUE(Load().empty());
}

TEST_F(SaveMenu, TheDialogSavesWhatIsLeftOfWhatItWasOpenedForOrSaysThatItIsGone) {
    Enter();
    play->Camera({20, 2}, 4);
    const Ref<Object> grenade = play->Spawn("Grenade", {20, 0.4f});
    grenade->Get<Detonator>()->Active();
    Choose(*grenade, "Save");
    play->Tap("Name");
    play->Type("Boom");
    // The grenade goes off while the dialog is open with the name already typed.
    play->Wait(4);
    ASSERT_FALSE(grenade);
    play->Tap("Save");
    play->Wait(0.4f);
    EXPECT_EQ(Toast(), "Could not save Boom: it is gone");
    EXPECT_FALSE(FileExists(File("Boom")));
    EXPECT_TRUE(Dialogs().empty());

    const Ref<Object> human = play->Spawn("Human", {18, 1});
    Object& crate = play->Spawn("Crate", {22, 0.4f});
    Object& plank = play->Spawn("Plank", {24, 0.4f});
    CameraMovementForPhone::Main()->selectedObjects = {crate, plank};
    Choose(crate, "Save");
    // One of two selected objects goes while the dialog is open. The save must go ahead with the
    // other.
    DestroyNow(plank);
    Answer("Pair");
    EXPECT_EQ(Toast(), "Saved Pair");
    EXPECT_FALSE(FindFirst<ContextMenu>());
    EXPECT_THAT(SavedObjects("Pair"), ElementsAre("Crate"));

    // Here the very part that the menu was opened on is destroyed, but its human remains and is
    // what gets saved.
    Choose(*human->Find("LowerArmFront"), "Save");
    HumanController& arm = PartOf(human, "LowerArmFront");
    arm.Hit(arm.Owner().Position(), 30000);
    play->Frames(1);
    ASSERT_FALSE(human->Find("LowerArmFront"));
    Answer("Armless");
    EXPECT_EQ(Toast(), "Saved Armless");
    EXPECT_THAT(SavedObjects("Armless"), ElementsAre("Human"));
}

TEST_F(SaveMenu, ATakenNameIsOnlyReplacedWhenThePlayerSaysSo) {
    EnterPaused();
    play->Camera({20, 2}, 4);
    Save({play->Spawn("Crate", kHere)}, "Tower");
    Object& plank = play->Spawn("Plank", {22, 4});
    Choose(plank, "Save");
    Answer("Tower");
    // The question opens on top of the save dialog, which stays open, so "No" leads back to it for
    // another name.
    EXPECT_THAT(Dialogs(), ElementsAre("It will be on the Saves page.", "Tower already exists, overwrite?"));
    play->Tap("No");
    play->Wait(0.4f);
    EXPECT_THAT(Dialogs(), ElementsAre("It will be on the Saves page."));
    EXPECT_THAT(SavedObjects("Tower"), ElementsAre("Crate"));

    // Names that differ only in case are one name, as they are on the storage that saves are exchanged through.
    Answer("tOWER");
    EXPECT_THAT(Dialogs(), ElementsAre("It will be on the Saves page.", "Tower already exists, overwrite?"));
    play->Tap("Yes");
    play->Wait(0.4f);
    EXPECT_TRUE(Dialogs().empty());
    // The save keeps the spelling it already had, not the one just typed, and there is still one
    // file and one button.
    EXPECT_EQ(Toast(), "Saved Tower");
    EXPECT_THAT(SavedObjects("Tower"), ElementsAre("Plank"));
    EXPECT_THAT(ListFiles(SavesFolder()), ElementsAre(File("Tower")));
    EXPECT_THAT(Buttons(), ElementsAre("Copy", "Tower"));
}

TEST_F(SaveMenu, TheClipboardsNameIsRefusedInAnyCaseAndWithSpacesAround) {
    EnterPaused();
    play->Camera({20, 2}, 4);
    Object& crate = play->Spawn("Crate", kHere);
    Choose(crate, "Copy");
    play->Wait(0.4f);
    Choose(crate, "Save");
    for (const char* name : {"Copy", "copy", "COPY", " Copy", "Copy ", " Copy "}) {
        // The refused dialog stays open, so the next spelling is typed into the same one.
        Answer(name);
        EXPECT_EQ(Toast(), "Copy is the clipboard's name. Choose another.") << name;
        // The refusal takes the place of the dialog's text and is told as a toast in the same
        // words.
        EXPECT_THAT(Dialogs(), ElementsAre(Toast())) << name;
    }
    EXPECT_THAT(ListFiles(SavesFolder()), ElementsAre(File("Copy")));
    EXPECT_THAT(Buttons(), ElementsAre("Copy"));

    // The whole name is what counts: one that merely begins with the clipboard's name is accepted,
    // in the dialog that is still open.
    Answer("Copy 2");
    EXPECT_EQ(Toast(), "Saved Copy 2");
    EXPECT_THAT(Buttons(), ElementsAre("Copy", "Copy 2"));
}

} // namespace
} // namespace jovra
