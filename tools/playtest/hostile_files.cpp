/*
 * Makes lists of bad mod and save files, each with its name, what is wrong with it, the words its
 * refusal should hold, and a function that writes it. The good models are read while a list is
 * made, but a bad file is written only when its function is called. Common gives the cases that
 * both kinds share, and HostileMods and HostileSaves add those that depend on their own fields.
 */
#include "playtest/hostile_files.h"

#include "playtest/large_mods.h"

#include <nlohmann/json.hpp>

namespace jovra {
namespace {

using Json = nlohmann::ordered_json;

// The file that is too large gets 129 of these in spaces after its model. Spaces after a document
// are still valid JSON, so its size alone is wrong with it.
constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string Model(const Path& file) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) throw std::runtime_error("No model file: " + file.string());
    return *text;
}

void Write(const Path& file, std::string_view text) {
    if (!WriteText(file, text)) throw std::runtime_error("Cannot write " + file.string());
}

/// The model with `edit` made to its document.
std::function<void(const Path&)> Edited(std::string model, std::function<void(Json&)> edit) {
    // The model is parsed anew at each call, so writing twice does not make the edit twice. The
    // document is dumped with strict text checks, which throw on bytes that are no UTF-8; such a
    // case has to be spliced in as text instead.
    return [model = std::move(model), edit = std::move(edit)](const Path& file) {
        Json document = Json::parse(model);
        edit(document);
        Write(file, document.dump());
    };
}

/// The model with `key` as its first key.
std::string WithFirstKey(std::string_view model, std::string_view key, std::string_view value) {
    // Works on the text, so it can add what a JSON library would refuse to write. The model must
    // start with its brace and hold at least one key: {"a":1} with k and 2 becomes {"k":2,"a":1},
    // but {} would be left with a stray comma. The value goes in as it is, so a text must bring
    // its own quotes.
    return "{\"" + std::string(key) + "\":" + std::string(value) + "," + std::string(model.substr(1));
}

/// Gives the good document that a hostile file is made from, for the file that it is written to.
using ModelOf = std::function<std::string(const Path& file)>;

/// What either kind of file can be made to hold against its reader. A broken file is told as `broken`, and an empty
/// one as `empty`.
std::vector<HostileFile> Common(const ModelOf& model, std::string_view extension, std::string_view textKey,
                                const std::string& broken, const std::string& empty) {
    const std::string ext(extension);
    // Owned copies, because the functions returned outlive this call and the views passed to it.
    const std::string key(textKey);
    return {
        {"Truncated" + ext, "cut off in the middle", broken,
         [model](const Path& file) {
             const std::string text = model(file);
             Write(file, std::string_view(text).substr(0, text.size() / 2));
         }},
        {"Empty" + ext, "an empty file", empty, [](const Path& file) { Write(file, ""); }},
        {"NotJson" + ext, "no JSON at all", broken,
         [](const Path& file) { Write(file, "Hello, this is not a file of yours"); }},
        {"Nested" + ext, "lists nested 100,000 deep", broken,
         [](const Path& file) {
             // A reader that calls itself for each level would need 100,000 calls on its stack at
             // once.
             Write(file, "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
         }},
        {"LongNumber" + ext, "a number of a million digits", "\"versionId\" holds a number longer than any",
         [model](const Path& file) {
             Write(file, WithFirstKey(model(file), "versionId", "1" + std::string(1'000'000, '0')));
         }},
        {"LongKey" + ext, "a key of 8 MB", "is longer than any field's name",
         [model](const Path& file) { Write(file, WithFirstKey(model(file), std::string(8 * kMiB, 'k'), "1")); }},
        {"BadText" + ext, "a text that is no UTF-8", broken,
         [model, key](const Path& file) { Write(file, WithFirstKey(model(file), key, "\"\xff\xfe\xc3\x28 bad\"")); }},
        {"ManyEmptyTexts" + ext, "an icon of two lists of 5.9 million empty texts, 35 MB", "would take more than",
         [model](const Path& file) {
             // Each empty text takes three bytes with its comma, so one list is about 17.7 MB and
             // the two are about 35.4 MB. That is well below 128 MiB, so the file is to be refused
             // for what it would take once read, not for its size.
             std::string list = "[";
             for (int i = 0; i < 5'900'000; ++i) list += i == 0 ? "\"\"" : ",\"\"";
             list += "]";
             Write(file, WithFirstKey(model(file), "icon", "[" + list + "," + list + "]"));
         },
         true},
        {"TooLarge" + ext, "larger than 128 MiB", "128 MiB",
         [model](const Path& file) { Write(file, model(file) + std::string(129 * kMiB, ' ')); }, true},
    };
}

} // namespace

std::vector<HostileFile> HostileMods(const Path& models) {
    const std::string anvil = Model(models / "Mods/Anvil.jovmod");
    // Each has an id of its own, so that it is refused for what it is made to test rather than as a second anvil.
    const ModelOf model = [anvil](const Path& file) {
        // The id comes from the name of the file written: Truncated.jovmod gets "Truncated1".
        Json mod = Json::parse(anvil);
        mod["uniqueId"] = file.stem().string() + "1";
        return mod.dump();
    };
    std::vector<HostileFile> files = Common(model, ".jovmod", "customCategory", "Broken JSON!", "JSON error");
    const auto add = [&](std::string name, std::string about, std::string told, std::function<void(Json&)> edit) {
        // The name has to be used here, before the next line moves it away. It also fixes the id
        // when the list is made, whatever path the file is later written to.
        const std::string text = model(name);
        files.push_back({std::move(name), std::move(about), std::move(told), Edited(text, std::move(edit))});
    };
    add("NoParts.jovmod", "a mod without parts", "It has no parts", [](Json& mod) { mod["parts"] = Json::array(); });
    add("PartsNotList.jovmod", "parts that are no list", "\"parts\" is not a list", [](Json& mod) {
        // Braces around a pair led by a text make an object, here {"a":1}, and not a list.
        mod["parts"] = {{"a", 1}};
    });
    add("SwitchWrongType.jovmod", "a switch that is a text", "\"isActivated\" is not true or false",
        [](Json& mod) { mod["isActivated"] = "yes"; });
    add("LongType.jovmod", "a type of 18 million characters", "\"type\" is a text longer than",
        [](Json& mod) { mod["type"] = std::string(18'000'000, 't'); });
    // The edit runs after the mod was given its own id, and so puts the anvil's back.
    add("SameId.jovmod", "the id of another mod", "It has the id of Anvil.jovmod",
        [id = Json::parse(anvil)["uniqueId"]](Json& mod) { mod["uniqueId"] = id; });
    add("CutPicture.jovmod", "a part's picture text cut in the middle", "A picture's text has an odd length",
        [](Json& mod) {
            Json& picture = mod["parts"][0]["mainTexture"];
            // The expected words need a picture whose text halves to an odd length, as 10
            // characters do to 5; 12 would leave an even 6. Keep this in mind when changing the
            // anvil's first part.
            const std::string text = picture.get<std::string>();
            picture = text.substr(0, text.size() / 2);
        });
    files.push_back({"SaveInMods.jovmod", "a save where a mod should be", "It has no picture",
                     [save = Model(models / "Saves/Machines.jovsave")](const Path& file) { Write(file, save); }});
    files.push_back({"Filler.jovmod", "100 MB, mostly filler in a picture's text",
                     "\"mainTexture\" is a text longer than any picture",
                     [models](const Path& file) {
                         WriteFillerMod(models / "Mods/Anvil.jovmod", file, 100'000'000, Filler::PictureText);
                     },
                     true});
    return files;
}

std::vector<HostileFile> HostileSaves(const Path& models) {
    const std::string machines = Model(models / "Saves/Machines.jovsave");
    // Saves get no id of their own, so the file's name is ignored and each case starts from the
    // same text.
    std::vector<HostileFile> files = Common([machines](const Path&) { return machines; }, ".jovsave", "versionName",
                                            "Broken JSON at line", "Broken JSON at line");
    const auto add = [&](std::string name, std::string about, std::string told, std::function<void(Json&)> edit,
                         bool large = false) {
        files.push_back({std::move(name), std::move(about), std::move(told), Edited(machines, std::move(edit)), large});
    };
    add("ContainersNotList.jovsave", "objects that are no list", "\"saveObjectContainers\" is not a list",
        [](Json& save) {
            save["saveObjectContainers"] = {{"a", 1}};
        });
    add("EntriesNotObjects.jovsave", "objects that are numbers", "entry 1 is not an object", [](Json& save) {
        save["saveObjectContainers"] = {1, 2, 3};
    });
    // The padding's 100,000,000 bytes are fewer than the 134,217,728 of 128 MiB, so the key is
    // what should be refused, not the size.
    add(
        "Padded.jovsave", "100 MB of text under a key that no save has", "\"padding\" is too long",
        [](Json& save) { save["padding"] = std::string(100'000'000, 'p'); }, true);
    files.push_back({"ModInSaves.jovsave", "a mod where a save should be", "it has no \"saveObjectContainers\"",
                     [mod = Model(models / "Mods/Anvil.jovmod")](const Path& file) { Write(file, mod); }});
    return files;
}

} // namespace jovra
