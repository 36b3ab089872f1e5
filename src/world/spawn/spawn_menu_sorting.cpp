/*
 * Fills the spawn registry with saves and mods, and turns it into pages of buttons. `OnStart`
 * files both before it builds, since the builders read the registry alone; later changes go to the
 * registry first and then to a rebuilt page. Page `i` of the registry is child `i` of the menu,
 * and the last one holds the saves, so the order of the children must be kept. Save files are read
 * in the background: `WatchReadings` polls them each frame and patches the buttons already shown.
 * `buttonsGO` lists the built buttons for mirroring, `saveButtonsGO` those of the last page.
 */
#include "world/spawn/spawn_menu_sorting.h"

#include "engine/core/letters.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/json.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "mods/mod_files.h"
#include "mods/mod_records.h"
#include "shell/announcer.h"
#include "shell/global_setting.h"
#include "storage/file_gate.h"
#include "storage/save_files.h"
#include "storage/save_system.h"
#include "world/controls/real_time_ease.h"
#include "world/spawn/ghost.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawner.h"

#include <fmt/ranges.h>

namespace jovra {

namespace {

constexpr std::size_t kButtonsPerRow = 3;
/// The label of a save's button while its file is read. Dropped meanwhile, it says that it is still being read.
constexpr const char* kReadingLabel = "Reading…";

// Returns the first match, or null. The pointer holds only until the list changes.
template <class Named>
Named* FindNamed(std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

/// Returns the index of the page that it was filed on, or -1.
int FileMod(const ModedObject& mod) {
    std::vector<SpawnButtonList>& pages = SpawnButtonsList::spawnButtonList;
    SpawnButtonList* page = FindNamed(pages, mod.type);
    if (!page) return -1;
    Log("{} {}", page - pages.data(), mod.type);

    // "My Cars" and "MY CARS" both end up in one category, "my cars", as the lookup and the new
    // name use the lower-case form.
    const std::string custom = LowerCase(mod.customCategory);
    Category* category = FindNamed(page->category, mod.category);
    if (!category) category = FindNamed(page->category, custom);
    if (!category) category = &page->category.emplace_back(Category{custom, {}});
    category->buttons.push_back({mod.name, "", mod.icon, mod.Object});
    return static_cast<int>(page - pages.data());
}

ui::Label& LabelOf(Object& object) {
    return *object.GetBelow<ui::Label>();
}

/// The label is scaled twice over, so it never reads backwards.
void SetMirrorScale(Object& button, float scale) {
    // At -1 the two factors make 1 for the label; at 0.5, on the way, they make 0.25.
    button.SetLocalScale(Vec3(scale, 1, 1));
    LabelOf(button).Owner().SetLocalScale(Vec3(scale, 1, 1));
}

// Preview and spawner must hold the same template. Null makes the spawner fall back on its path.
void SetTemplate(const Object& button, const Ref<Object>& spawned) {
    button.Child(0)->Get<GhostRenderer>()->root = spawned;
    SpawnerOf(button).GO = spawned;
}

} // namespace

std::vector<std::string> SpawnMenuSorting::GetList(bool mustBeActivated, const Path& path) {
    std::vector<std::string> names;
    for (const Path& file : ListFiles(path.empty() ? ModsFolder() : path, kModExtension)) {
        const std::shared_ptr<const FileFacts> facts = FileGate::Instance().Facts(file);
        // The header counts only once the facts are usable, so a file still being read is listed
        // only when activation is not asked for.
        const bool listed = mustBeActivated ? facts->IsUsable() && facts->header.isActivated
                                            : facts->state != FileFacts::State::Refused;
        if (listed) names.push_back(file.filename());
    }
    return names;
}

void SpawnMenuSorting::OnStart() {
    SetSavesList();
    for (const ModedObject& mod : SpawnButtonsList::modedObjects) FileMod(mod);
    const std::vector<SpawnButtonList>& pages = SpawnButtonsList::spawnButtonList;
    for (const SpawnButtonList& page : pages) BuildPage(page, &page == &pages.back());
}

// No file is read here: each is read beside the frames, and a button whose file is still being read says so until
// `WatchReadings` gives it its icon, or takes it away with the reason.
void SpawnMenuSorting::SetSavesList(const Path& path) {
    if (const Outcome made = MakeFolder(SavesFolder()); !made) Log(made.error);
    RemoveUnfinishedWrites(SavesFolder());
    std::vector<SpawnButton>* buttons = SpawnButtonsList::SaveButtons();
    std::vector<std::string> refused;
    for (const Path& file : ListFiles(path.empty() ? SavesFolder() : path, kSaveExtension)) {
        const std::string fileName = file.filename();
        if (fileName == ClipboardFileName()) continue;
        const std::shared_ptr<const FileFacts> facts = FileGate::Instance().Facts(file);
        if (facts->state == FileFacts::State::Refused) {
            refused.push_back(BrokenSave(fileName, facts->refusal));
            continue;
        }
        // Comes after the check for refusals, so those are told even when there is no category for
        // buttons.
        if (!buttons) continue;
        if (facts->IsReading()) reading_.push_back(file);
        // The label stops at the first dot: "Ann.old.jovsave" is shown as "Ann", while the path
        // keeps the whole name.
        buttons->push_back(
            {fileName.substr(0, fileName.find('.')), fileName, facts->icon ? facts->icon : plainSaveIcon, nullptr});
    }
    TellRefused(refused);
    // A running watcher picks up the new files by itself, as it goes on until `reading_` is empty.
    if (!reading_.empty() && !watch_.IsRunning()) watch_ = Run(WatchReadings());
}

std::string SpawnMenuSorting::BrokenSave(const std::string& fileName, const std::string& refusal) {
    std::string said = fmt::format("Broken save: {}: {}", fileName, refusal);
    Log(said);
    return said;
}

void SpawnMenuSorting::TellRefused(const std::vector<std::string>& refused) const {
    if (refused.empty() || !GlobalSetting::saveSystem || !GlobalSetting::saveSystem->announcer) return;
    GlobalSetting::saveSystem->announcer->Failure(fmt::format("{}", fmt::join(refused, ". ")));
}

bool SpawnMenuSorting::IsBeingRead(const std::string& fileName) const {
    return std::ranges::any_of(reading_, [&](const Path& file) { return file.filename() == fileName; });
}

Task SpawnMenuSorting::WatchReadings() {
    while (!reading_.empty()) {
        // Waiting first lets `OnStart` build the pages before a button is looked for.
        co_await NextFrame();
        std::vector<std::pair<std::string, std::shared_ptr<const FileFacts>>> read;
        // Finished files leave `reading_` before the buttons are touched, because `ShowSaveButton`
        // chooses the label by that list.
        std::erase_if(reading_, [&](const Path& file) {
            std::shared_ptr<const FileFacts> facts = FileGate::Instance().Facts(file);
            if (facts->IsReading()) return false;
            read.emplace_back(file.filename(), std::move(facts));
            return true;
        });
        std::vector<SpawnButton>* const buttons = SpawnButtonsList::SaveButtons();
        if (!buttons) continue;
        std::vector<std::string> refused;
        for (const auto& [fileName, facts] : read) {
            const auto button = std::ranges::find(*buttons, fileName, &SpawnButton::path);
            // The save may have been deleted while it was read.
            if (button == buttons->end()) continue;
            if (facts->state == FileFacts::State::Refused) {
                refused.push_back(BrokenSave(fileName, facts->refusal));
                buttons->erase(button);
                continue;
            }
            button->Icon = facts->icon ? facts->icon : plainSaveIcon;
            for (const Ref<Object>& shown : saveButtonsGO)
                if (SpawnerOf(*shown).path == fileName) ShowSaveButton(*shown, *button);
        }
        // One rebuild serves all the refusals of a frame; it takes down the buttons whose records
        // were just erased.
        if (!refused.empty()) UpdateSaves();
        TellRefused(refused);
    }
}

void SpawnMenuSorting::ShowSaveButton(Object& shown, const SpawnButton& record) const {
    // Templates pass here too: no file being read has their empty path, so they show their name.
    LabelOf(shown).text = IsBeingRead(record.path) ? kReadingLabel : record.name;
    SpawnerOf(shown).Get<ui::Image>()->sprite = record.Icon;
}

void SpawnMenuSorting::UpdateSaves() {
    // The old page's buttons must leave this list before the page is destroyed, or `Slide` would
    // go on scaling them.
    for (const Ref<Object>& button : saveButtonsGO) RemoveFirst(buttonsGO, button);
    saveButtonsGO.clear();

    // The old page leaves at once, so that the pages keep their places however often this is called in a frame.
    Object& old = *Owner().Child(Owner().ChildCount() - 1);
    const bool shown = old.IsActive();
    old.SetActive(false);
    old.SetParent(nullptr);
    Destroy(old);

    BuildPage(SpawnButtonsList::spawnButtonList.back(), true).SetActive(shown);
    // If the copy button was rebuilt, it has the registry's template again, so `copy` is put back.
    GetCopy();
}

void SpawnMenuSorting::ShowMod(const ModedObject& mod) {
    if (!HasStarted()) return; // It files all mods when it starts.
    const int index = FileMod(mod);
    if (index < 0) return;
    Object& content = *Owner().Child(index)->Child(0);
    // The whole page is built anew, since the new button may belong to a category in the middle.
    // The old rows go at once, so that both lists can be pruned of their buttons before the new
    // ones are added.
    for (const Ref<Object>& row : content.ChildList()) DestroyNow(row);
    Prune(buttonsGO);
    Prune(saveButtonsGO);

    const std::vector<SpawnButtonList>& pages = SpawnButtonsList::spawnButtonList;
    for (const Category& category : pages[static_cast<std::size_t>(index)].category)
        BuildCategory(category, content, index + 1 == std::ssize(pages));
}

void SpawnMenuSorting::GetCopy() {
    if (copy) SetTemplate(*copyButton, copy);
}

Object& SpawnMenuSorting::BuildPage(const SpawnButtonList& page, bool holdsSaves) {
    Object& built = Clone(verticalContainerPreset, Owner());
    built.Get<ui::ScrollView>()->viewport = Get<ui::AnchoredRect>();
    for (const Category& category : page.category) BuildCategory(category, *built.Child(0), holdsSaves);
    return built;
}

void SpawnMenuSorting::BuildCategory(const Category& category, Object& content, bool holdsSaves) {
    LabelOf(Clone(categoryPreset, content)).text = category.name;
    Ref<Object> row;
    for (std::size_t i = 0; i < category.buttons.size(); ++i) {
        if (i % kButtonsPerRow == 0) row = Clone(horizontalContainerPreset, content);
        Object& button = BuildButton(category.buttons[i], *row);
        buttonsGO.emplace_back(button);
        if (holdsSaves) saveButtonsGO.emplace_back(button);
    }
    // Five buttons leave a last row of two, which gets a filler; four leave a single one, which
    // gets none.
    if (category.buttons.size() % kButtonsPerRow == 2) Clone(spawnEmpty, row);
}

Object& SpawnMenuSorting::BuildButton(const SpawnButton& record, Object& row) {
    Object& button = Clone(buttonPreset, row);
    button.name = record.name;
    if (record.name == kClipboardSave) copyButton = button;
    // A button built while the menu is mirrored must start out mirrored, as no `Slide` need be
    // running to turn it.
    SetMirrorScale(button, targetScale);
    SetTemplate(button, record.Object);

    SpawnerOf(button).path = button.Child(0)->Get<GhostRenderer>()->path = record.path;
    ShowSaveButton(button, record);
    return button;
}

void SpawnMenuSorting::Revert() {
    targetScale = targetScale > 0 ? -1 : 1;
    if (buttonsGO.empty()) return;
    timeStartedLerping = Time().realNow;
    // A turn in mid-slide starts from the present scale: reverted at 0.4 on the way to -1, the
    // buttons go from 0.4 back to 1. A running `Slide` needs no restart, as it reads the start and
    // the target afresh each frame.
    lerpStart = buttonsGO.front()->WorldScale().x;
    if (!slide_.IsRunning()) slide_ = Run(Slide());
}

Task SpawnMenuSorting::Slide() {
    // Compared exactly, so the ease has to end on the target itself.
    while (buttonsGO.front()->LocalScale().x != targetScale) {
        co_await EndOfFrame();
        const float scale = RealTimeEase(lerpStart, targetScale, timeStartedLerping, lerpTime);
        for (const Ref<Object>& button : buttonsGO) SetMirrorScale(*button, scale);
    }
}

void SpawnMenuSorting::Paste(const Ref<Object>& go) {
    if (!go) return;
    // Taken from the back, since each release shortens the list of children. They must be out
    // before the container is destroyed, or they would go with it.
    if (const Ref<Object> held = go->Child(0))
        while (held->ChildCount() > 0) held->Child(held->ChildCount() - 1)->SetParent(nullptr);
    Destroy(go);
}

} // namespace jovra
