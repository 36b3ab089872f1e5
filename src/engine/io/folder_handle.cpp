/*
 * Each operation starts from an open folder descriptor and names entries relative to it. Reach and
 * Enter share Walk, which opens one step at a time and closes the folder it leaves; the handle
 * then owns the last descriptor. Write fills a temporary file in the same folder, syncs it and
 * renames it into place. Most other operations are a single system call on a checked name, while
 * RemoveFolder calls itself for the folders inside.
 */
#include "engine/io/folder_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <utility>

namespace jovra {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Call this straight after the call that failed, since a later one, even close, may overwrite
// errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

Outcome Report(std::string_view action, const std::string& name, std::error_code error) {
    if (!error) return {};
    return {fmt::format("Could not {} {}: {}", action, Path(name).filename().string(), error.message())};
}

EntryType TypeOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryType::File;
    if (S_ISDIR(mode)) return EntryType::Folder;
    if (S_ISLNK(mode)) return EntryType::Link;
    return EntryType::Other;
}

std::error_code WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        // A write may take only part of the bytes: if 60 of 100 are accepted, the span shrinks to
        // the other 40. An interrupted call leaves the span as it is, and the loop tries again.
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code WriteAndSync(int folder, const std::string& name, std::span<const std::uint8_t> bytes) {
    // O_TRUNC empties what an earlier process with the same number may have left, and O_NOFOLLOW
    // refuses a link that stands under the name.
    const int descriptor = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastError();
    std::error_code error = WriteAll(descriptor, bytes);
    if (!error && fsync(descriptor) != 0) error = LastError();
    // The file is closed after a failure too, so that no descriptor leaks, but the first error is
    // the one kept. Close can itself report a failed write.
    if (close(descriptor) != 0 && !error) error = LastError();
    return error;
}

/// A single name: a step that climbs, or one that holds a '/', would walk where the caller did not look.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

/// Steps into `name` without following a link.
int Step(int from, const std::string& name, bool make, std::error_code& error) {
    if (!IsPlainName(name)) {
        error = std::make_error_code(std::errc::permission_denied);
        return -1;
    }
    int next = openat(from, name.c_str(), kFolderFlags | O_NOFOLLOW);
    // EEXIST means that something else made the entry between the two calls. That is as good as
    // making it here, because the second open still insists on a folder that is no link.
    if (next < 0 && errno == ENOENT && make && (mkdirat(from, name.c_str(), 0777) == 0 || errno == EEXIST))
        next = openat(from, name.c_str(), kFolderFlags | O_NOFOLLOW);
    if (next >= 0) return next;
    // A link named with O_NOFOLLOW and O_DIRECTORY fails as no folder, or as a loop: tell the two apart.
    error = LastError();
    struct stat status {};
    // If the entry is gone by now, fstatat fails and the error saved above stands.
    if ((errno == ENOTDIR || errno == ELOOP) && fstatat(from, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        error = std::make_error_code(S_ISLNK(status.st_mode) ? std::errc::too_many_symbolic_link_levels
                                                             : std::errc::not_a_directory);
    return next;
}

/// Takes over `start`. Returns the descriptor of the last step, or -1.
int Walk(int start, const Path& below, bool make, std::error_code& error) {
    // The callers pass the result of open or fcntl straight in, so errno still tells why it
    // failed.
    if (start < 0) {
        error = LastError();
        return -1;
    }
    if (below.is_absolute()) {
        close(start);
        error = std::make_error_code(std::errc::permission_denied);
        return -1;
    }
    int at = start;
    // The path `a/./b/` yields `a`, `.`, `b` and an empty last part, of which only `a` and `b` are
    // steps. An empty path makes no step and returns `start` itself. A `..` is passed on to Step,
    // which refuses it.
    for (const Path& step : below) {
        if (step == "." || step.empty()) continue;
        const int next = Step(at, step.string(), make, error);
        // Step needs the outer folder open, so it is closed only now. The reason for a failure is
        // already in `error`, out of reach of this close.
        close(at);
        if (next < 0) return -1;
        at = next;
    }
    error.clear();
    return at;
}

} // namespace

std::optional<FolderHandle> FolderHandle::Reach(const Path& root, const Path& below, std::error_code& error,
                                                bool make) {
    const int reached = Walk(open(root.c_str(), kFolderFlags), below, make, error);
    return reached < 0 ? std::nullopt : std::optional(FolderHandle(reached));
}

std::optional<FolderHandle> FolderHandle::Reach(const Path& root, const Path& below, bool make) {
    std::error_code error;
    return Reach(root, below, error, make);
}

std::optional<FolderHandle> FolderHandle::Enter(const Path& below, std::error_code& error, bool make) const {
    // Walk closes the descriptor it is given, so it gets a duplicate and this handle keeps its
    // own.
    const int reached = Walk(fcntl(descriptor_, F_DUPFD_CLOEXEC, 0), below, make, error);
    return reached < 0 ? std::nullopt : std::optional(FolderHandle(reached));
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Without this check, moving a handle onto itself would close the descriptor and then keep its
    // number.
    if (this != &other) {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::vector<FolderHandle::Entry>> FolderHandle::List() const {
    // The stream takes its own descriptor, and starts from the top however often the folder was listed before.
    const int copy = openat(descriptor_, ".", kFolderFlags);
    DIR* const folder = copy < 0 ? nullptr : fdopendir(copy);
    if (!folder) {
        // Once fdopendir succeeds, the stream owns the descriptor and closedir closes it. After a
        // failure it is still ours to close.
        if (copy >= 0) close(copy);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    errno = 0;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") entries.push_back({name, TypeOf(name)});
    }
    const bool complete = errno == 0;
    closedir(folder);
    if (!complete) return std::nullopt;
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

EntryType FolderHandle::TypeOf(const std::string& name) const {
    struct stat status {};
    // Missing stands for every failure to look at the entry, not only for an absent name.
    if (fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return EntryType::Missing;
    return TypeOfMode(status.st_mode);
}

bool FolderHandle::LeadsToFolder(const std::string& name) const {
    struct stat status {};
    return fstatat(descriptor_, name.c_str(), &status, 0) == 0 && S_ISDIR(status.st_mode);
}

int FolderHandle::OpenFile(const std::string& name) const {
    if (!IsPlainName(name)) return -1;
    const int file = openat(descriptor_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    // The type is checked on the open descriptor, so it is that of the very file the caller gets,
    // whatever happens to the name meanwhile. O_NONBLOCK above keeps a named pipe from holding up
    // the open.
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
    if (file >= 0) close(file);
    return -1;
}

std::optional<Bytes> FolderHandle::Read(const std::string& name, std::size_t maxBytes) const {
    const int file = OpenFile(name);
    if (file < 0) return std::nullopt;
    std::optional<Bytes> bytes = ReadBytes(file, maxBytes);
    close(file);
    return bytes;
}

Outcome FolderHandle::Write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    if (!IsPlainName(name)) return Report("write", name, std::make_error_code(std::errc::invalid_argument));
    // The process number keeps two running programs apart, but writes into one folder from the
    // same process share this name and must follow one another. RemoveUnfinishedWrites knows
    // leftovers by the prefix and digits, so change both together.
    const std::string temporary = fmt::format("{}{}", detail::kUnfinishedPrefix, getpid());
    std::error_code error = WriteAndSync(descriptor_, temporary, bytes);
    // The rename comes after the sync: otherwise a crash could leave the final name on a file
    // whose bytes never reached the disk. Readers find either the old file or the new one.
    if (!error && renameat(descriptor_, temporary.c_str(), descriptor_, name.c_str()) != 0) error = LastError();
    if (error) {
        unlinkat(descriptor_, temporary.c_str(), 0);
        return Report("write", name, error);
    }
    // Makes the rename durable. Not every file system can, and the file is in place either way.
    fsync(descriptor_);
    return {};
}

Outcome FolderHandle::Copy(const std::string& name, const FolderHandle& into, const std::string& newName) const {
    const std::optional<Bytes> bytes = Read(name);
    if (!bytes) return {fmt::format("Could not read {}", name)};
    return into.Write(newName, *bytes);
}

Outcome FolderHandle::Rename(const std::string& name, const FolderHandle& into, const std::string& newName) const {
    if (!IsPlainName(name) || !IsPlainName(newName))
        return Report("move", name, std::make_error_code(std::errc::invalid_argument));
    // An existing `newName` is replaced. Unlike MoveFile, this does not fall back on a copy, so a
    // move to another file system fails.
    if (renameat(descriptor_, name.c_str(), into.descriptor_, newName.c_str()) != 0)
        return Report("move", name, LastError());
    return {};
}

Outcome FolderHandle::Remove(const std::string& name) const {
    if (!IsPlainName(name)) return Report("delete", name, std::make_error_code(std::errc::invalid_argument));
    if (unlinkat(descriptor_, name.c_str(), 0) != 0 && errno != ENOENT) return Report("delete", name, LastError());
    return {};
}

Outcome FolderHandle::RemoveFolder(const std::string& name) const {
    std::error_code error;
    const std::optional<FolderHandle> inside = Enter(name, error);
    if (!inside) return Report("delete", name, error);
    for (const Entry& entry : inside->List().value_or(std::vector<Entry>())) {
        // A link is listed as Link, so Remove deletes the link and not what it leads to. The first
        // failure ends the work, and what was deleted before it stays deleted.
        Outcome removed =
            entry.type == EntryType::Folder ? inside->RemoveFolder(entry.name) : inside->Remove(entry.name);
        if (!removed) return removed;
    }
    // Only an empty folder can be removed, so this comes last. If the listing failed and was taken
    // as empty, a folder that still holds something is refused here.
    if (unlinkat(descriptor_, name.c_str(), AT_REMOVEDIR) != 0) return Report("delete", name, LastError());
    return {};
}

std::optional<std::string> FolderHandle::MakeFreshFolder(const std::string& prefix) const {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kTries = 100;
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
        // mkdirat tests and claims the name in one step, so two programs cannot both get it. With
        // 36 characters in six places there are about 2.2 billion names; a taken one costs a try,
        // and any other error ends the search.
        if (mkdirat(descriptor_, name.c_str(), 0700) == 0) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace jovra
