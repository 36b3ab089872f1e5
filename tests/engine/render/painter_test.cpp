/*
 * Checks boxes, clips, text and icons by reading pixels, or by measuring with InkOf where white
 * ink lies. Text is mostly drawn by a Sketch in the world, so that the camera can zoom, while
 * Overlay draws in pixels. Two cases keep their text in a variable that the sketch captures by
 * reference, so a new string shows in the next Shoot.
 */
#include "drawing_fixture.h"
#include "engine/render/glyphs.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

// Starts inside out, with min at the far corner and max at 0, so the first bright pixel sets both;
// without ink it stays so. It measures between pixel centres: rows 3 to 7 give 3.5 to 7.5, a
// height of 4 for five rows, hence the 1 added where heights are compared.
Bounds InkOf(const Texture& picture) {
    Bounds ink{picture.Size(), Vec2(0)};
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.GetPixel(x, y).r > 0.5f) ink = ink.With(Vec2(x, y) + 0.5f);
    return ink;
}

TEST_F(Drawing, BoxesHaveRoundCornersABorderAndAGradientAndClipsNest) {
    Overlay([](Painter& painter) {
        painter.Box({{0, 0}, {100, 100}},
                    {.fill = kRed, .fillTo = kBlue, .radius = 30, .borderWidth = 4, .borderColor = kGreen});
        painter.PushClip({{120, 0}, {200, 50}});
        // Both clips apply, leaving x from 120 to 150 and y below 50. After the pop the first
        // holds alone, so the red at x = 190 appears.
        painter.PushClip({{0, 0}, {150, 200}});
        painter.Fill({{0, 0}, {200, 200}}, kWhite);
        painter.PopClip();
        painter.Fill({{180, 0}, {200, 200}}, kRed);
    });
    Shoot();
    // The gradient runs from red at the top to blue at y = 0, which leaves 0.75 red at y = 74.
    const std::pair<Vec2i, Color> expected[] = {
        {{3, 3}, kBlack},    {{1, 50}, kGreen},   {{50, 74}, {0.75f, 0, 0.25f, 1}},
        {{120, 49}, kWhite}, {{119, 49}, kBlack}, {{120, 50}, kBlack},
        {{150, 10}, kBlack}, {{190, 10}, kRed}};
    for (const auto& [pixel, color] : expected)
        EXPECT_TRUE(Shows(shot->GetPixel(pixel.x, pixel.y), color)) << pixel.x << ", " << pixel.y;
}

TEST_F(Drawing, TextIsAsLargeAsMeasuredAndSharpAtAnyZoom) {
    const Font font{.size = 1, .weight = FontWeight::Bold};
    NewObject("Sign").Add<Sketch>().paint = [&](Painter& painter) {
        painter.Text("HH", {-0.75f, -0.3f}, font, kWhite);
    };
    for (const float size : {5.f, 0.9f}) {
        camera.size = size;
        Shoot();
        const float pixelsPerUnit = 100 / size;
        const Bounds ink = InkOf(*shot);
        EXPECT_NEAR(ink.Size().y + 1, font.CapHeight() * pixelsPerUnit, 1.5f);
        EXPECT_NEAR(ink.Centre().x, camera.WorldToScreen({font.Width("HH") / 2 - 0.75f, 0}).x, 1);

        // Two rows above its foot an H is only its stems, so the row crosses eight edges, and a
        // sharp edge blurs a pixel or so.
        int blurred = 0;
        for (int x = 0; x < 200; ++x)
            blurred += std::abs(shot->GetPixel(x, static_cast<int>(ink.min.y) + 2).r - 0.5f) < 0.4f;
        EXPECT_LE(blurred, 12) << "across the eight edges of four stems";
    }
}

TEST_F(Drawing, LettersOfOtherScriptsAreDrawnOnTheBaselineAndNotAsBoxes) {
    const Font font{.size = 1};
    const Vec2 pen{-0.4f, -0.3f};
    std::string shown;
    NewObject("Sign").Add<Sketch>().paint = [&](Painter& painter) { painter.Text(shown, pen, font, kWhite); };
    const auto draw = [&](std::string text) {
        shown = std::move(text);
        Shoot();
        return shot;
    };
    for (const float size : {5.f, 1.f}) {
        camera.size = size;
        const float pixelsPerEm = 100 / size * font.size;
        const float baseline = camera.WorldToScreen(pen).y;
        // No font has a glyph for a noncharacter, so this is how a missing one looks.
        const TexturePtr box = draw("\uFFFF");
        for (const char* letter : {"\u0416", "\u03BB", "\u5B57", "\u304B", "\uD55C", "\uAE00"}) {
            const TexturePtr picture = draw(letter);
            EXPECT_FALSE(std::ranges::equal(picture->Texels(), box->Texels())) << letter << " at " << size;
            const Bounds ink = InkOf(*picture);
            EXPECT_GT(ink.Size().y, 0.5f * pixelsPerEm) << letter << " at " << size;
            EXPECT_NEAR(ink.min.y, baseline, 0.15f * pixelsPerEm) << letter << " at " << size;
            EXPECT_LT(ink.max.y, baseline + font.Ascent() * pixelsPerEm) << letter << " at " << size;
        }
    }
}

TEST_F(Drawing, TheSystemFontsAreSearchedOnlyForCharactersNotSeenBefore) {
    std::string shown = "Hello, world";
    NewObject("Sign").Add<Sketch>().paint = [&](Painter& painter) { painter.Text(shown, {-4, 0}, {}, kWhite); };
    // Later counts are compared with this one, as earlier drawing may have searched already.
    const std::size_t before = FontSearches();
    Shoot();
    EXPECT_EQ(FontSearches(), before);

    shown = "\uAF43\uBC2D Hello";
    Shoot();
    EXPECT_EQ(FontSearches(), before + 2) << "one for each block of characters";
    shown = "\uAF41\uAF43\uBC2D";
    // One character is new and the zoom has changed, yet neither may cause a search.
    camera.size = 2;
    Shoot();
    Shoot();
    EXPECT_EQ(FontSearches(), before + 2) << "a neighbour of a character found comes from the same font";
}

TEST_F(Drawing, IconsAreFoundByNameAndCentred) {
    EXPECT_FALSE(HasIcon("no-such-icon"));
    Overlay([](Painter& painter) { painter.Icon("plus", {60, 120}, 48, kWhite); });
    Shoot();
    EXPECT_LE(Distance(InkOf(*shot).Centre(), {60, 120}), 1);
}

TEST(Font, WrapsAtNewlinesSpacesAndInsideLongWords) {
    using testing::ElementsAre;
    const Font font;
    EXPECT_THAT(font.Wrap("one two three\n\nx", font.Width("one two")), ElementsAre("one two", "three", "", "x"));
    // Each é is two bytes, so lines must break between characters and not between bytes.
    EXPECT_THAT(font.Wrap("ééééé", font.Width("éé")), ElementsAre("éé", "éé", "é"));
    // A line takes at least one character, even where none fits.
    EXPECT_THAT(font.Wrap("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(font.Wrap("", 100), ElementsAre(""));
    // The cut-off sequence of two bytes counts as one replacement character, and the stray byte as
    // another.
    EXPECT_EQ(font.Width("\xe2\x82z\xff"), font.Width("\uFFFDz\uFFFD"));
}

} // namespace
} // namespace jovra
