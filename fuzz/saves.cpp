#include "engine/core/worker.h"
#include "rig.h"
#include "shell/global_setting.h"
#include "storage/file_gate.h"
#include "storage/save_files.h"
#include "world/spawn/ghost.h"
#include "world/spawn/spawn_menu_sorting.h"

using namespace jovra;

/// Takes the bytes as the clipboard save: reads its icon, previews it and drops it, every other one mirrored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& rig = Rig::Shared();
    const Path file = SavesFolder() / ClipboardFileName();
    Rig::Write(file, {data, size});
    // Inputs follow each other faster than the file system's clock, and one may have the size of the last.
    FileGate::Instance().Forget(file);
    FileGate::Instance().Facts(file);
    WaitForWorkers();

    Object& button = *GlobalSetting::spawnMenu->copyButton;
    button.SetLocalScale(Vec2(size % 2 == 0 ? 1 : -1, 1));
    GhostRenderer& preview = *button.GetBelow<GhostRenderer>(Search::All);
    preview.OnDrag();
    preview.EndDrag();
    return rig.Exercise(rig.play.SpawnAll(kClipboardSave, Rig::kDropPoint));
}
