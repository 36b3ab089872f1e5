/*
 * Checks how textures treat stray coordinates, how loaded sprites are shared and how unshared
 * materials part ways, mostly by exact comparison.
 */
#include "engine/render/sprite_renderer.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

TEST(Texture, ClampsReadsDropsStrayWritesAndSurvivesPngExactly) {
    Texture texture(2, 3);
    const Rgba8 unseen{1, 2, 3, 0};
    texture.SetTexel(1, 0, unseen);
    texture.SetPixel(2, 0, kWhite);
    texture.SetPixel(0, -1, kWhite);
    // Reads clamp on both axes, so in this 2 by 3 texture (9, -9) gives the texel at (1, 0). The
    // two stray writes must leave the other five blank.
    EXPECT_EQ(texture.GetTexel(9, -9), unseen);
    EXPECT_EQ(std::count(texture.Texels().begin(), texture.Texels().end(), Rgba8{}), 5);

    // The set texel has colour but zero alpha, so the round trip fails if encoding drops the
    // colour of invisible texels.
    const std::vector<std::uint8_t> png = EncodePng(texture);
    EXPECT_TRUE(std::ranges::equal(DecodeTexture(png)->Texels(), texture.Texels()));
    EXPECT_EQ(DecodeTexture(png, 2), nullptr);
}

TEST(Sprite, IsLoadedOnceAndAMissingOneIsNamed) {
    const SpritePtr crate = LoadSprite("props/crate");
    const SpritePtr dense = LoadSprite("props/crate", {.pixelsPerUnit = 100});
    EXPECT_EQ(LoadSprite("props/crate"), crate);
    EXPECT_EQ(dense->texture, crate->texture);
    // At 100 pixels a unit the sprite is half its default size, though both share one texture.
    EXPECT_EQ(dense->Size() * 2.f, crate->Size());
    EXPECT_THAT([] { LoadSprite("props/unicorn"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"props/unicorn\"")));
}

TEST(Material, AnUnsharedCopyKeepsTheValuesAndGoesItsOwnWay) {
    World world;
    SpriteRenderer& original = NewObject("Crate").Add<SpriteRenderer>();
    original.UnshareMaterial()->SetFloat("_BurnScale", 0.1f);
    Material& copy = *Clone(original.Owner()).Get<SpriteRenderer>()->UnshareMaterial();
    EXPECT_EQ(copy.GetFloat(material_keys::kBurnScale), 0.1f);
    copy.SetFloat("_BurnScale", 1);
    EXPECT_EQ(original.material->GetFloat("_BurnScale"), 0.1f);
}

} // namespace
} // namespace jovra
