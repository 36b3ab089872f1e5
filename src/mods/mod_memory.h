#pragma once

#include "mods/mod_files.h"

namespace jovra {

// Pictures take far more memory than their files, where they are packed: a mod of 14 parts with three layers of
// 1024 x 1024 pixels is a few hundred kilobytes on disk and 168 MiB loaded. These bounds keep the mods that a phone
// loads within its memory.

/// What the largest mod that the editor can make takes: 14 body parts with pictures of 1024 x 1024 pixels on all three
/// layers and on the glow mask, and an icon as large.
inline constexpr std::size_t kMostMemoryOfAMod = 228ull << 20;
/// What all the loaded mods together may take.
inline constexpr std::size_t kMostMemoryOfMods = 512ull << 20;

/// The bytes of pixels that a mod's template keeps: its icon, each picture that differs from the others, and the glow
/// mask of each part that glows. Read from the pictures' sizes, without decoding them.
std::size_t ModMemory(const ModObjectN& record);
std::size_t ModMemory(const ModObject& record);
std::size_t ModMemory(const ModRecord& record);

/// What the mods registered now take, but for the one of that name.
std::size_t LoadedModsMemory(const std::string& except = {});

/// Why a mod of `memory` bytes may not load beside mods that take `taken`; empty when it may.
std::string MemoryRefusal(std::size_t memory, std::size_t taken);

} // namespace jovra
