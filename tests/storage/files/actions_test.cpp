/*
 * Plays the file panels by tapping their controls and then compares the files on disk, where each
 * file made by Put holds its own original path as its content. Copying, deleting, zipping and
 * unzipping are each tried with clashes, failures and odd names. Real shell tools build the zips
 * and links that the game must cope with, and unpack a zip that the game made.
 */
#include "engine/io/json.h"
#include "file_screen.h"
#include "shell/announcer.h"
#include "shell/names.h"
#include "world/spawn/spawn_buttons_list.h"

#include <fmt/ranges.h>

namespace jovra {
namespace {

using testing::ElementsAre;
using testing::Key;

class Actions : public FileScreen {
protected:
    // Runs from the test's root folder, so paths in a command are relative to it. Commands are
    // joined with && so that the failure of one makes the whole result false.
    bool Shell(const std::string& command) const {
        return std::system(fmt::format("cd '{}' && {}", root.Root().string(), command).c_str()) == 0;
    }

    // The wait gives the game 0.4 seconds to act on the answer before the test looks at the disk
    // or taps again.
    void Answer(const std::string& answer) {
        game.Tap(answer);
        game.Wait(0.4f);
    }

    // Needs ticked files on the screen, since the Zip control belongs to a selection. A clash of
    // names is left for the caller to answer.
    void ZipTicked(const std::string& name) {
        Tap({"Zip", "Zip name"});
        game.Type(name);
        Answer("Create");
    }
};

struct Trip {
    std::string file, folder, label;
};

TEST_F(Actions, OneFileGoesInAndOutAndOverwritesOnlyAfterAYes) {
    Tap({"Files"});
    // A zip may go to either folder, so it makes the trip twice, while a save and a mod each have
    // one place.
    for (const auto& [file, folder, label] :
         {Trip{"a.jovsave", "Saves", "Copy to saves"}, Trip{"b.jovmod", "Mods", "Copy to mods"},
          Trip{"c.zip", "Saves", "Copy to saves"}, Trip{"d.zip", "Mods", "Copy to mods"}}) {
        SCOPED_TRACE(file);
        const std::string outside = "down/" + file;
        const std::string inside = fmt::format("data/{}/{}", folder, file);
        Put({outside});
        Tap({"Downloads", file, label});
        // Both files now hold the outside path, because the inner one is a copy.
        EXPECT_EQ(Files(), (Disk{{inside, outside}, {outside, outside}}));

        // Writing the inner file anew gives it its own path as content, so an overwrite can be
        // told from a refusal: after No the outer file still holds the outside path, after Yes the
        // inside one.
        Put({inside});
        Tap({"Game files", folder, file, "Copy to downloads"});
        Answer("No");
        EXPECT_EQ(Files()[outside], outside);
        EXPECT_FALSE(Manager().localFunctionButton);
        // The refusal closed the file's panel, so its row is tapped again. After a refused
        // deletion further down the panel is still there, and Delete alone is enough.
        Tap({file, "Copy to downloads"});
        Answer("Yes");
        EXPECT_EQ(Files()[outside], inside);

        Tap({file, "Delete"});
        Answer("No");
        EXPECT_EQ(Files().size(), 2u);
        Tap({"Delete"});
        Answer("Yes");
        EXPECT_THAT(Files(), ElementsAre(Key(outside)));
        EXPECT_EQ(Rows(), Names{"Back"});
        // The next trip compares the whole disk, so nothing of this one may remain.
        std::filesystem::remove(root / outside);
    }
}

TEST_F(Actions, EachClashOfASelectionHasItsOwnAnswer) {
    // Of the three saves a and c exist in both places and b does not, so b is copied without a
    // question.
    Put({"data/Saves/a.jovsave", "data/Saves/b.jovsave", "data/Saves/c.jovsave", "down/a.jovsave", "down/c.jovsave"});
    Tap({"Files", "Saves", "Tick a.jovsave", "Tick b.jovsave", "Tick c.jovsave", "Copy to downloads"});
    EXPECT_FALSE(Manager().localFunctionButton);
    EXPECT_TRUE(Says("a.jovsave already exists, overwrite?") && Says("c.jovsave already exists, overwrite?"));
    // The first answer goes to c and the second to a: c keeps its content and a is overwritten.
    Answer("No");
    Answer("Yes");
    Disk files = Files();
    EXPECT_EQ(files["down/a.jovsave"], "data/Saves/a.jovsave");
    EXPECT_EQ(files["down/b.jovsave"], "data/Saves/b.jovsave");
    EXPECT_EQ(files["down/c.jovsave"], "down/c.jovsave");

    // Both files clash now, and Yes goes to c again. Since b was copied out a moment ago, it has
    // the same content on both sides, and only c can show the outcome.
    Tap({"Downloads", "Tick b.jovsave", "Tick c.jovsave", "Copy to saves"});
    EXPECT_FALSE(Manager().localFunctionButton) << "nor when every file clashes";
    Answer("Yes");
    Answer("No");
    EXPECT_EQ(Files()["data/Saves/c.jovsave"], "down/c.jovsave");
}

TEST_F(Actions, SeveralModsAreInstalledAndDeletedTogether) {
    Put({"down/a.jovmod", "down/b.jovmod", "down/c.jovmod"});
    Tap({"Files", "Downloads"});
    // The empty folder goes while the panel is open, so copying has to make it again.
    std::filesystem::remove(root / "data/Mods");
    // Copying ends the selection. That is why a is ticked a second time, and why c, ticked only
    // for the copy, survives the deletion.
    Tap({"Tick a.jovmod", "Tick c.jovmod", "Copy to mods", "Tick a.jovmod", "Tick b.jovmod", "Delete"});
    // One of the two files vanishes before the Yes. The other must still be deleted, and both rows
    // must go.
    std::filesystem::remove(root / "down/a.jovmod");
    Answer("Yes");
    EXPECT_THAT(Files(), ElementsAre(Key("data/Mods/a.jovmod"), Key("data/Mods/c.jovmod"), Key("down/c.jovmod")));
    EXPECT_EQ(Rows(), (Names{"c.jovmod"}));
}

TEST_F(Actions, ADownloadedModCanBeSpawnedWithoutARestart) {
    ASSERT_TRUE(CopyFile(JOVRA_TEST_DATA "/Mods/Anvil.jovmod", root / "down/Anvil.jovmod"));
    Tap({"Files", "Downloads", "Anvil.jovmod", "Copy to mods"});
    game.Scene("Sandbox", "Tiny");
    EXPECT_NO_THROW(game.Spawn("Anvil", {0, 3}));
}

TEST_F(Actions, ALoadedModThatIsReplacedOrDeletedChangesWithoutARestart) {
    const Path mods = JOVRA_TEST_DATA "/Mods";
    for (const char* file : {"Anvil.jovmod", "Buoy.jovmod", "Robot.jovmod"})
        ASSERT_TRUE(CopyFile(mods / file, root / "data/Mods" / file));
    // The switched-on Buoy is also written under the name Anvil.jovmod in the Download folder, so
    // a replaced Anvil can be known by how it behaves.
    const std::string buoyOn = PatchJson(ReadText(mods / "Buoy.jovmod").value(), "isActivated", true).value();
    for (const char* file : {"data/Mods/Buoy.jovmod", "down/Anvil.jovmod"}) ASSERT_TRUE(WriteText(root / file, buoyOn));
    game.Scene("MainMenu");
    // This mod is neither replaced nor deleted, so the reference taken here must still hold after
    // both changes.
    const Ref<Object> untouched = SpawnButtonsList::modedObjects.at(2).Object;

    Tap({"Files", "Downloads", "Anvil.jovmod", "Copy to mods"});
    Answer("Yes");
    Tap({"Game files"});
    // The first row is the Mods folder, tapped through its object and not by its label.
    game.Tap(FindFirst<FileData>()->Owner());
    Tap({"Buoy.jovmod", "Delete"});
    Answer("Yes");

    game.Scene("Sandbox", "Tiny");
    EXPECT_TRUE(untouched);
    // Anvil now has the content of Buoy, and with it the Floating layer.
    EXPECT_EQ(game.Spawn("Anvil", {0, 3}).Layer(), layers::Floating);
    EXPECT_ANY_THROW(game.Spawn("Buoy", {0, 3}));
}

TEST_F(Actions, AFailedCopyIsReportedAndStopsNoOther) {
    // The file "kept" makes a.jovsave a folder in Saves, so no file can be written there. The save
    // b copies freely, and c clashes and waits for an answer.
    Put({"down/a.jovsave", "down/b.jovsave", "down/c.jovsave", "data/Saves/a.jovsave/kept", "data/Saves/c.jovsave"});
    Disk expected = Files();
    Tap({"Files", "Downloads", "Tick a.jovsave", "Tick b.jovsave", "Tick c.jovsave", "Copy to saves"});
    EXPECT_TRUE(WasLogged("Could not write a.jovsave"));

    // The source of c disappears while its question is open. Yes then fails to read it, and the
    // older c in Saves must stay as it was.
    std::filesystem::remove(root / "down/c.jovsave");
    Answer("Yes");
    EXPECT_TRUE(WasLogged("Could not read c.jovsave") && Says("Could not read c.jovsave"));
    expected.erase("down/c.jovsave");
    expected["data/Saves/b.jovsave"] = "down/b.jovsave";
    EXPECT_EQ(Files(), expected);
}

TEST_F(Actions, OurZipsAreReadByUnzipAndReplacedOnlyAfterAYes) {
    // The folder has the name of a file, which must not be taken out of the path as text.
    const std::string folder = "down/a.jovsave/";
    Put({folder + "a.jovsave", folder + "b.jovsave", folder + "c.jovsave"});
    Tap({"Files", "Downloads", "a.jovsave", "Tick a.jovsave", "Tick b.jovsave"});
    // Spaces and the leading folder are taken off the typed name, so the zip lands in the open
    // folder as pack.zip.
    ZipTicked(" ../pack ");
    EXPECT_EQ(Rows(), (Names{"Back", "a.jovsave", "b.jovsave", "c.jovsave", "pack.zip"}));
    const Disk first = Files();

    // The second zip has another selection under the same name, so its content tells whether it
    // replaced the first.
    Tap({"Tick a.jovsave", "Tick c.jovsave"});
    ZipTicked("pack");
    Answer("No");
    EXPECT_EQ(Files(), first);
    ZipTicked("pack");
    Answer("Yes");

    // With "down" removed, what is left on the disk is what the zip held: a and c without b, so
    // the old zip was replaced and not added to, and the names inside carry no folder.
    ASSERT_TRUE(Shell("unzip -q " + folder + "pack.zip -d out && rm -r down"));
    EXPECT_EQ(Files(), (Disk{{"out/a.jovsave", folder + "a.jovsave"}, {"out/c.jovsave", folder + "c.jovsave"}}));
}

TEST_F(Actions, AZipMadeByZipUnpacksInAGameFolderOnly) {
    Put({"down/a.jovmod", "down/more/b.jovmod", "data/Mods/a.jovmod"});
    // The -m option moves the files into the zip, so any mod found unpacked later can only have
    // come out of it.
    ASSERT_TRUE(Shell("cd down && zip -qrm pack.zip ."));
    Tap({"Files", "Downloads", "pack.zip"});
    EXPECT_FALSE(game.Shows("Unzip"));
    Tap({"Copy to mods", "Game files", "Mods", "pack.zip", "Unzip"});
    EXPECT_EQ(Rows(), (Names{"Back", "more", "a.jovmod", "pack.zip"}));
    // The a.jovmod that was already in Mods is overwritten, as its content now names the Download
    // folder.
    EXPECT_EQ(Files()["data/Mods/a.jovmod"], "down/a.jovmod");
    EXPECT_EQ(Files()["data/Mods/more/b.jovmod"], "down/more/b.jovmod");
}

// A listed folder may be swapped for a link while its panel is open, and the link may lead anywhere.
TEST_F(Actions, NothingIsDoneThroughALinkThatTookAFoldersPlace) {
    // The name is captured by value because the returned function runs long after the argument is
    // gone.
    const auto tap = [this](std::string control) { return [this, control] { game.Tap(control); }; };
    const auto remove = [this] { Tap({"Delete"}), Answer("Yes"); };
    struct Case {
        std::string folder; ///< Where the panel is opened.
        Names open;
        std::function<void()> action;
        // Defaults to the folder above, which works because members are initialised in the order
        // they are declared.
        std::string swapped = folder;
    };
    const Case cases[] = {
        {"down/in", {"a.zip"}, remove},
        {"down/in", {"a.zip"}, tap("Copy to saves")},
        {"down/in", {"Tick b.jovsave", "Tick c.jovsave"}, remove},
        {"down/in", {"Tick b.jovsave", "Tick c.jovsave"}, tap("Copy to saves")},
        {"down/in", {"Tick b.jovsave", "Tick c.jovsave"}, [this] { ZipTicked("pack"); }},
        {"data/Saves/in", {"b.jovsave"}, tap("Copy to saves")},
        {"data/Saves/in", {"Tick b.jovsave"}, remove},
    };
    for (const auto& [folder, open, action, swapped] : cases) {
        SCOPED_TRACE(fmt::format("{} {} with {} swapped", folder, fmt::join(open, " "), swapped));
        // Each case starts from a fresh layout. The names b, c and a.zip exist in the folder and
        // in "elsewhere", so an action that followed the link would find something to act on. The
        // old "gone" is removed first, or mv would put the folder inside it.
        ASSERT_TRUE(Shell("rm -rf gone elsewhere down/in data/Saves/in && mkdir -p down/in data/Saves/in elsewhere"
                          " && cd elsewhere && echo b > b.jovsave && echo c > c.jovsave && echo z > z.jovsave"
                          " && zip -qm a.zip z.jovsave && cp * ../" +
                          folder + " && echo d > ../" + folder + "/d.jovsave"));
        Tap({"Files"});
        Tap(folder == "down/in" ? Names{"Downloads", "in"} : Names{"Saves", "in"});
        Tap(open);
        // The link is absolute, so it leads to "elsewhere" from any depth.
        ASSERT_TRUE(Shell(fmt::format("mv {0} gone && ln -s \"$PWD/elsewhere\" {0}", swapped)));
        // Files does not descend into linked folders, but it lists "elsewhere" and "gone"
        // directly, so a change on either side of the link shows up.
        const Disk before = Files();
        action();
        EXPECT_EQ(Files(), before);
        EXPECT_THAT(Manager().announcer->Get<ui::Label>()->text, testing::StartsWith("Could not reach"));
        Tap({"Done"});
    }
}

// Were a path checked and then opened again by name, a folder swapped for a link in between would still lead out.
TEST_F(Actions, ASwapBetweenTheCheckAndTheActionLeadsNowhere) {
    Put({"down/in/b.jovsave", "elsewhere/b.jovsave"});
    Tap({"Files", "Downloads", "in", "b.jovsave"});
    // The hook runs after the file has been reached and before it is copied. The content found in
    // Saves is that of the original folder, although its path leads to "elsewhere" by then.
    Manager().betweenReachAndAction = [this](const Path& file) {
        if (file.filename() == "b.jovsave") {
            ASSERT_TRUE(Shell("mv down/in gone && ln -s \"$PWD/elsewhere\" down/in"));
        }
    };
    Tap({"Copy to saves"});
    EXPECT_EQ(Files()["data/Saves/b.jovsave"], "down/in/b.jovsave");
}

// As the save dialog names them, so that " Tower " cannot sit beside "Tower", nor "copy" replace the clipboard.
TEST_F(Actions, SavesAndModsBroughtInAreNamedAsTheSaveDialogNamesThem) {
    const std::string climber = R"(..\..\e.jovsave)"; // A backslash is no separator, and no letter either.
    Put({"down/ Tower .jovsave", "down/ Raft 2 .jovmod", "down/" + climber, "down/copy.jovsave", "down/hut.jovsave",
         "data/Saves/Hut.jovsave", "down/a b.zip"});
    Tap({"Files", "Downloads", " Tower .jovsave", "Copy to saves", " Raft 2 .jovmod", "Copy to mods"});
    Tap({climber, "Copy to saves"});
    // Outer spaces go and inner ones stay: " Raft 2 " becomes "Raft 2".
    Disk files = Files();
    EXPECT_EQ(files["data/Saves/Tower.jovsave"], "down/ Tower .jovsave");
    EXPECT_EQ(files["data/Mods/Raft 2.jovmod"], "down/ Raft 2 .jovmod");
    EXPECT_EQ(files["data/Saves/e.jovsave"], "down/" + climber);

    // The first letter is made a capital, so "copy" turns into "Copy" and is refused, and "hut"
    // turns into "Hut" and clashes with the save that is there.
    Tap({"copy.jovsave", "Copy to saves"});
    EXPECT_TRUE(Says("Could not copy copy.jovsave: Copy is the clipboard's name"));
    Tap({"hut.jovsave", "Copy to saves"});
    EXPECT_TRUE(Says("Hut.jovsave already exists, overwrite?")) << "case aside, it is the same name";
    Answer("Yes");
    EXPECT_EQ(Files()["data/Saves/Hut.jovsave"], "down/hut.jovsave");
    Tap({"a b.zip", "Copy to saves"});
    EXPECT_EQ(Files().count("data/Saves/a b.zip"), 1u) << "a zip is neither";

    // " Keep " is a copy of " Tower ", so the unpacked Keep.jovsave holds the path of Tower. The
    // other zip pairs a usable name with the refused "copy".
    ASSERT_TRUE(Shell("cd down && zip -q ../data/Saves/clip.zip "
                      "' Tower .jovsave' copy.jovsave && cp ' Tower .jovsave' ' Keep .jovsave'"
                      " && zip -q ../data/Saves/keep.zip ' Keep .jovsave'"));
    Tap({"Game files", "Saves", "keep.zip", "Unzip"});
    EXPECT_EQ(Files()["data/Saves/Keep.jovsave"], "down/ Tower .jovsave");
    const Disk before = Files();
    Tap({"clip.zip", "Unzip"});
    EXPECT_TRUE(WasLogged("Could not unpack clip.zip: Copy is the clipboard's name"));
    EXPECT_EQ(Files(), before);
}

TEST_F(Actions, HostileAndDamagedZipsAreReportedAndChangeNothing) {
    Put({"data/Saves/a.jovsave", "data/victim", "in/a.jovsave", "in/last", "victim"});
    // Each zip begins with a sound a.jovsave whose content differs from the one in Saves, so a zip
    // unpacked halfway would be noticed. The others add a path that climbs out, a stored link, a
    // missing end, and a changed content that no longer fits its checksum. The -0 option stores
    // without compression, so sed can find the text, and LC_ALL=C makes it work on bytes.
    ASSERT_TRUE(Shell("cd in && ln -s /etc link && to=../data/Saves"
                      " && zip -q $to/climbs.zip a.jovsave ../victim"
                      " && zip -qy $to/links.zip a.jovsave link && rm link"
                      " && zip -q0 whole.zip a.jovsave last"
                      " && head -c 150 whole.zip > $to/cut.zip"
                      " && LC_ALL=C sed s,in/last,in/LOST, whole.zip > $to/flipped.zip"));
    const Disk before = Files();
    Tap({"Files", "Saves"});
    for (const std::string zip : {"climbs.zip", "links.zip", "cut.zip", "flipped.zip"}) {
        Tap({zip, "Unzip"});
        EXPECT_TRUE(WasLogged("Could not unpack " + zip)) << zip;
        EXPECT_EQ(Files(), before) << zip;
        EXPECT_FALSE(Manager().localFunctionButton);
    }
}

} // namespace
} // namespace jovra
