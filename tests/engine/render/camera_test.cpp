/*
 * Checks the conversions between screen, viewport and world, and the pictures of cameras other
 * than the main one. The first case has a World and a Screen but no renderer. The others use the
 * Drawing fixture and put a second camera at x = 50, out of the main camera's view, so that its
 * picture can't be confused with the screen's.
 */
#include "drawing_fixture.h"
#include "engine/render/lighting.h"
#include "support/near.h"

namespace jovra {
namespace {

TEST(Camera, ConvertsAndCapturesWithoutARenderer) {
    World world;
    Use<Screen>().size = {400, 200};
    Camera& camera = NewObject("Camera").Add<Camera>();
    camera.Owner().SetPosition(Vec3(100, 3, -10));
    // Half the height of the view: 200 pixels show 4 units, so 50 pixels make one, and the lower
    // left corner lies at (100 - 4, 3 - 2).
    camera.size = 2;
    EXPECT_TRUE(Near(camera.ScreenToWorld({0, 0}), {96, 1}));
    EXPECT_EQ(camera.ScreenToWorld3({0, 0}).z, -10);
    EXPECT_TRUE(Near(camera.WorldToViewport({104, 3}), {1, 0.5f}));

    camera.Owner().SetAngle(90);
    // With the camera turned by 90 degrees, world up is screen right: one unit above the centre is
    // at 200 + 50 pixels.
    EXPECT_TRUE(Near(camera.WorldToScreen({100, 4}), {250, 100}, 1e-2f));
    EXPECT_TRUE(Near(camera.ScreenToWorld({250, 100}), {100, 4}));
    EXPECT_EQ(camera.Capture(64, 32)->Size(), Vec2(64, 32));
}

TEST_F(Drawing, ACaptureHasStraightAlphaAndNoOverlayLightOrPostEffects) {
    NewObject("Volume").Add<PostVolume>();
    NewObject("Light").Add<GlobalLight>().intensity = 0.1f;
    Overlay([](Painter& painter) { painter.Fill({{0, 0}, {200, 200}}, kWhite); });
    Square(kGreen.WithAlpha(0.5f), {50, 1});
    Camera& iconCamera = NewObject("Icon camera").Add<Camera>();
    iconCamera.Owner().SetPosition(Vec2(50, 0));
    iconCamera.Owner().SetActive(false);
    iconCamera.size = 2;

    const TexturePtr icon = iconCamera.Capture(64, 64);
    // At 16 pixels to a unit this pixel shows (50, 1), the middle of the square. Its green stays
    // 1, as straight alpha is not multiplied in.
    EXPECT_TRUE(Shows(icon->GetPixel(32, 48), kGreen.WithAlpha(0.5f)));
    EXPECT_EQ(icon->GetTexel(32, 16), Rgba8{});
    EXPECT_EQ(icon->GetTexel(0, 63), Rgba8{});
}

TEST_F(Drawing, ACaptureShowsEveryPictureAtOnceHoweverLarge) {
    Camera& iconCamera = NewObject("Icon camera").Add<Camera>();
    iconCamera.Owner().SetPosition(Vec2(50, 0));
    iconCamera.Owner().SetActive(false);
    iconCamera.size = 2;
    const std::array colors = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; ++i)
        Show(NewObject("Large"), std::make_shared<Texture>(1024, 1024, ToBytes(colors[i])), 2.f / 1024)
            .Owner()
            .SetPosition({49 + 2 * (i % 2), -1 + 2 * (i / 2)});
    const TexturePtr icon = iconCamera.Capture(64, 64);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Shows(icon->GetPixel(16 + 32 * (i % 2), 16 + 32 * (i / 2)), colors[i])) << i;
}

TEST_F(Drawing, ACameraWithATargetShowsInTheSameFrame) {
    Camera& magnifier = NewObject("Magnifier").Add<Camera>();
    magnifier.Owner().SetPosition(Vec2(50, 0));
    magnifier.size = 1;
    magnifier.background = kBlue;
    magnifier.target = std::make_shared<Texture>(32, 32);
    // The magnifier sees y from -1 to 1 and the square covers 0 to 2, so the upper half of the
    // picture is red and the lower half background.
    Square(kRed, {50, 1});
    Overlay([view = MakeSprite(magnifier.target)](Painter& painter) { painter.Image(*view, {{0, 0}, {40, 40}}); });
    Shoot();
    EXPECT_TRUE(Shows(shot->GetPixel(20, 30), kRed));
    EXPECT_TRUE(Shows(shot->GetPixel(20, 10), kBlue));
    EXPECT_TRUE(Shows(At(0, 0), kBlack));
}

} // namespace
} // namespace jovra
