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

/// Mirrors textures on the GPU. Small ones share an atlas, so that they can be drawn in one call; the others get an
/// image each, which is dropped when it has not been drawn for a while.
class TextureStore {
public:
    TextureStore();

    /// Uploads the texture if it is new or has changed. None when the atlas is full: draw what is pending, then
    /// EmptyAtlas.
    std::optional<Placement> Place(const Texture& texture);
    /// Forgets all that the atlas holds, the dead included; the living return as they are drawn. An atlas that was too
    /// small for the present frame grows.
    void EmptyAtlas();

    /// The image that a camera draws into and that stands for `texture` from then on.
    Image& TargetFor(const Texture& texture);

    void BeginFrame();
    int UploadsThisFrame() const { return uploads_; }

private:
    struct Entry {
        Placement placement;
        std::unique_ptr<Image> ownImage;
        std::uint64_t revision = 0;
        std::uint64_t lastFrame = 0;
        bool isTarget = false;
    };

    /// A row of the atlas, filled from the left with textures of about its height.
    struct Shelf {
        int y, height, usedWidth;
    };

    std::optional<Vec2i> Allocate(Vec2i size);
    void Upload(const Texture& texture, Entry& entry);

    std::unique_ptr<Image> atlas_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Rgba8> premultiplied_;
    std::uint64_t frame_ = 0;
    int atlasTexelsThisFrame_ = 0;
    int uploads_ = 0;
};

} // namespace jovra::gl
