#pragma once

#include "engine/core/color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace jovra {

struct Picture;

enum class TextureFilter {
    Point,  ///< Hard pixels.
    Smooth, ///< Blended, for soft effects and photographs.
};

/// A picture in memory: exact bytes, straight alpha, row 0 at the bottom. Changes show in the next drawn frame by
/// themselves, for one upload however many pixels were written.
/// One may be made on any thread, and handed to the game's.
class Texture {
public:
    TextureFilter filter = TextureFilter::Point;

    /// Sides are at least 1.
    Texture(int width, int height, Rgba8 fill = {});
    explicit Texture(const Picture& picture);
    /// An independent texture with the same pixels.
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// A read outside the texture gives the nearest edge pixel; a write outside is dropped.
    Rgba8 GetTexel(int x, int y) const;
    void SetTexel(int x, int y, Rgba8 texel);
    Color GetPixel(int x, int y) const { return ToColor(GetTexel(x, y)); }
    void SetPixel(int x, int y, Color color) { SetTexel(x, y, ToBytes(color)); }

    /// All pixels, row by row.
    std::span<const Rgba8> Texels() const { return texels_; }
    /// The same, for writing. Do not keep the span: only this call marks the texture as changed.
    std::span<Rgba8> EditTexels();

    Picture ToPicture() const;

    /// Never the same for two textures, not even after one of them is gone.
    std::uint64_t Id() const { return id_; }
    /// Rises with every change of the pixels.
    std::uint64_t Revision() const { return revision_; }

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgba8> texels_;
    std::uint64_t id_;
    std::uint64_t revision_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The texture of the drawing `name` ("weapons/pistol"). It is read once and shared, so copy it before changing it.
/// Throws, naming the drawing, when there is none.
TexturePtr LoadTexture(std::string_view name);

/// The texture of a PNG or JPEG file's bytes; null when they are no picture, or one with a side above `maxSide`.
TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, int maxSide = 1024);

/// A small chequered texture that stands in for a picture which could not be read.
TexturePtr PlaceholderTexture();

/// The bytes of a PNG file that decodes to exactly the same pixels.
std::vector<std::uint8_t> EncodePng(const Texture& texture);

} // namespace jovra
