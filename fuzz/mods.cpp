#include "engine/render/camera.h"
#include "mods/mod_files.h"
#include "mods/mod_loader.h"
#include "rig.h"
#include "shell/global_setting.h"
#include "world/spawn/spawn_buttons_list.h"

using namespace jovra;

/// Takes the bytes as a mod file: runs the loader over it, and spawns the mod if that makes one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& rig = Rig::Shared();
    static const std::vector<SpawnButtonList> pages = SpawnButtonsList::spawnButtonList;
    std::vector<ModedObject>& mods = SpawnButtonsList::modedObjects;
    for (const ModedObject& mod : std::exchange(mods, {})) DestroyNow(mod.Object);
    SpawnButtonsList::spawnButtonList = pages;

    // A mod that is switched off is not decoded, and the committed older mod is off.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ModHeader> header = FromJson<ModHeader>(text);
    const std::optional<std::string> switchedOn =
        header && !header->isActivated ? PatchJson(text, "isActivated", true) : std::nullopt;
    if (switchedOn)
        Rig::Write(ModFile("Fuzzed"), {reinterpret_cast<const std::uint8_t*>(switchedOn->data()), switchedOn->size()});
    else
        Rig::Write(ModFile("Fuzzed"), {data, size});
    ModLoader& loader = *GlobalSetting::mainCamera->Get<ModLoader>();
    loader.GetList();
    while (loader.IsLoading()) rig.play.Frames(1);

    std::vector<Ref<Object>> spawned;
    for (const ModedObject& mod : mods) spawned.emplace_back(Clone(mod.Object, Rig::kDropPoint))->SetActive(true);
    return rig.Exercise(spawned);
}
