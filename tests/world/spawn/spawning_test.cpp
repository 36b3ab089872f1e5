/*
 * Plays out the way from a menu button to an object in the world: press, drag out, see a ghost,
 * let go. The newest object is found through the undo history, so these tests also depend on a
 * spawn being recorded there. The tests on Spawning run twice, with the world running and with it
 * paused, and have the tutorials marked as seen; those on ControlSite keep them unseen, which the
 * tutorial test needs.
 */
#include "content/catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "shell/settings_data.h"
#include "storage/save_system.h"
#include "world/controls/control_site.h"
#include "world/controls/undo_behaviour.h"
#include "world/spawn/ghost.h"

namespace jovra {
namespace {

// Gives the first object of the last undo step, or null if nothing has been recorded, which is how
// the tests tell that nothing was spawned.
Ref<Object> Newest() {
    const std::vector<UndoContainer>& history = GlobalSetting::undoBehaviour->history;
    return history.empty() ? nullptr : history.back().obj.front();
}

class Spawning : public RunningOrPaused {
protected:
    // A tutorial would open over the scene after a spawn and get in the way of the next gesture.
    // The base class is built first, so the settings are there to be changed.
    Spawning() {
        SettingsData& seen = *GlobalSetting::settings;
        seen.weaponTutorial = seen.rotationTutorial = seen.contextTutorial = seen.selectTutorial = true;
    }
};
INSTANTIATE_TEST_SUITE_P(, Spawning, testing::Bool(), RunningOrPaused::Name);

TEST_P(Spawning, AGhostFollowsTheFingerOutOfTheMenuAndTheItemLandsWhereItWas) {
    game.Tap("Misc");
    game.Down(0, "Crate");
    // Two points are used because a ghost that appeared under the finger and then stayed put would
    // pass with one.
    for (const Vec2& point : {Vec2(49, 5), Vec2(52, 2)}) {
        game.Move(0, point);
        ASSERT_TRUE(FindFirst<Ghost>());
        const SpriteRenderer& shown = *FindFirst<Ghost>()->Owner().Child(0)->Get<SpriteRenderer>();
        EXPECT_TRUE(Near(shown.Owner().Position(), point));
        EXPECT_EQ(shown.sprite, ItemTemplate("Crate").Get<SpriteRenderer>()->sprite);
        EXPECT_EQ(shown.color.a, 0.5f);
    }
    // Nothing may be made while the finger is down; the object comes when it is lifted and the
    // ghost goes.
    EXPECT_FALSE(Newest());
    game.Up(0);
    EXPECT_FALSE(FindFirst<Ghost>());
    ASSERT_TRUE(Newest());
    EXPECT_TRUE(Near(Newest()->Position(), {52, 2}, 0.02f));
    EXPECT_EQ(GlobalSetting::saveSystem->objectsIDs.at(StateOf(Newest()).objectId)->name, "Crate");
    EXPECT_EQ(TimesPlayed("controls/spawn"), 1u);
    // Dragging out of the menu must not drag the view along with it.
    EXPECT_EQ(View(), Vec2(50, 3.5f));
    game.Wait(1);
    // Running, the crate falls from 2 to the ground within the second; paused, it stays up. The
    // parameter is true for paused, hence the negation.
    EXPECT_EQ(Newest()->Position().y < 0.6f, !GetParam());
}

TEST_P(Spawning, ATapAScrollOrADropOnAPanelMakesNothing) {
    game.Tap("Misc");
    game.Tap("Crate");
    game.Drag("Crate", "Undo");
    const Vec2 pear = game.PixelOf("Pear");
    // A drag of 200 pixels straight up from a button counts as scrolling the list and not as
    // taking the item out.
    game.Drag(Pixels{pear}, Pixels{pear + Vec2(0, 200)});
    EXPECT_FALSE(Newest() || FindFirst<Ghost>());
}

TEST_P(Spawning, TheMirroredMenuGivesMirroredGhostsAndItemsUnderReadableLabels) {
    game.Tap("Weapons");
    // The same button switches the mirror on in the first pass and off in the second, so the order
    // of -1 and 1 matters.
    for (const float side : {-1.f, 1.f}) {
        game.Tap("Mirror");
        game.Wait(0.3f);
        game.Down(0, "Pistol");
        game.Move(0, Vec2(51, 3));
        EXPECT_EQ(FindFirst<Ghost>()->Owner().Child(0)->WorldScale().x, side);
        game.Up(0);
        EXPECT_EQ(Newest()->LocalScale(), Vec3(side, 1, 1));
        EXPECT_GT(FindObject("Pistol")->GetBelow<ui::Label>()->Owner().WorldScale().x, 0);
    }
}

TEST_F(ControlSite, ABottlesGhostLeavesOutTheSheetThatItsWineIsCutFrom) {
    game.Tap("Misc");
    game.Down(0, "Bottle");
    game.Move(0, Vec2(51, 3));
    // No piece of the ghost may be as wide as 0.3, which a sheet left in it would be.
    for (const Ref<SpriteRenderer>& piece : FindFirst<Ghost>()->Owner().GetAllBelow<SpriteRenderer>())
        EXPECT_LT(piece->DrawnSize().x, 0.3f);
}

TEST_F(ControlSite, EachTutorialShowsOnceAndEveryThirdSpawnAsksForAnAdvert) {
    struct Spawn {
        const char *page, *item, *tutorial;
    };
    // The order is part of the test: the first Crate and the first Pistol bring one tutorial each,
    // and the second Pistol and the second Crate bring the other two.
    const Spawn spawns[] = {{"Misc", "Crate", "Turn things"},
                            {"Weapons", "Pistol", "Aim and fire"},
                            {"Weapons", "Pistol", "Do more with things"},
                            {"Misc", "Crate", "Select several things"}};
    int count = 0;
    for (const Spawn& spawn : spawns) {
        game.Tap(spawn.page);
        game.Drag(spawn.item, Vec2(51, 3), 0.1f);
        ASSERT_EQ(FindAll<Tutorial>().size(), 1u);
        EXPECT_EQ(FindFirst<Tutorial>()->Owner().GetBelow<ui::Label>()->text, spawn.tutorial);
        // The count starts again at every third spawn, so the four passes expect 1, 2, 0 and 1.
        EXPECT_EQ(GlobalSetting::spawnedObjects, ++count % 3);
        game.Tap("Got it");
        game.Wait(0.4f);
    }

    // What has been seen is remembered across maps: the pistol still spawns here, but no tutorial
    // comes with it.
    OpenMap("Default");
    game.Tap("Weapons");
    game.Drag("Pistol", Vec2(51, 3), 0.1f);
    EXPECT_TRUE(Newest());
    EXPECT_FALSE(FindFirst<Tutorial>());
}

} // namespace
} // namespace jovra
