/*
 * Decodes PNG and JPEG data into RGBA8 pictures, shrinks pictures and encodes them as PNG. The
 * first two bytes choose the library: turbojpeg for a JPEG, spng for all else. `DecodePicture`
 * takes the size from the header, sizes the pixel buffer by it and only then lets the decoder fill
 * that buffer. Both libraries put the top row first and `Picture` the bottom one, so `FlipRows`
 * runs after decoding and before encoding.
 */
#include "engine/io/picture.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace jovra {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
/// Text and colour-profile chunks are compressed, so a small file could otherwise ask for any amount of memory.
constexpr std::size_t kMaxPngChunkBytes = std::size_t{16} << 20;

using Data = std::span<const std::uint8_t>;
using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

std::size_t RowBytes(const Picture& picture) {
    return static_cast<std::size_t>(picture.width) * kBytesPerPixel;
}

std::size_t TotalBytes(const Picture& picture) {
    return RowBytes(picture) * static_cast<std::size_t>(picture.height);
}

// Swaps rows from both ends inwards until the pointers meet: of 3 rows, 0 and 2 trade places and 1
// stays. `pixels` must hold whole rows.
void FlipRows(Picture& picture) {
    const std::size_t row = RowBytes(picture);
    std::uint8_t* low = picture.pixels.data();
    for (std::uint8_t* high = low + picture.pixels.size() - row; low < high; low += row, high -= row) {
        std::swap_ranges(low, low + row, high);
    }
}

bool IsJpeg(Data data) {
    return data.size() > 2 && data[0] == 0xFF && data[1] == 0xD8;
}

// The context reads `data` in place, so the bytes must outlive it. The chunk limits have to be set
// before anything is read.
PngContext OpenPng(Data data) {
    PngContext png(spng_ctx_new(0), spng_ctx_free);
    spng_set_chunk_limits(png.get(), kMaxPngChunkBytes, kMaxPngChunkBytes);
    spng_set_png_buffer(png.get(), data.data(), data.size());
    return png;
}

std::optional<glm::ivec2> PngSize(Data data) {
    spng_ihdr header{};
    if (spng_get_ihdr(OpenPng(data).get(), &header) != 0) return std::nullopt;
    return glm::ivec2(header.width, header.height);
}

std::optional<glm::ivec2> JpegSize(Data data) {
    const JpegContext jpeg(tjInitDecompress(), tjDestroy);
    glm::ivec2 size(0);
    int sampling = 0;
    int colours = 0;
    const int status = tjDecompressHeader3(jpeg.get(), data.data(), data.size(), &size.x, &size.y, &sampling, &colours);
    if (status != 0 || size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

// `SPNG_DECODE_TRNS` applies a file's transparency chunk, without which such pixels would come out
// opaque.
bool DecodePng(Data data, Picture& into) {
    return spng_decode_image(OpenPng(data).get(), into.pixels.data(), into.pixels.size(), SPNG_FMT_RGBA8,
                             SPNG_DECODE_TRNS) == 0;
}

// Pitch 0 means rows without padding, as `TotalBytes` counts them. `TJFLAG_LIMITSCANS` fails a
// progressive file with an excessive number of scans, which could keep the decoder busy for long
// despite a small size.
bool DecodeJpeg(Data data, Picture& into) {
    const JpegContext jpeg(tjInitDecompress(), tjDestroy);
    return tjDecompress2(jpeg.get(), data.data(), data.size(), into.pixels.data(), into.width, 0, into.height,
                         TJPF_RGBA, TJFLAG_LIMITSCANS) == 0;
}

} // namespace

std::optional<glm::ivec2> PictureSize(Data data) {
    return IsJpeg(data) ? JpegSize(data) : PngSize(data);
}

std::optional<Picture> DecodePicture(Data data, int maxSide) {
    const std::optional<glm::ivec2> size = PictureSize(data);
    // Comes before the buffer is sized, so a header's claim costs at most `maxSide` * `maxSide` *
    // 4 bytes: 4 MiB for 1024.
    if (!size || size->x > maxSide || size->y > maxSide) return std::nullopt;

    Picture picture{size->x, size->y, {}};
    picture.pixels.resize(TotalBytes(picture));
    if (!(IsJpeg(data) ? DecodeJpeg(data, picture) : DecodePng(data, picture))) return std::nullopt;
    FlipRows(picture);
    return picture;
}

std::optional<Picture> ReadPicture(const Path& file, int maxSide) {
    const std::optional<Bytes> data = ReadBytes(file);
    return data ? DecodePicture(*data, maxSide) : std::nullopt;
}

Picture ShrinkPicture(Picture picture, int maxSide) {
    const int longest = std::max(picture.width, picture.height);
    if (longest <= maxSide || maxSide < 1) return picture;
    // The shorter side is rounded down but stays at least 1: 1000 x 2 shrunk to 100 gives 100 x 1,
    // as 2 * 100 / 1000 is 0.
    Picture small{.width = std::max(1, picture.width * maxSide / longest),
                  .height = std::max(1, picture.height * maxSide / longest)};
    small.pixels.resize(std::size_t(small.width) * std::size_t(small.height) * 4);
    for (int y = 0; y < small.height; ++y) {
        const int top = y * picture.height / small.height;
        const int bottom = std::max(top + 1, (y + 1) * picture.height / small.height);
        for (int x = 0; x < small.width; ++x) {
            // Neighbouring blocks share their edges, so no source column is skipped or counted
            // twice: 5 columns shrunk to 2 split into 0-1 and 2-4.
            const int left = x * picture.width / small.width;
            const int right = std::max(left + 1, (x + 1) * picture.width / small.width);
            // Colours are weighed by their opacity, so that transparent pixels darken no edge.
            std::array<std::uint64_t, 4> sum{};
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column) {
                    const std::uint8_t* texel =
                        &picture.pixels[(std::size_t(row) * std::size_t(picture.width) + std::size_t(column)) * 4];
                    for (std::size_t channel = 0; channel < 3; ++channel) sum[channel] += texel[channel] * texel[3];
                    sum[3] += texel[3];
                }
            const auto covered = static_cast<std::uint64_t>((bottom - top) * (right - left));
            std::uint8_t* shrunk = &small.pixels[(std::size_t(y) * std::size_t(small.width) + std::size_t(x)) * 4];
            // Divides by the summed opacity, with half of it added to round to nearest. A red of
            // 200 at alpha 255 beside a clear pixel gives (51000 + 127) / 255 = 200, and an alpha
            // of (255 + 1) / 2 = 128. A block without any opacity has nothing to divide by and
            // becomes 0.
            for (std::size_t channel = 0; channel < 3; ++channel)
                shrunk[channel] = sum[3] == 0 ? 0 : static_cast<std::uint8_t>((sum[channel] + sum[3] / 2) / sum[3]);
            shrunk[3] = static_cast<std::uint8_t>((sum[3] + covered / 2) / covered);
        }
    }
    return small;
}

Bytes EncodePng(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != TotalBytes(picture)) return {};
    Picture topFirst = picture;
    FlipRows(topFirst);

    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(picture.width);
    header.height = static_cast<std::uint32_t>(picture.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_ihdr(png.get(), &header);
    int error = spng_encode_image(png.get(), topFirst.pixels.data(), topFirst.pixels.size(), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    if (error != 0) return {};

    std::size_t size = 0;
    // spng hands the finished buffer over to the caller, who must release it with `free`.
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> encoded(
        static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &size, &error)), std::free);
    return encoded ? Bytes(encoded.get(), encoded.get() + size) : Bytes();
}

} // namespace jovra
