/*
 * Drags the handles that the Levitate tool and the menu's Resize row put around an object.
 * MenuSite supplies the way through the menu, and the results are read from the object's angle and
 * scale, the gun and the gauge.
 */
#include "devices/firearms/gun.h"
#include "engine/ui/controls.h"
#include "shell/tweens.h"
#include "world/context_menu/menu_site.h"

namespace jovra {
namespace {

TEST_F(MenuSite, ALevitatedWeaponKeepsTheGaugeInViewAndFiresFromTwoUnitsAway) {
    const Ref<Object> rifle = Floating("Rifle", {48, 3});
    const Ref<UISmoothSlide> gauge = CameraMovementForPhone::Main()->shootingSlider->Get<UISmoothSlide>();
    const Vec2 hidden = ui::RectOf(*gauge).AnchoredPosition();
    ChooseTool("Levitate");
    game.Tap(rifle);
    game.Wait(0.6f);
    // The wait is meant to run out: it looks for a moment within one second at which the gauge is
    // away from its open place, and none may come.
    EXPECT_FALSE(game.WaitUntil([&] { return ui::RectOf(*gauge).AnchoredPosition() != hidden + gauge->targetPos; }, 1));

    // The handle turns the rifle at any distance tried here, but 1.9 units leaves the gun off and
    // 2.3 sets it going.
    game.Drag("Rotation Handle(Clone)", rifle->Position() + Vec2(0, 1.9f));
    EXPECT_NEAR(rifle->Angle(), 90, 1);
    EXPECT_FALSE(rifle->Get<Gun>()->IsOn());
    game.Drag("Rotation Handle(Clone)", rifle->Position() + Vec2(0, 2.3f));
    EXPECT_TRUE(rifle->Get<Gun>()->IsOn());

    ChooseTool("Move");
    EXPECT_FALSE(rifle->Get<Gun>()->IsOn());
    EXPECT_EQ(ui::RectOf(*gauge).AnchoredPosition(), hidden);
}

TEST_F(MenuSite, ShrinkingStopsAtTheSmallestSizeAndKeepsAMirroredObjectMirrored) {
    const Ref<Object> crate = Floating("Crate", {51, 3});
    const auto pull = [&](const char* handle, Vec2 by, Vec2 fromScale) {
        crate->SetLocalScale(fromScale);
        // The handle's pixel is read after this wait, as the handles need time to follow the new
        // scale.
        game.Wait(0.3f);
        const Vec2 from = game.PixelOf(handle);
        game.Drag(Pixels{from}, Pixels{from + by}, 0.1f);
        return Vec2(crate->LocalScale());
    };
    Do(crate, "Resize");
    // Shrinking stops at 0.3, on one axis or on both. In the last pull the width stays at -2, sign
    // included, while the height grows from 1 to 5.5.
    EXPECT_TRUE(Near(pull("Resize Width", {-300, 0}, {1, 1}), {0.3f, 1}));
    EXPECT_TRUE(Near(pull("Resize Evenly", {-128, 0}, {1, 1}), {0.3f, 0.3f}));
    EXPECT_TRUE(Near(pull("Resize Height", {0, 300}, {-2, 1}), {-2, 5.5f}));

    Destroy(crate);
    game.Wait(0.3f);
    EXPECT_FALSE(FindObject("Resize Cross(Clone)"));
}

} // namespace
} // namespace jovra
