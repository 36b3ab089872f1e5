/*
 * Collects a folder's entries and sorts them, giving up a partial list if opening the folder or
 * stepping through it reports an error.
 */
#include "engine/io/listing.h"

#include <algorithm>

namespace jovra {

std::optional<std::vector<Path>> ListEntries(const Path& folder) {
    std::vector<Path> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        paths.push_back(entry->path());
    if (error) return std::nullopt;
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace jovra
