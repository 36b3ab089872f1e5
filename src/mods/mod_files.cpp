#include "mods/mod_files.h"

#include "engine/io/folders.h"
#include "engine/io/picture.h"

#include <fmt/chrono.h>

#include <array>
#include <chrono>

namespace jovra {
namespace {

// A picture's letter pairs are the longest text that a mod holds, and its bytes, in an icon or in the picture of an
// older file, the longest list. A page's name is far shorter, and a longer one is refused before it is read whole.
constexpr std::array kShortTexts{JsonShortText{"type", kLongestModType}};

/// What the player is told of a file that holds what no mod needs; empty for other faults, which the loader words
/// itself.
std::string Refusal(const JsonFault& fault) {
    using Kind = JsonFault::Kind;
    switch (fault.kind) {
    case Kind::KeyTooLong:
    case Kind::NumberTooLong:
    case Kind::OverBudget:
    case Kind::TooLarge: return fault.Describe();
    case Kind::TextTooLong:
        if (fault.bound != kMostPictureText) return fault.Describe();
        break;
    case Kind::ListTooLong: break;
    default: return {};
    }
    return fmt::format("\"{}\" is a {} longer than any picture of {} x {} pixels needs", fault.key,
                       fault.kind == Kind::TextTooLong ? "text" : "list", kMaxPictureSide, kMaxPictureSide);
}

/// Takes any object, and reads none of its fields.
struct AnyObject {
    void Fields(JsonCursor&) {}
};

/// Whether the value of `key` reads as a `T`.
template <class T>
bool Holds(JsonCursor& json, std::string_view key) {
    std::optional<T> probe;
    json.Field(key, probe);
    return probe.has_value();
}

/// Whether the file has `key` at all, of whatever type but null.
bool Has(JsonCursor& json, std::string_view key) {
    return Holds<bool>(json, key) || Holds<float>(json, key) || Holds<AnyObject>(json, key) ||
           Holds<std::vector<AnyObject>>(json, key) || Holds<std::string>(json, key);
}

template <class T>
std::string Misfit(JsonCursor& json, std::string_view key, std::string_view what) {
    if (Holds<T>(json, key) || !Has(json, key)) return {};
    return fmt::format("\"{}\" is not {}", key, what);
}

/// Why a file that parses is no mod of its shape, naming the field; empty when it is one. A key that holds another type
/// than its field would otherwise be passed over in silence, and a mod without parts would load as a plain crate.
std::string ShapeFault(JsonCursor& json, bool isCurrent) {
    for (const char* key : {"uniqueId", "type", "category", "customCategory"})
        if (std::string misfit = Misfit<std::string>(json, key, "a text"); !misfit.empty()) return misfit;
    if (std::string misfit = Misfit<bool>(json, "isActivated", "true or false"); !misfit.empty()) return misfit;
    // An older mod is its one picture. Any other document, a save say, would read as an older mod that is switched off.
    if (!isCurrent) return Has(json, "mainTexture") ? std::string() : "It has no picture";
    if (std::string misfit = Misfit<int>(json, "modType", "a whole number"); !misfit.empty()) return misfit;
    for (const char* key : {"parts", "modHuman"}) {
        if (std::string misfit = Misfit<std::vector<AnyObject>>(json, key, "a list"); !misfit.empty()) return misfit;
        std::optional<std::vector<std::optional<AnyObject>>> items;
        json.Field(key, items);
        const auto isObject = [](const std::optional<AnyObject>& item) { return item.has_value(); };
        if (items && !std::ranges::all_of(*items, isObject))
            return fmt::format("\"{}\" holds a value that is not an object", key);
    }
    std::optional<std::vector<AnyObject>> parts;
    json.Field("parts", parts);
    if (!parts || parts->empty()) return "It has no parts";
    return {};
}

} // namespace

Path ModsFolder() {
    return Folders().data / "Mods";
}

Path ModFile(std::string_view name) {
    return ModsFolder() / (std::string(name) + kModExtension);
}

std::string ModName(const std::string& fileName) {
    return fileName.substr(0, fileName.find('.'));
}

std::string ModId(const ModHeader& header, const std::string& fileName) {
    return header.uniqueId.empty() ? ModName(fileName) : header.uniqueId;
}

std::string NewModId(std::string_view name) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return NewModId(name, fmt::localtime(system_clock::to_time_t(now)), static_cast<int>(millisecond));
}

std::string NewModId(std::string_view name, const std::tm& time, int millisecond) {
    return fmt::format("{}{}{}{}{}{}{}{}", name, time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                       time.tm_min, time.tm_sec, millisecond);
}

const ModHeader& HeaderOf(const ModRecord& record) {
    return std::visit([](const auto& shape) -> const ModHeader& { return shape; }, record);
}

ModFileContent ReadModFile(const Path& file, std::stop_token stop) {
    return ReadModFile(file, {.stop = stop});
}

ModFileContent ReadModFile(const Path& file, const ModFileReading& reading) {
    ModFileContent content;
    std::string shapeFault;
    const auto read = [&](JsonCursor& json) {
        int version = 0;
        json.Field("convertVersion", version);
        if (version == kModVersion)
            json.Transfer(std::get<ModObjectN>(content.record.emplace(std::in_place_type<ModObjectN>)));
        else
            json.Transfer(std::get<ModObject>(content.record.emplace(std::in_place_type<ModObject>)));
        shapeFault = ShapeFault(json, version == kModVersion);
    };
    const JsonLimits limits{.longestText = kMostPictureText,
                            .shortTexts = kShortTexts,
                            .longestList = kMostPictureBytes,
                            .stop = reading.stop,
                            .tally = reading.tally};
    if (const JsonFault fault = ReadJsonFile(file, read, limits)) {
        content.record.reset();
        std::error_code error;
        content.isEmpty =
            fault.kind == JsonFault::Kind::Broken && std::filesystem::file_size(file, error) == 0 && !error;
        content.refusal = Refusal(fault);
        if (fault.kind == JsonFault::Kind::Broken && !content.isEmpty)
            content.brokenAt = fmt::format("line {}, column {}", fault.line, fault.column);
    } else if (!shapeFault.empty()) {
        content.record.reset();
        content.refusal = std::move(shapeFault);
    }
    return content;
}

std::optional<ModRecord> ReadMod(const Path& file) {
    return ReadModFile(file).record;
}

} // namespace jovra
