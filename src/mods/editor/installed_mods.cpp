#include "mods/editor/installed_mods.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "mods/mod_loader.h"
#include "mods/mod_memory.h"
#include "mods/mod_reader.h"
#include "world/spawn/spawn_buttons_list.h"

namespace jovra {

namespace {

constexpr float kIconDiagonal = 250;
constexpr const char* kCorrupted = "Corrupted file";
/// Where the next loader runs, seen from this list.
constexpr const char* kLoadsLater = "Loads when you next open a map";

Outcome StoreActivation(const Path& file, bool isActivated) {
    const std::optional<std::string> text = ReadText(file);
    const std::optional<std::string> patched = text ? PatchJson(*text, "isActivated", isActivated) : std::nullopt;
    return patched ? WriteText(file, *patched) : Outcome{kCorrupted};
}

bool IsLoaded(const std::string& fileName) {
    return std::ranges::count(SpawnButtonsList::modedObjects, ModName(fileName), &ModedObject::name) > 0;
}

/// Why a mod that is switched on is not loaded, or empty. The loader goes through the files in this same order, and
/// loads those that are not loaded yet while there is room; what it refused for another reason it will refuse again.
std::string RefusalOf(const Path& file, const ModFileContent& content, std::size_t& taken) {
    if (!content.refusal.empty()) return content.refusal;
    if (IsLoaded(file.filename()) || !content.record) return {};
    const std::vector<UnloadedMod>& unloaded = SpawnButtonsList::unloadedMods;
    if (const auto known = std::ranges::find(unloaded, file, &UnloadedMod::file);
        known != unloaded.end() && !known->isForRoom && !known->refusal.empty())
        return known->refusal;
    const std::size_t memory = ModMemory(*content.record);
    std::string refusal = MemoryRefusal(memory, taken);
    if (refusal.empty()) taken += memory;
    return refusal;
}

void ShowNote(ModButtonLinks& links, std::string note, bool isRefusal) {
    links.refusal->text = std::move(note);
    links.refusal->color = isRefusal ? ui::theme::kDanger : ui::theme::kMutedText;
}

} // namespace

void GetModsList::GetList() {
    fileNames.clear();
    for (Object& button : container->Children()) Destroy(button);
    emptyNote->SetActive(true);

    std::size_t taken = LoadedModsMemory();
    for (const Path& file : ListFiles(ModsFolder(), kModExtension)) {
        fileNames.push_back(file.filename().string());
        const ModFileContent content = ReadModFile(file);
        if (!content.record && content.refusal.empty()) continue;

        ModButtonLinks& links = *Clone(modButton, container).Get<ModButtonLinks>();
        links.fileName = fileNames.back();
        links.text->text = ModName(links.fileName);
        const ModHeader header = content.record ? HeaderOf(*content.record) : ModHeader();
        // One that is switched off is not loaded, so only a fault of its file could be said of it.
        std::string refusal = header.isActivated || !content.record ? RefusalOf(file, content, taken) : std::string();
        links.isRefused = !refusal.empty();
        const bool loadsLater = header.isActivated && !links.isRefused && !IsLoaded(links.fileName);
        ShowNote(links, loadsLater ? kLoadsLater : std::move(refusal), links.isRefused);
        links.icon->sprite = ModIcon(header);
        // A refused mod is not loaded, whatever its file says, and switching it would change nothing of that.
        links.toggle->SetOnSilently(header.isActivated && !links.isRefused);
        links.toggle->interactable = !links.isRefused;
        ui::RectOf(*links.icon).SetSize(Normalized(links.icon->sprite->rect.Size()) * kIconDiagonal);
        emptyNote->SetActive(false);
    }
}

void ModButtonLinks::ChangeActivation() {
    const Path file = ModsFolder() / fileName;
    const Outcome stored = StoreActivation(file, toggle->IsOn());
    if (stored) {
        SwitchMod(file, toggle->IsOn());
        return ShowNote(*this, toggle->IsOn() && !IsLoaded(fileName) ? kLoadsLater : "", false);
    }
    Log(stored.error);
    toggle->SetOnSilently(!toggle->IsOn());
}

} // namespace jovra
