#include "storage/save_files.h"

#include "engine/io/folders.h"
#include "engine/io/nibble_text.h"
#include "storage/save_records.h"

namespace jovra {
namespace {

constexpr float kIconPixelsPerUnit = 100;

} // namespace

Path SavesFolder() {
    return Folders().data / "Saves";
}

SpritePtr TextureToSprite(const Bytes& png, float pixelsPerUnit) {
    const TexturePtr texture = DecodeTexture(png);
    return texture ? MakeSprite(texture, {.pixelsPerUnit = pixelsPerUnit}) : nullptr;
}

SpritePtr SaveIcon(const Bytes& png, const SpritePtr& plain) {
    const SpritePtr icon = TextureToSprite(png, kIconPixelsPerUnit);
    return icon ? icon : plain;
}

SpritePtr ReadSaveIcon(const Path& file, const SpritePtr& plain) {
    const std::optional<SaveHeader> header = ReadRecord<SaveHeader>(file);
    return header ? SaveIcon(header->icon, plain) : nullptr;
}

std::string save_text::BytesToAscii(std::span<const std::uint8_t> bytes) {
    return ToNibbleText(bytes, '0');
}

Bytes save_text::AsciiToBytes(std::string_view text) {
    return FromNibbleText(text, '0');
}

} // namespace jovra
