#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Blueprints of the popups that each act out one gesture, with fingers and with the mouse.
Object& RotationTutorial();
Object& ContextTutorial();
Object& SelectTutorial();
Object& WeaponTutorial();

} // namespace jovra
