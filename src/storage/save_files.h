#pragma once

#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "storage/save_records.h"

#include <optional>

namespace jovra {

inline constexpr const char* kSaveExtension = ".jovsave";
inline constexpr const char* kClipboardSave = "Copy"; ///< The name of the save that copy and paste go through.
inline constexpr int kSaveVersion = 1;

Path SavesFolder();

inline std::string ClipboardFileName() {
    return std::string(kClipboardSave) + kSaveExtension;
}

/// Whether a name is the clipboard's in any case, which no save of the player's may take: copying would replace it, and
/// storage that ignores case would hold the two as one file.
bool IsClipboardName(std::string_view name);

/// The name of the save that a save named `name` would replace. Names that differ only in case count as one, since
/// saves are exchanged through storage that ignores case; an exact match comes first.
std::optional<std::string> TakenSaveName(std::string_view name);

/// Null when the bytes are no picture, or too large a one.
SpritePtr TextureToSprite(const Bytes& png, float pixelsPerUnit);

/// The sprite of an icon stored in a save; `plain` when the bytes are no picture, or too large a one.
SpritePtr SaveIcon(const Bytes& png, const SpritePtr& plain);

/// A save file as it was read: its record, or why there is none.
struct SaveFileContent {
    std::optional<SaveObjectDataContainer> record;
    std::string refusal; ///< In words fit for the player.
};

/// Reads a save file, parsing it once. A text longer than any picture's is refused as soon as it is met. It touches no
/// game state, so it can be done beside the frames, and gives up when `stop` asks.
SaveFileContent ReadSaveFile(const Path& file, std::stop_token stop = {}, JsonTally* tally = nullptr);

/// The digit-pair text in which saves hold pictures: '0' plus each half of a byte, the high half first.
namespace save_text {
std::string BytesToAscii(std::span<const std::uint8_t> bytes);
/// An odd last character is ignored.
Bytes AsciiToBytes(std::string_view text);
} // namespace save_text

} // namespace jovra
