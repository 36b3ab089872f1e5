#pragma once

#include "engine/core/object.h"
#include "engine/io/files.h"

namespace jovra {

class Camera;

inline constexpr int kSaveIconSide = 64;

struct Screenshot {
    /// A PNG of what the camera sees, on a transparent background.
    static Bytes TakeTransparentScreenshot(const Camera& cam, int width, int height);
};

/// A PNG of the roots alone, about `centre`. The save camera goes to them, so no body or joint is disturbed.
Bytes GetIcon(const std::vector<Ref<Object>>& roots, Vec2 centre);

} // namespace jovra
