#pragma once

#include "mods/mod_records.h"

#include <ctime>
#include <stdexcept>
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

/// A file of either shape. None when it cannot be read or is no JSON object.
std::optional<ModRecord> ReadMod(const Path& file);

} // namespace jovra
