/*
 * Plays finger gestures on spawned objects and checks how the context menu opens, scrolls, lists
 * its rows and closes. A test gets its menu from Open, which double taps and waits 0.3 seconds,
 * then watches it through a Ref that turns false once the menu is gone. Because Open takes the
 * first menu it finds, an earlier one must have closed before the next is opened and read.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/anchored_rect.h"
#include "menu_site.h"
#include "shell/global_setting.h"

namespace jovra {

namespace {

TEST_F(MenuSite, ADoubleTapOpensItWithinTheScreen) {
    SetTime("Pause");
    const Ref<Object> crate = game.Spawn("Crate", {50, 4});
    game.Tap(crate);
    game.Wait(0.6f);
    EXPECT_FALSE(FindFirst<ContextMenu>());

    // The menu is opened close to a different edge in turn, on three screen shapes. Screen size
    // and camera must be set before ScreenToWorld, which turns the share of the screen into the
    // place for the crate.
    for (const Vec2& size : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)})
        for (const Vec2& share : {Vec2(0.98f, 0.25f), Vec2(0.55f, 0.02f), Vec2(0.38f, 0.98f)}) {
            SCOPED_TRACE(fmt::format("width {}, at {} {}", size.x, share.x, share.y));
            Use<Screen>().size = size;
            game.Camera({50, 8}, 5);
            crate->SetPosition(GlobalSetting::mainCamera->ScreenToWorld(share * size));
            const Ref<ContextMenu> menu = Open(crate);
            ASSERT_TRUE(menu);
            const ui::AnchoredRect& rect = ui::RectOf(*menu);
            // This is how far the menu's outermost corner lies from the middle of the canvas. Half
            // the canvas minus that is the room left: below zero the menu would stick out, and a
            // smaller value of zero means that it just touches an edge. On a canvas 720 high, a
            // menu of 580 could sit at most 70 off the middle.
            const Vec2 corner = glm::abs(rect.AnchoredPosition()) + rect.Size() / 2.f;
            const Vec2 room = ui::RectOf(GlobalSetting::ScreenCanvas()).Size() / 2.f - corner;
            EXPECT_EQ(rect.Height(), 580);
            EXPECT_NEAR(std::min(room.x, room.y), 0, 0.01f);
            menu->Close();
            game.Wait(0.3f);
        }
}

TEST_F(MenuSite, ItScrollsUnderAFingerWithoutPressingARow) {
    const Ref<Object> crate = Floating("Crate", {50, 4});
    const Ref<ContextMenu> menu = Open(crate);
    const Ref<Object> row = menu->Owner().Find("Freeze");
    const float before = row->Position().y;
    // The finger lands on the Freeze row itself, so a drag mistaken for a press would close the
    // menu or freeze the crate.
    game.Drag(Pixels{row->Position()}, Pixels{row->Position() + Vec2(0, 120)});
    EXPECT_GT(row->Position().y, before + 80);
    EXPECT_FALSE(menu->isClosing);
    EXPECT_FALSE(StateOf(crate).freezed);
}

TEST_F(MenuSite, ItsRowsSuitTheTarget) {
    SetTime("Pause");
    const auto rowsOf = [&](const Place& place) {
        const Ref<ContextMenu> menu = Open(place);
        std::string rows;
        // Names are joined in this fixed order, with a space after each, so the expected strings
        // end in a space.
        for (const char* row : {"Freeze", "ActivationToggle", "Ignite", "Sit", "Breakable"})
            if (menu->Owner().Find(row)) rows += std::string(row) + " ";
        menu->Close();
        game.Wait(0.3f);
        return rows;
    };
    EXPECT_EQ(rowsOf(game.Spawn("Crate", {47, 4})), "Freeze Ignite Breakable ");
    EXPECT_EQ(rowsOf(game.Spawn("Steel Beam", {50, 6})), "Freeze ");
    EXPECT_EQ(rowsOf(game.Spawn("Rifle", {50, 4})), "Freeze ActivationToggle ");
    EXPECT_EQ(rowsOf(game.Spawn("Human", {53, 3}).Find("Head")), "Freeze Ignite Sit ");
}

TEST_F(MenuSite, ItClosesOnAPanADragOrTheLossOfItsTarget) {
    const Ref<Object> crate = Floating("Crate", {48, 4});
    const Ref<Object> other = Floating("Crate", {54, 4});
    // Kept as functions so that each cause acts on a freshly opened menu. Destroying the crate has
    // to come last, since the other two rounds open their menu on it.
    const std::function<void()> causes[] = {
        [&] { game.Drag(Vec2(53, 2), Vec2(52.8f, 2)); },
        [&] { game.Drag(other, Vec2(54, 5)); },
        [&] { Destroy(crate); },
    };
    for (const auto& cause : causes) {
        const Ref<ContextMenu> menu = Open(crate);
        game.Wait(0.5f);
        ASSERT_TRUE(menu && !menu->isClosing);
        cause();
        game.Wait(0.3f);
        EXPECT_FALSE(menu);
    }
}

TEST_F(MenuSite, ANewOneClosesTheOldAndChecksItsOwnRows) {
    // A decoy in the scene with the name of a row: the menu has to look among its own children to
    // relabel the row as Unfreeze.
    NewObject("Freeze");
    const Ref<Object> loose = Floating("Crate", {48, 4});
    const Ref<Object> frozen = Floating("Crate", {54, 4});
    StateOf(frozen).Freeze();
    const Ref<ContextMenu> old = Open(loose);
    Open(frozen);
    EXPECT_FALSE(old);
    EXPECT_TRUE(game.Shows("Unfreeze"));
}

TEST_F(MenuSite, ItIgnoresPressesWhileItOpens) {
    const Ref<Object> crate = Floating("Crate", {50, 4});
    // Open is avoided here because it would wait until the menu is ready. The frame after Remove
    // gives a wrongly accepted removal time to show.
    game.DoubleTap(crate);
    const Ref<ContextMenu> menu = FindFirst<ContextMenu>();
    menu->Remove();
    game.Frames(1);
    EXPECT_TRUE(crate);
    EXPECT_FALSE(menu->isClosing);
}

} // namespace

} // namespace jovra
