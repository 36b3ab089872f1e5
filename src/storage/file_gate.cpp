#include "storage/file_gate.h"

#include "engine/core/worker.h"
#include "engine/io/picture.h"
#include "engine/render/texture.h"
#include "mods/mod_memory.h"
#include "storage/save_files.h"
#include "storage/save_icon.h"

#include <fmt/core.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace jovra {
namespace {

/// Longer than any name, category or type that a card or a heading has room for.
constexpr std::size_t kShownCharacters = 64;
/// A reason wraps over a few lines of its card, and names at most a field or two.
constexpr std::size_t kShownReasonCharacters = 120;
/// Icons are shown no larger than this, in the list of installed mods; the drawer's buttons are smaller.
constexpr int kShownIconSide = 256;
constexpr float kIconPixelsPerUnit = 100;
/// Documents that nothing asks for any more are kept within this, for a spawn that follows its preview, or a loader
/// that follows a listing. The one asked for last is kept whatever it takes.
constexpr std::size_t kKeptDocumentBytes = std::size_t{64} << 20;

enum class Kind { Save, Mod, Other };

Kind KindOf(const Path& file) {
    if (file.extension() == kModExtension) return Kind::Mod;
    if (file.extension() == kSaveExtension) return Kind::Save;
    return Kind::Other;
}

/// The text cut to at most `most` bytes, at a character's boundary, with an ellipsis for what is left out.
std::string Shown(std::string_view text, std::size_t most = kShownCharacters) {
    if (text.size() <= most) return std::string(text);
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "…";
}

SpritePtr ShownIcon(const Bytes& png, int side) {
    std::optional<Picture> picture = DecodePicture(png);
    if (!picture) return nullptr;
    auto texture = std::make_shared<Texture>(ShrinkPicture(*std::move(picture), side));
    return MakeSprite(std::move(texture), {.pixelsPerUnit = kIconPixelsPerUnit});
}

/// What one reading found: the facts, and the document of a usable file.
struct Reading {
    std::shared_ptr<FileFacts> facts = std::make_shared<FileFacts>();
    std::shared_ptr<const ModRecord> mod;
    std::shared_ptr<const SaveObjectDataContainer> save;
    std::size_t cost = 0; ///< What the document takes.
};

void Refuse(FileFacts& facts, std::string_view reason) {
    facts.state = FileFacts::State::Refused;
    facts.refusal = Shown(reason, kShownReasonCharacters);
}

void ReadModInto(const Path& file, Reading& reading, std::stop_token stop) {
    FileFacts& facts = *reading.facts;
    if (facts.stamp.size > kMaxFileBytes)
        return Refuse(facts, fmt::format("It is larger than the {} MiB that a mod file may take", kMaxFileBytes >> 20));
    JsonTally tally;
    ModFileContent content = ReadModFile(file, {.stop = stop, .tally = &tally});
    facts.readingCost = tally.peakCost;
    facts.charactersRead = tally.characters;
    if (!content.record) {
        facts.where = content.brokenAt;
        if (!content.refusal.empty()) return Refuse(facts, content.refusal);
        return Refuse(facts, content.isEmpty ? "JSON error" : "Broken JSON!");
    }
    const ModHeader& header = HeaderOf(*content.record);
    facts.header = {.uniqueId = Shown(header.uniqueId),
                    .type = Shown(header.type),
                    .category = Shown(header.category),
                    .customCategory = Shown(header.customCategory),
                    .isActivated = header.isActivated,
                    .iconWidth = header.iconWidth,
                    .iconHeight = header.iconHeight};
    facts.id = ModId(header, file.filename());
    facts.isOlder = std::holds_alternative<ModObject>(*content.record);
    if (const ModObjectN* current = std::get_if<ModObjectN>(&*content.record)) facts.modType = current->modType;
    facts.memory = ModMemory(*content.record);
    facts.icon = ShownIcon(header.icon, kShownIconSide);
    facts.state = FileFacts::State::Usable;
    reading.cost = tally.peakCost;
    reading.mod = std::make_shared<const ModRecord>(*std::move(content.record));
}

void ReadSaveInto(const Path& file, Reading& reading, std::stop_token stop) {
    FileFacts& facts = *reading.facts;
    JsonTally tally;
    SaveFileContent content = ReadSaveFile(file, stop, &tally);
    facts.readingCost = tally.peakCost;
    facts.charactersRead = tally.characters;
    if (!content.record) return Refuse(facts, content.refusal);
    facts.icon = ShownIcon(content.record->icon, kSaveIconSide);
    facts.state = FileFacts::State::Usable;
    reading.cost = tally.peakCost;
    reading.save = std::make_shared<const SaveObjectDataContainer>(*std::move(content.record));
}

} // namespace

std::optional<FileStamp> StampOf(const Path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return FileStamp{written, size};
}

struct FileGate::State {
    struct Entry {
        std::shared_ptr<const FileFacts> facts;
        std::shared_ptr<const ModRecord> mod;
        std::shared_ptr<const SaveObjectDataContainer> save;
        std::size_t cost = 0;
        bool isWanted = false; ///< Asked for, and not released since.
        bool isQueued = false;
    };

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable idle;
    std::map<Path, Entry> entries;
    std::deque<Path> queue;
    std::list<Path> kept; ///< Documents that are not wanted, the one released last first.
    bool isReading = false;
    std::stop_source readingStop; ///< Of the reading under way.
    ReadingHook hook;
    std::jthread thread; ///< The last, so that it is stopped and joined before the rest goes.

    State() : thread([this](std::stop_token stop) { Run(stop); }) {}

    /// Asks for a reading of the file, unless one is waiting already. Called with the lock held.
    void Enqueue(const Path& file, Entry& entry) {
        if (entry.isQueued) return;
        entry.isQueued = true;
        queue.push_back(file);
        detail::BeginWork();
        wake.notify_one();
    }

    /// The entry, read again when the file has changed since. Called with the lock held.
    Entry& Survey(const Path& file) {
        Entry& entry = entries[file];
        if (entry.isQueued) return entry;
        const std::optional<FileStamp> stamp = StampOf(file);
        if (entry.facts && !entry.facts->IsReading() && stamp && entry.facts->stamp == *stamp) return entry;
        if (!stamp) {
            auto gone = std::make_shared<FileFacts>();
            Refuse(*gone, "It is gone");
            DropDocument(file, entry);
            entry.facts = std::move(gone);
            return entry;
        }
        auto reading = std::make_shared<FileFacts>();
        reading->stamp = *stamp;
        entry.facts = std::move(reading);
        DropDocument(file, entry);
        Enqueue(file, entry);
        return entry;
    }

    void DropDocument(const Path& file, Entry& entry) {
        entry.mod.reset();
        entry.save.reset();
        entry.cost = 0;
        kept.remove(file);
    }

    /// Lets go of documents that are not wanted, beyond what may be kept. Called with the lock held.
    void Trim() {
        std::size_t total = 0;
        for (auto place = kept.begin(); place != kept.end();) {
            Entry& entry = entries[*place];
            total += entry.cost;
            if (place == kept.begin() || total <= kKeptDocumentBytes) {
                ++place;
                continue;
            }
            entry.mod.reset();
            entry.save.reset();
            entry.cost = 0;
            place = kept.erase(place);
        }
    }

    void Keep(const Path& file, Entry& entry) {
        kept.remove(file);
        if (entry.mod || entry.save) kept.push_front(file);
        Trim();
    }

    void Run(std::stop_token stop) {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, stop, [this] { return !queue.empty(); });
            if (stop.stop_requested()) break;
            const Path file = queue.front();
            queue.pop_front();
            readingStop = std::stop_source();
            isReading = true;
            const ReadingHook hookNow = hook;
            const std::stop_token readingToken = readingStop.get_token();
            lock.unlock();

            Reading reading;
            {
                // Either stop ends the reading: the game's end, or a reset.
                const std::stop_callback onStop(stop, [this] { readingStop.request_stop(); });
                Read(file, reading, hookNow, readingToken);
            }

            lock.lock();
            isReading = false;
            const auto found = entries.find(file);
            if (found != entries.end() && found->second.isQueued && !readingToken.stop_requested())
                Store(file, found->second, std::move(reading));
            lock.unlock();
            reading = {}; // A large document is taken apart here, beside the frames.
            detail::EndWork();
            lock.lock();
            idle.notify_all();
        }
    }

    static void Read(const Path& file, Reading& reading, const ReadingHook& hook, std::stop_token stop) {
        if (hook) hook(file);
        const std::optional<FileStamp> before = StampOf(file);
        FileFacts& facts = *reading.facts;
        if (!before) return Refuse(facts, "It is gone");
        facts.stamp = *before;
        if (KindOf(file) == Kind::Mod)
            ReadModInto(file, reading, stop);
        else if (KindOf(file) == Kind::Save)
            ReadSaveInto(file, reading, stop);
        else
            Refuse(facts, "It is neither a save nor a mod");

        const std::optional<FileStamp> after = StampOf(file);
        if (!after) {
            reading = {};
            reading.facts->stamp = *before;
            Refuse(*reading.facts, "It was deleted while it was read");
        } else if (*after != *before) {
            // Read again when it is next asked for.
            reading = {};
            reading.facts->stamp = *before;
            Refuse(*reading.facts, "It was changed while it was read");
        }
    }

    void Store(const Path& file, Entry& entry, Reading reading) {
        entry.isQueued = false;
        entry.facts = std::move(reading.facts);
        entry.mod = std::move(reading.mod);
        entry.save = std::move(reading.save);
        entry.cost = reading.cost;
        if (!entry.isWanted) Keep(file, entry);
    }

    template <class Document>
    std::shared_ptr<const Document> Ask(const Path& file, std::shared_ptr<const Document> Entry::*document) {
        const std::scoped_lock lock(mutex);
        Entry& entry = Survey(file);
        entry.isWanted = true;
        kept.remove(file);
        if (!(entry.*document) && entry.facts->IsUsable()) {
            // It was read, and let go of for room since.
            auto reading = std::make_shared<FileFacts>(*entry.facts);
            reading->state = FileFacts::State::Reading;
            entry.facts = std::move(reading);
            Enqueue(file, entry);
        }
        return entry.*document;
    }
};

FileGate& FileGate::Instance() {
    static FileGate gate;
    return gate;
}

FileGate::FileGate() : state_(std::make_unique<State>()) {}

FileGate::~FileGate() {
    state_->thread.request_stop();
    state_->thread.join();
    for (std::size_t i = 0; i < state_->queue.size(); ++i) detail::EndWork();
}

std::shared_ptr<const FileFacts> FileGate::Facts(const Path& file) {
    const std::scoped_lock lock(state_->mutex);
    return state_->Survey(file).facts;
}

std::shared_ptr<const ModRecord> FileGate::Mod(const Path& file) {
    return state_->Ask(file, &State::Entry::mod);
}

std::shared_ptr<const SaveObjectDataContainer> FileGate::Save(const Path& file) {
    return state_->Ask(file, &State::Entry::save);
}

void FileGate::Release(const Path& file) {
    const std::scoped_lock lock(state_->mutex);
    const auto found = state_->entries.find(file);
    if (found == state_->entries.end() || !found->second.isWanted) return;
    found->second.isWanted = false;
    state_->Keep(file, found->second);
}

void FileGate::Rewritten(const Path& file, const std::function<void(FileFacts&)>& change) {
    const std::scoped_lock lock(state_->mutex);
    State::Entry& entry = state_->entries[file];
    const std::optional<FileStamp> stamp = StampOf(file);
    if (!entry.facts || entry.facts->IsReading() || !stamp) {
        state_->Survey(file);
        return;
    }
    auto facts = std::make_shared<FileFacts>(*entry.facts);
    facts->stamp = *stamp;
    change(*facts);
    entry.facts = std::move(facts);
}

void FileGate::Written(const Path& file, std::shared_ptr<const SaveObjectDataContainer> document, SpritePtr icon) {
    const std::scoped_lock lock(state_->mutex);
    const std::optional<FileStamp> stamp = StampOf(file);
    if (!stamp) return;
    State::Entry& entry = state_->entries[file];
    // A reading under way finds the entry no longer queued, and leaves it be.
    if (entry.isQueued && std::erase(state_->queue, file) > 0) detail::EndWork();
    entry.isQueued = false;
    auto facts = std::make_shared<FileFacts>();
    facts->state = FileFacts::State::Usable;
    facts->stamp = *stamp;
    facts->icon = std::move(icon);
    entry.facts = std::move(facts);
    state_->DropDocument(file, entry);
    entry.save = std::move(document);
    entry.cost = stamp->size;
    if (!entry.isWanted) state_->Keep(file, entry);
}

void FileGate::Forget(const Path& file) {
    const std::scoped_lock lock(state_->mutex);
    const auto found = state_->entries.find(file);
    if (found == state_->entries.end()) return;
    state_->kept.remove(file);
    // One that is being read already ends its work itself, and finds no entry to fill.
    if (std::erase(state_->queue, file) > 0) detail::EndWork();
    state_->entries.erase(found);
}

bool FileGate::IsBusy() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->isReading || !state_->queue.empty();
}

void FileGate::Reset(ReadingHook hook) {
    std::unique_lock lock(state_->mutex);
    for (std::size_t i = 0; i < state_->queue.size(); ++i) detail::EndWork();
    state_->queue.clear();
    state_->readingStop.request_stop();
    state_->idle.wait(lock, [this] { return !state_->isReading; });
    state_->entries.clear();
    state_->kept.clear();
    state_->hook = std::move(hook);
}

} // namespace jovra
