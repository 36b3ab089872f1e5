#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Puts the map that was chosen in the main menu into the sandbox, and the camera at its start.
class MapLoader : public Component {
public:
    enum class debugMap { Blade, Default, Flatgrass, Mountain, Stairs, Tiny, Water, Hills, Skate };

    struct MapLoadData {
        std::function<Object&()> map; ///< Gives the template, so that only the chosen map has to be built.
        Vec3 cameraPosition;
        Vec2 maxCameraPosition;
        float cameraSize = 0; ///< The zoom it starts at, as half the view's height; 0 keeps the scene's.
    };

    struct KeyValuePair {
        std::string key;
        MapLoadData val;
    };

    debugMap dropDownDebugMap = debugMap::Blade; ///< Stands in when no map was chosen.
    std::vector<KeyValuePair> KeyValuePairs;     ///< Of two with the same key, the later counts.
    Ref<Object> lastLoadedMap;

    /// The name of the map to load. When none was chosen, the stand-in becomes the choice.
    const std::string& SettleChoice() const;

    void OnCreate() override;
};

} // namespace jovra
