/*
 * Grows a small model mod or save into a big one: reads it, enlarges some of its fields in memory
 * and writes the result, throwing when the write fails. The bulk is either real pictures, each
 * drawn from its own seed, or filler added to texts, lists and JSON that the model already holds.
 * A large valid mod combines the two, so it is written, read back and written again.
 */
#include "playtest/large_mods.h"

#include "engine/render/texture.h"
#include "mods/mod_files.h"
#include "mods/mod_text.h"

#include <fmt/core.h>

namespace jovra {

namespace {

/// Bands of two colours that no other picture of the same `seed` has.
Texture BandedTexture(int side, int seed) {
    constexpr int kBandRows = 64;
    // Wraps into a byte: seed 1 with salt 1 gives 138, with salt 3 it gives 340 % 256 = 84. As 37
    // is odd, a channel takes 256 different values before consecutive seeds repeat one.
    const auto channel = [&](int salt) { return static_cast<std::uint8_t>((seed * 37 + salt * 101) % 256); };
    const Rgba8 first{channel(1), channel(2), channel(3), 255};
    const Rgba8 second{channel(4), channel(5), static_cast<std::uint8_t>(seed % 256), 255};
    Texture picture(side, side);
    const std::span<Rgba8> texels = picture.EditTexels();
    // The bands run both ways and so make squares: with seed 1 the sum is 1 at (0,0), which takes
    // `first`, 2 at (64,0), which takes `second`, and 3 at (64,64), which takes `first` again.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            texels[static_cast<std::size_t>(y * side + x)] =
                (y / kBandRows + x / kBandRows + seed) % 2 ? first : second;
    return picture;
}

std::string BandedPicture(int side, int seed) {
    return mod_text::TextureToAscii(BandedTexture(side, seed));
}

} // namespace

void WriteLargeLivingMods(const Path& model, const Path& folder, int count, int side, bool glowing) {
    ModObjectN large = ReadRecord<ModObjectN>(model).value();
    ModHumanData& human = large.modHuman.at(0);
    // Counts pictures across all parts and layers: part 0 takes seeds 1 to 3, part 1 takes 4 to 6.
    int seed = 0;
    for (std::size_t i = 0; i < large.parts.size(); ++i) {
        ModPart& part = large.parts[i];
        // Has to be worked out before the width is overwritten below. A part 256 wide at side 1024
        // grows by 4; its pixels per unit grow by 4 too, so it spans as many units as before.
        const float grown = static_cast<float>(side) / static_cast<float>(std::max(part.mainTextureWidth, 1));
        if (i == 0)
            for (Vec2& eye : human.eyePos) eye = glm::floor(eye * grown);
        part.pixelsPerUnit *= grown; // The body keeps its size.
        part.mainTextureWidth = part.mainTextureHeight = side;
        part.mainTexture = BandedPicture(side, ++seed);
        human.secondTextures.at(i) = BandedPicture(side, ++seed);
        human.thirdTextures.at(i) = BandedPicture(side, ++seed);
        part.canGlow = glowing;
        // Emptied in both cases, so that a part ends with one entry when glowing and with none
        // otherwise.
        part.glowMap.clear();
        if (glowing) part.glowMap.push_back("0000" + mod_text::intToHexPair(side - 1) + mod_text::intToHexPair(side));
    }
    if (glowing) {
        large.icon = EncodePng(BandedTexture(side, ++seed));
        large.iconWidth = large.iconHeight = side;
    }

    std::filesystem::create_directories(folder);
    for (int mod = 0; mod < count; ++mod) {
        large.uniqueId = fmt::format("Large{}", mod);
        if (!WriteRecord(folder / fmt::format("{}{}", large.uniqueId, kModExtension), large))
            throw std::runtime_error("The large mods cannot be written");
    }
}

void WriteFillerMod(const Path& model, const Path& file, std::size_t bytes, Filler filler) {
    ModObjectN mod = ReadRecord<ModObjectN>(model).value();
    const std::size_t size = ToJson(mod).size();
    // The sizes are unsigned, so a plain subtraction would wrap round for a model already larger
    // than `bytes`. Such a model is written without filler.
    const std::size_t more = bytes > size ? bytes - size : 0;
    if (filler == Filler::PictureText) {
        mod.parts.at(0).mainTexture.append(more & ~std::size_t{1}, 'A'); // Zero bytes, in pairs of letters.
    } else {
        // The value 255 takes three digits and a comma, so 4000 missing bytes become 1000 entries.
        // A shorter number would need another divisor.
        constexpr std::size_t kWrittenBytes = 4; // "255,"
        mod.icon.resize(mod.icon.size() + more / kWrittenBytes, 255);
    }
    if (!WriteRecord(file, mod)) throw std::runtime_error("The filler mod cannot be written");
}

Path WriteLargeValidMod(const Path& model, const Path& folder, std::size_t bytes) {
    WriteLargeLivingMods(model, folder, 1);
    const Path file = folder / (std::string("Large0") + kModExtension);
    ModObjectN mod = ReadRecord<ModObjectN>(file).value();
    // Points into `mod` itself, so its lists must not be resized while these are in use. Appending
    // to a text leaves the string object where it is.
    std::vector<std::string*> texts;
    for (ModPart& part : mod.parts) texts.push_back(&part.mainTexture);
    for (std::string& text : mod.modHuman.at(0).secondTextures) texts.push_back(&text);
    for (std::string& text : mod.modHuman.at(0).thirdTextures) texts.push_back(&text);
    // Each text gets an equal share: 93,000,000 bytes over 42 texts is 2,214,285 letters. Longer
    // texts stay as they are, and the added letters are rounded down to an even count to keep the
    // pairs whole.
    for (std::string* text : texts)
        if (text->size() < bytes / texts.size())
            text->append((bytes / texts.size() - text->size()) & ~std::size_t{1}, 'A');
    if (!WriteRecord(file, mod)) throw std::runtime_error("The large mod cannot be written");
    return file;
}

void WriteColliderFilledMod(const Path& model, const Path& file, std::size_t bytes) {
    // Well under the longest text that a collider's reader takes; a list of them is shorter than its longest list too.
    constexpr std::size_t kNoteBytes = 4000;
    constexpr std::size_t kWrittenNoteBytes = kNoteBytes + 5; // Its escaped quotes and a comma.
    ModObjectN mod = ReadRecord<ModObjectN>(model).value();
    std::size_t texts = 0;
    for (const ModPart& part : mod.parts) texts += part.collidersJson.size();
    // Also keeps the division by `texts` below from dividing by zero.
    if (texts == 0) throw std::runtime_error("The model has no colliders to fill");
    const std::size_t size = ToJson(mod).size();
    // The missing bytes are split among the texts, then into whole notes: 8,010,000 bytes over two
    // texts is 4,005,000 each, or 1000 notes. Less than one whole note per text adds only an empty
    // list.
    const std::size_t notes = (bytes > size ? bytes - size : 0) / texts / kWrittenNoteBytes;
    int kept = 0;
    for (ModPart& part : mod.parts)
        for (std::string& text : part.collidersJson) {
            // Each text differs from the others, so that none is read only once for several.
            std::string list = fmt::format(R"({{"note{}":[)", ++kept);
            for (std::size_t note = 0; note < notes; ++note)
                list += (note == 0 ? "\"" : ",\"") + std::string(kNoteBytes, 'n') + '"';
            // Drops the text's own opening brace, as `list` brings one, so {"a":1} becomes
            // {"note1":[...],"a":1}. The text must start with that brace and hold a key after it,
            // or the comma is left dangling.
            text = list + "]," + text.substr(1);
        }
    if (!WriteRecord(file, mod)) throw std::runtime_error("The collider mod cannot be written");
}

void WriteFillerSave(const Path& model, const Path& file, std::size_t bytes) {
    const std::optional<std::string> text = ReadText(model);
    if (!text) throw std::runtime_error("No model save: " + model.string());
    // Texts as long as a large picture's, as a save's skins hold: one text of all of it takes more than a reading may.
    constexpr std::size_t kTextBytes = 1'000'000;
    std::string filler = R"({"filler":[)";
    // For 2,500,000 bytes this makes texts of 1,000,000, 1,000,000 and 500,000 zeros. The model's
    // own size comes on top.
    for (std::size_t written = 0; written < bytes; written += kTextBytes)
        filler += (written == 0 ? "\"" : ",\"") + std::string(std::min(kTextBytes, bytes - written), '0') + '"';
    filler += "],";
    if (!WriteText(file, filler + text->substr(1))) throw std::runtime_error("The filler save cannot be written");
}

} // namespace jovra
