#include "storage/save_files.h"

#include "engine/io/folders.h"
#include "engine/io/nibble_text.h"
#include "storage/save_bounds.h"

#include <algorithm>
#include <cctype>

namespace jovra {
namespace {

constexpr float kIconPixelsPerUnit = 100;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

Path SavesFolder() {
    return Folders().data / "Saves";
}

bool IsClipboardName(std::string_view name) {
    return SameIgnoringCase(name, kClipboardSave);
}

std::optional<std::string> TakenSaveName(std::string_view name) {
    std::optional<std::string> taken;
    for (const Path& file : ListFiles(SavesFolder(), kSaveExtension)) {
        std::string saved = file.filename().string();
        saved.resize(saved.size() - std::string_view(kSaveExtension).size());
        if (saved == name) return saved;
        if (!taken && SameIgnoringCase(saved, name)) taken = std::move(saved);
    }
    return taken;
}

SpritePtr TextureToSprite(const Bytes& png, float pixelsPerUnit) {
    const TexturePtr texture = DecodeTexture(png);
    return texture ? MakeSprite(texture, {.pixelsPerUnit = pixelsPerUnit}) : nullptr;
}

SpritePtr SaveIcon(const Bytes& png, const SpritePtr& plain) {
    const SpritePtr icon = TextureToSprite(png, kIconPixelsPerUnit);
    return icon ? icon : plain;
}

SaveFileContent ReadSaveFile(const Path& file, std::stop_token stop) {
    SaveFileContent content;
    const std::optional<std::string> text = ReadText(file);
    if (!text || stop.stop_requested()) {
        content.refusal = "It could not be read";
        return content;
    }
    const JsonFault fault =
        ReadJson(*text, [&](JsonCursor& json) { json.Transfer(content.record.emplace()); }, {.stop = stop});
    if (fault) {
        content.record.reset();
        content.refusal = "Broken JSON";
    } else if (IsTooLarge(*content.record)) {
        content.record.reset();
        content.refusal = "It holds more objects or links than can be played";
    }
    return content;
}

SpritePtr ReadSaveIcon(const Path& file, const SpritePtr& plain) {
    const SaveFileContent content = ReadSaveFile(file);
    return content.record ? SaveIcon(content.record->icon, plain) : nullptr;
}

std::string save_text::BytesToAscii(std::span<const std::uint8_t> bytes) {
    return ToNibbleText(bytes, '0');
}

Bytes save_text::AsciiToBytes(std::string_view text) {
    return FromNibbleText(text, '0');
}

} // namespace jovra
