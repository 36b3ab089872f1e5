#include "mods/editor/installed_mods.h"

#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "mods/mod_loader.h"
#include "mods/mod_memory.h"
#include "mods/mod_reader.h"
#include "shell/global_setting.h"
#include "storage/file_gate.h"
#include "world/spawn/spawn_buttons_list.h"

namespace jovra {

namespace {

constexpr float kIconDiagonal = 250;
constexpr const char* kCorrupted = "Corrupted file";
constexpr const char* kReading = "Reading…";
constexpr const char* kSaving = "Saving…";
/// Where the next loader runs, seen from this list.
constexpr const char* kLoadsLater = "Loads when you next open a map";

/// Rewrites the one key beside the frames: a large mod takes seconds to parse and write again.
Outcome StoreActivation(const Path& file, bool isActivated) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) return {"its file cannot be read"};
    const std::optional<std::string> patched = PatchJson(*text, "isActivated", isActivated);
    if (!patched) return {kCorrupted};
    return WriteText(file, *patched);
}

const ModedObject* LoadedFrom(const Path& file) {
    const std::vector<ModedObject>& mods = SpawnButtonsList::modedObjects;
    const auto found = std::ranges::find(mods, file, &ModedObject::file);
    return found == mods.end() ? nullptr : &*found;
}

/// Why the loader refused the file as it is now, for a reason that it would find again; empty for none.
std::string LastRefusal(const Path& file) {
    const std::vector<UnloadedMod>& unloaded = SpawnButtonsList::unloadedMods;
    const auto known = std::ranges::find(unloaded, file, &UnloadedMod::file);
    if (known == unloaded.end() || known->isForRoom || known->refusal.empty()) return {};
    std::error_code missing;
    return known->fileTime == std::filesystem::last_write_time(file, missing) ? known->refusal : std::string();
}

/// The file of a loaded mod that has the id, other than `file` itself; empty when there is none.
std::string HolderOfId(const std::string& id, const Path& file) {
    for (const ModedObject& mod : SpawnButtonsList::modedObjects)
        if (mod.id == id && mod.file != file) return mod.file.filename();
    return {};
}

/// The name, cut in its middle until it fits `room` on `label`, so that two long names that differ at one end alone
/// stay told apart.
std::string Fitted(ui::Label& label, const std::string& name, float room) {
    label.text = name;
    if (room <= 0 || label.NaturalWidth() <= room) return name;
    std::vector<std::size_t> starts; // Of each character.
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
    const auto cut = [&](std::size_t kept) {
        const std::size_t tail = kept / 3;
        return name.substr(0, starts[kept - tail]) + "…" + name.substr(starts[starts.size() - tail]);
    };
    std::size_t fits = 1;
    std::size_t over = starts.size();
    while (over - fits > 1) {
        const std::size_t kept = (fits + over) / 2;
        label.text = cut(kept);
        (label.NaturalWidth() <= room ? fits : over) = kept;
    }
    return cut(fits);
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

    FileGate& gate = FileGate::Instance();
    for (const Path& file : ListFiles(ModsFolder(), kModExtension)) {
        fileNames.push_back(file.filename().string());
        ModButtonLinks& links = *Clone(modButton, container).Get<ModButtonLinks>();
        links.fileName = fileNames.back();
        links.list = *this;
        // The drawer names both Raft.jovmod and Raft.v2.jovmod "Raft"; here they are told apart.
        links.text->text = Fitted(*links.text, file.stem(), links.nameRoom);
        links.Show(gate.Facts(file));
        emptyNote->SetActive(false);
    }
    UpdateNotes();
    following_.Stop();
    following_ = Run(FollowReadings());
}

void GetModsList::UpdateNotes() {
    std::size_t taken = LoadedModsMemory();
    for (const Ref<ModButtonLinks>& card : container->GetAllBelow<ModButtonLinks>()) card->UpdateNote(taken);
}

Task GetModsList::FollowReadings() {
    // What the loader loads or refuses meanwhile changes what the cards after it can say, and so does each reading.
    const auto loaderState = [] {
        return std::pair(SpawnButtonsList::modedObjects.size(), SpawnButtonsList::unloadedMods.size());
    };
    const auto isLoading = [] {
        const Ref<ModLoader> loader = GlobalSetting::mainCamera ? GlobalSetting::mainCamera->Get<ModLoader>() : nullptr;
        return loader && loader->IsLoading();
    };
    FileGate& gate = FileGate::Instance();
    auto known = loaderState();
    for (bool following = true; following;) {
        co_await EndOfFrame();
        bool anyReading = false;
        bool changed = loaderState() != known;
        known = loaderState();
        for (const Ref<ModButtonLinks>& card : container->GetAllBelow<ModButtonLinks>()) {
            if (!card->IsReading()) continue;
            std::shared_ptr<const FileFacts> facts = gate.Facts(ModsFolder() / card->fileName);
            anyReading = anyReading || facts->IsReading();
            changed = changed || !facts->IsReading();
            if (!facts->IsReading()) card->Show(std::move(facts));
        }
        if (changed) UpdateNotes();
        following = anyReading || isLoading();
    }
}

void ModButtonLinks::Show(std::shared_ptr<const FileFacts> facts) {
    facts_ = std::move(facts);
    icon->sprite = facts_->icon ? facts_->icon : ModIcon({});
    ui::RectOf(*icon).SetSize(Normalized(icon->sprite->rect.Size()) * kIconDiagonal);
    toggle->SetOnSilently(facts_->IsUsable() && facts_->header.isActivated);
}

bool ModButtonLinks::IsReading() const {
    return !facts_ || facts_->IsReading();
}

void ModButtonLinks::UpdateNote(std::size_t& taken) {
    const Path file = ModsFolder() / fileName;
    isRefused = !IsReading() && !facts_->IsUsable();
    toggle->interactable = !IsReading() && !isRefused && !isSaving_;
    toggle->Owner().GetBelow<ui::Label>()->text = isSaving_ ? kSaving : toggle->Owner().name;
    if (IsReading()) return ShowNote(*this, kReading, false);
    if (isRefused) {
        const std::string& where = facts_->where;
        return ShowNote(*this, where.empty() ? facts_->refusal : facts_->refusal + " It stops at " + where + ".", true);
    }
    if (!failure_.empty()) return ShowNote(*this, failure_, true);
    if (LoadedFrom(file)) return ShowNote(*this, "", false);

    // What the loader refused for another reason than room, it will refuse again, and switching it changes nothing.
    // Its switch shows it off, so the file's own switch tells whether the loader tried it.
    if (std::string refused = LastRefusal(file); !refused.empty() && facts_->header.isActivated) {
        isRefused = true;
        toggle->interactable = false;
        toggle->SetOnSilently(false);
        return ShowNote(*this, std::move(refused), true);
    }
    if (!toggle->IsOn()) return ShowNote(*this, "", false);
    if (const std::string first = HolderOfId(facts_->id, file); !first.empty())
        return ShowNote(*this, "It has the id of " + first, true);
    std::string noRoom = MemoryRefusal(facts_->memory, taken);
    if (noRoom.empty()) taken += facts_->memory;
    const bool fits = noRoom.empty();
    ShowNote(*this, fits ? kLoadsLater : std::move(noRoom), !fits);
}

void ModButtonLinks::ChangeActivation() {
    if (IsReading() || isSaving_ || !facts_->IsUsable()) return toggle->SetOnSilently(!toggle->IsOn());
    const bool isActivated = toggle->IsOn();
    failure_.clear();
    // The loader and the registry follow the switch at once, and the file once it is written.
    SwitchMod(ModsFolder() / fileName, isActivated);
    saving_ = Run(Store(isActivated));
}

Task ModButtonLinks::Store(bool isActivated) {
    const Path file = ModsFolder() / fileName;
    isSaving_ = true;
    list->UpdateNotes();
    Worker<Outcome> writing([file, isActivated](std::stop_token) { return StoreActivation(file, isActivated); });
    co_await writing.Finished();
    const Outcome stored = writing.Take();
    isSaving_ = false;
    if (stored) {
        FileGate::Instance().Rewritten(file,
                                       [isActivated](FileFacts& facts) { facts.header.isActivated = isActivated; });
        facts_ = FileGate::Instance().Facts(file);
        SwitchMod(file, isActivated); // It notes the file as it is written now.
    } else {
        if (stored.error == kCorrupted) Log(kCorrupted);
        SwitchMod(file, !isActivated);
        toggle->SetOnSilently(!isActivated);
        failure_ = "Not switched: " + stored.error;
    }
    list->UpdateNotes();
}

} // namespace jovra
