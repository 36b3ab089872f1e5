/*
 * Builds single widgets on an empty group of the running game's screen canvas, works them by taps
 * or direct calls, and looks at their place, activity and answers after a measured time. Motion
 * takes real frames, so each test lets time pass between an action and its check, and some look in
 * mid-motion on purpose. Widgets that remove themselves are watched through a Ref, which turns
 * empty when the object goes.
 */
#include "content/shell/dialogs.h"
#include "engine/audio/audio_system.h"
#include "playtest/playtest.h"
#include "shell/color_picker.h"
#include "shell/global_setting.h"
#include "shell/layout_helpers.h"
#include "shell/tweens.h"

#include <gtest/gtest.h>

namespace jovra {
namespace {

// The game has to be declared before the stage, because the stage hangs on a canvas that the game
// provides.
struct Widgets : testing::Test {
    Playtest game;
    Object& stage = ui::AddGroup(GlobalSetting::ScreenCanvas(), "Stage");
};

TEST_F(Widgets, ASlideRunsOnRealTimeReversesFromWhereItIsAndCanBeHeld) {
    ui::AnchoredRect& panel = ui::RectOf(ui::AddPanel(stage, "Panel"));
    Object& content = ui::AddGroup(panel, "Content");
    auto& slide = panel.Owner().Add<UISmoothSlide>();
    slide.targetPos = {100, 0};
    slide.deactivate = true;
    slide.deactivateList = {content};
    // With game time stopped, the panel can only get anywhere if the slide counts real time.
    SetTimeScale(0);
    game.Frames(1);
    EXPECT_FALSE(content.IsActive());

    slide.Toggle();
    game.Wait(0.15f);
    EXPECT_TRUE(slide.isMoving && content.IsActive());
    // About 81.2 of the 100 units, so the slide is caught on its way and the next Toggle has to
    // turn it round in mid-course.
    EXPECT_NEAR(panel.AnchoredPosition().x, 100 * std::pow(0.5, 0.3), 0.01);

    slide.Toggle();
    // Held, the slide must ignore the Open that follows; otherwise the panel would head for 100
    // again instead of coming to rest at 0.
    slide.hold = true;
    slide.Open();
    game.Wait(0.35f);
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(0));
    EXPECT_FALSE(slide.isMoving || content.IsActive());
}

TEST_F(Widgets, AGrowingPanelHidesItsContentOnlyAtRest) {
    Object& panel = ui::Sized(ui::AddPanel(stage, "Panel"), 100, 100).Owner();
    auto& grow = panel.Add<SmoothOpen>();
    // This is growth added to the closed size, not a final size: 100 x 100 plus 0 x 50 opens to
    // 100 x 150.
    grow.targetSize = {0, 50};
    grow.deactivatedObject = ui::AddGroup(panel, "Content");
    grow.deactivate = grow.deactivateOnClose = true;
    game.Wait(0.1f);
    EXPECT_FALSE(grow.deactivatedObject->IsActive());
    grow.Open();
    game.Wait(0.35f);
    EXPECT_TRUE(grow.deactivatedObject->IsActive());
    EXPECT_EQ(ui::RectOf(panel).Size(), Vec2(100, 150));
}

TEST_F(Widgets, ADialogIsAnsweredOnceAndRemovesItself) {
    int confirmed = 0;
    OpenConfirmation& opener = AddConfirmation(stage, ConfirmationDialog, "Really?");
    opener.confirmEvent.Bind([&confirmed] { ++confirmed; });
    const Ref<Object> dialog = opener.Open();
    game.Wait(0.4f);
    EXPECT_EQ(dialog->Get<ConfirmationWindowLinks>()->confirmationText->text, "Really?");
    EXPECT_FALSE(game.Shows("Quit"));

    // The second tap comes while the dialog is already answered, and must neither confirm nor
    // click again.
    game.DoubleTap("Yes");
    game.Wait(0.4f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Use<AudioSystem>().TimesPlayed("ui/click"), 1u);
    EXPECT_FALSE(dialog);
}

TEST_F(Widgets, TheToastShowsForFourSeconds) {
    ShowDebugText& toast = AddToast(stage);
    // The screen is 720 high and the toast rests beyond that edge, so a lower bound under 720
    // means that some of it shows.
    const auto isOnScreen = [&] { return ui::RectOf(toast).WorldBounds().min.y < 720; };
    game.Frames(1);
    EXPECT_FALSE(isOnScreen());
    toast.Log("Saved");
    game.Wait(3.9f);
    EXPECT_TRUE(isOnScreen());
    game.Wait(0.5f);
    EXPECT_FALSE(isOnScreen());
}

TEST_F(Widgets, TheNameFieldKeepsOnlySafeNames) {
    const ui::TextField& field = ui::Place(AddNameField(stage), ui::kLeft);
    // The limit of 20 counts characters, not bytes: twenty Korean syllables stay, though they take
    // 60 bytes. Spaces are trimmed both before and after the cut. Six leading spaces cost none of
    // the 20 letters behind them, and 19 letters with a space in twentieth place lose that space
    // too. If nothing is left, the name becomes Untitled.
    const std::pair<const char*, const char*> cases[] = {
        {"Bär & Co. 2", "Bär  Co 2"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"../..", "Untitled"},
        {"Мой дом!", "Мой дом"},
        {"Ελλάδα 3", "Ελλάδα 3"},
        {"東京タワー", "東京タワー"},
        {"한국어 저장 (1)", "한국어 저장 1"},
        {"가나다라마바사아자차카타파하가나다라마바사", "가나다라마바사아자차카타파하가나다라마바"},
        {"\U0001F382", "Untitled"},
        // Spaces at the ends would make names that look alike but are not, and files named " home .jovsave".
        {"  Tower  ", "Tower"},
        {"\U0001F3E0 home \U0001F382", "home"},
        {"   ", "Untitled"},
        {"      abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrs uvw", "abcdefghijklmnopqrs"}};
    for (const auto& [typed, kept] : cases) {
        // One field serves all the cases, so typing has to replace the name left by the case
        // before.
        game.Tap("Name");
        game.Type(typed);
        game.Tap(Pixels{{5, 5}});
        EXPECT_EQ(field.Text(), kept);
    }
}

TEST_F(Widgets, EveryWayOfChoosingAColourReachesTheOpener) {
    // Choosing nothing must hand back the colour set at the start. In the first hex text the colon
    // is dropped, and a0, b0, c0 give 160, 176, 192. The drag to the right edge raises red to 255
    // and leaves 20 and 30 as they were.
    const std::pair<std::function<void()>, Rgba8> cases[] = {
        {[] {}, {10, 20, 30, 255}},
        {[&] { game.Tap("Hex"), game.Type("a0b:0c0ff"); }, {160, 176, 192, 255}},
        {[&] { game.Tap("Hex"), game.Type("1z"); }, {31, 0, 0, 255}},
        {[&] { game.Tap("Ready colours"); }, {0x6e, 0x14, 0x20, 255}},
        {[&] {
             game.Drag("Red", Pixels{{1279, game.PixelOf("Red").y}});
         },
         {255, 20, 30, 255}}};
    for (const auto& [choose, expected] : cases) {
        const Ref<ColorPicker> picker = Clone(Shared(ColorPopup), stage).Get<ColorPicker>();
        picker->SetColor(ToColor({10, 20, 30, 255}));
        Rgba8 applied;
        picker->onApply.Bind([&applied](Color color) { applied = ToBytes(color); });
        game.Wait(0.4f);
        choose();
        game.Tap("Apply");
        game.Wait(0.4f);
        EXPECT_EQ(applied, expected);
        EXPECT_FALSE(picker);
    }
}

TEST_F(Widgets, AScrollClampHoldsFewButtonsStillAndManyWithinReach) {
    Object& content = ui::AddGroup(stage, "Content");
    content.Add<ScrollClamp>().scrollRect = ui::AddScrollColumn(stage, "View");
    for (const auto& [buttons, travel] : {std::pair(1, 0.f), std::pair(5, 260.f)}) {
        while (content.ChildCount() < buttons) ui::AddGroup(content, "Button");
        // Far out of reach, so the clamp has to bring the content back within one frame; the
        // second frame shows that it then stays put.
        ui::RectOf(content).SetAnchoredPosition({0, 900});
        for (int frame = 0; frame < 2; ++frame) {
            game.Frames(1);
            EXPECT_EQ(ui::RectOf(content).AnchoredPosition().y, travel);
        }
    }
}

} // namespace
} // namespace jovra
