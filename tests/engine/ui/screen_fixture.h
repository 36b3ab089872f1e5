/*
 * Provides a world, an input, a canvas and touch gestures for the interface tests. Each gesture
 * step runs a frame, so the interface sees press, movement and release one after another.
 */
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/builders.h"
#include "engine/ui/interface.h"
#include "support/near.h"

namespace jovra::ui {

/// A screen canvas at half a pixel a unit, worked by touches.
class ScreenTest : public testing::Test {
protected:
    static Object& HalfSizeCanvas() {
        Use<Screen>().size = theme::kReferenceResolution / 2.f;
        return AddScreenCanvas({});
    }

    void Frame() { world.RunFrame(1 / 60.f); }

    /// The pixel at that fraction of an element.
    static Vec2 On(Node element, Vec2 fraction = Vec2(0.5f)) {
        // Brings the layout up to date first, so a point is right even before the next frame. The
        // fraction (0, 0) is the area's minimum corner.
        ResolveLayout(element->Root());
        const Bounds area = RectOf(*element).LocalBounds();
        return LocalToScreen(*element, area.min + area.Size() * fraction);
    }

    void Down(Vec2 at, int finger = 0) {
        input.FingerDown(finger, at);
        Frame();
    }

    void Move(Vec2 to, int finger = 0) {
        input.FingerMove(finger, to);
        Frame();
    }

    void Up(int finger = 0) {
        input.FingerUp(finger);
        Frame();
    }

    void Tap(Vec2 at) {
        Down(at);
        Up();
    }

    void Tap(std::string_view textOrName) {
        const Ref<Object> element = FindReachable(textOrName);
        // A failed assertion leaves only this function, and the calling test goes on.
        ASSERT_TRUE(element) << textOrName;
        Tap(On(element));
    }

    void Drag(Vec2 from, Vec2 by) {
        Down(from);
        // Five moves with a frame each, so a drag has a direction and a speed when it is released.
        for (const float share : {0.2f, 0.4f, 0.6f, 0.8f, 1.f}) Move(from + by * share);
        Up();
    }

    template <class... Args>
    void Note(Event<Args...>& event, const std::string& word) {
        // The handler keeps a pointer to the fixture and its own copy of the word.
        event.Bind([this, word] { notes += word + " "; });
    }

    std::string TakeNotes() { return std::exchange(notes, ""); }

    // Members are built in this order: the screen is sized and the canvas added once the world
    // exists. The world is destroyed before the notes its handlers write to.
    std::string notes;
    World world;
    Input& input = Use<Input>();
    Object& canvas = HalfSizeCanvas();
};

} // namespace jovra::ui
