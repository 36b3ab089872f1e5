/*
 * Holds one game in a function-local static and puts each input's objects through the same course:
 * settle, hit, draw, save, respawn, clear. The constructor records the root objects of the fresh
 * scene, and ClearAway later destroys every root that is not among them, so that one input does
 * not build on the last. Faults logged along the way are collected at the end of Exercise and end
 * the process there.
 */
#include "rig.h"

#include "devices/gates/gate_editor.h"
#include "engine/core/log.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painting.h"
#include "living/animation_controller.h"
#include "living/human_controller.h"
#include "mods/mod_files.h"
#include "mods/mod_records.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "storage/save_files.h"
#include "storage/save_system.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/undo_behaviour.h"
#include "world/joints/constraint_tool_id.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"

#include <fstream>

namespace jovra {

// The sizes are taken on the first call and kept, so a table that grows later does not show here.
std::vector<std::size_t> IndexedTableSizes() {
    static const std::vector<std::size_t> sizes = [] {
        Rig::Shared(); // The tables are filled when the game starts.
        return std::vector<std::size_t>{
            GlobalSetting::saveSystem->objectsIDs.size(), // A save's templates and clothes.
            GlobalVSEditor::gateIDs.size(),
            SpawnButtonsList::spawnButtonList.size(),
            static_cast<std::size_t>(kLayerCount),                          // A save's layers.
            static_cast<std::size_t>(ConstraintToolId::ActivationWire) + 1, // A save's links.
            static_cast<std::size_t>(AnimationController::kWalk) + 1,       // What a saved human was doing.
            GlobalSetting::physicMaterials.size(),                          // A mod's colliders' materials.
            static_cast<std::size_t>(ColliderData::kPolygon) + 1,           // A mod's kinds of collider.
            static_cast<std::size_t>(kLivingMod) + 1,                       // A mod's kinds.
        };
    }();
    return sizes;
}

Rig& Rig::Shared() {
    static Rig rig;
    return rig;
}

Rig::Rig() {
    // Copied before the scene starts, because the mods are loaded from this folder.
    std::filesystem::copy(Path(JOVRA_TEST_DATA) / "Mods", ModsFolder());
    play.Scene(scenes::Sandbox, "Default");
    GlobalSetting::spawnMenu->Owner().SetActive(false); // Laying it out would take most of each frame.
    play.Camera(kDropPoint, 5);
    // The mods are loaded by now. With their files gone, a later listing of the folder finds what
    // an input wrote and not these.
    for (const Path& file : ListFiles(ModsFolder())) std::filesystem::remove(file);
    for (Object& root : World::Current().Roots()) scenery_.emplace_back(root);
}

void Rig::Write(const Path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

int Rig::Exercise(const std::vector<Ref<Object>>& spawned) {
    if (!spawned.empty()) {
        play.Frames(6);
        if (const Ref<HumanController> part = FindFirst<HumanController>()) part->Hit(part->Owner().Position(), 50, 0);
        play.Frames(2);
        DrawList picture{.targetSize = {1280, 720}};
        PaintWorld(picture, *GlobalSetting::mainCamera, true);

        CameraMovementForPhone::Main()->selectedObjects = spawned;
        GlobalSetting::saveSystem->Save(kClipboardSave, kSaveVersion);
        // The originals go before the saved copies are spawned, so the copies do not land among
        // them.
        ClearAway();
        play.SpawnAll(kClipboardSave, kDropPoint);
        play.Frames(2);
    }
    ClearAway();

    if (const std::deque<std::string> faults = TakeFaults(); !faults.empty()) {
        fmt::print("Fault: {}\n", faults.front());
        // abort does not flush stdio buffers, so without this the message could be lost.
        std::fflush(stdout);
        std::abort();
    }
    return spawned.empty() ? -1 : 0;
}

void Rig::ClearAway() {
    for (Object& root : World::Current().Roots())
        if (!Contains(scenery_, root)) Destroy(root);
    // Undo entries of this input would otherwise carry over into the next.
    GlobalSetting::undoBehaviour->Clear();
    play.Frames(1);
}

} // namespace jovra
