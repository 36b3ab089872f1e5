#include "mods/editor/choosers.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/builders.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/mod_packer.h"
#include "mods/editor/stage.h"
#include "mods/mod_reader.h"
#include "world/spawn/spawn_menu_sorting.h"

namespace jovra {

namespace {

constexpr std::size_t kButtonsInRow = 3;

/// Returns the button's child 0.
Object& AddChoice(const Ref<Object>& buttonTemplate, Object& parent, std::string name, SpritePtr picture) {
    Object& face = *Clone(buttonTemplate, parent).Child(0);
    face.Child(1)->Get<ui::Image>()->sprite = std::move(picture);
    face.GetBelow<ui::Label>()->text = std::move(name);
    return face;
}

bool IsLivingModFile(const std::string& fileName) {
    const std::optional<ModObjectN> record = ReadRecord<ModObjectN>(ModsFolder() / fileName);
    return record && record->convertVersion == kModVersion && record->modType == kLivingMod;
}

} // namespace

void SelectPrefab::OnStart() {
    int mode = 0;
    for (const SelectGameobjectType& group : selectGameobjects) {
        Object& section = Clone(verticalContainer, container);
        section.GetBelow<ui::Label>()->text = group.type;
        Object& grid = section.GetBelow<ui::Grid>()->Owner();
        for (const auto& [original, icon] : group.selectGameobjects) {
            SpawnModPrefab& choice = *AddChoice(selectButton, grid, original->name, icon).Get<SpawnModPrefab>();
            choice.prefabToSpawn = original;
            choice.mode = mode;
        }
        ++mode;
    }
    ShowChoosers();
}

void SpawnModPrefab::SpawnPrefab() {
    if (ModEditor::preview->ChildCount() > 0) return;
    PlaceOnStage(*prefabToSpawn, mode);
    ModEditor::fileName = ModEditor::kDefaultName;
    ModEditor::type = ModEditor::kDefaultType;
    ModEditor::category = ModEditor::kDefaultCategory;
    BeginEditing();
}

void SelectLoadedPrefab::Get() {
    for (Object& row : container->Children()) Destroy(row);
    fileNames = SpawnMenuSorting::GetList(false);

    Ref<Object> row;
    std::size_t count = 0;
    for (const std::string& name : fileNames) {
        const std::optional<ModHeader> header = ReadRecord<ModHeader>(ModsFolder() / name);
        if (!header) continue;
        if (count++ % kButtonsInRow == 0) row = Clone(verticalContainer, container);
        AddChoice(selectButton, *row, ModName(name), ModIcon(*header)).Get<SpawnModPrefabLoaded>()->fileName = name;
    }
    emptyNote->SetActive(count == 0);
    for (; count % kButtonsInRow != 0; ++count) ui::AddSpacer(row);
}

void SpawnModPrefabLoaded::SpawnPrefab() {
    if (ModEditor::preview->ChildCount() > 0) return;
    if (IsLivingModFile(fileName))
        PlaceOnStage(*defaultLivingGameObject, kLivingMod);
    else
        PlaceOnStage(*defaultGameObject, kSingleMod);
    ModEditor::mainCamera->Get<ModPacker>()->ConvertJsonToObject(fileName);
    BeginEditing();
}

} // namespace jovra
