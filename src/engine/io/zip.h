#pragma once

#include "engine/io/files.h"

namespace jovra {

struct ZipLimits {
    std::size_t maxEntries = 1000;
    std::size_t maxTotalBytes = std::size_t{256} << 20; ///< Unpacked.
};

/// Packs `files` under their bare names, replacing `archive`.
Outcome PackZip(std::span<const Path> files, const Path& archive);

/// Unpacks into `folder`, replacing files of the same names. Nothing is written when the archive is damaged, exceeds
/// the limits, holds a link or names a place outside the folder.
Outcome UnpackZip(const Path& archive, const Path& folder, ZipLimits limits = {});

} // namespace jovra
