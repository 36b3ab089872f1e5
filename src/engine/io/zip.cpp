#include "engine/io/zip.h"

#include <fmt/core.h>
#include <stdlib.h> // mkdtemp
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace jovra {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

using Contents = std::map<Path, Bytes>; ///< By name within the archive.

bool AddFile(zip_t* zip, const Path& file) {
    zip_source_t* source = FileExists(file) ? zip_source_file(zip, file.c_str(), 0, -1) : nullptr;
    if (source && zip_file_add(zip, file.filename().c_str(), source, ZIP_FL_ENC_GUESS) >= 0) return true;
    zip_source_free(source);
    return false;
}

/// Takes bytes from `read` until it ends. None after an error or beyond `maxBytes`: stated sizes may be lies.
template <class Read>
std::optional<Bytes> Drain(std::size_t maxBytes, Read read) {
    Bytes bytes;
    std::array<std::uint8_t, 16384> block;
    while (bytes.size() <= maxBytes) {
        const zip_int64_t count = read(block.data(), block.size());
        if (count < 0) break;
        if (count == 0) return bytes;
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    return std::nullopt;
}

std::optional<Bytes> ReadEntry(zip_t* zip, zip_uint64_t index, std::size_t maxBytes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!file) return std::nullopt;
    return Drain(maxBytes, [&](void* into, std::size_t size) { return zip_fread(file.get(), into, size); });
}

bool IsLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// A link that is already in the folder would lead outside it just as ".." does.
bool StaysInside(const Path& name, Path folder) {
    if (name.empty() || name.is_absolute()) return false;
    for (const Path& step : name) {
        folder /= step;
        std::error_code error;
        if (step == ".." || std::filesystem::is_symlink(folder, error)) return false;
    }
    return true;
}

/// Whether the file would need the place of a folder, or one of its folders the place of a file.
bool IsBlocked(const Path& name, Path folder) {
    for (const Path& step : name) {
        std::error_code error;
        if (std::filesystem::exists(folder, error) && !FolderExists(folder)) return true;
        folder /= step;
    }
    return FolderExists(folder);
}

/// A folder that did not exist before, so that removing it afterwards takes nothing of anybody else's.
std::optional<Path> MakeFreshFolder(const Path& prefix) {
    std::string pattern = prefix.string() + "XXXXXX";
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return Path(pattern);
}

/// Writes everything aside first, so that a full disk or an impossible name shows before any old file is replaced.
Outcome Install(const Contents& contents, const Path& staging, const Path& folder) {
    for (const auto& [name, bytes] : contents) {
        if (Outcome written = WriteBytes(staging / name, bytes); !written) return written;
    }
    for (const auto& [name, bytes] : contents) {
        if (Outcome made = MakeFolder((folder / name).parent_path()); !made) return made;
    }
    for (const auto& [name, bytes] : contents) {
        if (Outcome moved = MoveFile(staging / name, folder / name); !moved) return moved;
    }
    return {};
}

} // namespace

Outcome PackZip(std::span<const Path> files, const Path& archive) {
    Outcome failure{fmt::format("Could not pack {}", archive.filename().string())};
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip) return failure;
    zip_source_keep(memory.get());

    const bool added =
        std::all_of(files.begin(), files.end(), [&](const Path& file) { return AddFile(zip.get(), file); });
    if (files.empty() || !added || zip_close(zip.get()) != 0) return failure;
    static_cast<void>(zip.release()); // Closing has freed it.

    if (zip_source_open(memory.get()) != 0) return failure;
    const std::optional<Bytes> packed =
        Drain(kMaxFileBytes, [&](void* into, std::size_t size) { return zip_source_read(memory.get(), into, size); });
    return packed ? WriteBytes(archive, *packed) : failure;
}

Outcome UnpackZip(const Path& archive, const Path& folder, ZipLimits limits) {
    const auto refuse = [&](std::string_view reason) {
        return Outcome{fmt::format("Could not unpack {}: {}", archive.filename().string(), reason)};
    };
    const Archive zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip) return refuse("it is not a zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    if (count > limits.maxEntries) return refuse("it holds too many files");

    Contents contents;
    std::size_t room = limits.maxTotalBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* storedName = zip_get_name(zip.get(), index, 0);
        std::string name = storedName ? storedName : "";
        std::replace(name.begin(), name.end(), '\\', '/');
        if (IsLink(zip.get(), index) || !StaysInside(name, folder)) return refuse("it leads outside its folder");
        if (name.ends_with('/')) continue;
        if (IsBlocked(name, folder)) return refuse("something is in the way of its files");

        std::optional<Bytes> content = ReadEntry(zip.get(), index, room);
        if (!content) return refuse("it is damaged or too large");
        room -= content->size();
        contents[Path(name).lexically_normal()] = std::move(*content);
    }

    const std::optional<Path> staging = MakeFreshFolder(folder / ".unpacking-");
    if (!staging) return refuse("there is no room to unpack it");
    const Outcome installed = Install(contents, *staging, folder);
    std::error_code ignored;
    std::filesystem::remove_all(*staging, ignored);
    return installed ? installed : refuse(installed.error);
}

} // namespace jovra
