/*
 * The program's folders are worked out from the environment, the user's list of folders and the
 * place of the executable. Folders keeps one set, built on its first call, and hands out a
 * reference through which callers can change it. DownloadFolder judges that set afresh at each
 * call.
 */
#include "engine/io/folders.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace jovra {
namespace {

namespace fs = std::filesystem;

/// The XDG rules treat a relative path as not set.
Path FromEnvironment(const char* variable, const Path& fallback) {
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? Path(value) : fallback;
}

/// Looks for a line such as `XDG_DOWNLOAD_DIR="$HOME/Downloads"` in the user's list of folders.
Path UserFolder(const std::string& key, const Path& home, const char* usualName) {
    constexpr std::string_view kHome = "$HOME";
    const std::string start = key + "=\"";
    const Path list = FromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";

    Path folder = home / usualName;
    std::istringstream lines(ReadText(list).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(start)) continue;
        // In the line shown above, `start` takes 18 characters and the last quote is at 33, which
        // leaves the 15 of `$HOME/Downloads`. Without a closing quote, rfind finds the opening one
        // at 17; the count wraps round to the largest value, and substr takes the rest of the
        // line.
        std::string value = line.substr(start.size(), line.rfind('"') - start.size());
        if (value.starts_with(kHome)) value.replace(0, kHome.size(), home.string());
        if (value.starts_with('/')) folder = value;
    }
    // A variable with an absolute path wins over the list, and the list over the usual name.
    return FromEnvironment(key.c_str(), folder);
}

Path FindAssets() {
    std::error_code error;
    const Path beside = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* place : {"assets", "../assets", "../share/jovra"}) {
        if (FolderExists(beside / place)) return (beside / place).lexically_normal();
    }
    return beside / "assets";
}

/// Absolute, without "..", links resolved as far as the path exists.
Path Resolved(const Path& path) {
    std::error_code error;
    const Path absolute = fs::absolute(path, error);
    const Path resolved = fs::weakly_canonical(absolute, error);
    return (error ? absolute : resolved).lexically_normal();
}

bool Holds(const Path& folder, const Path& inner) {
    // The paths are compared by whole steps: `/a/b/` seen from `/a/` is `b/`, which is held, and
    // `/ab/` is `../ab/`, which is not. A folder seen from itself is `.`, so it holds itself.
    const Path below = (Resolved(inner) / "").lexically_relative(Resolved(folder) / "");
    return !below.empty() && *below.begin() != "..";
}

} // namespace

Path DownloadFolder() {
    const FolderSet& folders = Folders();
    if (folders.downloads.empty()) return {};
    const char* home = std::getenv("HOME");
    if (home && Path(home).is_absolute() && Holds(folders.downloads, home)) return {};
    if (Holds(folders.downloads, folders.data)) return {};
    std::error_code error;
    // The added slash makes `/x/y` and `/x/y/` alike, and parent_path then takes it off both.
    return (fs::absolute(folders.downloads, error) / "").lexically_normal().parent_path();
}

FolderSet DefaultFolders() {
    const Path home = FromEnvironment("HOME", ".");
    return {
        .assets = FindAssets(),
        .data = FromEnvironment("XDG_DATA_HOME", home / ".local/share") / "jovra",
        .downloads = UserFolder("XDG_DOWNLOAD_DIR", home, "Downloads"),
        .pictures = UserFolder("XDG_PICTURES_DIR", home, "Pictures"),
    };
}

FolderSet& Folders() {
    static FolderSet folders = DefaultFolders();
    return folders;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the name it chose over the six X's, so `pattern` is the real path afterwards.
    std::string pattern = fs::temp_directory_path() / "jovra-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    root_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(root_, error);
}

} // namespace jovra
