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
std::string RefusalOf(const Path& file, std::size_t& taken) {
    if (IsLoaded(file.filename())) return {};
    const std::optional<ModRecord> record = ReadMod(file);
    if (!record) return {};
    const std::size_t memory = ModMemory(*record);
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
        const std::optional<ModHeader> header = ReadRecord<ModHeader>(file);
        if (!header) continue;

        ModButtonLinks& links = *Clone(modButton, container).Get<ModButtonLinks>();
        links.fileName = fileNames.back();
        links.text->text = ModName(links.fileName);
        links.refusal->text = RefusalOf(file, taken);
        links.icon->sprite = ModIcon(*header);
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

void ModButtonLinks::OnStart() {
    if (const std::optional<ModHeader> header = ReadRecord<ModHeader>(ModsFolder() / fileName))
        toggle->SetOnSilently(header->isActivated);
    else
        Log(kCorrupted);
}

} // namespace jovra
