/*
 * Drives the spawn menu as a player would, by taps and drags, and compares its pages, buttons and
 * labels with the items, mods and saves behind them. Mods and save files are prepared before the
 * sandbox scene opens when the test is about how the menu is built, and changed afterwards when it
 * is about how an open menu copes. Bad files are made on purpose, to show that they are passed
 * over without upsetting their neighbours.
 */
#include "content/catalogue.h"
#include "engine/core/worker.h"
#include "engine/io/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mods/mod_files.h"
#include "storage/workbench.h"
#include "world/spawn/ghost.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"
#include "world/spawn/spawner.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

using testing::ElementsAre;

class SpawnMenu : public Workbench {
protected:
    // The menu is looked up at each call because opening the scene again replaces it. It must not
    // be used before a sandbox has been entered.
    static SpawnMenuSorting& Menu() { return *GlobalSetting::spawnMenu; }

    // Returns the positions of all active pages, so a comparison with one number also proves that
    // no second page is showing.
    static std::vector<int> ShownPages() {
        std::vector<int> shown;
        for (const Object& page : Menu().Owner().Children())
            if (page.IsActive()) shown.push_back(page.SiblingIndex());
        return shown;
    }

    static std::vector<std::string> SaveLabels() {
        std::vector<std::string> labels;
        for (const Ref<Object>& button : Menu().saveButtonsGO) labels.push_back(button->GetBelow<ui::Label>()->text);
        return labels;
    }

    /// A file that is listed but cannot be read, even by a user who may read anything: it is too large, and all holes.
    static void WriteUnreadable(const Path& file) {
        // resize_file needs a file that exists, hence the short text first.
        ASSERT_TRUE(WriteText(file, "{}"));
        std::filesystem::resize_file(file, kMaxFileBytes + 1);
    }
};

TEST_F(SpawnMenu, EachTabShowsItsPageAloneWhereEveryItemHasAWholeLabelAndAPictureOfSomeWidth) {
    Enter();
    EXPECT_THAT(ShownPages(), ElementsAre(0));
    // The tabs are tapped from last to first because the first page is already open: each tap then
    // has to change something, and the last one returns to page 0.
    for (int index = std::ssize(pages::InOrder) - 1; index >= 0; --index) {
        play->Tap(std::string(pages::InOrder[static_cast<std::size_t>(index)]));
        EXPECT_THAT(ShownPages(), ElementsAre(index));
    }

    ASSERT_EQ(Menu().buttonsGO.size(), Items().size() + 1);
    for (const Ref<Object>& button : Menu().buttonsGO) {
        // The lines shown, joined by spaces, must give back the whole name. A label cut short or
        // broken inside a word would not.
        EXPECT_EQ(fmt::format("{}", fmt::join(button->GetBelow<ui::Label>()->ShownLines(), " ")), button->name);
        const Vec2 size = SpawnerOf(*button).Get<ui::Image>()->sprite->rect.Size();
        // This rules out pictures that would shrink to a sliver: one 10 wide may be 34 high but
        // not 35.
        EXPECT_TRUE(size.y < 3.5f * size.x && size.x < 6.5f * size.y) << button->name;
    }
}

TEST_F(SpawnMenu, ModsAreFiledByCategoryOrElseByTheirOwnInRowsOfThree) {
    Launch();
    const auto add = [](const char* name, const char* category, const char* custom) {
        SpawnButtonsList::modedObjects.push_back({name, name, category, custom, "Melee", ItemTemplate("Crate"), {}});
    };
    // The mods are added after the launch and before the scene opens, since the menu's rows are
    // built as it opens.
    add("A", "Blades", "Toys");
    add("B", "Nowhere", "Toys");
    add("C", "Nowhere", "TOYS");
    add("D", "Nowhere", "Blades");
    play->Scene(scenes::Sandbox);

    std::vector<std::string> rows;
    // Each row becomes one string: a cell with a label gives its text and a bar, one without gives
    // a dash.
    for (Object& row : Menu().Owner().Child(2)->Child(0)->Children()) {
        rows.emplace_back();
        for (const Object& cell : row.Children())
            rows.back() += cell.GetBelow<ui::Label>() ? cell.GetBelow<ui::Label>()->text + "|" : "-";
    }
    // A has a known category, so its own one, Toys, is ignored. B and C have none, and Toys and
    // TOYS fall together as toys. D asks for Blades as its own category and gets a separate
    // heading, blades, apart from the built-in one. A row of two is filled up with an empty cell.
    EXPECT_THAT(rows, ElementsAre("Blades|", "Knife|Sword|Spear|", "Energy Blade|A|-", "Other|",
                                  "Hammer|Ice Staff|Bear Trap|", "toys|", "B|C|-", "blades|", "D|"));
}

TEST_F(SpawnMenu, AnUnreadableSaveIsSkippedAHugeIconIsNotShownAndNoNameUpsetsTheRegistry) {
    Launch();
    constexpr int kSide = kMaxPictureSide + 1;
    WriteUnreadable(File("A"));
    SaveObjectDataContainer huge;
    // The picture is one pixel too wide and just one high, with four bytes to a pixel, so it
    // breaks the limit on the side while staying small.
    huge.icon = EncodePng({kSide, 1, Bytes(4 * kSide)});
    ASSERT_TRUE(WriteRecord(File("B"), huge));
    SaveObjectDataContainer boastful;
    boastful.icon = EncodePng({2, 2, Bytes(16)});
    boastful.iconSize = Vec2(1e6f);
    for (const char* name : {"C.old", "Copy", "SpawnButtons"}) ASSERT_TRUE(WriteRecord(File(name), boastful));
    // The path is put together by hand to give the file an extension in capitals; no button is
    // expected for it.
    ASSERT_TRUE(WriteRecord(SavesFolder() / "D.JOVSAVE", boastful));

    // The second visit shows that building the menu again neither doubles the buttons nor leaves a
    // second list behind, even with a save called SpawnButtons.
    for (int visit = 0; visit < 2; ++visit) {
        play->Scene(scenes::Sandbox);
        play->Tap("Saves");
        // Copy comes first and once, although a save has the same name, and C.old is labelled C.
        EXPECT_THAT(SaveLabels(), ElementsAre("Copy", "B", "C", "SpawnButtons"));
        EXPECT_EQ(FindAll<SpawnButtonsList>().size(), 1u);
    }
    // A save whose icon is too large is not a broken one: B keeps its button, with the plain icon,
    // and nothing is logged.
    EXPECT_TRUE(WasLogged("Broken save: A.jovsave") && !WasLogged("Broken save: B.jovsave"));
    EXPECT_EQ(SpawnButtonsList::SaveButtons()->at(1).Icon, GlobalSetting::spawnMenu->plainSaveIcon);
    EXPECT_EQ(SpawnButtonsList::SaveButtons()->back().Icon->texture->Size(), Vec2(2));
}

TEST_F(SpawnMenu, ASaveThatBreaksOrVanishesShowsNoGhostAndCountsForNothing) {
    Enter();
    Save({play->Spawn("Crate", kHere)});
    // The file is cut short after its button has been made, so the fault can come to light only
    // when the button is used.
    ASSERT_TRUE(WriteText(File(), "{\"icon\":"));
    const int spawned = GlobalSetting::spawnedObjects;
    const int before = TopObjects();
    play->Tap("Saves");
    for (const char* button : {kName, kClipboardSave}) {
        play->Down(0, button);
        play->Move(0, Pixels{{700, 400}});
        // This is checked while the finger is still down, because letting go would remove a ghost
        // anyway.
        EXPECT_FALSE(FindFirst<Ghost>());
        play->Up(0);
    }
    EXPECT_TRUE(WasLogged("Broken save: Work"));
    EXPECT_EQ(TopObjects(), before);
    EXPECT_EQ(GlobalSetting::spawnedObjects, spawned);
}

TEST_F(SpawnMenu, TheRebuiltSavesPageKeepsToTheTabAndTheMirror) {
    EnterPaused();
    play->Tap("Mirror");
    play->Wait(0.3f);
    Save({play->Spawn("Crate", kHere)}, "Old");
    Save({play->Spawn("Wheel", kHere)});
    // Saving rebuilds the saves page, which must not come to the front while another tab is open.
    play->Frames(1);
    EXPECT_THAT(ShownPages(), ElementsAre(0));

    play->Tap("Saves");
    // Index 0 is the Copy button, so the first real save is at 1. The file must survive this tap
    // and go only when the question is answered with Yes.
    play->Tap(Menu().saveButtonsGO.at(1)->Find("Delete Save"));
    EXPECT_TRUE(FileExists(File("Old")));
    play->Tap("Yes");
    EXPECT_FALSE(FileExists(File("Old")));
    EXPECT_THAT(SaveLabels(), ElementsAre("Copy", kName));
    EXPECT_THAT(ShownPages(), ElementsAre(6));
    EXPECT_FALSE(Menu().copyButton->Find("Delete Save")->IsActive());
    for (const Ref<Object>& button : Menu().saveButtonsGO) {
        // The picture is mirrored along with the menu, while its label is turned back so that it
        // can be read.
        EXPECT_LT(SpawnerOf(*button).Owner().WorldScale().x, 0);
        EXPECT_GT(button->GetBelow<ui::Label>()->Owner().WorldScale().x, 0);
    }
}

TEST_F(SpawnMenu, TheListOfModsShowsFilesBeingReadAndLeavesOutThoseRefused) {
    Launch();
    EXPECT_THAT(SpawnMenuSorting::GetList(false, data / "Nowhere"), ElementsAre());
    WriteUnreadable(ModFile("A"));
    ASSERT_TRUE(WriteText(ModFile("B"), "["));
    ASSERT_TRUE(WriteText(ModFile("C"), R"({"isActivated":false,"mainTexture":[]})"));
    ASSERT_TRUE(WriteText(ModFile("D"), R"({"isActivated":true,"mainTexture":[]})"));
    // The list names all four files while their contents are still unknown. Both calls have to
    // come before WaitForWorkers, after which A, too large, and B, not valid JSON, drop out.
    EXPECT_THAT(SpawnMenuSorting::GetList(false), ElementsAre("A.jovmod", "B.jovmod", "C.jovmod", "D.jovmod"))
        << "being read";
    EXPECT_THAT(SpawnMenuSorting::GetList(true), ElementsAre()) << "whether they are switched on is not known yet";
    WaitForWorkers();
    EXPECT_THAT(SpawnMenuSorting::GetList(false), ElementsAre("C.jovmod", "D.jovmod"));
    EXPECT_THAT(SpawnMenuSorting::GetList(true), ElementsAre("D.jovmod"));
}

} // namespace
} // namespace jovra
