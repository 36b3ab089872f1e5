#pragma once

#include "engine/io/files.h"

#include <glm/vec2.hpp>

namespace jovra {

/// The longest side, in pixels, of a picture in a save or a mod.
inline constexpr int kMaxPictureSide = 1024;

/// The most bytes that a PNG of a picture within `kMaxPictureSide` can need: 16 bits for each of its four channels,
/// stored without compression with a byte a row for its filter, and a mebibyte for the file's other chunks. A JPEG of
/// that size needs less. Longer data is no picture that could be used.
inline constexpr std::size_t kMostPictureBytes =
    std::size_t{kMaxPictureSide} * (1 + std::size_t{kMaxPictureSide} * 8) + (std::size_t{1} << 20);

/// A picture that a file keeps as text has two characters for each of its bytes: no longer text is one.
inline constexpr std::size_t kMostPictureText = 2 * kMostPictureBytes;

/// RGBA8 pixels with straight alpha, row 0 at the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    Bytes pixels; ///< width * height * 4 bytes.
};

/// The size that a PNG or JPEG claims, read without decoding it. None for other data.
std::optional<glm::ivec2> PictureSize(std::span<const std::uint8_t> data);

/// Decodes a PNG or a JPEG. None when it is broken or a side is longer than `maxSide`, which is checked first.
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> data, int maxSide = kMaxPictureSide);
std::optional<Picture> ReadPicture(const Path& file, int maxSide = kMaxPictureSide);

/// The picture made smaller, each pixel the average of those it covers, so that its longer side is at most `maxSide`;
/// a picture that fits already is returned as it is.
Picture ShrinkPicture(Picture picture, int maxSide);

/// Lossless, also for the colour of transparent pixels. Empty when the picture is empty or its size is wrong.
Bytes EncodePng(const Picture& picture);

} // namespace jovra
