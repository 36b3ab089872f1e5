#pragma once

#include "engine/io/files.h"

namespace jovra {

/// The full paths of all that a folder holds, hidden entries included, sorted by name. None when it cannot be listed.
std::optional<std::vector<Path>> ListEntries(const Path& folder);

} // namespace jovra
