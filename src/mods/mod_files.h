#pragma once

#include "mods/mod_records.h"

#include <ctime>
#include <stdexcept>
#include <stop_token>
#include <variant>

namespace jovra {

inline constexpr const char* kModExtension = ".jovmod";

/// Thrown where the data of a mod file cannot be used.
class CorruptMod : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Path ModsFolder();
/// The file of the mod `name`.
Path ModFile(std::string_view name);

/// The file name up to its first dot.
std::string ModName(const std::string& fileName);
/// The stored id, or else the mod's name.
std::string ModId(const ModHeader& header, const std::string& fileName);

/// The name followed by the local date and time, down to the millisecond.
std::string NewModId(std::string_view name);
std::string NewModId(std::string_view name, const std::tm& time, int millisecond);

using ModRecord = std::variant<ModObjectN, ModObject>;

const ModHeader& HeaderOf(const ModRecord& record);

/// A mod file as it was read: its record, or why there is none.
struct ModFileContent {
    std::optional<ModRecord> record;
    bool isEmpty = false; ///< It has nothing in it, which is no JSON but no broken JSON either.
    /// In words fit for the player, what it holds that no mod needs, or the field that does not fit its shape; empty for
    /// other faults.
    std::string refusal;
};

/// Reads a file of either shape, parsing it once. A text or a list that is longer than any picture's is refused as
/// soon as it is met, and one that parses but is not of its shape is refused too. It touches no game state, so it can be
/// done beside the frames, and gives up when `stop` asks.
ModFileContent ReadModFile(const Path& file, std::stop_token stop = {});

/// The record of a file of either shape. None when it cannot be read, is no JSON object or is refused.
std::optional<ModRecord> ReadMod(const Path& file);

} // namespace jovra
