#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/objects.h"

#include <unordered_map>

namespace jovra::gl {

/// Where a texture's pixels are on the GPU.
struct Placement {
    Image* image = nullptr;
    Vec2i origin{0};
};

/// How a texture is sampled. Masks and melt maps are read at their full size only, so they need no mipmaps.
enum class Sampling { Image, Map };

/// Mirrors textures on the GPU. Small ones share an atlas, so that they can be drawn in one call; the others get an
/// image each, which is dropped when it has not been drawn for a while.
///
/// A frame uploads at most kTextureUploadBytesPerFrame of large textures, so that a crowd of new pictures is spread
/// over frames instead of stalling one. Small ones never wait. Whatever has waited longest goes first, and a texture
/// that is changed every frame, such as a wounded body part, waits no longer than a new one.
class TextureStore {
public:
    TextureStore();

    /// Where the texture is, uploaded if it is new or has changed and this frame may still upload it. Null when the
    /// atlas is full: draw what is pending, then EmptyAtlas. A placement without an image when a new texture's turn
    /// has not come; a changed one that must wait keeps its last picture meanwhile.
    std::optional<Placement> Place(const Texture& texture, Sampling sampling);
    /// Forgets all that the atlas holds, the dead included; the living return as they are drawn. An atlas that was too
    /// small for the present frame grows.
    void EmptyAtlas();

    /// The image that a camera draws into and that stands for `texture` from then on.
    Image& TargetFor(const Texture& texture);

    void BeginFrame();
    /// While on, uploads all that is drawn, as a picture that is read back at once must show it whole.
    void UploadEverything(bool on) { unbounded_ = on; }

    int UploadsThisFrame() const { return uploads_; }
    std::int64_t UploadedBytesThisFrame() const { return uploadedBytes_; }
    /// The textures drawn this frame whose present pixels have yet to be uploaded.
    int WaitingThisFrame() const { return waiting_; }

private:
    struct Entry {
        Placement placement;
        std::unique_ptr<Image> ownImage;
        std::uint64_t revision = 0;
        std::uint64_t mipmapRevision = 0;
        std::uint64_t lastFrame = 0;
        std::uint64_t waitingSince = 0; ///< The frame in which it was first refused; 0 while it is not waiting.
        std::uint64_t claimFrame = 0;
        bool isTarget = false;
        bool reserved = false;
    };

    /// A large texture that wants room in the next frame's budget: one that was refused, or one that was changed and
    /// may well change again.
    struct Claim {
        std::uint64_t id;
        std::int64_t bytes;
        std::uint64_t since;
        bool edit; ///< Of a texture that is already drawn, with its last picture.
    };

    /// A row of the atlas, filled from the left with textures of about its height.
    struct Shelf {
        int y, height, usedWidth;
    };

    std::optional<Vec2i> Allocate(Vec2i size);
    bool MayUpload(const Texture& texture, Entry& entry);
    /// True for the texture's first claim in this frame.
    bool AskForTurn(const Texture& texture, Entry& entry, std::uint64_t since, bool edit);
    void Reserve();
    void Upload(const Texture& texture, Entry& entry);
    const Rgba8* Premultiplied(const Texture& texture);

    std::unique_ptr<Image> atlas_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Rgba8> premultiplied_;
    std::pair<std::uint64_t, std::uint64_t> premultipliedOf_{0, 0}; ///< The id and revision of the texture it holds.
    std::vector<Claim> claims_;
    std::vector<std::uint64_t> reserved_;
    std::uint64_t frame_ = 0;
    int atlasTexelsThisFrame_ = 0;
    int uploads_ = 0;
    int waiting_ = 0;
    std::int64_t uploadedBytes_ = 0;
    std::int64_t bytesLeft_ = 0;
    bool unbounded_ = false;
};

} // namespace jovra::gl
