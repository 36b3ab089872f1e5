/*
 * Works the gate editor's board by touch: the catalogue and its search, the trash, the snapping
 * grid, and panning and zooming. The bench opens the editor on a new chip before each test, and
 * GateCount also compares the edited gates with their running copies, so a deletion that misses
 * one side fails there.
 */
#include "devices/gates/gate_bench.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "support/near.h"
#include "world/controls/camera_movement_for_phone.h"

namespace jovra {
namespace {

using GateBoard = GateBench;

TEST_F(GateBoard, TheCatalogueUnfoldsSearchesAndRollsUp) {
    EXPECT_FALSE(game.Shows("Constant"));
    game.Tap("Inputs");
    EXPECT_TRUE(game.Shows("Constant"));

    // The letters sit inside "Display" in another case, so the search ignores case and matches any
    // part of a name. It also reaches into folded sections and hides the headings.
    Enter("Gate Search", "sPL");
    EXPECT_TRUE(game.Shows("Display"));
    EXPECT_FALSE(game.Shows("Constant"));
    EXPECT_FALSE(game.Shows("Inputs"));

    // Clearing the search brings back the folding from before it: Inputs open, the section with
    // Display shut.
    Enter("Gate Search", "");
    EXPECT_TRUE(game.Shows("Constant"));
    EXPECT_FALSE(game.Shows("Display"));

    game.Tap("Gates");
    game.Wait(0.4f);
    EXPECT_FALSE(game.Shows("Constant"));
    Enter("Gate Search", "add");
    game.Wait(0.4f);
    EXPECT_TRUE(game.Shows("Add"));
}

TEST_F(GateBoard, DeletingTakesBothCopiesAndTheirWires) {
    const Sum sum = BuildSum();
    ASSERT_EQ(Result(sum.display), "5");
    game.Down(0, HandleOf(sum.adder));
    game.Move(0, "Trash");
    EXPECT_LT(sum.adder->Get<ui::Image>()->color.a, 1);
    game.Move(0, Pixels{{1180, 700}});
    game.Up(0);
    ASSERT_EQ(GateCount(), 4) << "passing over the trash is harmless";
    EXPECT_EQ(sum.adder->Get<ui::Image>()->color, kWhite);

    game.Drag(HandleOf(sum.adder), "Trash");
    EXPECT_EQ(GateCount(), 3);
    EXPECT_EQ(WireCount(), 0);
    EXPECT_EQ(Result(sum.display), "");

    game.Drag(Find("Add"), "Trash");
    EXPECT_EQ(GateCount(), 3);
    game.Tap(Find("Add"));
    EXPECT_EQ(GateCount(), 3) << "no gate is left behind the catalogue";

    // An ordinary drag right after one that ended on the trash: a leftover hover would delete this
    // gate.
    game.Drag(HandleOf(sum.first), Pixels{{1000, 500}});
    EXPECT_EQ(GateCount(), 3) << "the trash has forgotten the last finger";
}

TEST_F(GateBoard, GatesSnapToTheGridAndStayOnTheBoard) {
    const Vec2 centre{960, 540};
    // Offsets from the centre snap to steps of 20: (50, -30) lies halfway and goes to (40, -40).
    // The next drag aims at (147, 15) and gets the nearest step, (140, 20).
    const Gate gate = DragOut("Add", centre + Vec2(50, -30));
    const ui::AnchoredRect& rect = ui::RectOf(*gate);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(40, -40));

    game.Drag(HandleOf(gate), Pixels{game.PixelOf(HandleOf(gate)) + Vec2(107, 55)});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(140, 20));

    // With the content shifted this far, the drop aims at about (5200, -5100), past the board's
    // corner. The gate is pushed back until its whole width and height fit within 5000 and -5000.
    ui::RectOf(game.Lookup("Zoom/Content")).SetAnchoredPosition({-5000, 5000});
    const Gate outside = DragOut("Add", centre + Vec2(200, -100));
    EXPECT_EQ(ui::RectOf(*outside).AnchoredPosition(), Vec2(5000 - rect.Width(), rect.Height() - 5000));
}

TEST_F(GateBoard, PansAndZoomsWithItsWiresAndLeavesTheWorldAlone) {
    constexpr float kSlack = 0.05f;
    const Sum sum = BuildSum();
    const Object& adder = sum.adder->Owner();
    const float worldZoom = Camera::Main()->size;
    const Vec2 worldCentre = Camera::Main()->Owner().Position();

    game.Down(0, Pixels{{820, 250}});
    game.Move(0, Pixels{{800, 250}});
    // Read after the first short move, so that whatever starting a drag costs stays out of the
    // measured distance.
    Vec2 before = adder.Position();
    game.Move(0, Pixels{{700, 200}});
    EXPECT_TRUE(Near(adder.Position(), before + Vec2(-100, -50), kSlack));

    game.Down(1, Pixels{{1300, 200}});
    // The fingers start 600 pixels apart. Spreading to 800 stays capped at 1, pinching to 50 stops
    // at 0.1, and spreading by 450 from there gives 0.7: the change counts from the capped zoom.
    for (const auto& [x, zoom] : {std::pair{1500.f, 1.f}, {750.f, 0.1f}, {1200.f, 0.7f}}) {
        game.Move(1, Pixels{{x, 200}});
        EXPECT_NEAR(adder.WorldScale().x, zoom, 1e-4f);
    }
    game.Up(1);
    before = adder.Position();
    game.Move(0, Pixels{{740, 200}});
    game.Up(0);
    EXPECT_TRUE(Near(adder.Position(), before + Vec2(40, 0), kSlack)) << "the last finger pans on without a jump";

    Wire(sum.second, sum.display);
    EXPECT_EQ(Result(sum.display), "3");
    // A wire starts at the output pin and reaches along its own height to the input pin. Checked
    // here while panned and zoomed, where mixing up canvas and screen units would show.
    Object& wire = *sum.display->inputs[0]->line;
    const Vec2 tip = wire.PointToWorld({0, ui::RectOf(wire).Height()});
    EXPECT_TRUE(Near(wire.Position(), sum.second->outputs[0]->Owner().Position(), kSlack));
    EXPECT_TRUE(Near(tip, sum.display->inputs[0]->Owner().Position(), kSlack));

    Close();
    EXPECT_EQ(Camera::Main()->size, worldZoom);
    EXPECT_EQ(Camera::Main()->Owner().Position(), worldCentre);
    EXPECT_TRUE(CameraMovementForPhone::Main()->canZoom);
}

} // namespace
} // namespace jovra
