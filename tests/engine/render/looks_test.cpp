/*
 * Checks how materials, the global light and post effects change colours, by drawing plain
 * textures and reading single points. Values are set by name on a material, and a new frame is
 * shot before the result is read. The first case turns each value off before the next goes on, so
 * that a colour has a single cause.
 */
#include "drawing_fixture.h"
#include "engine/render/lighting.h"

namespace jovra {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

TEST_F(Drawing, BurnDarkensFrostBluesAndHeatGlowsOnlyOnTheMeltMap) {
    Material& material = *Show(NewObject("Beam"), Stripes({kGrey, kGrey}), 2).UnshareMaterial();
    material.SetFloat("_BurnScale", 1);
    EXPECT_LT(CentreNow().r, 0.27f);

    material.SetFloat("_BurnScale", 0);
    material.SetFloat("_FreezeScale", 1);
    const Color frozen = CentreNow();
    EXPECT_GT(frozen.b, frozen.r + 0.1f);

    material.SetFloat("_FreezeScale", 0);
    material.SetFloat("_Intensivity", 0.8f);
    material.SetTexture("_MeltMap", Stripes({kClear, kWhite}));
    Shoot();
    EXPECT_TRUE(Shows(At(-1, 0), kGrey));
    EXPECT_GT(At(1, 0).r, At(1, 0).b + 0.6f);
}

TEST_F(Drawing, MaterialsFadeTintScrollAndAdd) {
    SpriteRenderer& sprite = Show(NewObject("Drum"), Stripes({kWhite, kGreen}), 2);
    sprite.material = MakeMaterial(Look::Decal);
    Shoot();
    EXPECT_TRUE(Shows(At(-1, 0), kBlack));

    sprite.material->SetFloat("_AppearScale", 0.5f);
    sprite.material->SetColor("_Color", {0, 1, 1, 1});
    // A shift by whole textures changes nothing, so 7.5 acts as 0.5 and swaps the two texels:
    // green now comes at the left. Tinted and half shown over black, it gives (0, 0.5, 0).
    sprite.material->SetVector("_Offset", {7.5f, 0, 0, 0});
    Shoot();
    EXPECT_TRUE(Shows(At(-1, 0), {0, 0.5f, 0, 1}));
    EXPECT_TRUE(Shows(At(1, 0), {0, 0.5f, 0.5f, 1}));

    camera.background = kRed;
    sprite.material = MakeAdditiveMaterial();
    Shoot();
    // The new material has no tint or shift, so the texel here is green again; it is added in full
    // over half of the red.
    EXPECT_TRUE(Shows(At(1, 0), {0.5f, 1, 0, 1}));
}

TEST_F(Drawing, AHeartSwellsOnItsBeatAndABladeFlaresAcrossItsLength) {
    SpriteRenderer& bar = Show(NewObject("Bar"), Stripes({kWhite, kWhite}), 4);
    bar.material = MakeMaterial(Look::Pulse);
    bar.material->SetFloat("_Speed", 6);
    // The bar ends at x = 4. Time adds up over both runs: at 0.25 seconds it does not reach 4.5,
    // at 0.5 it does.
    world.RunFor(0.25f);
    Shoot();
    EXPECT_TRUE(Shows(At(4.5f, 0), kBlack));
    world.RunFor(0.25f);
    Shoot();
    EXPECT_TRUE(Shows(At(4.5f, 0), kWhite));

    bar.material = MakeMaterial(Look::Energy);
    Shoot();
    EXPECT_TRUE(Shows(At(0, 2.25f), kBlack));
    bar.material->SetFloat("_Speed", 1);
    Shoot();
    // The bar's side is at y = 2 and its end at x = 4, so the light spills over the side but not
    // over the end.
    EXPECT_TRUE(Shows(At(0, 2.25f), kWhite));
    EXPECT_TRUE(Shows(At(4.2f, 0), kBlack));
}

TEST_F(Drawing, TheGlobalLightSparesLampsGlowAndTheOverlay) {
    GlobalLight& light = NewObject("Light").Add<GlobalLight>();
    light.color = {1, 0.5f, 0, 1};
    light.intensity = 0.2f;
    Square(kWhite, {-3, 0});
    Square(kWhite, {0, 0}).material = MakeUnlitMaterial();
    Square(kWhite, {3, 0}).UnshareMaterial()->SetFloat("_Intensivity", 1);
    Overlay([](Painter& painter) { painter.Fill({{0, 0}, {10, 10}}, kWhite); });
    Shoot();
    // The light's colour times its intensity: 1 * 0.2, 0.5 * 0.2 and 0.
    EXPECT_TRUE(Shows(At(-3, 0), {0.2f, 0.1f, 0, 1}));
    EXPECT_TRUE(Shows(At(0, 0), kWhite));
    EXPECT_GT(At(3, 0).r, 0.9f);
    EXPECT_TRUE(Shows(shot->GetPixel(5, 5), kWhite));
}

TEST_F(Drawing, BloomSurroundsLightsAndTheVignetteDimsCornersUnderTheOverlay) {
    camera.background = kGrey;
    PostVolume& volume = NewObject("Volume").Add<PostVolume>();
    Square(kRed, {1, 0}, 1).material = MakeUnlitMaterial(1);
    Square(kWhite, {-1.5f, 0}, 1);
    Overlay([](Painter& painter) { painter.Fill({{0, 0}, {10, 10}}, kWhite); });
    Shoot();
    // The square ends at y = 0.5, so this point is background lit by the glow alone.
    EXPECT_GT(At(1, 0.6f).r, 0.6f);
    EXPECT_TRUE(Shows(At(-1.5f, 0.6f), kGrey)) << "being bright is not shining";
    EXPECT_LT(At(4.9f, 4.9f).r, 0.4f);
    EXPECT_TRUE(Shows(shot->GetPixel(1, 1), kWhite));

    // With the effects off both points are plain background, which shows that the glow and the
    // dark corner came from them.
    for (PostEffect& effect : volume.effects) effect.enabled = false;
    Shoot();
    EXPECT_TRUE(Shows(At(1, 0.6f), kGrey));
    EXPECT_TRUE(Shows(At(4.9f, 4.9f), kGrey));
}

} // namespace
} // namespace jovra
