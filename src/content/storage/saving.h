#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

class GlobalSetting;

/// Gives a scene's registry its `SaveSystem` and its save camera, and `hud` the toast that reports on saves.
void AddSaveSystem(GlobalSetting& registry, Object& hud);

/// Blueprint of the dialog that asks for a name and puts it into `GlobalSetting::saveName`.
Object& SaveDialog();

} // namespace jovra
