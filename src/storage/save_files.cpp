#include "storage/save_files.h"

#include "engine/io/folders.h"
#include "engine/io/nibble_text.h"
#include "engine/io/picture.h"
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

SpritePtr SaveIcon(const Bytes& png) {
    const SpritePtr icon = TextureToSprite(png, kIconPixelsPerUnit);
    return icon ? icon : MakeSprite(PlaceholderTexture(), {.pixelsPerUnit = kIconPixelsPerUnit});
}

SpritePtr ReadSaveIcon(const Path& file) {
    const std::optional<SaveHeader> header = ReadRecord<SaveHeader>(file);
    if (!header) return nullptr;
    const Vec2i size = PictureSize(header->icon).value_or(Vec2i(0));
    return std::max(size.x, size.y) <= kMaxPictureSide ? SaveIcon(header->icon) : nullptr;
}

std::string save_text::BytesToAscii(std::span<const std::uint8_t> bytes) {
    return ToNibbleText(bytes, '0');
}

Bytes save_text::AsciiToBytes(std::string_view text) {
    return FromNibbleText(text, '0');
}

} // namespace jovra
