/*
 * Sets up controls and widgets by hand, wiring the fields that a scene would fill in, and checks
 * them over a few frames. The parts are a selecting zone, rotation buttons, a time stopper, canvas
 * helpers and an elastic line. They work together with the running game, such as its selection,
 * phone controller and time bar, so the frames let pass between steps matter.
 */
#include "control_site.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/builders.h"
#include "world/controls/rotate_object.h"
#include "world/controls/zone_select.h"
#include "world/joints/constraint_line_renderer.h"
#include "world/spawn/menu_widgets.h"

// Pieces that no screen of the game uses, but that a map or a mod's scene may.

namespace jovra {
namespace {

TEST_F(BuildingSite, AZoneSelectsWhatEntersItAndPaintsItGreenUntilItLeaves) {
    Object& zone = NewObject("Zone");
    zone.SetPosition(Vec2(50, 2));
    zone.Add<BoxCollider>(Vec2(3, 1)).SetTrigger(true);
    zone.Add<ZoneSelect>();
    // Spawned above the zone, the crate has to fall into it, which is why the test waits up to two
    // seconds.
    const Ref<Object> crate = game.Spawn("Crate", {50, 5});
    const Ref<SpriteRenderer> sprite = crate->Get<SpriteRenderer>();

    ASSERT_TRUE(game.WaitUntil([&] { return Selection().size() == 1; }, 2));
    EXPECT_EQ(Selection().front(), crate);
    EXPECT_EQ(sprite->color, (Color{0, 1, 0, 1}));
    crate->SetPosition(Vec2(50, 5));
    // Moving the crate away does not repaint it at once; the zone needs a moment to notice that it
    // has left.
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
    // Each button must know the other, since it checks whether that one is held before it turns
    // anything.
    left.anotherButton = right;
    right.anotherButton = left;

    right.startRotating();
    game.Wait(0.1f);
    EXPECT_FLOAT_EQ(controller.rotationSpeed, 1e-4f);
    left.startRotating();
    // A marker value: had either button acted while both were down, it would have been
    // overwritten.
    controller.rotationSpeed = 5;
    game.Wait(0.1f);
    EXPECT_EQ(controller.rotationSpeed, 5) << "both held: neither turns";
    right.endRotating();
    game.Wait(0.1f);
    // Letting go of the right button hands control to the left one, which is still held and turns
    // the other way.
    EXPECT_FLOAT_EQ(controller.rotationSpeed, -1e-4f);
}

TEST_F(BuildingSite, StopTimeHoldsOnlyUntilTheTimeBarsNextFrame) {
    auto& stop = NewObject("Stop").Add<StopTime>();
    stop.StopTimeF();
    EXPECT_EQ(TimeScale(), 0);
    // StopTimeF and StartTime set the time scale directly, and the time bar then writes its own
    // value over it: 1 while running, 0 once paused.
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

    // The canvas gives up its 100 by 100 for a height of 415 and the screen's shape: 415 * 1280 /
    // 720 is about 737.8 wide.
    EXPECT_NEAR(ui::RectOf(canvas).Height(), 415, 1e-3);
    EXPECT_NEAR(ui::RectOf(canvas).Size().x, 415 * 1280.f / 720, 0.01);
    // Half of the height of 300 becomes a y of -150 in place of 40, while x keeps its 7.
    EXPECT_TRUE(Near(ui::RectOf(container).AnchoredPosition(), {7, -150}));
}

TEST_F(BuildingSite, AnElasticLineFliesOutToItsAnchorAndThenHoldsOnToIt) {
    const Ref<Object> crate = Floating("Crate", {48, 4});
    const Ref<Object> beam = Floating("Steel Beam", {53, 4});
    for (const bool toObject : {true, false}) {
        SCOPED_TRACE(toObject ? "to an object" : "to a point of the world");
        Object& visual = NewObject("Elastic");
        ElasticRender& line = visual.Add<ElasticRender>();
        line.linerenderer = visual.Add<LineRenderer>();
        line.Point1 = visual.AddChild("Point1");
        line.Point2 = visual.AddChild("Point2");
        line.Point3 = visual.AddChild("Point3");
        line.parent1 = crate;
        // With a parent, localPos3 is an offset from that object; without one, it is a point of
        // the world.
        line.parent3 = toObject ? beam : nullptr;
        line.localPos3 = toObject ? Vec2() : Vec2(53, 5);
        const Vec2 anchor = toObject ? Vec2(53, 4) : Vec2(53, 5);

        game.Frames(2);
        // The far end starts at the crate, about 5 units from either anchor. After two frames it
        // must have left but not yet be near, so it flies instead of appearing there.
        const float early = Distance(line.Point3->Position(), anchor);
        EXPECT_GT(early, 1) << "it starts at the near end";
        EXPECT_LT(early, 5);
        ASSERT_TRUE(game.WaitUntil([&] { return line.anchored; }, 3));
        EXPECT_TRUE(Near(line.Point3->Position(), anchor, 0.01f));
        EXPECT_EQ(line.linerenderer->points.size(), 13u);

        if (toObject) {
            // Once anchored, the end keeps up with the beam within a single frame, with no second
            // flight.
            beam->SetPosition(Vec2(54, 4));
            game.Frames(1);
            EXPECT_TRUE(Near(line.Point3->Position(), {54, 4}, 0.01f)) << "once there it follows its object";
        }
        // Each round needs its own line, as a finished one is already anchored.
        Destroy(visual);
    }
}

} // namespace
} // namespace jovra
