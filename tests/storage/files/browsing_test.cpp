/*
 * Walks through the file panels and checks which rows they show, where Back stops, which links are
 * followed and how ticks choose the panel. Each test lays out files with Put, taps its way through
 * the folders and compares the row labels in order, or looks at the manager's current path and
 * selection.
 */
#include "file_screen.h"

namespace jovra {
namespace {

using Browsing = FileScreen;

TEST_F(Browsing, ListsFoldersThenTheGamesFilesAndClimbsBack) {
    // The ending counts from the last dot and by case: b.v2.jovsave is listed, C.JOVSAVE and
    // notes.txt are not. The log counts all three files, and leaves out z.zip because it is a
    // folder.
    Put({"data/a.zip", "data/Saves/b.v2.jovsave", "data/Saves/C.JOVSAVE", "data/Saves/notes.txt",
         "data/Saves/z.zip/m.jovmod"});
    Tap({"Files"});
    EXPECT_EQ(Rows(), (Names{"Mods", "Saves", "a.zip"}));
    Tap({"Saves"});
    EXPECT_EQ(Rows(), (Names{"Back", "z.zip", "b.v2.jovsave"}));
    EXPECT_TRUE(WasLogged("Files: 3") && WasLogged("[+] notes.txt"));
    Tap({"z.zip"});
    EXPECT_EQ(Rows(), (Names{"Back", "m.jovmod"})) << "a folder is a folder whatever its name";
    Tap({"Back", "Back"});
    EXPECT_EQ(Rows(), (Names{"Mods", "Saves", "a.zip"}));

    // The file is added while the panel is open, and going to Downloads finds it because the
    // folder is listed on arrival.
    Put({"down/d.jovmod"});
    Tap({"Downloads"});
    EXPECT_EQ(Rows(), (Names{"d.jovmod"}));

    Tap({"Done"});
    Put({"data/new.zip"});
    Tap({"Files"});
    EXPECT_EQ(Rows(), (Names{"Mods", "Saves", "a.zip", "new.zip"}));
}

// Above the two places lie the files of other programs, which the panels would offer to delete.
TEST_F(Browsing, BackClimbsNoHigherThanTheDataFolderOrTheDownloadFolder) {
    Put({"data/Saves/old/older/a.jovsave", "down/in/side/b.jovmod"});
    // Three steps back lead from "older" over "old" and "Saves" to the data folder, where no Back
    // row is shown.
    Tap({"Files", "Saves", "old", "older", "Back", "Back", "Back"});
    EXPECT_EQ(Rows(), (Names{"Mods", "Saves"}));
    // The ending slash makes a path that compares unequal to the folder reached by climbing, yet
    // Back must stop there all the same.
    for (const char* downloads : {"down", "down/"}) {
        SCOPED_TRACE(downloads);
        Folders().downloads = root / downloads;
        Tap({"Downloads", "in", "side", "Back", "Back"});
        EXPECT_EQ(Rows(), (Names{"in"}));
    }
}

// Other programs may leave links in the Download folder, and the panels would act on what they lead to.
TEST_F(Browsing, NoLinkIsListedOrEntered) {
    Put({"elsewhere/victim.zip", "elsewhere/victim.jovsave", "down/plain.jovmod", "data/Saves/a.jovsave"});
    // A relative target counts from the folder that holds the link. Links to folders and to files
    // are tried, and also one that leads into the game's own saves.
    for (const auto& [link, target] :
         {std::pair{"down/out", "../elsewhere"}, std::pair{"down/file.zip", "../elsewhere/victim.zip"},
          std::pair{"down/saves", "../data/Saves"}, std::pair{"data/Saves/out", "../../elsewhere"},
          std::pair{"data/Saves/b.jovsave", "../../elsewhere/victim.jovsave"}})
        std::filesystem::create_symlink(target, root / link);
    Tap({"Files", "Downloads"});
    EXPECT_EQ(Rows(), Names{"plain.jovmod"});
    // No row leads to the link, so the manager is called directly. It must refuse and stay where
    // it was.
    Manager().OpenDirectory(root / "down/out");
    EXPECT_TRUE(Says("Could not open out"));
    EXPECT_EQ(Manager().localPath, root / "down");
    Tap({"Game files", "Saves"});
    EXPECT_EQ(Rows(), (Names{"Back", "a.jovsave"}));
}

// With ~/Downloads removed, the desktop's list of folders points the Download folder at the home folder.
TEST_F(Browsing, AFolderThatHoldsTheHomeOrTheGamesFilesIsNoDownloadFolder) {
    Put({"home/Documents/letter.jovsave", "home/Downloads/a.jovmod", "down/b.jovmod"});
    // Copied into a string, because the pointer from getenv may not outlast the setenv that
    // follows.
    const std::string home = std::getenv("HOME");
    setenv("HOME", (root / "home").c_str(), 1);
    // These are the home folder in three spellings, the parent of everything, the data folder in
    // two spellings and the root of the file system.
    for (const Path& downloads : {root / "home", root / "home/", root / "home/.", root.Root(), root / "data",
                                  root / "data/Saves/..", Path("/")}) {
        SCOPED_TRACE(downloads);
        Folders().downloads = downloads;
        Tap({"Files", "Downloads"});
        EXPECT_TRUE(Manager().noDownloadsNote->IsActive() && Says("No Download folder"));
        EXPECT_TRUE(Rows().empty());
        Tap({"Done"});
    }
    // A folder inside the home folder is accepted; what counts is whether it holds the home
    // folder, not whether it lies near it.
    Folders().downloads = root / "home/Downloads";
    Tap({"Files", "Downloads"});
    EXPECT_EQ(Rows(), Names{"a.jovmod"});
    // The environment belongs to the whole process, so later tests would otherwise run with a home
    // folder that has been deleted.
    setenv("HOME", home.c_str(), 1);
}

// A player may have made them links to a synced folder, and the game saves there.
TEST_F(Browsing, TheGamesOwnSavesAndModsAreFollowedAsLinks) {
    Put({"synced/saves/a.jovsave", "synced/mods/b.jovmod", "down/c.jovsave", "synced/saves/in/d.jovsave"});
    for (const char* folder : {"data/Saves", "data/Mods"}) std::filesystem::remove_all(root / folder);
    // One link is absolute and one relative, and both must be followed. "Other" leads to the same
    // saves but is neither Saves nor Mods, so it gets no row.
    std::filesystem::create_directory_symlink(root / "synced/saves", root / "data/Saves");
    std::filesystem::create_directory_symlink("../synced/mods", root / "data/Mods");
    std::filesystem::create_directory_symlink(root / "synced/saves", root / "data/Other");
    std::filesystem::create_directory_symlink(root / "synced", root / "synced/saves/out");

    Tap({"Files"});
    EXPECT_EQ(Rows(), (Names{"Mods", "Saves"}));
    Tap({"Mods"});
    EXPECT_EQ(Rows(), (Names{"Back", "b.jovmod"}));
    Tap({"Back", "Saves"});
    EXPECT_EQ(Rows(), (Names{"Back", "in", "a.jovsave"})) << "below them no link is followed";
    Tap({"a.jovsave", "Copy to downloads"});
    // Files skips linked folders, so what is copied into Saves shows up under "synced".
    EXPECT_EQ(Files()["down/a.jovsave"], "synced/saves/a.jovsave");
    Tap({"Downloads", "c.jovsave", "Copy to saves"});
    EXPECT_EQ(Files()["synced/saves/c.jovsave"], "down/c.jovsave");
}

TEST_F(Browsing, AFolderThatCannotBeListedIsReportedAndNotEntered) {
    // Nothing was put in "down", so the folder does not exist. The panel stays in the data folder,
    // which the next taps rely on.
    Tap({"Files", "Downloads"});
    EXPECT_TRUE(WasLogged("Could not open down") && Says("Could not open down"));

    // The row for Mods was listed before the folder went, so it can still be tapped.
    std::filesystem::remove(root / "data/Mods");
    Tap({"Mods"});
    EXPECT_TRUE(WasLogged("Could not open Mods"));

    // With no path at all the data folder stays open, unlike the refused folders above, which
    // leave the list empty.
    Folders().downloads.clear();
    Tap({"Downloads"});
    EXPECT_EQ(Manager().localPath, root / "data");
    EXPECT_EQ(Rows(), Names{"Saves"});
}

TEST_F(Browsing, TickingLocksOtherKindsAndPicksThePanel) {
    Put({"down/a.jovmod", "down/b.jovmod", "down/c.jovsave", "down/d.zip"});
    Tap({"Files", "Downloads", "Tick a.jovmod"});
    EXPECT_FALSE(game.Shows("Tick c.jovsave") || game.Shows("Tick d.zip"));
    // Tapping the rows of other kinds must not take the panel away from the ticked mod.
    for (const Ref<FileData>& row : FindAll<FileData>())
        if (row->index != FileKind::Mod) game.Tap(row->Owner());
    EXPECT_TRUE(Manager().HasPanelFor(root / "down/a.jovmod"));

    Tap({"Tick b.jovmod"});
    EXPECT_TRUE(Says("2 files selected") && game.Shows("Copy to mods"));
    // With one tick left the panel belongs to that file alone, and Zip is no longer offered.
    Tap({"Tick a.jovmod"});
    EXPECT_FALSE(game.Shows("Zip"));
    EXPECT_TRUE(Manager().HasPanelFor(root / "down/b.jovmod"));

    Tap({"Tick b.jovmod"});
    EXPECT_TRUE(game.Shows("Copy to mods")) << "the last panel stays";
    // No tick is left, so the lock on other kinds is lifted and a save can be ticked.
    Tap({"Tick c.jovsave"});
    EXPECT_TRUE(game.Shows("Copy to saves"));
    Tap({"Game files"});
    EXPECT_TRUE(Manager().selectedPaths.empty());
    EXPECT_FALSE(Manager().localFunctionButton);
}

} // namespace
} // namespace jovra
