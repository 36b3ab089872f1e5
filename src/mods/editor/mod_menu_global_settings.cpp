#include "mods/editor/mod_menu_global_settings.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/folders.h"
#include "mods/editor/choosers.h"
#include "mods/mod_files.h"
#include "storage/file_gate.h"
#include "world/spawn/spawn_menu_sorting.h"

namespace jovra {

namespace {

const ResetWithWorld kReset(ModEditor::physicMaterials, ModEditor::defaultIconSprite, ModEditor::iconSprite,
                            ModEditor::onResetValues, ModEditor::onApplyEditor);

bool IsAnyBeingRead(const Path& folder, const std::vector<std::string>& names) {
    return std::ranges::any_of(
        names, [&](const std::string& name) { return FileGate::Instance().Facts(folder / name)->IsReading(); });
}

/// Only the mods that the game can use move, so they are read first, beside the frames. Whatever cannot move, or would
/// replace a namesake, stays where it is, and so does the folder then.
Task MoveModsOutOfOlderFolder() {
    const Path older = Folders().data / "mod";
    if (!FolderExists(older)) co_return;
    std::vector<std::string> names = SpawnMenuSorting::GetList(false, older);
    while (IsAnyBeingRead(older, names)) {
        co_await EndOfFrame();
        names = SpawnMenuSorting::GetList(false, older);
    }
    bool anyMoved = false;
    for (const std::string& name : names) {
        if (FileExists(ModsFolder() / name)) continue;
        if (const Outcome moved = MoveFile(older / name, ModsFolder() / name); !moved)
            Log(moved.error);
        else
            anyMoved = true;
    }
    std::error_code notEmpty;
    std::filesystem::remove(older, notEmpty);
    if (anyMoved) ModMenuGlobalSettings::selectPrefabLoaded->Get<SelectLoadedPrefab>()->Get();
}

} // namespace

void ModMenuGlobalSettings::ResetFileData() {
    onResetValues.Raise();
    fileName = kDefaultName;
    iconSprite = nullptr;
    type = kDefaultType;
    category = kDefaultCategory;
    customCategory.clear();
}

Ref<Object> ModMenuGlobalSettings::StagedObject() {
    const Ref<Object> object = preview->Child(0);
    return object && !object->IsDoomed() ? object : nullptr;
}

void ModMenuGlobalSettings::OnCreate() {
    if (const Outcome made = MakeFolder(ModsFolder()); !made) Log(made.error);

    physicMaterials = physicMaterialsPublic;
    types = typesPublic;
    polygonAddPanel = polygonAddPanelPublic;
    builder = builderPublic;
    worldCanvas = worldCanvasPublic;
    mainCanvas = mainCanvasPublic;
    preview = previewPublic;
    selectPrefab = selectPrefabPublic;
    selectPrefabLoaded = selectPrefabLoadedPublic;
    showDebugText = showDebugTextPublic;
    steps = stepstPublic;
    mainCamera = mainCameraPublic;
    defaultIconSprite = defaultIconSpritePublic;
    stepsSlide = stepsSlidePublic;
    builderSlide = builderSlidePublic;
    applySlide = applySlidePublic;

    objectMode = kSingleMod;
    colliderColors.clear();
    canDragCamera = false;
    ResetFileData();
    // Last: when the older folder's files have been read already, the move runs to its end at once, and it refreshes
    // the chooser set above.
    Run(MoveModsOutOfOlderFolder());
}

} // namespace jovra
