#pragma once

#include "engine/io/files.h"
#include "engine/render/texture.h"

/// How mod files hold pictures and glow masks as text. The readers throw `CorruptMod`.
namespace jovra::mod_text {

/// Letter-pair text: 'A' plus each half of a byte, the high half first. Its length must be even.
std::string BytesToAscii(std::span<const std::uint8_t> bytes);
Bytes AsciiToBytes(std::string_view text);

/// A texture's PNG as letter-pair text.
std::string TextureToAscii(const Texture& texture);

/// Two hex digits, the first of which runs on past 'F' for numbers above 255.
std::string intToHexPair(int num);
int hexPairToInt(std::string_view hex);

/// Rectangles that cover the opaque pixels of a glow mask exactly once. Each is four hex pairs: the first column and
/// row, the last column, and the row after the last. Empty without a mask or when the part cannot glow.
std::vector<std::string> MapToArray(const TexturePtr& mask, bool canGlow);

enum class GlowPaint {
    White,
    Patchwork, ///< Each rectangle in a random colour.
};

/// The mask that the rectangles make, as large as `mainTexture`. Whatever lies outside is clipped. Without rectangles
/// it is a single clear pixel, which a material stretches over the whole part as well.
TexturePtr ArrayToMap(const std::vector<std::string>& map, const Texture& mainTexture,
                      GlowPaint paint = GlowPaint::White);

} // namespace jovra::mod_text
