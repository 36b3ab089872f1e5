#include "engine/io/files.h"

#include "engine/io/listing.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace jovra {
namespace {

namespace fs = std::filesystem;

/// Followed by the number of the writing process.
constexpr std::string_view kUnfinishedPrefix = ".writing-";

bool IsUnfinishedWrite(const Path& entry) {
    const std::string name = entry.filename();
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), kUnfinishedPrefix.size()));
    const auto isDigit = [](char each) { return each >= '0' && each <= '9'; };
    std::error_code error;
    return name.starts_with(kUnfinishedPrefix) && !number.empty() && std::ranges::all_of(number, isDigit) &&
           fs::symlink_status(entry, error).type() == fs::file_type::regular;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

Outcome Report(std::string_view action, const Path& path, std::error_code error) {
    if (!error) return {};
    return {fmt::format("Could not {} {}: {}", action, path.filename().string(), error.message())};
}

template <class Buffer>
std::optional<Buffer> ReadWhole(const Path& file, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;

    std::ifstream stream(file, std::ios::binary);
    Buffer buffer(size, 0);
    if (!stream.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return buffer;
}

std::error_code WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code WriteAndSync(const Path& file, std::span<const std::uint8_t> bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return LastError();
    std::error_code error = WriteAll(descriptor, bytes);
    if (!error && fsync(descriptor) != 0) error = LastError();
    if (close(descriptor) != 0 && !error) error = LastError();
    return error;
}

/// Makes a rename durable. Not every file system can, and the file is in place either way.
void SyncFolder(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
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

Outcome WriteBytes(const Path& file, std::span<const std::uint8_t> bytes) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (Outcome made = MakeFolder(folder); !made) return made;

    const Path temporary = folder / fmt::format("{}{}", kUnfinishedPrefix, getpid());
    std::error_code error = WriteAndSync(temporary, bytes);
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        return Report("write", file, error);
    }
    SyncFolder(folder);
    return {};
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
        return (extension.empty() || path.extension() == extension) && FileExists(path);
    });
}

std::vector<Path> ListFolders(const Path& folder) {
    return List(folder, FolderExists);
}

} // namespace jovra
