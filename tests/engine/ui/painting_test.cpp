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
    AddShape(clip, "Green", {kGreen}, Vec2(1000)).fillAmount = 0.5f;
    Shoot();
    EXPECT_TRUE(Shows(At(-1, 0), kGreen));
    EXPECT_TRUE(Shows(At(1, 0), kRed));
    EXPECT_TRUE(Shows(At(-3, 0), kRed));

    red.Owner().SetSiblingIndex(1);
    Shoot();
    EXPECT_TRUE(Shows(At(-1, 0), kRed));
}

} // namespace
} // namespace jovra::ui
