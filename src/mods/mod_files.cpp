#include "mods/mod_files.h"

#include "engine/io/folders.h"

#include <fmt/chrono.h>

#include <chrono>

namespace jovra {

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

std::optional<ModRecord> ReadMod(const Path& file) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) return std::nullopt;
    std::optional<ModObjectN> current = FromJson<ModObjectN>(*text);
    if (current && current->convertVersion == kModVersion) return std::move(*current);
    if (std::optional<ModObject> older = FromJson<ModObject>(*text)) return std::move(*older);
    return std::nullopt;
}

} // namespace jovra
