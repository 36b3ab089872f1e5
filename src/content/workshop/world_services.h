#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

class GlobalSetting;

/// Gives a scene that is being built all that physical objects need, so that props and humans work in it: the layer
/// rules, a `SoundController` on the camera, a `DecalManager`, and the registry's materials, layer masks, splash sounds
/// and its fire, splash, sound-emitter and grab-point templates.
void AddWorldServices(GlobalSetting& registry, Object& camera);

/// Blueprint of the marker that shows a hand where to hold a mod.
Object& GrabPoint();

} // namespace jovra
