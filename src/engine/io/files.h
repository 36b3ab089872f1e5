#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jovra {

using Bytes = std::vector<std::uint8_t>;
using Path = std::filesystem::path;

/// The largest file that is read whole, unless the caller sets another limit.
inline constexpr std::size_t kMaxFileBytes = std::size_t{128} << 20;

/// Whether a change to the file system was made.
struct [[nodiscard]] Outcome {
    std::string error; ///< Why not, in words fit for the player. Empty on success.

    explicit operator bool() const { return error.empty(); }
};

namespace detail {
/// Begins the names of files being written, and is followed by the number of the writing process.
inline constexpr std::string_view kUnfinishedPrefix = ".writing-";
} // namespace detail

/// The whole file. None when it is missing, unreadable, not a regular file or larger than `maxBytes`.
std::optional<Bytes> ReadBytes(const Path& file, std::size_t maxBytes = kMaxFileBytes);
std::optional<std::string> ReadText(const Path& file, std::size_t maxBytes = kMaxFileBytes);
/// The rest of an open file.
std::optional<Bytes> ReadBytes(int descriptor, std::size_t maxBytes = kMaxFileBytes);

/// Replaces the file whole, creating its folder if need be. A failure or a crash leaves the old file as it was.
Outcome WriteBytes(const Path& file, std::span<const std::uint8_t> bytes);
Outcome WriteText(const Path& file, std::string_view text);

/// These replace the target as `WriteBytes` does.
Outcome CopyFile(const Path& from, const Path& to);
Outcome MoveFile(const Path& from, const Path& to);

/// Long enough for any write to have ended, or to have been cut off.
inline constexpr std::chrono::minutes kUnfinishedWriteAge{10};

/// Removes what writes that were cut off, by a crash or a kill, left of the files that they wrote into the folder.
/// Those younger than `age` are spared, since another copy of the program may be writing them still.
void RemoveUnfinishedWrites(const Path& folder, std::chrono::seconds age = kUnfinishedWriteAge);

/// Removing a file that is already gone succeeds.
Outcome RemoveFile(const Path& file);
Outcome MakeFolder(const Path& folder);

bool FileExists(const Path& file);
bool FolderExists(const Path& folder);

/// Full paths sorted by name, without hidden entries; empty for a folder that cannot be listed.
/// `extension` includes its dot and is compared exactly.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});
std::vector<Path> ListFolders(const Path& folder);

} // namespace jovra
