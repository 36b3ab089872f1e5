#pragma once

#include "engine/io/files.h"

#include <system_error>

namespace jovra {

enum class EntryType { Missing, File, Folder, Link, Other };

/// An open folder. What is read, written, renamed or deleted through it happens in that very folder, even after
/// something else has taken its place under its name: a check of a path and the action on it cannot come apart.
class FolderHandle {
public:
    struct Entry {
        std::string name;
        EntryType type; ///< As the entry is, not what a link leads to.
    };

    /// The one walk to a folder below a root. The root is opened as it is named, links and all; then each step of
    /// `below` without following a link, so that nothing beyond one is reached. None, with the reason, when a step is
    /// missing, not a folder, a link (`too_many_symbolic_link_levels`) or "..". With `make` missing steps are created.
    static std::optional<FolderHandle> Reach(const Path& root, const Path& below, std::error_code& error,
                                             bool make = false);
    static std::optional<FolderHandle> Reach(const Path& root, const Path& below = {}, bool make = false);

    /// The same walk from this folder.
    std::optional<FolderHandle> Enter(const Path& below, std::error_code& error, bool make = false) const;

    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    /// All that it holds, hidden entries included, sorted by name. None when it cannot be listed.
    std::optional<std::vector<Entry>> List() const;
    EntryType TypeOf(const std::string& name) const;
    /// Whether the entry is a folder, a link to one counted.
    bool LeadsToFolder(const std::string& name) const;

    /// A descriptor for reading a regular file that is no link, which the caller closes; -1 when there is none.
    int OpenFile(const std::string& name) const;
    /// None when the file is missing, a link, not a regular file or larger than `maxBytes`.
    std::optional<Bytes> Read(const std::string& name, std::size_t maxBytes = kMaxFileBytes) const;
    /// Replaces the file whole, as `WriteBytes` does.
    Outcome Write(const std::string& name, std::span<const std::uint8_t> bytes) const;
    Outcome Copy(const std::string& name, const FolderHandle& into, const std::string& newName) const;
    Outcome Rename(const std::string& name, const FolderHandle& into, const std::string& newName) const;
    /// Removing a file that is already gone succeeds. A folder is not removed.
    Outcome Remove(const std::string& name) const;
    /// The folder with all it holds. No link in it is followed.
    Outcome RemoveFolder(const std::string& name) const;
    /// A folder that did not exist before, its name `prefix` and a few random letters.
    std::optional<std::string> MakeFreshFolder(const std::string& prefix) const;

private:
    explicit FolderHandle(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

} // namespace jovra
