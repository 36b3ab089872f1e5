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

Outcome StoreActivation(const Path& file, bool isActivated) {
    const std::optional<std::string> text = ReadText(file);
    const std::optional<std::string> patched = text ? PatchJson(*text, "isActivated", isActivated) : std::nullopt;
    return patched ? WriteText(file, *patched) : Outcome{kCorrupted};
}

bool IsLoaded(const std::string& fileName) {
    return std::ranges::count(SpawnButtonsList::modedObjects, ModName(fileName), &ModedObject::name) > 0;
}

/// The loader goes through the files in this same order, and loads those that are not loaded yet while there is room.
std::string RefusalOf(const Path& file, const ModFileContent& content, std::size_t& taken) {
    if (!content.refusal.empty()) return content.refusal;
    if (IsLoaded(file.filename()) || !content.record) return {};
    const std::size_t memory = ModMemory(*content.record);
    std::string refusal = MemoryRefusal(memory, taken);
    if (refusal.empty()) taken += memory;
    return refusal;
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
        links.refusal->text = RefusalOf(file, content, taken);
        const ModHeader header = content.record ? HeaderOf(*content.record) : ModHeader();
        links.icon->sprite = ModIcon(header);
        links.toggle->SetOnSilently(header.isActivated);
        ui::RectOf(*links.icon).SetSize(Normalized(links.icon->sprite->rect.Size()) * kIconDiagonal);
        emptyNote->SetActive(false);
    }
}

void ModButtonLinks::ChangeActivation() {
    const Path file = ModsFolder() / fileName;
    const Outcome stored = StoreActivation(file, toggle->IsOn());
    if (stored) return SwitchMod(file, toggle->IsOn());
    Log(stored.error);
    toggle->SetOnSilently(!toggle->IsOn());
}

} // namespace jovra
