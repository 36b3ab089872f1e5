#include "mods/mod_files.h"

#include "engine/io/folders.h"
#include "engine/io/picture.h"

#include <fmt/chrono.h>

#include <chrono>
#include <map>
#include <mutex>

namespace jovra {
namespace {

/// A picture's letter pairs are the longest text that a mod holds, and its bytes, in an icon or in the picture of an
/// older file, the longest list.
constexpr std::size_t kMostPictureText = 2 * kMostPictureBytes;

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
    case Kind::ListTooLong: break;
    default: return {};
    }
    return fmt::format("\"{}\" is a {} longer than any picture of {} x {} pixels needs", fault.key,
                       fault.kind == Kind::TextTooLong ? "text" : "list", kMaxPictureSide, kMaxPictureSide);
}

/// When a file was last written, and how large it is: one that keeps both is taken to be the same.
using FileStamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

std::optional<FileStamp> StampOf(const Path& file) {
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return FileStamp{written, size};
}

/// The files that were refused for what no mod needs, as they were then. Reading one takes a second or more, on every
/// start of a scene and every opening of the list of installed mods, and would find the same again.
class KnownRefusals {
public:
    static std::optional<std::string> Of(const Path& file, const FileStamp& stamp) {
        const std::scoped_lock lock(mutex);
        const auto known = refusals.find(file);
        if (known == refusals.end() || known->second.first != stamp) return std::nullopt;
        return known->second.second;
    }

    static void Add(const Path& file, const FileStamp& stamp, const std::string& refusal) {
        const std::scoped_lock lock(mutex);
        refusals[file] = {stamp, refusal};
    }

private:
    static inline std::mutex mutex; ///< Files are read beside the frames.
    static inline std::map<Path, std::pair<FileStamp, std::string>> refusals;
};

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
    return ReadModFile(file, {.stop = stop, .beforeReading = &detail::beforeReadingMod});
}

ModFileContent ReadModFile(const Path& file, const ModFileReading& reading) {
    ModFileContent content;
    const std::optional<FileStamp> stamp = StampOf(file); // Before the reading, lest a change be missed.
    if (std::optional<std::string> refused = stamp ? KnownRefusals::Of(file, *stamp) : std::nullopt) {
        content.refusal = *std::move(refused);
        return content;
    }
    const auto read = [&](JsonCursor& json) {
        int version = 0;
        json.Field("convertVersion", version);
        if (version == kModVersion)
            json.Transfer(std::get<ModObjectN>(content.record.emplace(std::in_place_type<ModObjectN>)));
        else
            json.Transfer(std::get<ModObject>(content.record.emplace(std::in_place_type<ModObject>)));
    };
    const JsonLimits limits{.longestText = kMostPictureText,
                            .longestList = kMostPictureBytes,
                            .stop = reading.stop,
                            .tally = reading.tally,
                            .beforeReading = reading.beforeReading};
    if (const JsonFault fault = ReadJsonFile(file, read, limits)) {
        content.record.reset();
        content.isEmpty = fault.kind == JsonFault::Kind::Broken && stamp && stamp->second == 0;
        content.refusal = Refusal(fault);
        if (stamp && !content.refusal.empty()) KnownRefusals::Add(file, *stamp, content.refusal);
    }
    return content;
}

std::optional<ModRecord> ReadMod(const Path& file) {
    return ReadModFile(file).record;
}

} // namespace jovra
