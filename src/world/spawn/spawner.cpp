/*
 * Puts a button's template or save into the world, and clears up the containers that bring objects
 * in. `SpawnAt` clones the template, or loads the save when there is none; both get the same
 * placing and fitting. Then a template is recorded for undo as one object, while a save is
 * unpacked from its container. `DeleteSave` goes from the file to the registry to the menu.
 * `GlobalSetting` must already hold the systems used here.
 */
#include "world/spawn/spawner.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "shell/ads_manager.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "shell/popups.h"
#include "shell/settings_data.h"
#include "storage/file_gate.h"
#include "storage/save_files.h"
#include "storage/save_system.h"
#include "world/controls/pointer.h"
#include "world/controls/undo_behaviour.h"
#include "world/objects/properties.h"
#include "world/objects/save_data.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"

namespace jovra {

namespace {

constexpr int kSpawnsPerAdvert = 3;
constexpr std::string_view kPasteContainer = "CopyContainer(Clone)";

void CountSpawn() {
    // The first two spawns only count; the third shows the advert and starts again from 0.
    if (++GlobalSetting::spawnedObjects < kSpawnsPerAdvert) return;
    GlobalSetting::mainCamera->Get<AdsManager>()->ShowAd();
    GlobalSetting::spawnedObjects = 0;
}

void FitSkins(Object& spawned) {
    if (spawned.name != kPasteContainer) {
        for (const Ref<Properties>& properties : spawned.GetAllBelow<Properties>()) properties->ResizeColliders();
        return;
    }
    // These are copies of live objects, whose colliders have been shrunk once already.
    Object& held = *spawned.Child(0);
    // Switched on just for the measuring; the copies are released later, when `Paste` detaches
    // them.
    held.SetActive(true);
    for (const Ref<Properties>& properties : held.GetAllBelow<Properties>()) {
        properties->SetOriginalColliderSize();
        properties->ResizeColliders();
    }
    held.SetActive(false);
}

void RecordTemplateId(const Object& spawned, const Ref<Object>& original) {
    // Looked up by the template, as the clone is a new object that the list does not know.
    const int id = IndexOf(GlobalSetting::saveSystem->objectsIDs, original);
    if (const Ref<Properties> properties = spawned.Get<Properties>())
        properties->objectId = id;
    else if (const Ref<SaveData> data = spawned.Get<SaveData>())
        data->objectId = id;
}

/// Releases a loaded save as one undo step, and returns its top objects.
std::vector<Ref<Object>> Unpack(Object& container) {
    // Gathered before `SelfDestroy`, while the objects are still below the container; so are the
    // top ones.
    std::vector<Ref<Object>> step;
    for (const Ref<Properties>& properties : container.GetAllBelow<Properties>())
        step.emplace_back(properties->Owner());
    GlobalSetting::undoBehaviour->AddElement(std::move(step));

    std::vector<Ref<Object>> tops = container.ChildList();
    container.Get<SelfDestroyOnEnable>()->SelfDestroy();
    return tops;
}

} // namespace

void Spawner::OnStart() {
    if (deleteControl) deleteControl->SetActive(IsDeletable());
}

void Spawner::Spawn() {
    if (!SpawnAt(PointerInWorld()).empty()) GlobalSetting::UISoundSource->PlayOneShot(spawnSound);
}

std::vector<Ref<Object>> Spawner::SpawnAt(Vec2 point) {
    // The menu mirrors by a negative scale on its buttons, which this object's parent inherits.
    const bool mirrored = Owner().Parent()->WorldScale().x < 0;
    const Ref<Object> spawned =
        GO ? Clone(GO, point) : GlobalSetting::saveSystem->Load(path, false, Vec3(point, 0), mirrored, false);
    // A save that did not load counts towards no advert and shows no tutorial.
    if (!spawned) return {};
    ShowTutorial();
    CountSpawn();

    spawned->SetPosition(Vec3(point, 0));
    if (mirrored) spawned->SetLocalScale(Vec3(-1, 1, 1));
    spawned->SetActive(true);
    FitSkins(*spawned);
    if (!GO) return Unpack(*spawned);

    RecordTemplateId(*spawned, GO);
    GlobalSetting::undoBehaviour->AddElement(*spawned);
    return {spawned};
}

void Spawner::ShowTutorial() const {
    SettingsData& settings = *GlobalSetting::settings;
    // Tells whether it showed one, so that a spawn brings at most one tutorial: a first weapon
    // brings its own, the next spawn rotation, then context, then select.
    const auto showOnce = [&settings](bool& shown, const Ref<Object>& tutorial) {
        if (shown) return false;
        Clone(tutorial, GlobalSetting::ScreenCanvas());
        shown = true;
        settings.SaveVolume();
        return true;
    };
    if (GO && GO->tag == tags::Weapon && showOnce(settings.weaponTutorial, GlobalSetting::weaponTutorial)) return;
    if (showOnce(settings.rotationTutorial, GlobalSetting::rotationTutorial)) return;
    if (showOnce(settings.contextTutorial, GlobalSetting::contextTutorial)) return;
    showOnce(settings.selectTutorial, GlobalSetting::selectTutorial);
}

bool Spawner::IsDeletable() const {
    // An empty path, as templates have, fails the first test.
    return path.ends_with(kSaveExtension) && path != ClipboardFileName();
}

void Spawner::DeleteSaveConfirmation() {
    if (!IsDeletable()) return;
    openConfirmation->confirmationContainer = GlobalSetting::ScreenCanvas();
    openConfirmation->confirmationText = fmt::format("Delete the save \"{}\"?", Path(path).stem().string());
    openConfirmation->Open();
}

void Spawner::DeleteSave() {
    if (!path.ends_with(kSaveExtension)) return;
    Log(path);
    if (const Outcome removed = RemoveFile(SavesFolder() / path); !removed) {
        Log(removed.error);
        // The registry keeps the button when the file could not be removed.
        return;
    }
    FileGate::Instance().Forget(SavesFolder() / path);
    if (std::vector<SpawnButton>* buttons = SpawnButtonsList::SaveButtons())
        std::erase_if(*buttons, [this](const SpawnButton& button) { return button.path == path; });
    // Comes last, because it takes down the page that holds this very button.
    GlobalSetting::spawnMenu->UpdateSaves();
}

void SelfDestroyOnEnable::SelfDestroy() {
    if (!mustBeDestroyed)
        for (const Ref<Object>& child : Owner().ChildList()) child->SetParent(nullptr);
    // These go even when they have just been released, as they are held by reference and not found
    // through the container.
    for (const Ref<Object>& part : removeObjects) Destroy(part);
    Destroy(Owner());
}

void CopyContainerRemover::OnFrame() {
    // The template's own name lacks the suffix, so only a spawned copy is released.
    if (Owner().name == kPasteContainer) GlobalSetting::spawnMenu->Paste(Owner());
}

} // namespace jovra
