/*
 * Reads load a regular file into a buffer sized from its open descriptor, and writes go through a
 * FolderHandle, which fills a temporary file and renames it over the target. Copying is a read and
 * then a write, and moving falls back on copying. Failures of the file system come back as an
 * empty optional, false or an Outcome with a message, since the std::filesystem calls used here
 * take an error_code.
 */
#include "engine/io/files.h"

#include "engine/io/folder_handle.h"
#include "engine/io/listing.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace jovra {
namespace {

namespace fs = std::filesystem;

// Must match the names that FolderHandle::Write makes: `.writing-4711` counts, but `.writing-` and
// `.writing-4711.bak` do not. The status is that of the entry itself, so a link does not pass for
// the file it leads to.
bool IsUnfinishedWrite(const Path& entry) {
    using detail::kUnfinishedPrefix;
    const std::string name = entry.filename();
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), kUnfinishedPrefix.size()));
    const auto isDigit = [](char each) { return each >= '0' && each <= '9'; };
    std::error_code error;
    return name.starts_with(kUnfinishedPrefix) && !number.empty() && std::ranges::all_of(number, isDigit) &&
           fs::symlink_status(entry, error).type() == fs::file_type::regular;
}

Outcome Report(std::string_view action, const Path& path, std::error_code error) {
    if (!error) return {};
    return {fmt::format("Could not {} {}: {}", action, path.filename().string(), error.message())};
}

template <class Buffer>
std::optional<Buffer> ReadWhole(int descriptor, std::size_t maxBytes) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes) return std::nullopt;

    Buffer buffer(size, 0);
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = read(descriptor, buffer.data() + done, size - done);
        // A file that shrinks after fstat makes read return 0 too early, and the result is none
        // rather than a buffer with zeros at its end. An interrupted read is tried again.
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    return buffer;
}

template <class Buffer>
std::optional<Buffer> ReadWhole(const Path& file, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer. This way it opens at once,
    // and the S_ISREG check then refuses it.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    std::optional<Buffer> buffer = ReadWhole<Buffer>(descriptor, maxBytes);
    close(descriptor);
    return buffer;
}

template <class Filter>
std::vector<Path> List(const Path& folder, Filter wanted) {
    std::vector<Path> paths = ListEntries(folder).value_or(std::vector<Path>());
    std::erase_if(paths, [&](const Path& path) { return path.filename().string().starts_with('.') || !wanted(path); });
    return paths;
}

} // namespace

std::optional<Bytes> ReadBytes(const Path& file, std::size_t maxBytes) {
    return ReadWhole<Bytes>(file, maxBytes);
}

std::optional<std::string> ReadText(const Path& file, std::size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes);
}

std::optional<Bytes> ReadBytes(int descriptor, std::size_t maxBytes) {
    return ReadWhole<Bytes>(descriptor, maxBytes);
}

Outcome WriteBytes(const Path& file, std::span<const std::uint8_t> bytes) {
    // A bare name such as `a.txt` has an empty parent path, which could not be opened as a folder,
    // so the current one is named outright.
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (Outcome made = MakeFolder(folder); !made) return made;
    std::error_code error;
    const std::optional<FolderHandle> opened = FolderHandle::Reach(folder, {}, error);
    return opened ? opened->Write(file.filename(), bytes) : Report("write", file, error);
}

Outcome WriteText(const Path& file, std::string_view text) {
    return WriteBytes(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

Outcome CopyFile(const Path& from, const Path& to) {
    const std::optional<Bytes> bytes = ReadBytes(from);
    if (!bytes) return {fmt::format("Could not read {}", from.filename().string())};
    return WriteBytes(to, *bytes);
}

Outcome MoveFile(const Path& from, const Path& to) {
    std::error_code error;
    // A rename cannot cross file systems, so on any failure the file is copied and then deleted.
    // The source goes last: if the deletion fails, both files exist and the error is returned.
    fs::rename(from, to, error);
    if (!error) return {};
    if (Outcome copied = CopyFile(from, to); !copied) return copied;
    return RemoveFile(from);
}

void RemoveUnfinishedWrites(const Path& folder, std::chrono::seconds age) {
    const fs::file_time_type before = fs::file_time_type::clock::now() - age;
    for (const Path& entry : ListEntries(folder).value_or(std::vector<Path>())) {
        std::error_code error;
        const fs::file_time_type written = fs::last_write_time(entry, error);
        // An entry that vanished since the listing sets `error` and is passed over. With an age of
        // ten minutes, a file written nine minutes ago stays.
        if (!error && written < before && IsUnfinishedWrite(entry)) unlink(entry.c_str());
    }
}

Outcome RemoveFile(const Path& file) {
    std::error_code error;
    fs::remove(file, error);
    return Report("delete", file, error);
}

Outcome MakeFolder(const Path& folder) {
    std::error_code error;
    // A folder that is there already sets no error, so making it again succeeds.
    fs::create_directories(folder, error);
    return Report("create", folder, error);
}

bool FileExists(const Path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool FolderExists(const Path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    return List(folder, [extension](const Path& path) {
        // Only the last suffix counts: `a.tar.gz` has the extension `.gz`.
        return (extension.empty() || path.extension() == extension) && FileExists(path);
    });
}

std::vector<Path> ListFolders(const Path& folder) {
    return List(folder, FolderExists);
}

} // namespace jovra
