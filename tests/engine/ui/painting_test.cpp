/*
 * Renders world canvases and checks the resulting pixels, so drawing order, clipping and fill are
 * judged by what shows.
 */
#include "../render/drawing_fixture.h"
#include "engine/ui/builders.h"

namespace jovra::ui {
namespace {

using CanvasDrawing = Drawing;

TEST_F(CanvasDrawing, SiblingOrderClippingAndFillShowInThePixels) {
    Object& canvas = AddWorldCanvas({}, "Canvas", Vec2(1000), 0.01f);
    Image& red = AddShape(canvas, "Red", {kRed}, Vec2(800));
    Object& clip = Place(AddGroup(canvas, "Clip"), kCentre, Vec2(0), Vec2(400));
    clip.Add<Clip>();
    // At 0.01 a unit, red spans -4 to 4 and the clip -2 to 2. Half filled, green covers only the
    // left, so it shows from -2 to 0 and leaves red at -3 and 1.
    AddShape(clip, "Green", {kGreen}, Vec2(1000)).fillAmount = 0.5f;
    Shoot();
    EXPECT_TRUE(Shows(At(-1, 0), kGreen));
    EXPECT_TRUE(Shows(At(1, 0), kRed));
    EXPECT_TRUE(Shows(At(-3, 0), kRed));

    // Later siblings are drawn on top, so moving red behind the clip in the order covers green.
    red.Owner().SetSiblingIndex(1);
    Shoot();
    EXPECT_TRUE(Shows(At(-1, 0), kRed));
}

TEST_F(CanvasDrawing, TheEllipsisAfterTheStartOfAHugeTextIsDrawn) {
    Object& canvas = AddWorldCanvas({}, "Canvas", Vec2(1000), 0.01f);
    std::string blanks;
    for (std::size_t i = 0; i < 2 * kMostLaidOutCharacters; ++i) blanks += "\u200b"; // Of no width: only "…" shows.
    Place(AddLabel(canvas, blanks, {.size = 200}), kCentre, {}, {800, 300});
    Shoot();
    int lit = 0;
    for (int y = 0; y < shot->Height(); ++y)
        for (int x = 0; x < shot->Width(); ++x) lit += shot->GetPixel(x, y).r > 0.5f;
    EXPECT_GT(lit, 10);
}

} // namespace
} // namespace jovra::ui
