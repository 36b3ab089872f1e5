#pragma once

#include "engine/render/sprite.h"
#include "mods/mod_files.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace jovra {

struct SaveObjectDataContainer;

/// When a file was last written, and how large it is: a file that keeps both is taken to be the same.
struct FileStamp {
    std::filesystem::file_time_type written{};
    std::uintmax_t size = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of a file as it is now; none when it is gone or is no regular file.
std::optional<FileStamp> StampOf(const Path& file);

/// What the game knows of one save or mod file, from its last reading.
struct FileFacts {
    enum class State {
        Reading, ///< Not read yet, or changed since it was: what asks shows it as being read.
        Usable,
        Refused, ///< `refusal` says why.
    };

    State state = State::Reading;
    FileStamp stamp;     ///< As it was when it was read.
    std::string refusal; ///< In words fit for the player, cut to what a card can show.
    std::string where;   ///< Of a broken file, where its reading stopped: "line 3, column 14".
    /// Of its last reading, refused or not: the most that the document was counted to take, and the characters that
    /// were read before it was taken or refused.
    std::size_t readingCost = 0;
    std::size_t charactersRead = 0;

    /// Of a mod file. The texts are cut to what their places can show.
    ModHeader header;       ///< Without its icon, which is `icon`.
    std::string id;         ///< The stored id, or else the mod's name.
    int modType = 0;        ///< `kSingleMod` or `kLivingMod`; an older file is a single one.
    bool isOlder = false;   ///< Of the older shape.
    std::size_t memory = 0; ///< What its pictures take once it is loaded.

    /// The icon, decoded at the size at which it is shown, beside the frames; null when it is no usable picture.
    SpritePtr icon;

    bool IsReading() const { return state == State::Reading; }
    bool IsUsable() const { return state == State::Usable; }
};

/// The one place that reads the files under Saves and Mods. It reads each file beside the frames, once each time it
/// changes, and keeps what it found: the facts that listings show, the refusal with its reason, and for a while the
/// document, for the loader and a spawn. No frame parses a file; what asks while a file is read gets `Reading`, and
/// asks again in a later frame.
///
/// Its reading outlives scenes, so a scene change neither waits for it nor wastes it. Everything here is called from
/// the game's thread.
class FileGate {
public:
    /// Called on the reading thread before each file is read, with its path: lets a test hold or count readings.
    using ReadingHook = std::function<void(const Path&)>;

    static FileGate& Instance();

    /// What is known of `file` now. One that is new, or has changed since it was read, is read again.
    std::shared_ptr<const FileFacts> Facts(const Path& file);

    /// The document of a usable file, once it is read: null while it is read, and for a file that is refused or gone,
    /// whose facts say why. Asking keeps it until `Release`, or until other documents need the room.
    std::shared_ptr<const ModRecord> Mod(const Path& file);
    std::shared_ptr<const SaveObjectDataContainer> Save(const Path& file);
    /// The document is not needed again soon: a mod that is loaded keeps its template, not its file.
    void Release(const Path& file);

    /// The game itself has written the file, whose facts change so: they are taken as read, with the file's new stamp.
    void Rewritten(const Path& file, const std::function<void(FileFacts&)>& change);
    /// The game itself has written the save, whose document and icon are these: they are taken as read, and no reading
    /// of the file before it was written can stand in for them.
    void Written(const Path& file, std::shared_ptr<const SaveObjectDataContainer> document, SpritePtr icon);
    /// Forgets the file, as when it has been deleted.
    void Forget(const Path& file);

    /// Whether a file is being read, or waits for its reading.
    bool IsBusy() const;

    /// For tests: `hook` runs before each reading from now on. Forgets all that was read.
    void Reset(ReadingHook hook = {});

    ~FileGate();

private:
    FileGate();

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace jovra
