/*
 * Loads the mods folder into the spawn lists, one file after another and spread over frames.
 * LoadMods first asks FileGate for a file's facts, which decide whether it is refused, noted as
 * switched off or built, and only then for its whole record. A current record has its pictures
 * decoded on a worker and is built in one go, while LoadOlder builds an older one step by step.
 * Both work on the clone in unfinished_, which ends in Register or is destroyed. The outcome lives
 * in modedObjects and unloadedMods, which switching and unloading edit too.
 */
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
#include "storage/file_gate.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"

#include <array>

namespace jovra {
namespace {

constexpr std::size_t kProgressLines = 2;

/// Which of the mods already loaded has come from the file. Two files may share a name, "Raft.jovmod" and
/// "Raft.v2.jovmod", and each is a mod of its own.
const ModedObject* LoadedFrom(const Path& file) {
    // The pointer handed out leads into this vector, so it is good only until a mod is added or
    // removed.
    const std::vector<ModedObject>& mods = SpawnButtonsList::modedObjects;
    const auto found = std::ranges::find(mods, file, &ModedObject::file);
    return found == mods.end() ? nullptr : &*found;
}

/// The file of a loaded mod that has the id, other than `file` itself; empty when there is none. Saves name mods by
/// their ids, so a second file with the same id would stand in for the first without a word.
std::string HolderOfId(const std::string& id, const Path& file) {
    for (const ModedObject& mod : SpawnButtonsList::modedObjects)
        if (mod.id == id && mod.file != file) return mod.file.filename();
    return {};
}

// Gives -1 when no page has that name, which Register turns into a refusal.
int PageIndex(const std::string& type) {
    const std::vector<SpawnButtonList>& pages = SpawnButtonsList::spawnButtonList;
    const auto page = std::ranges::find(pages, type, &SpawnButtonList::name);
    return page == pages.end() ? -1 : static_cast<int>(page - pages.begin());
}

/// The least time for a file that is gone.
std::filesystem::file_time_type WriteTime(const Path& file) {
    // With an error code the call does not throw, and a missing file gives the least time, which
    // differs from the one noted while the file was there. UnloadChangedMods thus drops deleted
    // mods as well as rewritten ones.
    std::error_code missing;
    return std::filesystem::last_write_time(file, missing);
}

// The template is destroyed together with its entry. The predicate sees every loaded mod, which
// SwitchMod uses to pick up an id on the way.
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

// Replaces an earlier note, so a file has one at most, and fills in the file time itself: callers
// leave it out.
void NoteUnloaded(UnloadedMod mod) {
    ForgetUnloaded(mod.file);
    mod.fileTime = WriteTime(mod.file);
    SpawnButtonsList::unloadedMods.push_back(std::move(mod));
}

/// Whether the player has switched the mod off since its file was last written by anyone else. The file says so only
/// once its writing ends, which for a large one takes seconds beside the frames.
bool IsSwitchedOff(const Path& file) {
    const std::vector<UnloadedMod>& unloaded = SpawnButtonsList::unloadedMods;
    const auto known = std::ranges::find(unloaded, file, &UnloadedMod::file);
    // A note with a refusal is of a file that failed, not of one switched off, so a later loader
    // tries that file again. A newer write time also voids the note, and the file's own flag
    // decides.
    return known != unloaded.end() && known->refusal.empty() && known->fileTime == WriteTime(file);
}

/// Whether a mod that was read should still be built: it may have been switched off, or its file changed, since.
bool IsStillWanted(const Path& file, const FileFacts& read) {
    const std::shared_ptr<const FileFacts> now = FileGate::Instance().Facts(file);
    // Another stamp means that the record in hand came from content that the file no longer has.
    return now->IsUsable() && now->stamp == read.stamp && now->header.isActivated && !IsSwitchedOff(file);
}

/// Lets the gate drop the document once the loader is done with it, however its task ends.
struct Releasing {
    Path file;
    ~Releasing() { FileGate::Instance().Release(file); }
};

} // namespace

void UnloadMod(const std::string& name) {
    const Path file = ModFile(name);
    // Whole paths are compared, so unloading "Raft" leaves "Raft.v2.jovmod" alone.
    UnloadMods([&](const ModedObject& mod) { return mod.file == file; });
    ForgetUnloaded(file);
}

// Switched off, a mod gives its memory back at once. Switched on, it waits for the next loader, as its pictures are
// decoded off the frame only there.
void SwitchMod(const Path& file, bool isActivated) {
    const std::vector<UnloadedMod>& unloaded = SpawnButtonsList::unloadedMods;
    const auto known = std::ranges::find(unloaded, file, &UnloadedMod::file);
    // The id is copied out of the note before ForgetUnloaded removes it below. A loaded mod's own
    // id takes its place, and the file name serves when neither is known.
    std::string id = known == unloaded.end() ? ModName(file.filename()) : known->id;
    UnloadMods([&](const ModedObject& mod) {
        if (mod.file != file) return false;
        id = mod.id;
        // Switching on leaves a mod that is already loaded where it is.
        return !isActivated;
    });
    // Needed for switching on: as long as the note stands, IsSwitchedOff can hold the file back.
    // Switching off then writes a fresh note without a refusal, which is how IsSwitchedOff knows
    // it.
    ForgetUnloaded(file);
    if (!isActivated) NoteUnloaded({.name = ModName(file.filename()), .id = id, .file = file});
}

// A changed file leaves both lists, so the next GetList meets it as a new one. Without this,
// LoadedFrom would make the loader pass over a rewritten mod.
void UnloadChangedMods() {
    UnloadMods([](const ModedObject& mod) { return WriteTime(mod.file) != mod.fileTime; });
    std::erase_if(SpawnButtonsList::unloadedMods,
                  [](const UnloadedMod& mod) { return WriteTime(mod.file) != mod.fileTime; });
}

void ModLoader::GetList() {
    if (!FolderExists(ModsFolder())) return jovra::Log("List error");
    // Done before the folder is listed, so that what it removes never reaches LoadMods.
    RemoveUnfinishedWrites(ModsFolder());
    loading_ = Run(LoadMods(ListFiles(ModsFolder())));
}

// The list is taken by value because the task runs on after GetList has returned.
Task ModLoader::LoadMods(std::vector<Path> fileInfos) {
    constexpr std::string_view kEmptyFile = "JSON error";
    FileGate& gate = FileGate::Instance();
    // Whether the log panel stays at the end. Switched-off files do not set it, nor do unusable
    // ones, except where the refusal is exactly kEmptyFile.
    bool listed = false;
    for (const Path& file : fileInfos) {
        co_await EndOfFrame();
        const std::string fileName = file.filename();
        if (file.extension() != kModExtension || LoadedFrom(file)) continue;

        Log("Reading file");
        // Asked for again each frame until the gate has finished reading. The shared pointer keeps
        // the last answer alive over the waits that follow.
        std::shared_ptr<const FileFacts> facts;
        while ((facts = gate.Facts(file))->IsReading()) co_await EndOfFrame();
        if (!facts->IsUsable()) {
            listed = listed || facts->refusal == kEmptyFile;
            OnCorruptedFile(fileName, facts->refusal, {});
            continue;
        }
        // Stored ahead of the checks below, so that OnCorruptedFile can note a refused file by its
        // stored id instead of its name.
        listedIds_[fileName] = facts->id;
        // It is not decoded, and takes no memory, until it is switched on.
        if (!facts->header.isActivated || IsSwitchedOff(file)) {
            NoteUnloaded({.name = ModName(fileName), .id = facts->id, .file = file});
            continue;
        }
        listed = true;
        // Whichever file is loaded first keeps the id, and the later one is refused with the name
        // of the first.
        if (const std::string first = HolderOfId(facts->id, file); !first.empty()) {
            OnCorruptedFile(fileName, "It has the id of " + first, {});
            continue;
        }
        // Judged from the facts alone, before the record is fetched or a picture decoded. The last
        // argument marks the refusal as one for want of room.
        if (const std::string refusal = MemoryRefusal(facts->memory, LoadedModsMemory()); !refusal.empty()) {
            OnCorruptedFile(fileName, refusal, {}, true);
            continue;
        }

        // Made anew for each file inside the loop, so a document is released before the next file
        // is begun, on the paths that continue early too.
        const Releasing releasing{file};
        // The wait ends with a record or with the gate no longer reading. No record by then means
        // a refusal, although the facts looked usable before.
        std::shared_ptr<const ModRecord> record;
        while (!(record = gate.Mod(file)) && gate.Facts(file)->IsReading()) co_await EndOfFrame();
        if (!record) {
            // The facts are asked for anew, since the ones in hand are still the usable answer
            // from before.
            OnCorruptedFile(fileName, gate.Facts(file)->refusal, {});
            continue;
        }
        // Set before building starts: Register, PassOver and LoadOlder read it.
        facts_ = facts;
        if (const ModObjectN* current = std::get_if<ModObjectN>(record.get())) {
            // The worker holds the record as well as the bare pointer into it, so the pointer
            // stays good even if this task ends first.
            Worker<ModPictures> decoding([record, current](std::stop_token stop) {
                ModPictures pictures;
                pictures.DecodeAll(*current, stop);
                return pictures;
            });
            co_await decoding.Finished();
            ModPictures pictures = decoding.Take();
            // Asked after the wait for the worker, when the answer may have changed. LoadCurrent
            // does not yield, so no other frame comes between this check and Register.
            if (IsStillWanted(file, *facts))
                LoadCurrent(fileName, *current, pictures, facts->memory);
            else
                PassOver(file);
        } else {
            co_await LoadOlder(file, std::move(record));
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

// Tells apart why a mod that was read is no longer wanted. With the same stamp it was only
// switched off and gets a note. Otherwise the file changed, and it gets no note, just the message.
void ModLoader::PassOver(const Path& file) {
    const std::string fileName = file.filename();
    const std::shared_ptr<const FileFacts> now = FileGate::Instance().Facts(file);
    if (now->IsUsable() && now->stamp == facts_->stamp)
        return NoteUnloaded({.name = ModName(fileName), .id = facts_->id, .file = file});
    ShowMessage(fmt::format("{} changed while it was read, and loads when a map next opens", fileName));
}

void ModLoader::LoadCurrent(const std::string& fileName, const ModObjectN& record, ModPictures& pictures,
                            std::size_t memory) {
    BeginTemplate(fileName, record, record.modType == kLivingMod ? defaultLivingObject : defaultObject);
    // The empty reason lets the player see the words of the fault itself.
    Attempt(fileName, "", [&] {
        Log("Loading icon");
        icon->sprite = pictures.ReadIcon(record);
        GameReader().Apply(record, *unfinished_, pictures);
        Register(fileName, record, memory);
    });
}

// File and record are held by value, so the reference to the older record taken below stays valid
// over the waits between steps.
Task ModLoader::LoadOlder(Path file, std::shared_ptr<const ModRecord> record) {
    // EndLoadingOld has to stay last: the check in the loop goes by its place, and its Register
    // takes the clone out of unfinished_, which the other steps need.
    static constexpr std::array kSteps{&ModLoader::LoadIconOld, &ModLoader::LoadTextureOld,
                                       &ModLoader::LoadPropertiesOld, &ModLoader::LoadCollidersOld,
                                       &ModLoader::EndLoadingOld};
    const std::string fileName = file.filename();
    const ModObject& loadedObject = std::get<ModObject>(*record);
    BeginTemplate(fileName, loadedObject, defaultObject);
    for (const auto step : kSteps) {
        co_await EndOfFrame();
        // The last step registers it, unless it has been switched off or its file changed meanwhile.
        if (step == kSteps.back() && !IsStillWanted(file, *facts_)) {
            // The member is emptied as the clone is given up, so OnDestroy finds nothing to
            // destroy a second time.
            Destroy(std::exchange(unfinished_, {}));
            PassOver(file);
            break;
        }
        // A failed step has already given up the clone, and a further one would work on an empty
        // unfinished_.
        if (!(this->*step)(fileName, loadedObject)) break;
    }
}

// The steps for older files show the player a fixed reason, and the exact fault goes only to the
// log.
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

// Has to run before any step, as it makes the clone that they fill. The clone is named by the file
// name up to its first dot, as in the lists.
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
    // Taken out of the member first, so that from here neither Attempt nor OnDestroy can destroy a
    // registered template. An unknown type hands it to OnCorruptedFile and returns normally, so
    // Attempt still reports success.
    const Ref<Object> built = std::exchange(unfinished_, {});
    // Looked up by the full type, since the shortened one from the facts might match no page.
    const int page = PageIndex(header.type);
    // The facts hold it cut to what a line can show.
    const std::string& type = facts_ ? facts_->header.type : header.type;
    Log(fmt::format("{} {}", page, type));
    // A reason quotes of the file no more than the reader's own faults do.
    if (page < 0)
        return OnCorruptedFile(fileName, "Unknown type: " + CutToCharacters(type, JsonFault::kLongestQuote + 1), built);

    // The rest of such a mod works, so it is kept, and the player is told what to mend.
    if (const std::vector<std::string> shapeless = ShapelessColliders(*built); !shapeless.empty())
        ShowMessage(fmt::format("{}: {} has no area", fileName, shapeless.front()));
    built->SetActive(false);
    const Path file = ModsFolder() / fileName;
    // Keeps a file out of both lists at once: a note from an earlier failure goes as the mod comes
    // in.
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

// Runs one step and turns a CorruptMod into a refusal, giving up the half-built clone. Other
// exceptions pass through. The result tells LoadOlder whether to go on.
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

// Inside the class this name hides the free function, which is why calls to that one are written
// jovra::Log.
void ModLoader::Log(const std::string& text) {
    Object& line = Clone(log, logsContainer);
    line.GetBelow<ui::Label>()->text = text;
    logs_.emplace_back(line);
    if (logs_.size() <= kProgressLines) return;
    // A third line pushes out the first, so the container shows the latest two.
    DestroyNow(logs_.front());
    logs_.pop_front();
}

void ModLoader::OnCorruptedFile(const std::string& fileName, std::string_view errorMessage,
                                const Ref<Object>& brokenObject, bool isForRoom) {
    // Refusals made before there is a clone pass an empty reference. The name is read while the
    // object still exists.
    jovra::Log(brokenObject ? brokenObject->name : "None");
    Destroy(brokenObject);
    const auto id = listedIds_.find(fileName);
    // The refusal in the note is what sets this file apart from one that was switched off.
    NoteUnloaded({.name = ModName(fileName),
                  .id = id == listedIds_.end() ? ModName(fileName) : id->second,
                  .refusal = std::string(errorMessage),
                  .isForRoom = isForRoom,
                  .file = ModsFolder() / fileName});
    // Nothing is wrong with a file for which there is no room: switching others off makes some.
    ShowMessage(isForRoom ? fmt::format("{} is not loaded: {}", fileName, errorMessage)
                          : fmt::format("{} is corrupted! {}", fileName, errorMessage));
}

void ModLoader::ShowMessage(const std::string& text) {
    Object& message = Clone(logMessage, logsMenu->Parent());
    message.Get<ui::Label>()->text = text;
    message.SetPosition(logMessagePosition->Position());
    jovra::Log(text);
    // Each message starts at the same place, so those already subscribed move by the height of the
    // new one to make room.
    OnCorruptedDelegate.Raise(ui::RectOf(message).Height());
}

void ModLoader::OnDestroy() {
    // Holds something only when the loader goes in the middle of a mod, since every finished or
    // failed build has emptied it.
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

// From full opacity the fade takes 1 / 0.005 = 200 steps of 0.02 seconds, so about four seconds,
// in which the message rises 200 x 0.3 = 60 pixels.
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
        // The label's alpha may end just below zero, which stops the loop on its next turn, so the
        // plate gets a clamped copy. A message without a plate works too.
        if (const Ref<ui::Image> plate = Get<ui::Image>()) plate->color.a = std::max(color.a, 0.f);
    }
    Destroy(Owner());
}

} // namespace jovra
