/*
 * Checks the decoding of PNG and JPEG data, the encoding of PNG and the refusal of bad input.
 * Small pictures are stored as hex text, which `FromHex` turns into bytes for the decoder. Pixels
 * come out as four bytes each, red, green, blue and alpha, starting with the bottom row.
 */
#include "engine/io/picture.h"

#include <gtest/gtest.h>

namespace jovra {
namespace {

/// 1 x 2 pixels with a palette: red above, transparent below.
constexpr std::string_view kPng =
    "89504e470d0a1a0a0000000d4948445200000001000000020803000000ae5f461500000006504c5445000000ff00001bff8d2200000001"
    "74524e530040e6d8660000000c4944415408d7636064600000000700023831c6130000000049454e44ae426082";

/// 8 x 16 pixels: red above, blue below.
constexpr std::string_view kJpeg =
    "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706080c0a0c0c"
    "0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb00430103040405040509050509140d0b0d1414"
    "141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414ffc00011080010"
    "000803011100021101031101ffc4001500010100000000000000000000000000000708ffc4001410010000000000000000000000000000"
    "0000ffc4001501010100000000000000000000000000000907ffc40014110100000000000000000000000000000000ffda000c03010002"
    "110311003f009d10c2a60238c1d1ffd9";

// Takes two digits for each byte, so "ff" becomes 255. The text must have an even length and hold
// nothing but hex digits.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(Pictures, DecodeToRgbaWithTheBottomRowFirst) {
    const Picture png = DecodePicture(FromHex(kPng)).value();
    // The first pixel belongs to the lower, transparent row, so its alpha at index 3 is 0. The red
    // pixel follows at index 4.
    EXPECT_EQ(png.pixels[3], 0);
    EXPECT_EQ(Bytes(png.pixels.begin() + 4, png.pixels.end()), (Bytes{255, 0, 0, 255}));

    const Picture jpeg = DecodePicture(FromHex(kJpeg)).value();
    EXPECT_EQ(glm::ivec2(jpeg.width, jpeg.height), glm::ivec2(8, 16));
    // JPEG is lossy, so the blue of the bottom row is checked within a margin.
    EXPECT_LT(jpeg.pixels[0], 20);
    EXPECT_GT(jpeg.pixels[2], 235);
    EXPECT_EQ(jpeg.pixels[3], 255);
}

TEST(Pictures, PngKeepsEveryByte) {
    // The first pixel is fully transparent, and its colour must survive all the same.
    const Picture picture{1, 3, {9, 8, 7, 0, 1, 2, 3, 128, 4, 5, 6, 255}};
    EXPECT_EQ(DecodePicture(EncodePng(picture)).value().pixels, picture.pixels);
    // 2 x 3 pixels need 24 bytes and there are 12, so nothing is encoded.
    EXPECT_TRUE(EncodePng({2, 3, picture.pixels}).empty());
}

TEST(Pictures, OversizedAndCutOffDataIsRefused) {
    // 1025 pixels of 4 bytes make 4100. The size can still be read, although one pixel side of
    // 1025 is too much for the default bound of the decoder.
    const Bytes wide = EncodePng({1025, 1, Bytes(4100)});
    EXPECT_EQ(PictureSize(wide), glm::ivec2(1025, 1));
    EXPECT_FALSE(DecodePicture(wide));
    EXPECT_FALSE(DecodePicture(FromHex(kJpeg), 15));

    for (const Bytes& data : {FromHex(kPng), FromHex(kJpeg)}) {
        // Tries each beginning that lacks more than 20 bytes. Shorter cuts are left out, as the
        // end of a picture file need not hold any pixels.
        for (std::size_t size = 0; size + 20 < data.size(); ++size)
            EXPECT_FALSE(DecodePicture({data.data(), size})) << size;
    }
}

} // namespace
} // namespace jovra
