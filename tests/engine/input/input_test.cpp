/*
 * Feeds fingers, mouse buttons and the wheel into the input and checks the touches that come out.
 * Events go in between frames, and Frame() then runs one frame and spells its touches as phase
 * letters, so a test reads as a sequence of short strings. A touch shows one phase a frame, so
 * events that come faster are spread over later frames. The mouse and the wheel produce such
 * touches as well, up to two at once.
 */
#include "engine/input/input.h"
#include "support/near.h"

namespace jovra {
namespace {

class InputTest : public testing::Test {
protected:
    /// Runs a frame and spells its touches' phases, oldest first.
    std::string Frame() {
        world.RunFrame(1 / 60.f);
        std::string phases;
        // The letter is picked by the enum's value, so the letters must stay in the enum's order.
        for (const Touch& touch : input.Touches()) phases += "BMSEC"[static_cast<int>(touch.phase)];
        return phases;
    }

    // Leads from the older touch to the newer one and needs both to exist.
    Vec2 Span() const { return input.TouchAt(1).position - input.TouchAt(0).position; }

    World world;
    Input& input = Use<Input>();
};

TEST_F(InputTest, AFlickBetweenTwoFramesShowsEveryPhase) {
    input.FingerDown(7, {10, 10});
    input.FingerMove(7, {60, 10});
    input.FingerUp(7);
    EXPECT_EQ(Frame(), "B");
    EXPECT_EQ(input.Pointer(), Vec2(10, 10));
    EXPECT_EQ(Frame(), "M");
    EXPECT_EQ(input.TouchAt(0).delta, Vec2(50, 0));
    EXPECT_EQ(Frame(), "E");
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(input.Pointer(), Vec2(60, 10));
}

TEST_F(InputTest, ADoubleTapBetweenTwoFramesIsNeverTwoFingers) {
    for (int tap = 0; tap < 2; ++tap) {
        input.FingerDown(7, {10, 10});
        input.FingerUp(7);
    }
    // The second tap is held back until the first has ended, so no frame has two touches.
    for (const char* phases : {"B", "E", "B", "E", ""}) EXPECT_EQ(Frame(), phases);
}

TEST_F(InputTest, TouchesKeepTheirAgeAndIds) {
    input.FingerDown(5, {0, 0});
    input.FingerDown(1, {100, 0});
    EXPECT_EQ(Frame(), "BB");
    const int first = input.TouchAt(0).fingerId;
    const int second = input.TouchAt(1).fingerId;

    input.FingerUp(5);
    input.FingerDown(5, {200, 0});
    // The finger went up and down again before this frame. Its end is shown first; the new touch
    // begins a frame later, behind the older finger and under a new id.
    EXPECT_EQ(Frame(), "ES");
    EXPECT_EQ(Frame(), "SB");
    EXPECT_EQ(Frame(), "SS");
    EXPECT_EQ(input.TouchAt(0).fingerId, second);
    EXPECT_NE(input.TouchAt(1).fingerId, first);

    input.CancelTouches();
    EXPECT_EQ(Frame(), "CC");
}

TEST_F(InputTest, JitterIsFilteredButASlowDragIsNot) {
    input.FingerDown(0, {0, 0});
    Frame();
    input.FingerMove(0, {2, 1});
    EXPECT_EQ(Frame(), "S");
    EXPECT_EQ(input.TouchAt(0).position, Vec2(0));
    input.FingerMove(0, {5, 0});
    EXPECT_EQ(Frame(), "M");
    // One unit is less than the jitter held back above, but the drag is already under way, so it
    // counts.
    input.FingerMove(0, {6, 0});
    EXPECT_EQ(Frame(), "M");
}

TEST_F(InputTest, TheWheelPinchesByItsWholeTurnHoweverFar) {
    const auto spreadBy = [this](float notches) {
        input.Wheel(notches);
        float spread = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Frame();
            EXPECT_NE(input.TouchCount(), 1) << "a lone finger would grab things";
            if (input.TouchCount() == 2)
                spread += Span().x - (Span() - input.TouchAt(1).delta + input.TouchAt(0).delta).x;
        }
        EXPECT_EQ(input.TouchCount(), 0);
        return spread;
    };
    input.MouseMove({300, 200});
    const float notch = spreadBy(1);
    EXPECT_GT(notch, 20);
    EXPECT_NEAR(spreadBy(-30), -30 * notch, 1);
    EXPECT_EQ(input.Pointer(), Vec2(300, 200));
}

TEST_F(InputTest, TheWheelCirclesASecondFingerRoundAHeldOne) {
    input.MouseMove({300, 200});
    input.MouseDown(MouseButton::Left);
    Frame();
    input.Wheel(6);
    EXPECT_EQ(Frame(), "SB");
    const float before = AngleOf(Span());
    // The condition itself runs the frames, until the second finger no longer moves. Six notches
    // then make 90 degrees, or 15 each.
    while (Frame() == "SM") {
    }
    EXPECT_NEAR(AngleOf(Span()) - before, 90, 0.1f);
    world.RunFor(0.3f);
    EXPECT_EQ(Frame(), "S");
}

TEST_F(InputTest, TheRightButtonParksTheFirstFingerAndMovesASecond) {
    Vec2 cursor(0);
    input.hooks.moveCursor = [&](Vec2 position) { cursor = position; };
    input.MouseMove({300, 200});
    input.MouseDown(MouseButton::Left);
    input.MouseDown(MouseButton::Right);
    EXPECT_EQ(Frame(), "B");
    input.MouseMove({400, 200});
    // The first finger stays at (300, 200), where it was when the right button went down. Once
    // that button is released, the cursor is put back there.
    EXPECT_EQ(Frame(), "SB");
    input.MouseMove({400, 300});
    EXPECT_EQ(Frame(), "SM");
    EXPECT_TRUE(Near(Span(), {100, 100}));
    input.MouseUp(MouseButton::Right);
    EXPECT_EQ(Frame(), "SE");
    EXPECT_EQ(cursor, Vec2(300, 200));
}

} // namespace
} // namespace jovra
