#include "control_site.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/builders.h"
#include "world/controls/rotate_object.h"
#include "world/controls/zone_select.h"
#include "world/spawn/menu_widgets.h"

// Pieces that no screen of the game uses, but that a map or a mod's scene may.

namespace jovra {
namespace {

TEST_F(BuildingSite, AZoneSelectsWhatEntersItAndPaintsItGreenUntilItLeaves) {
    Object& zone = NewObject("Zone");
    zone.SetPosition(Vec2(50, 2));
    zone.Add<BoxCollider>(Vec2(3, 1)).SetTrigger(true);
    zone.Add<ZoneSelect>();
    const Ref<Object> crate = game.Spawn("Crate", {50, 5});
    const Ref<SpriteRenderer> sprite = crate->Get<SpriteRenderer>();

    ASSERT_TRUE(game.WaitUntil([&] { return Selection().size() == 1; }, 2));
    EXPECT_EQ(Selection().front(), crate);
    EXPECT_EQ(sprite->color, (Color{0, 1, 0, 1}));
    crate->SetPosition(Vec2(50, 5));
    game.Wait(0.1f);
    EXPECT_EQ(sprite->color, kWhite);
}

TEST_F(BuildingSite, ARotationButtonFeedsTheControllerOnlyWhileTheOtherIsUp) {
    CameraMovementForPhone& controller = *CameraMovementForPhone::Main();
    Object& buttons = NewObject("Rotation Buttons");
    RotationButton& left = buttons.AddChild("Left").Add<RotationButton>();
    RotationButton& right = buttons.AddChild("Right").Add<RotationButton>();
    right.dir = true;
    for (RotationButton* button : {&left, &right}) button->cam = controller;
    left.anotherButton = right;
    right.anotherButton = left;

    right.startRotating();
    game.Wait(0.1f);
    EXPECT_FLOAT_EQ(controller.rotationSpeed, 1e-4f);
    left.startRotating();
    controller.rotationSpeed = 5;
    game.Wait(0.1f);
    EXPECT_EQ(controller.rotationSpeed, 5) << "both held: neither turns";
    right.endRotating();
    game.Wait(0.1f);
    EXPECT_FLOAT_EQ(controller.rotationSpeed, -1e-4f);
}

TEST_F(BuildingSite, StopTimeHoldsOnlyUntilTheTimeBarsNextFrame) {
    auto& stop = NewObject("Stop").Add<StopTime>();
    stop.StopTimeF();
    EXPECT_EQ(TimeScale(), 0);
    game.Frames(1);
    EXPECT_EQ(TimeScale(), 1) << "the time bar eases back to its own target";
    SetTime("Pause");
    stop.StartTime();
    EXPECT_EQ(TimeScale(), 1);
    game.Frames(1);
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(BuildingSite, ACanvasKeepsTheCamerasShapeAndAContainerHangsByHalfItsHeight) {
    Object& canvas = ui::AddWorldCanvas({}, "Board", {100, 100}, 0.01f);
    canvas.Add<WorldCanvasToCamera>();
    Object& container = ui::AddShape(canvas, "Container", {}, {200, 300}).Owner();
    ui::RectOf(container).SetAnchoredPosition({7, 40});
    container.Add<ContainerAutoPosition>();
    game.Frames(1);

    EXPECT_NEAR(ui::RectOf(canvas).Height(), 415, 1e-3);
    EXPECT_NEAR(ui::RectOf(canvas).Size().x, 415 * 1280.f / 720, 0.01);
    EXPECT_TRUE(Near(ui::RectOf(container).AnchoredPosition(), {7, -150}));
}

} // namespace
} // namespace jovra
