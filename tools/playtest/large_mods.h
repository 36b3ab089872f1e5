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

/// Writes one large living mod into `folder`, as `WriteLargeLivingMods` does, and grows each of its pictures' texts
/// with zero bytes after the PNG, where it still decodes, until the file is about `bytes`. Its default is what 42
/// pictures of 1024 x 1024 that do not compress make; the bands alone make a file of well under a megabyte. Returns the
/// file.
Path WriteLargeValidMod(const Path& model, const Path& folder, std::size_t bytes = 93'000'000);

/// Writes the living mod in the file `model` to `file`, grown to about `bytes` by a key that no collider has, in each
/// of its parts' collider texts: a list of texts, each within what a collider's reader takes. The mod stays usable.
void WriteColliderFilledMod(const Path& model, const Path& file, std::size_t bytes);

/// Writes the save in the file `model` to `file`, grown to about `bytes` by a key that no reader knows, which it holds
/// first, so that the whole file has to be parsed before anything of it can be used. Its value is a list of texts,
/// each as long as a large picture's, so that the save stays usable.
void WriteFillerSave(const Path& model, const Path& file, std::size_t bytes);

} // namespace jovra
