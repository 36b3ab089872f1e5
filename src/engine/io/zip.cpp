/*
 * Packs named files into a zip archive and unpacks one into a folder, using libzip for the format
 * and `FolderHandle` to reach the files. Packing builds the archive in memory and writes it out
 * once it is complete. Unpacking checks and reads the entries into `Contents`, then stages those
 * files in a fresh folder and renames them into place, so a refusal during the checks leaves the
 * target untouched. Both directions read through `Drain`, which bounds the bytes that really
 * arrive.
 */
#include "engine/io/zip.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>

namespace jovra {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

using Contents = std::map<Path, Bytes>; ///< By name within the archive.

// Ownership passes from descriptor to `FILE` to source to archive, and a step that fails must
// release what it was given. libzip reads the file's content only in `zip_close`. A name listed
// twice fails, since no flag allows overwriting.
bool AddFile(zip_t* zip, const FolderHandle& from, const std::string& name) {
    const int descriptor = from.OpenFile(name);
    FILE* const file = descriptor < 0 ? nullptr : fdopen(descriptor, "rb");
    if (!file && descriptor >= 0) close(descriptor);
    // The source closes the file when the archive is done with it.
    zip_source_t* source = file ? zip_source_filep(zip, file, 0, -1) : nullptr;
    if (file && !source) fclose(file);
    if (source && zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_GUESS) >= 0) return true;
    zip_source_free(source);
    return false;
}

/// Takes bytes from `read` until it ends. None after an error or beyond `maxBytes`: stated sizes may be lies.
template <class Read>
std::optional<Bytes> Drain(std::size_t maxBytes, Read read) {
    Bytes bytes;
    std::array<std::uint8_t, 16384> block;
    // `<=` lets content of exactly `maxBytes` have one more read, which finds its end: with a
    // bound of 10, 10 bytes pass and 11 do not. The excess held is at most one block.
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

// Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal 120777, a
// link. Other systems give those bits no such meaning, hence the test of `system`.
bool IsLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

constexpr std::string_view kLeadsOut = "it leads outside its folder";
constexpr std::string_view kInTheWay = "something is in the way of its files";

/// Why nothing can be written at `name` in `folder`; empty when it can. Folders that are missing are made later.
std::string_view Obstacle(const FolderHandle& folder, const Path& name) {
    std::error_code error;
    const std::optional<FolderHandle> parent = folder.Enter(name.parent_path(), error);
    // A link that is already in the folder would lead outside it just as ".." does.
    if (error == std::errc::too_many_symbolic_link_levels) return kLeadsOut;
    if (!parent) return error == std::errc::no_such_file_or_directory ? std::string_view() : kInTheWay;
    // A folder entry such as "a/b/" has an empty last part, so entering its parent path has
    // already checked all of it.
    if (!name.has_filename()) return {};
    const EntryType type = parent->TypeOf(name.filename());
    return type == EntryType::Link ? kLeadsOut : type == EntryType::Folder ? kInTheWay : std::string_view();
}

/// Writes everything aside first, so that a full disk or an impossible name shows before any old file is replaced.
Outcome Install(const Contents& contents, const FolderHandle& stage, const FolderHandle& folder) {
    std::error_code error;
    for (const auto& [name, bytes] : contents) {
        const std::optional<FolderHandle> into = stage.Enter(name.parent_path(), error, true);
        Outcome written = into ? into->Write(name.filename(), bytes) : Outcome{error.message()};
        if (!written) return written;
    }
    for (const auto& [name, bytes] : contents) {
        const std::optional<FolderHandle> from = stage.Enter(name.parent_path(), error);
        const std::optional<FolderHandle> into = from ? folder.Enter(name.parent_path(), error, true) : std::nullopt;
        Outcome moved = into ? from->Rename(name.filename(), *into, name.filename()) : Outcome{error.message()};
        if (!moved) return moved;
    }
    return {};
}

} // namespace

Outcome PackZip(const FolderHandle& from, std::span<const std::string> names, const FolderHandle& into,
                const std::string& archive) {
    Outcome failure{fmt::format("Could not pack {}", archive)};
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip) return failure;
    // The archive took over the first reference on opening. This second one keeps the buffer alive
    // past `zip_close`, for the reading below and for `memory` to free.
    zip_source_keep(memory.get());

    const bool added =
        std::ranges::all_of(names, [&](const std::string& name) { return AddFile(zip.get(), from, name); });
    // Closing compresses the files into the buffer, and is reached only when all were added. An
    // empty list is refused first, as libzip leaves no archive without entries.
    if (names.empty() || !added || zip_close(zip.get()) != 0) return failure;
    static_cast<void>(zip.release()); // Closing has freed it.

    if (zip_source_open(memory.get()) != 0) return failure;
    const std::optional<Bytes> packed =
        Drain(kMaxFileBytes, [&](void* read, std::size_t size) { return zip_source_read(memory.get(), read, size); });
    return packed ? into.Write(archive, *packed) : failure;
}

Outcome UnpackZip(const FolderHandle& from, const std::string& archive, const FolderHandle& folder, ZipLimits limits,
                  const ZipNaming& naming) {
    const auto refuse = [&](std::string_view reason) {
        return Outcome{fmt::format("Could not unpack {}: {}", archive, reason)};
    };
    const int descriptor = from.OpenFile(archive);
    int error = 0;
    const Archive zip(descriptor < 0 ? nullptr : zip_fdopen(descriptor, ZIP_RDONLY, &error), zip_discard);
    // A successful open takes the descriptor over; after a failure it must be closed here.
    if (!zip && descriptor >= 0) close(descriptor);
    if (!zip) return refuse("it is not a zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    if (count > limits.maxEntries) return refuse("it holds too many files");

    Contents contents;
    // One allowance for all entries: of 256 MiB, an entry of 200 leaves 56 for the rest.
    std::size_t room = limits.maxTotalBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* storedName = zip_get_name(zip.get(), index, 0);
        std::string name = storedName ? storedName : "";
        // Precedes the checks, so that the ".." of a name with backslashes becomes a part of its
        // own and is found.
        std::replace(name.begin(), name.end(), '\\', '/');
        const Path stored(name);
        if (IsLink(zip.get(), index) || stored.empty() || stored.is_absolute() ||
            std::ranges::find(stored, Path("..")) != stored.end())
            return refuse(kLeadsOut);
        Path place = stored.lexically_normal();
        // Folder entries are checked but not made: a folder appears only when a file needs it.
        if (name.ends_with('/')) {
            if (const std::string_view obstacle = Obstacle(folder, place); !obstacle.empty()) return refuse(obstacle);
            continue;
        }
        // "a/." normalises to "a/", which has no file name, but "." stays ".", which counts as one
        // and needs the second test.
        if (!place.has_filename() || stored.filename() == ".") return refuse(kInTheWay);
        if (naming) {
            std::string file = place.filename();
            if (Outcome named = naming(file); !named) return refuse(named.error);
            place.replace_filename(file);
        }
        if (const std::string_view obstacle = Obstacle(folder, place); !obstacle.empty()) return refuse(obstacle);

        std::optional<Bytes> content = ReadEntry(zip.get(), index, room);
        if (!content) return refuse("it is damaged or too large");
        room -= content->size();
        // Places are normalised, so "a/b" and "a/./b" share a key and the later entry wins.
        contents[place] = std::move(*content);
    }

    // Staging lies within `folder`, so that files can normally be renamed into place on one file
    // system. It is removed whether or not `Install` succeeds.
    const std::optional<std::string> staging = folder.MakeFreshFolder(".unpacking-");
    std::error_code opened;
    const std::optional<FolderHandle> stage = staging ? folder.Enter(*staging, opened) : std::nullopt;
    if (!stage) return refuse("there is no room to unpack it");
    const Outcome installed = Install(contents, *stage, folder);
    static_cast<void>(folder.RemoveFolder(*staging));
    return installed ? installed : refuse(installed.error);
}

} // namespace jovra
