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

/// Visits the texts of the pictures that a record's template shows, in the order in which they are read, with the part
/// whose own picture it is, or null for a further layer of a body part. Decoding and the memory count both walk this.
template <class Visit>
void EachPicture(const ModObjectN& record, Visit visit) {
    for (const ModPart& part : record.parts) visit(part.mainTexture, &part);
    if (record.modType != kLivingMod || record.modHuman.empty()) return;
    const ModHumanData& human = record.modHuman[0];
    for (std::size_t i = 0; i < record.parts.size(); ++i) {
        if (i < human.secondTextures.size()) visit(human.secondTextures[i], nullptr);
        if (i < human.thirdTextures.size()) visit(human.thirdTextures[i], nullptr);
    }
}

const ModHeader& HeaderOf(const ModRecord& record);

/// A mod file as it was read: its record, or why there is none.
struct ModFileContent {
    std::optional<ModRecord> record;
    bool isEmpty = false; ///< It has nothing in it, which is no JSON but no broken JSON either.
    /// In words fit for the player, what it holds that no mod needs, or the field that does not fit its shape; empty
    /// for other faults.
    std::string refusal;
    std::string brokenAt; ///< Of broken JSON, where the parser stopped: "line 3, column 14".
};

/// What a reading of a mod file is given beside the file.
struct ModFileReading {
    std::stop_token stop;
    JsonTally* tally = nullptr;
};

/// Reads a file of either shape, streaming it through the parser once. A text or a list that is longer than any
/// picture's, a type longer than any page's name, a key or a number longer than any field's, and a document beyond the
/// budget are refused as soon as they are met, and one that parses but is not of its shape is refused too. It touches
/// no game state, so it can be done beside the frames, and gives up when `stop` asks.
ModFileContent ReadModFile(const Path& file, const ModFileReading& reading);
ModFileContent ReadModFile(const Path& file, std::stop_token stop = {});

/// The record of a file of either shape. None when it cannot be read, is no JSON object or is refused.
std::optional<ModRecord> ReadMod(const Path& file);

} // namespace jovra
