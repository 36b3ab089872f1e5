#pragma once

#include "mods/mod_loader.h"
#include "shell/global_setting.h"
#include "storage/workbench.h"
#include "world/spawn/spawn_buttons_list.h"

namespace jovra {

/// The game with a data folder of its own, and a wait for its mod loader.
class LoadingBench : public Workbench {
protected:
    static ModLoader& Loader() { return *GlobalSetting::mainCamera->Get<ModLoader>(); }
    static const std::vector<ModedObject>& Mods() { return SpawnButtonsList::modedObjects; }

    /// The committed mods, with the buoy switched on: its file has it off.
    void InstallSwitchedOn() {
        Install("Mods");
        const Path buoy = data / "Mods/Buoy.jovmod";
        ASSERT_TRUE(WriteText(buoy, PatchJson(ReadText(buoy).value(), "isActivated", true).value()));
    }

    /// The mods of a test take a frame each; large ones may need a longer wait on a slow machine.
    void FinishLoading(float seconds = 10) {
        ASSERT_TRUE(play->WaitUntil([] { return !Loader().IsLoading(); }, seconds));
    }
};

} // namespace jovra
