#include "storage/save_icon.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "shell/global_setting.h"

namespace jovra {
namespace {

/// Half the side of a view about `centre` that takes in the sprites on and below `root`.
float ViewSize(Object& root, Vec2 centre) {
    float size = 0;
    for (const Ref<SpriteRenderer>& renderer : root.GetAllBelow<SpriteRenderer>()) {
        if (!renderer->sprite) continue;
        const Vec2 reach = glm::abs(renderer->sprite->Size() + renderer->Owner().Position() - centre);
        size = std::max({size, reach.x, reach.y});
        // That measure falls short below and left of the centre, and for anything enlarged.
        if (renderer->masked) continue;
        const Bounds drawn = renderer->WorldBounds();
        const Vec2 extent = glm::max(drawn.max - centre, centre - drawn.min);
        size = std::max({size, extent.x, extent.y});
    }
    return size;
}

} // namespace

Bytes Screenshot::TakeTransparentScreenshot(const Camera& cam, int width, int height) {
    return EncodePng(*cam.Capture(width, height));
}

Bytes GetIcon(const std::vector<Ref<Object>>& roots, Vec2 centre) {
    constexpr float kLeastSize = 0.01f;
    Camera& camera = *GlobalSetting::saveCamera;
    camera.size = kLeastSize;
    for (const Ref<Object>& root : roots) camera.size = std::max(camera.size, ViewSize(*root, centre));
    if (roots.empty()) return EncodePng(Texture(kSaveIconSide, kSaveIconSide, {0, 0, 0, 0}));

    camera.Owner().SetPosition(centre);
    camera.subjects = roots;
    return Screenshot::TakeTransparentScreenshot(camera, kSaveIconSide, kSaveIconSide);
}

} // namespace jovra
