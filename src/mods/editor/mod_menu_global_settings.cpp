#include "mods/editor/mod_menu_global_settings.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/folders.h"
#include "mods/mod_files.h"
#include "world/spawn/spawn_menu_sorting.h"

namespace jovra {

namespace {

const ResetWithWorld kReset(ModEditor::physicMaterials, ModEditor::defaultIconSprite, ModEditor::iconSprite,
                            ModEditor::onResetValues, ModEditor::onApplyEditor);

/// Whatever cannot move, or would replace a namesake, stays where it is, and so does the folder then.
void MoveModsOutOfOlderFolder() {
    const Path older = Folders().data / "mod";
    if (!FolderExists(older)) return;
    for (const std::string& name : SpawnMenuSorting::GetList(false, older)) {
        if (FileExists(ModsFolder() / name)) continue;
        if (const Outcome moved = MoveFile(older / name, ModsFolder() / name); !moved) Log(moved.error);
    }
    std::error_code notEmpty;
    std::filesystem::remove(older, notEmpty);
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
    MoveModsOutOfOlderFolder();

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
}

} // namespace jovra
