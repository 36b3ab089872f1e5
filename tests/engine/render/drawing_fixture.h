/*
 * Lets render tests put things into a world, draw a frame without a display and read back its
 * pixels. Show, Square and Overlay fill the world, Shoot stores the frame in shot, and At reads
 * that stored frame at a world point. A change is therefore seen by At only after another Shoot;
 * CentreNow does both.
 */
#pragma once

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace jovra {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The channel that differs most decides, alpha included; the default tolerance is about five steps
// of 255.
inline testing::AssertionResult Shows(Color actual, Color expected, float tolerance = 0.02f) {
    const Color d = actual - expected;
    if (std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b), std::abs(d.a)}) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a;
}

/// A texture of one row.
inline TexturePtr Stripes(const std::vector<Color>& colors) {
    auto texture = std::make_shared<Texture>(static_cast<int>(colors.size()), 1);
    for (int x = 0; x < texture->Width(); ++x) texture->SetPixel(x, 0, colors[static_cast<std::size_t>(x)]);
    return texture;
}

class Sketch : public Drawable {
public:
    // Must be set before the first frame, as calling an empty std::function throws.
    std::function<void(Painter&)> paint;

    void Paint(Painter& painter) override { paint(painter); }
};

/// The real renderer on a black screen of 200 x 200 pixels that shows the world from -5 to 5.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // The same as the window below, so that WorldToScreen gives pixels of the shot.
        Use<Screen>().size = {200, 200};
        camera.isMain = true;
        camera.background = kBlack;
    }

    static SpriteRenderer& Show(Object& object, const TexturePtr& texture, float unitsPerTexel) {
        return object.Add<SpriteRenderer>(MakeSprite(texture, {.pixelsPerUnit = 1 / unitsPerTexel}));
    }

    static SpriteRenderer& Square(Color color, Vec2 at = {}, float side = 2) {
        // A single texel drawn side units wide makes the square.
        SpriteRenderer& square = Show(NewObject("Square"), Stripes({color}), side);
        square.Owner().SetPosition(at);
        return square;
    }

    static void Overlay(std::function<void(Painter&)> paint) {
        Sketch& sketch = NewObject("Overlay").Add<Sketch>();
        sketch.space = DrawSpace::Screen;
        sketch.paint = std::move(paint);
    }

    void Shoot() { shot = renderer.Screenshot(); }

    /// The colour of a world point in the last shot.
    Color At(float x, float y) const {
        const Vec2i pixel(camera.WorldToScreen({x, y}));
        return shot->GetPixel(pixel.x, pixel.y);
    }

    Color CentreNow() {
        Shoot();
        return At(0, 0);
    }

    // Members are made in this order and destroyed in reverse: the renderer is built from the
    // window, and the camera is created after the world.
    World world;
    Window window{{.size = {200, 200}, .displayless = true}};
    Renderer renderer{window};
    Camera& camera = NewObject("Camera").Add<Camera>();
    TexturePtr shot;
};

} // namespace jovra
