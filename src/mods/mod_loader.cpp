#include "mods/mod_loader.h"

#include "engine/core/letters.h"
#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mods/mod_memory.h"
#include "mods/mod_reader.h"
#include "shell/global_setting.h"
#include "shell/tweens.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"

#include <array>

namespace jovra {
namespace {

constexpr std::size_t kProgressLines = 2;

bool IsRegistered(const std::string& modName) {
    const std::vector<ModedObject>& mods = SpawnButtonsList::modedObjects;
    return std::ranges::find(mods, modName, &ModedObject::name) != mods.end();
}

int PageIndex(const std::string& type) {
    const std::vector<SpawnButtonList>& pages = SpawnButtonsList::spawnButtonList;
    const auto page = std::ranges::find(pages, type, &SpawnButtonList::name);
    return page == pages.end() ? -1 : static_cast<int>(page - pages.begin());
}

/// The least time for a file that is gone.
std::filesystem::file_time_type WriteTime(const Path& file) {
    std::error_code missing;
    return std::filesystem::last_write_time(file, missing);
}

template <class Predicate>
void UnloadMods(Predicate isStale) {
    std::erase_if(SpawnButtonsList::modedObjects, [&](const ModedObject& mod) {
        if (!isStale(mod)) return false;
        Destroy(mod.Object);
        return true;
    });
}

ModReader GameReader() {
    return {GlobalSetting::physicMaterials};
}

void ForgetUnloaded(const Path& file) {
    std::erase_if(SpawnButtonsList::unloadedMods, [&](const UnloadedMod& mod) { return mod.file == file; });
}

void NoteUnloaded(UnloadedMod mod) {
    ForgetUnloaded(mod.file);
    mod.fileTime = WriteTime(mod.file);
    SpawnButtonsList::unloadedMods.push_back(std::move(mod));
}

/// Whether the file was found switched off, and has not been switched on or written since.
bool IsSwitchedOff(const Path& file) {
    const std::vector<UnloadedMod>& unloaded = SpawnButtonsList::unloadedMods;
    const auto known = std::ranges::find(unloaded, file, &UnloadedMod::file);
    return known != unloaded.end() && known->refusal.empty();
}

/// What the loader says of a file that has no record.
std::string ReadingFault(const ModFileContent& content) {
    if (!content.refusal.empty()) return content.refusal;
    return content.isEmpty ? "JSON error" : "Broken JSON!";
}

} // namespace

void UnloadMod(const std::string& name) {
    UnloadMods([&](const ModedObject& mod) { return mod.name == name; });
    std::erase_if(SpawnButtonsList::unloadedMods, [&](const UnloadedMod& mod) { return mod.name == name; });
}

// Switched off, a mod gives its memory back at once. Switched on, it waits for the next loader, as its file is read
// off the frame only there.
void SwitchMod(const Path& file, bool isActivated) {
    const std::vector<UnloadedMod>& unloaded = SpawnButtonsList::unloadedMods;
    const auto known = std::ranges::find(unloaded, file, &UnloadedMod::file);
    std::string id = known == unloaded.end() ? ModName(file.filename()) : known->id;
    UnloadMods([&](const ModedObject& mod) {
        if (mod.file != file) return false;
        id = mod.id;
        return !isActivated;
    });
    ForgetUnloaded(file);
    if (!isActivated) NoteUnloaded({.name = ModName(file.filename()), .id = id, .file = file});
}

void UnloadChangedMods() {
    UnloadMods([](const ModedObject& mod) { return WriteTime(mod.file) != mod.fileTime; });
    std::erase_if(SpawnButtonsList::unloadedMods,
                  [](const UnloadedMod& mod) { return WriteTime(mod.file) != mod.fileTime; });
}

void ModLoader::GetList() {
    if (!FolderExists(ModsFolder())) return jovra::Log("List error");
    RemoveUnfinishedWrites(ModsFolder());
    loading_ = Run(LoadMods(ListFiles(ModsFolder())));
}

Task ModLoader::LoadMods(std::vector<Path> fileInfos) {
    bool listed = false;
    for (const Path& file : fileInfos) {
        co_await EndOfFrame();
        const std::string fileName = file.filename();
        if (file.extension() != kModExtension || IsRegistered(ModName(fileName)) || IsSwitchedOff(file)) continue;

        Log("Reading file");
        Worker<ReadFile> reading([file](std::stop_token stop) {
            ReadFile read{ReadModFile(file, stop)};
            if (read.content.record) read.memory = ModMemory(*read.content.record);
            return read;
        });
        co_await reading.Finished();
        ReadFile read = reading.Take();
        if (!read.content.record) {
            listed = listed || read.content.isEmpty;
            OnCorruptedFile(fileName, ReadingFault(read.content), {});
            continue;
        }
        const ModHeader& header = HeaderOf(*read.content.record);
        const std::string& id = listedIds_[fileName] = ModId(header, fileName);
        // It is not decoded, and takes no memory, until it is switched on.
        if (!header.isActivated) {
            NoteUnloaded({.name = ModName(fileName), .id = id, .file = file});
            continue;
        }
        listed = true;
        if (const std::string refusal = MemoryRefusal(read.memory, LoadedModsMemory()); !refusal.empty()) {
            OnCorruptedFile(fileName, refusal, {}, true);
            continue;
        }

        if (const ModObjectN* current = std::get_if<ModObjectN>(&*read.content.record)) {
            Worker<ModPictures> decoding([current](std::stop_token stop) {
                ModPictures pictures;
                pictures.DecodeAll(*current, stop);
                return pictures;
            });
            co_await decoding.Finished();
            ModPictures pictures = decoding.Take();
            LoadCurrent(fileName, *current, pictures, read.memory);
        } else {
            co_await LoadOlder(fileName, std::get<ModObject>(*std::move(read.content.record)));
        }
    }

    co_await EndOfFrame();
    if (!listed) {
        logsMenu->SetActive(false);
        co_return;
    }
    UISmoothSlide& slide = *logsMenu->Get<UISmoothSlide>();
    slide.Open();
    slide.hold = true;
}

void ModLoader::LoadCurrent(const std::string& fileName, const ModObjectN& record, ModPictures& pictures,
                            std::size_t memory) {
    BeginTemplate(fileName, record, record.modType == kLivingMod ? defaultLivingObject : defaultObject);
    Attempt(fileName, "", [&] {
        Log("Loading icon");
        icon->sprite = pictures.ReadIcon(record);
        GameReader().Apply(record, *unfinished_, pictures);
        Register(fileName, record, memory);
    });
}

Task ModLoader::LoadOlder(std::string fileName, ModObject loadedObject) {
    static constexpr std::array kSteps{&ModLoader::LoadIconOld, &ModLoader::LoadTextureOld,
                                       &ModLoader::LoadPropertiesOld, &ModLoader::LoadCollidersOld,
                                       &ModLoader::EndLoadingOld};
    BeginTemplate(fileName, loadedObject, defaultObject);
    for (const auto step : kSteps) {
        co_await EndOfFrame();
        if (!(this->*step)(fileName, loadedObject)) break;
    }
}

bool ModLoader::LoadIconOld(const std::string& fileName, const ModObject& loadedObject) {
    return Attempt(fileName, "Broken icon!", [&] { LoadIcon(loadedObject); });
}

bool ModLoader::LoadTextureOld(const std::string& fileName, const ModObject& loadedObject) {
    Log("Loading texture");
    return Attempt(fileName, "Broken texture!",
                   [&] { ModReader::ApplyTexture(loadedObject, loadedObject.mainTexture, *unfinished_); });
}

bool ModLoader::LoadPropertiesOld(const std::string& fileName, const ModObject& loadedObject) {
    Log("Loading properties");
    return Attempt(fileName, "Broken properties data!",
                   [&] { GameReader().ApplyProperties(loadedObject, *unfinished_); });
}

bool ModLoader::LoadCollidersOld(const std::string& fileName, const ModObject& loadedObject) {
    Log("Loading colliders");
    return Attempt(fileName, "Broken colliders data!",
                   [&] { GameReader().ApplyColliders(loadedObject, *unfinished_); });
}

bool ModLoader::EndLoadingOld(const std::string& fileName, const ModObject& loadedObject) {
    Log("Converting");
    return Attempt(fileName, "Broken object data!", [&] { Register(fileName, loadedObject, ModMemory(loadedObject)); });
}

void ModLoader::BeginTemplate(const std::string& fileName, const ModHeader& header, const Ref<Object>& base) {
    logText->text = fileName;
    unfinished_ = CloneTemplate(base);
    unfinished_->name = ModName(fileName);
    ModReader::ApplyId(header, fileName, *unfinished_);
}

void ModLoader::LoadIcon(const ModHeader& header) {
    Log("Loading icon");
    icon->sprite = ModReader::ReadIcon(header);
}

void ModLoader::Register(const std::string& fileName, const ModHeader& header, std::size_t memory) {
    const Ref<Object> built = std::exchange(unfinished_, {});
    const int page = PageIndex(header.type);
    Log(fmt::format("{} {}", page, header.type));
    if (page < 0) return OnCorruptedFile(fileName, "Unknown type: " + header.type, built);

    // The rest of such a mod works, so it is kept, and the player is told what to mend.
    if (const std::vector<std::string> shapeless = ShapelessColliders(*built); !shapeless.empty())
        ShowMessage(fmt::format("{}: {} has no area", fileName, shapeless.front()));
    built->SetActive(false);
    const Path file = ModsFolder() / fileName;
    ForgetUnloaded(file);
    SpawnButtonsList::modedObjects.push_back({.name = ModName(fileName),
                                              .id = ModId(header, fileName),
                                              .category = header.category,
                                              .customCategory = LowerCase(header.customCategory),
                                              .type = header.type,
                                              .Object = built,
                                              .icon = icon->sprite,
                                              .file = file,
                                              .fileTime = WriteTime(file),
                                              .memory = memory});
    if (GlobalSetting::spawnMenu) GlobalSetting::spawnMenu->ShowMod(SpawnButtonsList::modedObjects.back());
    Log("Done");
}

bool ModLoader::Attempt(const std::string& fileName, std::string_view reason, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const CorruptMod& fault) {
        jovra::Log(fault.what());
        OnCorruptedFile(fileName, reason.empty() ? fault.what() : reason, std::exchange(unfinished_, {}));
        return false;
    }
}

void ModLoader::Log(const std::string& text) {
    Object& line = Clone(log, logsContainer);
    line.GetBelow<ui::Label>()->text = text;
    logs_.emplace_back(line);
    if (logs_.size() <= kProgressLines) return;
    DestroyNow(logs_.front());
    logs_.pop_front();
}

void ModLoader::OnCorruptedFile(const std::string& fileName, std::string_view errorMessage,
                                const Ref<Object>& brokenObject, bool isForRoom) {
    jovra::Log(brokenObject ? brokenObject->name : "None");
    Destroy(brokenObject);
    const auto id = listedIds_.find(fileName);
    NoteUnloaded({.name = ModName(fileName),
                  .id = id == listedIds_.end() ? ModName(fileName) : id->second,
                  .refusal = std::string(errorMessage),
                  .isForRoom = isForRoom,
                  .file = ModsFolder() / fileName});
    ShowMessage(fmt::format("{} is corrupted! {}", fileName, errorMessage));
}

void ModLoader::ShowMessage(const std::string& text) {
    Object& message = Clone(logMessage, logsMenu->Parent());
    message.Get<ui::Label>()->text = text;
    message.SetPosition(logMessagePosition->Position());
    jovra::Log(text);
    OnCorruptedDelegate.Raise(ui::RectOf(message).Height());
}

void ModLoader::OnDestroy() {
    Destroy(unfinished_);
}

void LogMessage::OnStart() {
    GlobalSetting::mainCamera->Get<ModLoader>()->OnCorruptedDelegate.Subscribe(*this, &LogMessage::AddPosition);
    Run(Rise());
}

void LogMessage::AddPosition(float addition) {
    ui::AnchoredRect& rect = ui::RectOf(*this);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, addition));
}

Task LogMessage::Rise() {
    constexpr float kRiseSeconds = 0.02f;
    constexpr float kRisePixels = 0.3f;
    constexpr float kFade = 0.005f;
    for (;;) {
        co_await RealSeconds(kRiseSeconds);
        Color& color = Get<ui::Label>()->color;
        if (color.a <= 0) break;
        Owner().SetPosition(Owner().Position() + Vec2(0, kRisePixels));
        color.a -= kFade;
        if (const Ref<ui::Image> plate = Get<ui::Image>()) plate->color.a = std::max(color.a, 0.f);
    }
    Destroy(Owner());
}

} // namespace jovra
