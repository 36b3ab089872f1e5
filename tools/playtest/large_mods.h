#pragma once

#include "engine/io/files.h"

namespace jovra {

/// Writes `count` living mods into `folder`, made from the living mod in the file `model`: each of its parts gets
/// pictures of `side` x `side` pixels on all three layers, every one different from the others of its mod, so that it
/// can share none of them. The pictures are bands of flat colour, which keeps the files small. The mods are "Large0",
/// "Large1"... and differ only in their ids, since mods share no pictures with each other.
/// With `glowing`, every part also glows all over and the icon is as large as the pictures: the largest mod there is.
void WriteLargeLivingMods(const Path& model, const Path& folder, int count, int side = 1024, bool glowing = false);

/// Where a filler mod hides its bulk.
enum class Filler {
    PictureText, ///< After the PNG of its part's picture, which still decodes.
    IconList,    ///< After the PNG of its icon.
};

/// Writes the single-object mod in the file `model` to `file`, grown to about `bytes` with filler that changes none of
/// its pictures' sizes, so that its pictures count for no more memory than the model's.
void WriteFillerMod(const Path& model, const Path& file, std::size_t bytes, Filler filler);

} // namespace jovra
