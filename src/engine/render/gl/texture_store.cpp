#include "engine/render/gl/texture_store.h"

#include <algorithm>

namespace jovra::gl {
namespace {

constexpr int kFirstAtlasSide = 2048; // Every GL ES 3 device has this much.
constexpr int kLargestAtlasSide = 4096;
constexpr int kLongestSideInAtlas = 512;
constexpr int kMostTexelsInAtlas = 256 * 256;
constexpr int kShelfHeightStep = 8;
constexpr std::uint64_t kFramesKeptUnused = 600;

Vec2i SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

bool SuitsAtlas(Vec2i size) {
    return std::max(size.x, size.y) <= kLongestSideInAtlas && size.x * size.y <= kMostTexelsInAtlas;
}

Rgba8 Premultiply(Rgba8 texel) {
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * texel.a + 127) / 255); };
    return {scale(texel.r), scale(texel.g), scale(texel.b), texel.a};
}

} // namespace

TextureStore::TextureStore() : atlas_(std::make_unique<Image>(Vec2i(kFirstAtlasSide))) {}

std::optional<Placement> TextureStore::Place(const Texture& texture) {
    Entry& entry = entries_[texture.Id()];
    const Vec2i size = SizeOf(texture);
    if (!entry.placement.image && SuitsAtlas(size)) {
        const std::optional<Vec2i> origin = Allocate(size);
        if (!origin) return std::nullopt;
        entry.placement = {atlas_.get(), *origin};
    } else if (!entry.placement.image) {
        entry.ownImage = std::make_unique<Image>(size);
        entry.placement = {entry.ownImage.get()};
    }
    if (entry.lastFrame != frame_ && !entry.ownImage) atlasTexelsThisFrame_ += size.x * size.y;
    entry.lastFrame = frame_;
    if (entry.revision != texture.Revision()) Upload(texture, entry);
    return entry.placement;
}

void TextureStore::EmptyAtlas() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.ownImage; });
    shelves_.clear();

    const int side = atlas_->Size().x;
    GLint deviceLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
    if (atlasTexelsThisFrame_ > side * side / 3 && side * 2 <= std::min(deviceLimit, kLargestAtlasSide))
        atlas_ = std::make_unique<Image>(Vec2i(side * 2));
    atlasTexelsThisFrame_ = 0;
}

Image& TextureStore::TargetFor(const Texture& texture) {
    Entry& entry = entries_[texture.Id()];
    if (!entry.isTarget) entry.ownImage = std::make_unique<Image>(SizeOf(texture));
    entry.isTarget = true;
    entry.placement = {entry.ownImage.get()};
    entry.revision = texture.Revision();
    entry.lastFrame = frame_;
    return *entry.ownImage;
}

void TextureStore::BeginFrame() {
    uploads_ = 0;
    atlasTexelsThisFrame_ = 0;
    if (++frame_ % kFramesKeptUnused != 0) return;
    std::erase_if(entries_, [&](const auto& item) {
        return item.second.ownImage && frame_ - item.second.lastFrame > kFramesKeptUnused;
    });
}

// No gutters: the shader never samples outside a quad's own area.
std::optional<Vec2i> TextureStore::Allocate(Vec2i size) {
    const int side = atlas_->Size().x;
    const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    auto shelf = std::find_if(shelves_.begin(), shelves_.end(),
                              [&](const Shelf& s) { return s.height == height && s.usedWidth + size.x <= side; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (top + height > side) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {top, height, 0});
    }
    shelf->usedWidth += size.x;
    return Vec2i(shelf->usedWidth - size.x, shelf->y);
}

void TextureStore::Upload(const Texture& texture, Entry& entry) {
    premultiplied_.resize(texture.Texels().size());
    std::transform(texture.Texels().begin(), texture.Texels().end(), premultiplied_.begin(), Premultiply);
    entry.placement.image->Upload(entry.placement.origin, SizeOf(texture), premultiplied_.data());
    if (entry.ownImage) entry.ownImage->BuildMipmaps();
    entry.revision = texture.Revision();
    ++uploads_;
}

} // namespace jovra::gl
