/*
 * Writes the selection to a save file and rebuilds such files, and decides for the save dialog
 * what gets written and under which name. `Save` hands the selection to a `SaveWriter`, stores the
 * records and passes them on to the `FileGate`; `Load` asks that gate for a file and lets a
 * `SaveLoader` rebuild it in a fresh container. The two share `pendingLinks_`: `Load` fills it,
 * `Save` reads it, and `ForgetPendingLinks` empties it after the next step. `PendingSave` puts its
 * objects into the controller's selection just before it calls `Save`, which takes them from
 * there.
 */
#include "storage/save_system.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "shell/announcer.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "storage/file_gate.h"
#include "storage/save_bounds.h"
#include "storage/save_files.h"
#include "storage/save_icon.h"
#include "storage/save_loader.h"
#include "storage/save_writer.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/joints/constraint_controller.h"
#include "world/objects/properties.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"
#include "world/spawn/spawner.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <array>

namespace jovra {
namespace {

// A renderer with an alpha of 0 or less is skipped, so saving does not make an invisible object
// visible. Unlisted objects go back to plain white, while others keep their hue and only get full
// alpha.
void RemoveSelectionTint(const Object& object) {
    const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
    if (!renderer || renderer->color.a <= 0) return;
    renderer->color = IsUnlisted(object) ? kWhite : renderer->color.WithAlpha(1);
}

void AddSaveToSpawnMenu(const std::string& name, const SpritePtr& icon) {
    std::vector<SpawnButton>* const buttons = SpawnButtonsList::SaveButtons();
    if (name == kClipboardSave || !buttons) return;
    const SpawnButton button{.name = name, .path = name + kSaveExtension, .Icon = icon};
    // A save made again under its old name replaces its button in place, so the list keeps its
    // order and gains no second button.
    if (const auto namesake = std::ranges::find(*buttons, name, &SpawnButton::name); namesake != buttons->end())
        *namesake = button;
    else
        buttons->push_back(button);
    GlobalSetting::spawnMenu->UpdateSaves();
}

/// Where a line into empty space will be tied once the container has been placed. The file counts that point from the
/// start object, along the world's axes, but towards the side that the object faces.
Vec2 WorldEndOf(const SavedLink& link, bool isFlipped, Vec2 loadPosition) {
    Object& start = *link.start;
    // Example: a start at (3, 1) in the container that faces left, with a stored end of (4, 0),
    // gives (-4, 0) from the start and (-1, 1) in the container. Mirrored and placed at (10, 0),
    // the line ends at (11, 1).
    const Vec2 fromStart = Vec2(link.constraint.endPoint) * Vec2(Sign(start.WorldScale().x), 1);
    const Vec2 inContainer = start.Root().PointToLocal(start.Position()) + fromStart;
    return loadPosition + inContainer * Vec2(isFlipped ? -1 : 1, 1);
}

/// "a", "a and b", "a, b and c".
std::string ListOf(const std::vector<std::string>& items) {
    std::string list;
    // The first item is tested for before the last, so a lone item gets no separator.
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return list;
}

/// Names each mod as the loader found it, those switched off first, then those refused, then those not installed.
std::string LackingModsNote(const std::string& fileName, const std::vector<std::string>& ids) {
    const std::vector<UnloadedMod>& unloaded = SpawnButtonsList::unloadedMods;
    std::array<std::vector<std::string>, 3> groups;
    for (const std::string& id : ids) {
        // The ids of the unloaded mods are searched first, then their names. What matches neither
        // counts as not installed, and an empty refusal means switched off.
        auto known = std::ranges::find(unloaded, id, &UnloadedMod::id);
        if (known == unloaded.end()) known = std::ranges::find(unloaded, id, &UnloadedMod::name);
        if (known == unloaded.end())
            groups[2].push_back(id + " (not installed)");
        else if (known->refusal.empty())
            groups[0].push_back(known->name + " (switched off)");
        else
            groups[1].push_back(fmt::format("{} (refused: {})", known->name, known->refusal));
    }
    std::vector<std::string> named;
    for (std::vector<std::string>& group : groups) std::ranges::move(group, std::back_inserter(named));
    return fmt::format("{} came back without {}", Path(fileName).stem().string(), ListOf(named));
}

} // namespace

void SaveSystem::Save(const std::string& name, int verison) {
    std::vector<Ref<Object>>& selection = CameraMovementForPhone::Main()->selectedObjects;
    Prune(selection);
    for (const Ref<Object>& object : selection) RemoveSelectionTint(*object);

    // The exchange empties the live selection at once, so it stays cleared even if the write fails
    // below. The pending links are only copied, as they still wait for their step.
    SaveWriter writer(std::exchange(selection, {}), pendingLinks_);
    SaveObjectDataContainer file;
    file.icon = GetIcon(writer.Roots(), Vec2(writer.Centre()));
    file.versionId = verison;
    file.iconSize = Vec2(kSaveIconSide);
    file.saveObjectContainers = writer.Entries();

    const Path path = SavesFolder() / (name + kSaveExtension);
    // The size is checked before anything is written, so a save that is too large leaves an older
    // file of that name untouched.
    const Outcome written = IsTooLarge(file) ? Outcome{"it is too large to be loaded again"} : WriteRecord(path, file);
    if (!written) return announcer->Failure(fmt::format("Could not save {}: {}", name, written.error));
    // This and the icon must be taken from `file` before it is moved into the gate.
    const bool isEmpty = file.saveObjectContainers.empty();
    const SpritePtr icon = SaveIcon(file.icon, GlobalSetting::spawnMenu->plainSaveIcon);
    // What was just written is known already: its button shows at once, and its spawn reads nothing.
    FileGate::Instance().Written(path, std::make_shared<const SaveObjectDataContainer>(std::move(file)), icon);
    AddSaveToSpawnMenu(name, icon);
    AnnounceSave(name, isEmpty);
}

// Emptiness comes first, so an empty copy is reported as a failure too, although its file has been
// written.
void SaveSystem::AnnounceSave(const std::string& name, bool isEmpty) {
    if (isEmpty)
        announcer->Failure(name + " is saved, but it holds nothing that can be saved");
    else if (name == kClipboardSave)
        announcer->Success("Copied. Paste it from the Saves page.", copySound);
    else
        announcer->Success("Saved " + name, saveSound);
}

Ref<Object> SaveSystem::Load(const std::string& name, bool mustBeDestroyed, Vec3 loadPosition, bool isFlipped,
                             bool localLoadPreview) {
    // A preview fails silently: its caller sees only the empty reference.
    const auto refuse = [&](std::string reason) {
        if (!localLoadPreview) announcer->Failure(std::move(reason));
        return Ref<Object>();
    };
    const Path path = SavesFolder() / name;
    if (!FileExists(path))
        return refuse(name == ClipboardFileName() ? "Nothing has been copied yet" : name + " is gone");
    // The file is read beside the frames, once, and kept a while after it is let go of: a spawn after its preview
    // finds it read.
    FileGate& gate = FileGate::Instance();
    const std::shared_ptr<const SaveObjectDataContainer> file = gate.Save(path);
    const std::shared_ptr<const FileFacts> facts = gate.Facts(path);
    // Released ahead of the checks, so that no return below skips it. The shared pointer keeps the
    // records alive for the loader, which only refers to them.
    gate.Release(path);
    if (!file && facts->IsReading()) return refuse(Path(name).stem().string() + " is still being read. Try again.");
    if (!file) return refuse(fmt::format("Broken save: {}: {}", name, facts->refusal));

    Object& container = Clone(loadContainer);
    SaveLoader loader(*file, objectsIDs, localLoadPreview);
    loader.BuildInto(container);
    // The check needs the built objects, so a refusal has to destroy the container again to leave
    // nothing behind.
    if (IsTooCrowded(container)) {
        DestroyNow(container);
        return refuse("Broken save: " + name);
    }
    if (!localLoadPreview) {
        // One toast, so that neither note hides the other.
        std::vector<std::string> notes;
        if (!loader.LackingMods().empty()) notes.push_back(LackingModsNote(name, loader.LackingMods()));
        if (loader.UnusedSkins() > 0) notes.push_back(name + ": skins that do not fit are left out");
        if (loader.SkinsOverCap() > 0)
            notes.push_back(name + ": too many skins to load at once; the rest keep their templates' pictures");
        if (!notes.empty()) announcer->Failure(fmt::format("{}", fmt::join(notes, ". ")));
        loader.RestoreHolds();
        for (const SavedLink& link : loader.Links()) AddConstraint(link, isFlipped, Vec2(loadPosition));
        // The list is emptied as a whole: if several loads wait for the same step, the first to
        // resume clears the links of all of them.
        Run(ForgetPendingLinks());
    }
    loader.AttachWeldedObjects();

    // The template in `loadContainer` must bring this component. The removal list is handed over
    // here because the loader ends with this call.
    SelfDestroyOnEnable& dissolver = *container.Get<SelfDestroyOnEnable>();
    dissolver.mustBeDestroyed = mustBeDestroyed;
    dissolver.removeObjects = loader.RemovalList();
    return container;
}

void SaveSystem::AddConstraint(SavedLink link, bool isFlipped, Vec2 loadPosition) {
    // `saved` refers into `link`, so `link` may be moved away only after the last use of `saved`.
    const Constraint& saved = link.constraint;
    if (const Ref<Properties> end = saved.endObject->Get<Properties>()) end->PasteCollisions();
    link.start->Get<Properties>()->PasteCollisions();

    if (IsLineToWorld(saved)) link.worldEnd = WorldEndOf(link, isFlipped, loadPosition);
    const Vec2 endPoint(saved.endPoint);
    // The true end is passed as an offset from the recorded one: (4, 0) with a world end of (11,
    // 1) gives (7, 1). Without a world end the offset is zero.
    Run(GlobalSetting::defaultConstraintController->DelayedAddConstraint(
        link.start, saved.endObject, Vec2(saved.startPoint), static_cast<ConstraintToolId>(saved.constraintId),
        endPoint, link.worldEnd.value_or(endPoint) - endPoint, true, saved.distance));
    pendingLinks_.push_back(std::move(link));
}

Task SaveSystem::ForgetPendingLinks() {
    co_await NextStep();
    pendingLinks_.clear();
}

void SaveFileNameApply::ApplySave() {
    GlobalSetting::saveName = text->text;
}

void PendingSave::Hold(std::vector<Ref<Object>> objects) {
    objects_ = std::move(objects);
    // Runs parallel to `objects_`, with null for null. It is filled now because an object that is
    // gone can no longer tell what it was part of.
    roots_.clear();
    for (const Ref<Object>& object : objects_) roots_.push_back(object ? Ref<Object>(object->Root()) : nullptr);
    const std::vector<Ref<Object>>& selection = CameraMovementForPhone::Main()->selectedObjects;
    // One shared object is enough for the selection to be given up, as after a direct save.
    keepsSelection_ =
        std::ranges::none_of(objects_, [&](const Ref<Object>& object) { return Contains(selection, object); });
}

void PendingSave::Confirm() {
    // Without this, a second press while the dialog closes would save again.
    if (Get<ScalingPopup>()->IsClosing()) return;
    const std::string& name = GlobalSetting::saveName;
    // With nothing left, the name no longer matters: `Write` closes the dialog and reports the
    // loss.
    if (Left().empty()) return Write(name);
    if (IsClipboardName(name)) {
        // Also in the dialog itself, which hides the toast line.
        const std::string refusal = fmt::format("{} is the clipboard's name. Choose another.", kClipboardSave);
        Get<ConfirmationWindowLinks>()->confirmationText->text = refusal;
        return GlobalSetting::saveSystem->announcer->Failure(refusal);
    }
    if (std::optional<std::string> taken = TakenSaveName(name)) {
        // `Overwrite` uses the name that was found, not the typed one, so it replaces the save
        // that the question names.
        namesake_ = std::move(*taken);
        overwriteQuestion->confirmationText = namesake_ + " already exists, overwrite?";
        overwriteQuestion->Open();
        return;
    }
    Write(name);
}

void PendingSave::Overwrite() {
    Write(namesake_);
}

std::vector<Ref<Object>> PendingSave::Left() const {
    std::vector<Ref<Object>> left;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Two lost limbs of one human lead to the same root, which is added once. An entry whose
        // root is gone as well is dropped.
        const Ref<Object>& object = objects_[i] && !objects_[i]->IsDoomed() ? objects_[i] : roots_[i];
        if (object && !object->IsDoomed() && !Contains(left, object)) left.push_back(object);
    }
    return left;
}

void PendingSave::Write(const std::string& name) {
    Get<ScalingPopup>()->Close();
    doneEvent.Raise();
    // Asked anew, since objects may have gone while the question was open.
    std::vector<Ref<Object>> left = Left();
    if (left.empty())
        return GlobalSetting::saveSystem->announcer->Failure(
            fmt::format("Could not save {}: {} gone", name, objects_.size() == 1 ? "it is" : "they are"));
    std::vector<Ref<Object>>& selection = CameraMovementForPhone::Main()->selectedObjects;
    // `Save` empties the controller's selection, so an unrelated one is set aside here and put
    // back after the call.
    std::vector<Ref<Object>> kept = keepsSelection_ ? selection : std::vector<Ref<Object>>{};
    selection = std::move(left);
    GlobalSetting::saveSystem->Save(name, kSaveVersion);
    if (keepsSelection_) selection = std::move(kept);
}

} // namespace jovra
