#pragma once

#include "engine/io/folder_handle.h"

namespace jovra {

struct ZipLimits {
    std::size_t maxEntries = 1000;
    std::size_t maxTotalBytes = std::size_t{256} << 20; ///< Unpacked.
};

/// Given the name of each file that an archive would unpack, without its folders. It may change the name, or refuse
/// the archive with the reason.
using ZipNaming = std::function<Outcome(std::string& name)>;

/// Packs the files of `from` under their bare names, replacing `archive` in `into`.
Outcome PackZip(const FolderHandle& from, std::span<const std::string> names, const FolderHandle& into,
                const std::string& archive);

/// Unpacks `archive` of `from` into `folder`, replacing files of the same names. Nothing is written when the archive is
/// damaged, exceeds the limits, holds a link, names a place outside the folder or one that a link there leads
/// through, or when `naming` refuses it.
Outcome UnpackZip(const FolderHandle& from, const std::string& archive, const FolderHandle& folder,
                  ZipLimits limits = {}, const ZipNaming& naming = {});

} // namespace jovra
