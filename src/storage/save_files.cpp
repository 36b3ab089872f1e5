#include "storage/save_files.h"

#include "engine/io/folders.h"
#include "engine/io/nibble_text.h"
#include "engine/io/picture.h"
#include "storage/save_bounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace jovra {
namespace {

constexpr float kIconPixelsPerUnit = 100;

/// Any object, whose fields are passed over.
struct AnyObject {
    void Fields(JsonCursor&) {}
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The way to a misfit, short enough for a toast: "saveObjectContainers[2].saveObjects.freezed" is the "freezed" of
/// entry 3.
std::string MisfitOf(const JsonFault& fault) {
    constexpr std::string_view kEntries = "saveObjectContainers[";
    const std::string_view way = fault.key;
    if (!way.starts_with(kEntries)) return fmt::format("\"{}\" is not {}", way, fault.expected);
    const std::size_t close = way.find(']');
    const std::string entry = fmt::format("entry {}", std::stoull(std::string(way.substr(kEntries.size()))) + 1);
    if (close + 1 >= way.size()) return fmt::format("{} is not {}", entry, fault.expected);
    return fmt::format("\"{}\" of {} is not {}", way.substr(way.rfind('.') + 1), entry, fault.expected);
}

std::string RefusalOf(const JsonFault& fault) {
    switch (fault.kind) {
    case JsonFault::Kind::Misfit: return MisfitOf(fault);
    case JsonFault::Kind::TextTooLong:
    case JsonFault::Kind::ListTooLong: return fmt::format("\"{}\" is too long", fault.key);
    default: return fault.Describe();
    }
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

SaveFileContent ReadSaveFile(const Path& file, std::stop_token stop, JsonTally* tally) {
    SaveFileContent content;
    // A field of the wrong type would be read as its default, and a save of the wrong shape would come back as
    // something else than was saved, or as nothing, with no word of why.
    // Any other document, a mod say, would read as a save of nothing, and spawn nothing without a word.
    bool hasObjects = false;
    const auto read = [&](JsonCursor& json) {
        json.Transfer(content.record.emplace());
        std::optional<std::vector<AnyObject>> objects;
        json.Field("saveObjectContainers", objects);
        hasObjects = objects.has_value();
    };
    // A skin's picture is the longest text that the game writes. A mod's id is no longer than the reader of mods
    // allows, which is the same bound, and a part's name is that of a part of a template.
    const JsonLimits limits{.longestText = kMostPictureText, .stop = stop, .tally = tally, .refusesMisfits = true};
    const JsonFault fault = ReadJsonFile(file, read, limits);
    if (fault) {
        content.record.reset();
        content.refusal = RefusalOf(fault);
    } else if (!hasObjects) {
        content.record.reset();
        content.refusal = "It is no save: it has no \"saveObjectContainers\"";
    } else if (IsTooLarge(*content.record)) {
        content.record.reset();
        content.refusal = "It holds more objects or links than can be played";
    }
    return content;
}

std::string save_text::BytesToAscii(std::span<const std::uint8_t> bytes) {
    return ToNibbleText(bytes, '0');
}

Bytes save_text::AsciiToBytes(std::string_view text) {
    return FromNibbleText(text, '0');
}

} // namespace jovra
