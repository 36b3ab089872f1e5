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
#include "storage/file_gate.h"
#include "storage/save_files.h"
#include "world/controls/real_time_ease.h"
#include "world/spawn/ghost.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawner.h"

namespace jovra {

namespace {

constexpr std::size_t kButtonsPerRow = 3;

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
    button.SetLocalScale(Vec3(scale, 1, 1));
    LabelOf(button).Owner().SetLocalScale(Vec3(scale, 1, 1));
}

void SetTemplate(const Object& button, const Ref<Object>& spawned) {
    button.Child(0)->Get<GhostRenderer>()->root = spawned;
    SpawnerOf(button).GO = spawned;
}

} // namespace

std::vector<std::string> SpawnMenuSorting::GetList(bool mustBeActivated, const Path& path) {
    std::vector<std::string> names;
    for (const Path& file : ListFiles(path.empty() ? ModsFolder() : path, kModExtension)) {
        const std::shared_ptr<const FileFacts> facts = FileGate::Instance().Facts(file);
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

void SpawnMenuSorting::SetSavesList(const Path& path) {
    if (const Outcome made = MakeFolder(SavesFolder()); !made) Log(made.error);
    RemoveUnfinishedWrites(SavesFolder());
    std::vector<SpawnButton>* buttons = SpawnButtonsList::SaveButtons();
    for (const Path& file : ListFiles(path.empty() ? SavesFolder() : path, kSaveExtension)) {
        const std::string fileName = file.filename();
        if (fileName == ClipboardFileName()) continue;
        if (SpritePtr icon = ReadSaveIcon(file, plainSaveIcon); icon && buttons)
            buttons->push_back({fileName.substr(0, fileName.find('.')), fileName, std::move(icon), nullptr});
        else
            Log("Broken save: {}", fileName);
    }
}

void SpawnMenuSorting::UpdateSaves() {
    for (const Ref<Object>& button : saveButtonsGO) RemoveFirst(buttonsGO, button);
    saveButtonsGO.clear();

    // The old page leaves at once, so that the pages keep their places however often this is called in a frame.
    Object& old = *Owner().Child(Owner().ChildCount() - 1);
    const bool shown = old.IsActive();
    old.SetActive(false);
    old.SetParent(nullptr);
    Destroy(old);

    BuildPage(SpawnButtonsList::spawnButtonList.back(), true).SetActive(shown);
    GetCopy();
}

void SpawnMenuSorting::ShowMod(const ModedObject& mod) {
    if (!HasStarted()) return; // It files all mods when it starts.
    const int index = FileMod(mod);
    if (index < 0) return;
    Object& content = *Owner().Child(index)->Child(0);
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
    if (category.buttons.size() % kButtonsPerRow == 2) Clone(spawnEmpty, row);
}

Object& SpawnMenuSorting::BuildButton(const SpawnButton& record, Object& row) {
    Object& button = Clone(buttonPreset, row);
    button.name = LabelOf(button).text = record.name;
    if (record.name == kClipboardSave) copyButton = button;
    SetMirrorScale(button, targetScale);
    SetTemplate(button, record.Object);

    Spawner& spawner = SpawnerOf(button);
    spawner.path = button.Child(0)->Get<GhostRenderer>()->path = record.path;
    spawner.Get<ui::Image>()->sprite = record.Icon;
    return button;
}

void SpawnMenuSorting::Revert() {
    targetScale = targetScale > 0 ? -1 : 1;
    if (buttonsGO.empty()) return;
    timeStartedLerping = Time().realNow;
    lerpStart = buttonsGO.front()->WorldScale().x;
    if (!slide_.IsRunning()) slide_ = Run(Slide());
}

Task SpawnMenuSorting::Slide() {
    while (buttonsGO.front()->LocalScale().x != targetScale) {
        co_await EndOfFrame();
        const float scale = RealTimeEase(lerpStart, targetScale, timeStartedLerping, lerpTime);
        for (const Ref<Object>& button : buttonsGO) SetMirrorScale(*button, scale);
    }
}

void SpawnMenuSorting::Paste(const Ref<Object>& go) {
    if (!go) return;
    if (const Ref<Object> held = go->Child(0))
        while (held->ChildCount() > 0) held->Child(held->ChildCount() - 1)->SetParent(nullptr);
    Destroy(go);
}

} // namespace jovra
