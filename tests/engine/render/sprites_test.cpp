/*
 * Checks where sprites land, what covers what, how masks cut decals, and what a frame costs. Most
 * cases place sprites of a few texels, shoot, and compare points with known colours; at 20 pixels
 * to a unit the places can be worked out by hand. The later cases also read the renderer's Stats
 * after a Shoot. A texture costs an upload when it is new or changed, and large ones may wait for
 * later frames to keep within a budget.
 */
#include "drawing_fixture.h"

namespace jovra {
namespace {

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenAge) {
    SpriteRenderer& red = Square(kRed);
    SpriteRenderer& green = Square(kGreen);
    // Green is newer and lies on top; switching red off and on must not make red the newest.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_TRUE(Shows(CentreNow(), kGreen));
    // From here each change overrules the one before: depth beats age, order beats depth, layer
    // beats order.
    red.Owner().SetZ(-1);
    EXPECT_TRUE(Shows(CentreNow(), kRed));
    green.sortingOrder = 1;
    EXPECT_TRUE(Shows(CentreNow(), kGreen));
    red.sortingLayer = 1;
    EXPECT_TRUE(Shows(CentreNow(), kRed));
    red.Owner().SetActive(false);
    EXPECT_TRUE(Shows(CentreNow(), kGreen));
    camera.visibleLayers = ~1u;
    EXPECT_TRUE(Shows(CentreNow(), kBlack));
}

TEST_F(Drawing, PlacesASpriteByItsPivotPoseAndFlip) {
    Object& object = NewObject("Flag");
    SpriteRenderer& flag =
        object.Add<SpriteRenderer>(MakeSprite(Stripes({kRed, kGreen}), {.pivot = {0, 0.5f}, .pixelsPerUnit = 1}));
    // The flag is two texels long and grows from its left edge. Doubled and turned by 90 degrees
    // it covers y from 0 to 4, red below 2 and green above; flipped about its pivot it covers 0 to
    // -4.
    object.SetAngle(90);
    object.SetLocalScale(Vec2(2, 1));
    Shoot();
    EXPECT_TRUE(Shows(At(0, 1), kRed));
    EXPECT_TRUE(Shows(At(0, 3), kGreen));
    EXPECT_TRUE(Shows(At(0, -1), kBlack));

    flag.flipX = true;
    Shoot();
    EXPECT_TRUE(Shows(At(0, -3), kGreen));
    EXPECT_NEAR(flag.WorldBounds().min.y, -4, 1e-4f);
}

TEST_F(Drawing, SlicingStretchesTheMiddleAndTilingRepeatsIt) {
    SpriteRenderer& bar = NewObject("Bar").Add<SpriteRenderer>(MakeSprite(
        Stripes({kWhite, kRed, kGreen, kBlue}), {.pivot = {0.5f, 0.5f}, .pixelsPerUnit = 1, .border = {1, 0, 1, 0}}));
    // The border keeps one unit at each end, so four are left for the two middle texels: sliced,
    // each is drawn 2 wide; tiled, the pair comes twice.
    bar.size = {6, 1};
    for (const auto& [fit, expected] :
         {std::pair{SpriteFit::Sliced, std::array{kWhite, kRed, kRed, kGreen, kGreen, kBlue}},
          {SpriteFit::Tiled, {kWhite, kRed, kGreen, kRed, kGreen, kBlue}}}) {
        bar.fit = fit;
        Shoot();
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(Shows(At(static_cast<float>(i) - 2.5f, 0), expected[i])) << i;
    }
}

TEST_F(Drawing, MaskedBandsOnTiledNeighboursMeetWithoutAHairline) {
    constexpr float kJoin = 0.02f; // Nearly through the middle of a pixel.
    // The slabs meet at x = 0.02, which is pixel 100.4. Each band covers that pixel only in part,
    // yet neither the red below nor the black behind may come through.
    for (const float side : {-1.f, 1.f}) {
        SpriteRenderer& slab = Square(kRed, {kJoin + side, 0});
        SpriteRenderer& band = Show(slab.Owner().AddChild("Band"), Stripes({kGreen}), 2);
        slab.fit = band.fit = SpriteFit::Tiled;
        slab.size = band.size = {2, 2};
        slab.Owner().Add<SpriteMask>();
        band.masked = true;
    }
    Shoot();
    EXPECT_TRUE(Shows(At(kJoin, 0), kGreen));
}

TEST_F(Drawing, PixelsStayHardButTheirSeamsGlide) {
    Object& object = Show(NewObject("Edge"), Stripes({kBlack, kWhite}), 4).Owner();
    object.SetAngle(20);
    float lastLight = 0;
    for (int step = 0; step < 5; ++step) {
        object.SetPosition(Vec2(-0.01f * static_cast<float>(step), 0)); // A fifth of a pixel each time.
        Shoot();
        float light = 0;
        int blended = 0;
        for (int x = 80; x < 120; ++x) {
            const float value = shot->GetPixel(x, 100).r;
            light += value;
            blended += value > 0.02f && value < 0.98f;
        }
        EXPECT_LE(blended, 2);
        if (step > 0) {
            // White lies to the right and the edge goes left, so the row gains the 0.2 pixel that
            // the edge has moved. An edge that snapped to whole pixels would gain 0 or 1.
            EXPECT_NEAR(light - lastLight, 0.2f, 0.05f);
        }
        lastLight = light;
    }
}

TEST_F(Drawing, ADecalShowsOnlyOnItsOwnCarrierAndUnderWhatCoversIt) {
    // The carrier shows from -3 to -1 and from 1 to 3, with a hole between; the decal alone would
    // cover -5 to 5.
    Object& carrier = Show(NewObject("Carrier"), Stripes({kWhite, kClear, kWhite}), 2).Owner();
    SpriteRenderer& decal = Show(carrier.AddChild("Decal"), Stripes({kRed}), 10);
    decal.masked = true;
    // High as it is, this order must not lift the decal over Arm, which has 1.
    decal.sortingOrder = 100;
    Show(carrier.AddChild("Arm", {2, 0}), Stripes({kBlue}), 1).sortingOrder = 1;
    Square(kGreen, {0, 3}).Owner().Add<SpriteMask>();
    Shoot();
    EXPECT_TRUE(Shows(At(-2, 0), kWhite)) << "no mask yet";

    carrier.Add<SpriteMask>();
    carrier.Add<SortingGroup>();
    Shoot();
    EXPECT_TRUE(Shows(At(-2, 0), kRed));
    EXPECT_TRUE(Shows(At(0, 0), kBlack)) << "a hole in the carrier";
    EXPECT_TRUE(Shows(At(-4, 0), kBlack)) << "beside the carrier";
    EXPECT_TRUE(Shows(At(0, 3), kGreen)) << "another object's mask";
    EXPECT_TRUE(Shows(At(2, 0), kBlue));

    SpriteRenderer& ground = *carrier.Get<SpriteRenderer>();
    ground.fit = SpriteFit::Sliced;
    // Now 9 wide, the carrier reaches -4.5, so the point at -4 that was black lies on it.
    ground.size = {9, 2};
    Shoot();
    EXPECT_TRUE(Shows(At(-4, 0), kRed)) << "the mask follows the drawn size";
}

TEST_F(Drawing, AChangedTextureIsUploadedOnce) {
    Texture& texture = *Square(kRed).sprite->texture;
    Square(kRed, {3, 0});
    Shoot();
    // Two changes before one frame must cost one upload, and the unchanged texture at x = 3 none.
    texture.SetPixel(0, 0, kBlue);
    texture.SetPixel(0, 0, kGreen);
    EXPECT_TRUE(Shows(CentreNow(), kGreen));
    EXPECT_EQ(renderer.Stats().textureUploads, 1);
    Shoot();
    EXPECT_EQ(renderer.Stats().textureUploads, 0);
}

TEST_F(Drawing, OwnTexturesValuesAndMasksShareOneCallAndTheUnseenCostNothing) {
    for (int i = 0; i < 200; ++i) {
        // Half of the parts are at x = 50, out of view. The other 100 have a square and a decal
        // each, which makes the 200 quads.
        SpriteRenderer& part = Square(kWhite, {i < 100 ? 0 : 50, 0}, 0.5f);
        part.UnshareMaterial()->SetFloat("_BurnScale", static_cast<float>(i % 10) / 10);
        part.material->blend = i % 3 == 0 ? Blend::Additive : Blend::Normal;
        part.Owner().Add<SpriteMask>();
        Show(part.Owner().AddChild("Decal"), Stripes({kRed}), 0.3f).masked = true;
    }
    Shoot();
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(renderer.Stats().quads, 200);
}

TEST_F(Drawing, MoreTexturesThanTheAtlasHoldsAreAllDrawn) {
    const auto shade = [](int i) { return Color{static_cast<float>(i) / 100, 0, 1, 1}; };
    const auto place = [](int i) { return Vec2(i % 10, i / 10) - 4.5f; };
    for (int i = 0; i < 100; ++i)
        Show(NewObject("Tile"), std::make_shared<Texture>(256, 256, ToBytes(shade(i))), 1.f / 256)
            .Owner()
            .SetPosition(place(i));
    for (int frame = 0; frame < 3; ++frame) {
        Shoot();
        // Shades are 0.01 apart, so a tolerance of 0.004 notices a tile that shows its neighbour's
        // picture.
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(Shows(At(place(i).x, place(i).y), shade(i), 0.004f)) << i;
    }
    EXPECT_EQ(renderer.Stats().textureUploads, 0) << "the atlas has grown to hold them";
}

TEST_F(Drawing, ALargePictureDrawnFarSmallerShowsTheAverageOfItsTexels) {
    for (const Vec2i& size : {Vec2i(1024), Vec2i(1000, 600)}) {
        const auto checks = std::make_shared<Texture>(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) checks->SetPixel(x, y, (x + y) % 2 == 0 ? kRed : kBlue);
        // Not a whole number of texels to a pixel, so that a sample of the full picture falls between two of them.
        SpriteRenderer& sprite = Show(NewObject("Checks"), checks, 1.f / 997);
        // A pixel covers about 50 texels each way, so it has to show the mean of red and blue and
        // not a single texel.
        Shoot();
        for (const Vec2& at : {Vec2(0), Vec2(-0.3f, -0.15f), Vec2(0.3f, 0.15f)})
            EXPECT_TRUE(Shows(At(at.x, at.y), {0.5f, 0, 0.5f, 1}, 0.05f))
                << size.x << " x " << size.y << " at " << at.x;
        sprite.Owner().SetActive(false);
    }
}

TEST_F(Drawing, LargeTexturesAreUploadedOverFramesWithinTheBudgetAndNothingWaitsBehindThem) {
    constexpr int kSide = 1024;
    constexpr std::int64_t kBytes = std::int64_t{kSide} * kSide * 4;
    const auto shade = [](int i) { return Color{static_cast<float>(i + 1) / 20, 0.5f, 1, 1}; };
    // Five columns and four rows up to y = 2, which leaves the row at y = 4 to the painted picture
    // and the icon.
    const auto place = [](int i) { return Vec2(-4 + 2 * (i % 5), -4 + 2 * (i / 5)); };
    const auto large = [&](Color color, Vec2 at) {
        SpriteRenderer& sprite =
            Show(NewObject("Large"), std::make_shared<Texture>(kSide, kSide, ToBytes(color)), 1.f / kSide);
        sprite.Owner().SetPosition(at);
        return sprite.sprite->texture;
    };
    // Painted every frame, as a wound is, from before the crowd arrives.
    const TexturePtr painted = large(kWhite, {-4, 4});
    const auto paint = [&](int frame) {
        // The red differs between any two frames in a row, so a picture one frame old is noticed.
        const Color color{static_cast<float>(frame % 2), static_cast<float>(frame % 3) / 2, 1, 1};
        std::ranges::fill(painted->EditTexels(), ToBytes(color));
        return color;
    };
    for (int frame = 0; frame < 2; ++frame) {
        const Color color = paint(frame);
        Shoot();
        ASSERT_TRUE(Shows(At(-4, 4), color));
    }

    for (int i = 0; i < 20; ++i) large(shade(i), place(i));
    const auto icon = std::make_shared<Texture>(64, 64, ToBytes(kGreen));
    Show(NewObject("Icon"), icon, 1.f / 64).Owner().SetPosition({4, 4});
    // The painted picture takes kBytes of each frame's budget and the crowd shares the rest,
    // rounded up, plus one frame to spare. If the budget were three pictures, this would be 20 / 2
    // + 1 = 11. The budget must exceed one picture, or the divisor is not positive.
    const int mostFrames = static_cast<int>((20 * kBytes + kTextureUploadBytesPerFrame - kBytes - 1) /
                                            (kTextureUploadBytesPerFrame - kBytes)) +
                           1;
    int frames = 0;
    int shown = 0;
    for (; shown < 20 && frames < mostFrames; ++frames) {
        const Color color = paint(frames + 2);
        Shoot();
        const RenderStats& stats = renderer.Stats();
        // The icon's 16384 bytes may go over the budget in the first frame, since it must not
        // wait.
        const std::int64_t small = frames == 0 ? std::int64_t{64} * 64 * 4 : 0;
        EXPECT_LE(stats.textureUploadBytes, kTextureUploadBytesPerFrame + small) << "frame " << frames;
        EXPECT_TRUE(Shows(At(-4, 4), color)) << "the painted picture is a frame behind in frame " << frames;
        if (frames == 0) {
            EXPECT_TRUE(Shows(At(4, 4), kGreen)) << "the icon waits";
        }
        // Counted afresh, because the loop ends on how many show in one frame, not on a sum over
        // frames.
        shown = 0;
        for (int i = 0; i < 20; ++i) {
            const Color at = At(place(i).x, place(i).y);
            shown += Shows(at, shade(i), 0.004f);
            EXPECT_TRUE(Shows(at, shade(i), 0.004f) || Shows(at, kBlack)) << i << " is drawn before it is uploaded";
        }
        EXPECT_EQ(stats.texturesWaiting, 20 - shown);
    }
    EXPECT_EQ(shown, 20) << "not all were uploaded in " << mostFrames << " frames";
    EXPECT_GT(frames, 1) << "all were uploaded in one frame";
}

TEST_F(Drawing, ATextureLargerThanTheWholeBudgetStillComesUp) {
    const std::array colors = {kRed, kGreen, kBlue};
    // The largest takes 16 MiB and is made between the two of 4 MiB, so it has to let a later one
    // go first.
    const std::array sides = {1024, 2048, 1024};
    for (std::size_t i = 0; i < colors.size(); ++i)
        Show(NewObject("Large"), std::make_shared<Texture>(sides[i], sides[i], ToBytes(colors[i])), 2.f / sides[i])
            .Owner()
            .SetPosition({-3 + 3 * static_cast<float>(i), 0});
    Shoot();
    EXPECT_TRUE(Shows(At(-3, 0), kRed) && Shows(At(3, 0), kBlue)) << "the smaller ones fit in the first frame";
    EXPECT_TRUE(Shows(At(0, 0), kBlack)) << "the largest went beside them, over the budget";
    // Nothing else is left to upload, so the largest goes alone and the bytes counted are its own.
    Shoot();
    EXPECT_TRUE(Shows(At(0, 0), kGreen)) << "the largest never comes up";
    EXPECT_EQ(renderer.Stats().textureUploadBytes, std::int64_t{2048} * 2048 * 4);
}

} // namespace
} // namespace jovra
