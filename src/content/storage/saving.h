#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

class GlobalSetting;

/// Gives a scene's registry its `SaveSystem` and its save camera.
void AddSaveSystem(GlobalSetting& registry);

/// Blueprint of the dialog that asks for a name and puts it into `GlobalSetting::saveName`.
Object& SaveDialog();

} // namespace jovra
