/*
 * Converts pictures and glow masks to the text that mod files hold, and back. A mask is written by
 * scanning its rows for glowing runs and stretching each over the following rows while they match,
 * which erases the pixels from a working copy. Reading goes the other way without filling
 * rectangles one by one: it marks their corners, sums the marks over the picture, and picks a
 * colour from each pixel's sum. Malformed texts end in `CorruptMod`, but rectangles that overlap
 * or reach outside are accepted.
 */
#include "mods/mod_text.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/nibble_text.h"
#include "mods/mod_files.h"

#include <chrono>

namespace jovra::mod_text {
namespace {

constexpr std::size_t kRectangleLength = 8;

char Digit(int value) {
    // Values past 15 go on through the character codes: 1024 is 64 * 16 + 0, and 64 gives 'A' + 54
    // = 'w', so the pair is "w0".
    return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

// Taken as unsigned, so that codes above 127 do not turn negative. Characters below '0' still do.
int DigitValue(unsigned char digit) {
    return digit < 'A' ? digit - '0' : digit - 'A' + 10;
}

/// The opaque pixels of a mask that no rectangle has taken yet.
class UncoveredGlow {
public:
    explicit UncoveredGlow(const Texture& mask) : mask_(mask) {}

    // Outside the mask nothing glows, which ends runs at the edges and lets callers ask for column
    // -1. An alpha of 254 does not count.
    bool At(int x, int y) const { return mask_.Contains(x, y) && mask_.GetTexel(x, y).a == 255; }

    /// The last column of the run that goes right from a glowing pixel.
    int RunEnd(int x, int y) const {
        while (At(x + 1, y)) ++x;
        return x;
    }

    /// Takes a row's pixels if they are a whole run, no shorter and no longer.
    bool TakeRun(int x0, int x1, int y) {
        if (!At(x0, y) || At(x0 - 1, y) || RunEnd(x0, y) != x1) return false;
        for (int x = x0; x <= x1; ++x) mask_.SetTexel(x, y, {0, 0, 0, 0});
        return true;
    }

private:
    // A copy, since `TakeRun` clears pixels in it.
    Texture mask_;
};

/// For each pixel, the sum of the numbers (from 1) of the rectangles that cover it. Only their corners are marked and
/// then added up, so a file full of overlapping rectangles takes no longer than a sound one.
std::vector<std::int64_t> SumRectangles(const std::vector<std::string>& map, int width, int height) {
    std::vector<std::int64_t> sums(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto at = [&](int x, int y) -> std::int64_t& {
        return sums[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    };
    const auto mark = [&](int x, int y, std::int64_t amount) {
        if (x < width && y < height) at(x, y) += amount;
    };

    std::int64_t number = 0;
    for (const std::string_view text : map) {
        if (text.size() < kRectangleLength) throw CorruptMod("A glow rectangle is too short");
        ++number;
        // Odd characters can make a pair negative. With these two clamped and empty rectangles
        // skipped below, no negative index reaches `at`.
        const int left = std::max(hexPairToInt(text), 0);
        const int bottom = std::max(hexPairToInt(text.substr(2)), 0);
        // The stored column is the last one covered, so one is added. The stored row is already
        // the one after.
        const int right = hexPairToInt(text.substr(4)) + 1;
        const int top = hexPairToInt(text.substr(6));
        if (left >= right || bottom >= top) continue;
        // The first rectangle, "01020304", marks +1 at (1, 2) and (4, 4), and -1 at (4, 2) and (1,
        // 4). Summed, that leaves 1 in columns 1 to 3 of rows 2 and 3, and 0 elsewhere.
        mark(left, bottom, number);
        mark(right, bottom, -number);
        mark(left, top, -number);
        mark(right, top, number);
    }

    for (int y = 0; y < height; ++y) {
        std::int64_t row = 0;
        for (int x = 0; x < width; ++x) {
            row += at(x, y);
            // The row below is already summed, so it brings in all the marks beneath this one.
            at(x, y) = row + (y > 0 ? at(x, y - 1) : 0);
        }
    }
    return sums;
}

Rgba8 PaintColor(GlowPaint paint) {
    if (paint == GlowPaint::White) return ToBytes(kWhite);
    return ToBytes({RandomFloat(0.2f, 1.f), RandomFloat(0.2f, 1.f), RandomFloat(0.2f, 1.f), 1});
}

} // namespace

std::string BytesToAscii(std::span<const std::uint8_t> bytes) {
    return ToNibbleText(bytes, 'A');
}

Bytes AsciiToBytes(std::string_view text) {
    if (text.size() % 2 != 0) throw CorruptMod("A picture's text has an odd length");
    return FromNibbleText(text, 'A');
}

std::string TextureToAscii(const Texture& texture) {
    return BytesToAscii(EncodePng(texture));
}

std::string intToHexPair(int num) {
    return {Digit(num / 16), Digit(num % 16)};
}

int hexPairToInt(std::string_view hex) {
    return 16 * DigitValue(hex.at(0)) + DigitValue(hex.at(1));
}

std::vector<std::string> MapToArray(const TexturePtr& mask, bool canGlow) {
    std::vector<std::string> map;
    if (!mask || !canGlow) return map;
    const auto began = std::chrono::steady_clock::now();
    UncoveredGlow glow(*mask);
    for (int y0 = 0; y0 < mask->Height(); ++y0) {
        for (int x0 = 0; x0 < mask->Width(); ++x0) {
            if (!glow.At(x0, y0)) continue;
            const int x1 = glow.RunEnd(x0, y0);
            // The first row always matches, as everything to its left is dark or taken, so `y1`
            // ends at least one past `y0`. A fully opaque mask of 3 x 2 gives "00000202".
            int y1 = y0;
            while (glow.TakeRun(x0, x1, y1)) ++y1;
            map.push_back(intToHexPair(x0) + intToHexPair(y0) + intToHexPair(x1) + intToHexPair(y1));
        }
    }
    Log("Map convert time: {}", std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count());
    return map;
}

TexturePtr ArrayToMap(const std::vector<std::string>& map, const Texture& mainTexture, GlowPaint paint) {
    if (map.empty()) return std::make_shared<Texture>(1, 1, Rgba8{0, 0, 0, 0}); // Nothing glows, wherever it is read.
    const std::vector<std::int64_t> sums = SumRectangles(map, mainTexture.Width(), mainTexture.Height());
    std::vector<Rgba8> colors(map.size());
    for (Rgba8& color : colors) color = PaintColor(paint);

    auto mask = std::make_shared<Texture>(mainTexture.Width(), mainTexture.Height(), Rgba8{0, 0, 0, 0});
    const std::span<Rgba8> texels = mask->EditTexels();
    // A sum of 0 is uncovered and stays clear. Where rectangles 1 and 2 of two overlap, the sum 3
    // wraps to (3 - 1) % 2 = 0, the first colour. The map is not empty here, so the divisor is
    // never 0.
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > 0) texels[i] = colors[static_cast<std::size_t>(sums[i] - 1) % colors.size()];
    return mask;
}

} // namespace jovra::mod_text
