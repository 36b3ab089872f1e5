/*
 * Holds pixels in memory and converts them from and to pictures, files and PNG bytes. A texture is
 * known by its id and its revision: construction and copying draw a new id, and writing raises the
 * revision through EditTexels. Together the two numbers tell whether pixels seen earlier are still
 * current. Drawings loaded by name are shared through a map, while decoded and placeholder
 * textures are new with each call.
 */
#include "engine/render/texture.h"

#include "engine/io/folders.h"
#include "engine/io/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <stdexcept>

namespace jovra {
namespace {

constexpr int kMaxDrawingSide = 4096;

/// Pictures are decoded into textures beside the frames as well.
std::uint64_t NewId() {
    // Atomic because textures may be made on several threads at once. The first id is 1, so 0
    // belongs to no texture.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

// The pixel count comes from the clamped members, not the arguments, so width_ and height_ must
// stay declared before texels_.
Texture::Texture(int width, int height, Rgba8 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      texels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill), id_(NewId()) {}

Texture::Texture(const Picture& picture) : Texture(picture.width, picture.height) {
    const std::span<std::byte> bytes = std::as_writable_bytes(std::span(texels_));
    // A buffer of another length is not copied and the default fill stays. A picture of 0 by 0
    // without bytes thus becomes one default pixel.
    if (picture.pixels.size() == bytes.size()) std::memcpy(bytes.data(), picture.pixels.data(), bytes.size());
}

// The filter comes along, but the id is new and the revision starts at 1 again.
Texture::Texture(const Texture& other)
    : filter(other.filter), width_(other.width_), height_(other.height_), texels_(other.texels_), id_(NewId()) {}

Rgba8 Texture::GetTexel(int x, int y) const {
    return texels_[IndexOf(Clamp(x, 0, width_ - 1), Clamp(y, 0, height_ - 1))];
}

void Texture::SetTexel(int x, int y, Rgba8 texel) {
    // Writing the colour that is already there leaves the revision alone, so it causes no upload.
    if (Contains(x, y) && GetTexel(x, y) != texel) EditTexels()[IndexOf(x, y)] = texel;
}

std::span<Rgba8> Texture::EditTexels() {
    ++revision_;
    return texels_;
}

Picture Texture::ToPicture() const {
    Picture picture{width_, height_, Bytes(Texels().size_bytes())};
    std::memcpy(picture.pixels.data(), texels_.data(), picture.pixels.size());
    return picture;
}

TexturePtr LoadTexture(std::string_view name) {
    // The map owns a pointer too, so a drawing stays in memory even when nothing else uses it.
    static std::map<std::string, TexturePtr, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    const Path file = Folders().assets / "sprites" / fmt::format("{}.png", name);
    const std::optional<Picture> picture = ReadPicture(file, kMaxDrawingSide);
    // Throws before anything is stored, so a later call for the same name tries the file again.
    if (!picture)
        throw std::runtime_error(fmt::format("The drawing \"{}\" is missing: cannot read {}", name, file.string()));
    return loaded[std::string(name)] = std::make_shared<Texture>(*picture);
}

TexturePtr DecodeTexture(std::span<const std::uint8_t> bytes, int maxSide) {
    const std::optional<Picture> picture = DecodePicture(bytes, maxSide);
    return picture ? std::make_shared<Texture>(*picture) : nullptr;
}

TexturePtr PlaceholderTexture() {
    constexpr int kSide = 16;
    constexpr int kSquare = 4;
    auto texture = std::make_shared<Texture>(kSide, kSide, Rgba8{96, 96, 104, 255});
    // Squares alternate by the parity of their column plus row: (3, 3) gives 0 + 0 and is light,
    // (4, 3) gives 1 + 0 and keeps the darker fill.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if ((x / kSquare + y / kSquare) % 2 == 0) texture->SetTexel(x, y, {176, 176, 184, 255});
    return texture;
}

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    return EncodePng(texture.ToPicture());
}

} // namespace jovra
