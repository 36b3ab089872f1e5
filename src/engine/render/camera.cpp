/*
 * Converts between world units and pixels from a camera's pose and `size`. `View` builds the
 * transform that the bounds and `WorldToScreen` use, while `ScreenToWorld` works out the way back
 * itself.
 */
#include "engine/render/camera.h"

#include "engine/render/quad_geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace jovra {
namespace {

constexpr float kSmallestSize = 1e-4f;

} // namespace

Ref<Camera> Camera::Main() {
    for (const auto& [rank, camera] : Attached())
        if (camera->isMain) return camera;
    return {};
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : ScreenSize();
}

Bounds Camera::WorldBounds() const {
    return BoundsOf(CornersOf({Vec2(0), PixelSize()}, View(Owner().WorldPose(), PixelSize()).Inverse()));
}

// Both conversions work relative to the camera, so that they stay precise far from the origin.
Vec2 Camera::WorldToScreen(Vec2 world) const {
    return View(Owner().WorldPose(), PixelSize()).Vector(world - Owner().Position()) + PixelSize() / 2.f;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    // With a size of 5 and 1080 pixels of height, 540 pixels above the centre become 540 / 1080 *
    // 10 = 5 units, then turned with the camera.
    return Owner().Position() + Rotated((screen - PixelSize() / 2.f) / PixelSize().y * (2 * size), Owner().Right());
}

Affine Camera::View(const Pose& pose, Vec2 pixels) const {
    // The negated y turns the world against the camera. At size 5 and 1080 pixels, a unit is 108
    // pixels long.
    const Vec2 x = Vec2(pose.right.x, -pose.right.y) * (pixels.y / (2 * std::max(size, kSmallestSize)));
    Affine view{x, {-x.y, x.x}};
    view.origin = pixels / 2.f - view.Vector(Vec2(pose.position));
    return view;
}

TexturePtr Camera::Capture(int width, int height) const {
    Renderer* renderer = Renderer::Current();
    return renderer ? renderer->Capture(*this, {width, height}) : std::make_shared<Texture>(width, height);
}

} // namespace jovra
