#include "engine/render/gl/texture_store.h"

#include "engine/render/renderer.h"

#include <algorithm>

namespace jovra::gl {
namespace {

constexpr int kFirstAtlasSide = 2048; // Every GL ES 3 device has this much.
constexpr int kLargestAtlasSide = 4096;
constexpr int kLongestSideInAtlas = 512;
constexpr int kMostTexelsInAtlas = 256 * 256;
constexpr int kShelfHeightStep = 8;
constexpr std::uint64_t kFramesKeptUnused = 600;
/// Icons, glyphs and the like are uploaded as soon as they are drawn, whatever the frame's budget: they cost little,
/// and a control without its label would be wrong where a late picture is only late.
constexpr int kMostTexelsNeverWaiting = kMostTexelsInAtlas;

Vec2i SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

std::int64_t BytesOf(const Texture& texture) {
    return std::int64_t{texture.Width()} * texture.Height() * static_cast<std::int64_t>(sizeof(Rgba8));
}

bool NeverWaits(const Texture& texture) {
    return texture.Width() * texture.Height() <= kMostTexelsNeverWaiting;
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

std::optional<Placement> TextureStore::Place(const Texture& texture, Sampling sampling) {
    Entry& entry = entries_[texture.Id()];
    const Vec2i size = SizeOf(texture);
    const bool inAtlas = !entry.ownImage && SuitsAtlas(size);
    if (!entry.placement.image && inAtlas) {
        const std::optional<Vec2i> origin = Allocate(size);
        if (!origin) return std::nullopt;
        entry.placement = {atlas_.get(), *origin};
    }
    if (entry.lastFrame != frame_ && inAtlas) atlasTexelsThisFrame_ += size.x * size.y;
    entry.lastFrame = frame_;
    if (entry.revision != texture.Revision() && MayUpload(texture, entry)) Upload(texture, entry);
    // A camera's target changes without a new revision, so mipmaps would lag behind it. The mipmaps of a changed
    // texture that waits are left as they are, to match the picture that it shows.
    if (sampling == Sampling::Image && entry.ownImage && !entry.isTarget && entry.mipmapRevision != entry.revision &&
        entry.revision == texture.Revision()) {
        entry.ownImage->BuildMipmaps(Premultiplied(texture));
        entry.mipmapRevision = entry.revision;
    }
    return entry.placement;
}

void TextureStore::EmptyAtlas() {
    std::erase_if(entries_, [&](const auto& item) { return item.second.placement.image == atlas_.get(); });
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
    uploadedBytes_ = 0;
    waiting_ = 0;
    atlasTexelsThisFrame_ = 0;
    Reserve();
    if (++frame_ % kFramesKeptUnused != 0) return;
    std::erase_if(entries_, [&](const auto& item) {
        const bool inAtlas = item.second.placement.image == atlas_.get();
        return !inAtlas && frame_ - item.second.lastFrame > kFramesKeptUnused;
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

bool TextureStore::MayUpload(const Texture& texture, Entry& entry) {
    const std::int64_t bytes = BytesOf(texture);
    // One texture larger than the whole budget still goes, in a frame of its own.
    const bool fits = bytes <= bytesLeft_ || bytesLeft_ == kTextureUploadBytesPerFrame;
    if (unbounded_ || entry.reserved || NeverWaits(texture) || fits) {
        if (!entry.reserved) bytesLeft_ = std::max<std::int64_t>(bytesLeft_ - bytes, 0);
        entry.reserved = false;
        return true;
    }
    if (entry.waitingSince == 0) entry.waitingSince = frame_;
    if (AskForTurn(texture, entry, entry.waitingSince, entry.revision != 0)) ++waiting_;
    return false;
}

bool TextureStore::AskForTurn(const Texture& texture, Entry& entry, std::uint64_t since, bool edit) {
    if (entry.claimFrame == frame_) return false;
    entry.claimFrame = frame_;
    claims_.push_back({texture.Id(), BytesOf(texture), since, edit});
    return true;
}

// The budget goes first to whatever has waited longest, so that nothing waits for ever; then to changed textures,
// since one that is painted every frame would otherwise lose its turn to each new picture; then to the rest by age.
void TextureStore::Reserve() {
    for (const std::uint64_t id : reserved_)
        if (const auto found = entries_.find(id); found != entries_.end()) found->second.reserved = false;
    reserved_.clear();
    bytesLeft_ = kTextureUploadBytesPerFrame;
    if (claims_.empty()) return;

    const auto oldest = std::min_element(claims_.begin(), claims_.end(),
                                         [](const Claim& a, const Claim& b) { return a.since < b.since; });
    std::rotate(claims_.begin(), oldest, oldest + 1);
    std::stable_sort(claims_.begin() + 1, claims_.end(),
                     [](const Claim& a, const Claim& b) { return a.edit != b.edit ? a.edit : a.since < b.since; });
    for (const Claim& claim : claims_) {
        const auto found = entries_.find(claim.id);
        if (found == entries_.end()) continue;
        if (claim.bytes > bytesLeft_ && bytesLeft_ != kTextureUploadBytesPerFrame) continue;
        found->second.reserved = true;
        reserved_.push_back(claim.id);
        bytesLeft_ = std::max<std::int64_t>(bytesLeft_ - claim.bytes, 0);
    }
    claims_.clear();
}

// Kept for the mipmaps that follow the upload of the same pixels.
const Rgba8* TextureStore::Premultiplied(const Texture& texture) {
    const std::pair present{texture.Id(), texture.Revision()};
    if (premultipliedOf_ != present) {
        premultiplied_.resize(texture.Texels().size());
        std::transform(texture.Texels().begin(), texture.Texels().end(), premultiplied_.begin(), Premultiply);
        premultipliedOf_ = present;
    }
    return premultiplied_.data();
}

void TextureStore::Upload(const Texture& texture, Entry& entry) {
    const bool edit = entry.revision != 0;
    if (!entry.placement.image) {
        entry.ownImage = std::make_unique<Image>(SizeOf(texture));
        entry.placement = {entry.ownImage.get()};
    }
    entry.placement.image->Upload(entry.placement.origin, SizeOf(texture), Premultiplied(texture));
    entry.revision = texture.Revision();
    entry.waitingSince = 0;
    ++uploads_;
    uploadedBytes_ += BytesOf(texture);
    if (edit && !NeverWaits(texture)) AskForTurn(texture, entry, frame_, true);
}

} // namespace jovra::gl
