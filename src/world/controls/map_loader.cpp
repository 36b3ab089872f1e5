/*
 * Settles which map to load, clones its template at the origin and sets up the main camera from
 * the same record. The choice lives in `ScenesTransitionVariables::mapName`, which is filled in
 * here if it was empty.
 */
#include "world/controls/map_loader.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "shell/scene_change.h"
#include "world/controls/camera_movement_for_phone.h"

namespace jovra {

namespace {

// Indexed by the value of `debugMap`, so both lists must keep the same order: `debugMap::Tiny` is
// 5 and picks "Tiny".
constexpr std::array kFallbackNames{"Blade", "Default", "Flatgrass", "Mountain", "Stairs",
                                    "Tiny",  "Water",   "Hills",     "Skate"};

} // namespace

const std::string& MapLoader::SettleChoice() const {
    // A reference to the shared variable, so assigning the fallback changes the choice itself.
    std::string& name = ScenesTransitionVariables::mapName;
    if (name.empty()) {
        Log("No map");
        const auto fallback = static_cast<std::size_t>(dropDownDebugMap);
        if (fallback < kFallbackNames.size()) name = kFallbackNames[fallback];
    }
    return name;
}

void MapLoader::OnCreate() {
    const std::string& name = SettleChoice();
    const auto chosen = std::find_if(KeyValuePairs.rbegin(), KeyValuePairs.rend(),
                                     [&name](const KeyValuePair& pair) { return pair.key == name; });
    // An unknown name stops here, before the camera is touched.
    if (chosen == KeyValuePairs.rend()) return Log("There is no map \"{}\"", name);
    const MapLoadData& data = chosen->val;

    lastLoadedMap = Clone(data.map(), Vec3(0));
    Object& camera = Camera::Main()->Owner();
    camera.SetPosition(data.cameraPosition);
    if (data.cameraSize > 0) Camera::Main()->size = data.cameraSize;
    if (const auto controls = camera.Get<CameraMovementForPhone>()) controls->maxPos = data.maxCameraPosition;
}

} // namespace jovra
