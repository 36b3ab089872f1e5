// Changing bytes at random nearly always breaks a JSON text, and then nothing but the parser is fuzzed. So most
// mutations change values within the document instead. Faults gather at the ends of things, so numbers are often moved
// next to the size of a table that a file indexes (the game's own, or a list of the document), and lists next to the
// bounds that the loaders set on them.

#include "rig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

constexpr double kAwkwardNumbers[] = {0,     1,     -1,   2,    -2,         0.5,           1e-3,  1e-7, 1e-30,
                                      1e-44, 31,    32,   90,   360,        1025,          4999,  -5e3, 65536,
                                      1e7,   -1e12, 1e20, 3e38, 2147483647, -2147483648.0, -3e38, 1e39};

/// The most entries, links, clothes on a part, colliders and points of a collider that the loaders take.
constexpr std::size_t kCountBounds[] = {4000, 8000, 64, 512, 2048};
constexpr std::size_t kMostGrownItemSize = 256;

/// The objects of a save, by whose places its records name each other: every entry and every part of one.
std::size_t ObjectsOf(const Json& entries) {
    std::size_t count = 0;
    for (const Json& entry : entries) {
        ++count;
        if (entry.is_object() && entry.contains("saveObjectChildren")) count += entry["saveObjectChildren"].size();
    }
    return count;
}

std::string TextOf(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class Mutator {
public:
    Mutator(unsigned seed, std::size_t maxSize) : random_(seed), maxSize_(maxSize) {}

    std::size_t Below(std::size_t count) { return random_() % count; }

    /// Takes note of the lengths of the document's lists, which its indices point into.
    void Measure(const Json& json) {
        if (json.is_array()) listSizes_.push_back(json.size());
        if (json.is_object() && json.contains("saveObjectContainers"))
            listSizes_.push_back(ObjectsOf(json["saveObjectContainers"]));
        if (json.is_structured())
            for (const Json& item : json) Measure(item);
    }

    /// Walks down at random, so that one long list does not draw all the changes to itself.
    void Mutate(Json& json) {
        if (json.is_structured() && !json.empty() && Below(json.is_array() ? 6 : 40) != 0) return Mutate(*AnyOf(json));
        if (Below(30) == 0)
            json = *AnyOf(otherTypes_);
        else if (json.is_boolean())
            json = !json.get<bool>();
        else if (json.is_number())
            json = Changed(json.get<double>());
        else if (json.is_string())
            MutateText(json.get_ref<std::string&>());
        else if (json.is_array())
            MutateList(json);
        else if (!json.empty())
            json.erase(AnyOf(json));
    }

private:
    Json::iterator AnyOf(Json& items) {
        return std::next(items.begin(), static_cast<std::ptrdiff_t>(Below(items.size())));
    }

    double Changed(double number) {
        // Whole numbers are mostly indices and counts.
        if (number == std::floor(number) && Below(2) == 0)
            return NextTo(AnyOf(Below(2) == 0 || listSizes_.empty() ? tableSizes_ : listSizes_));
        switch (Below(6)) {
        case 0: return -number;
        case 1: return number + static_cast<double>(Below(5)) - 2;
        case 2: return static_cast<double>(Below(Below(2) == 0 ? 16 : 100));
        default: return kAwkwardNumbers[Below(std::size(kAwkwardNumbers))];
        }
    }

    std::size_t AnyOf(const std::vector<std::size_t>& sizes) { return sizes[Below(sizes.size())]; }

    /// One before, at or one past `end`.
    double NextTo(std::size_t end) { return static_cast<double>(end + Below(3)) - 1; }

    void MutateList(Json& list) {
        if (list.empty()) return list.push_back(*AnyOf(otherTypes_));
        switch (Below(5)) {
        case 0: list.erase(AnyOf(list)); break;
        case 1: list.erase(AnyOf(list), list.end()); break;
        case 2: list.push_back(Json(*AnyOf(list))); break;
        case 3: Resize(list, static_cast<std::size_t>(NextTo(kCountBounds[Below(std::size(kCountBounds))]))); break;
        default: std::iter_swap(AnyOf(list), AnyOf(list));
        }
    }

    /// Repeats its items, or drops its last ones, up to `size`. Only lists of small items grow: the bounds of a list of
    /// objects lie far beyond a text that can be tried, and even a few dozen humans take seconds to run.
    void Resize(Json& list, std::size_t size) const {
        const std::size_t itemSize = TextOf(list).size() / list.size();
        if (size > list.size() && (itemSize > kMostGrownItemSize || itemSize * size > maxSize_)) return;
        for (std::size_t i = 0; list.size() < size; ++i) list.push_back(Json(list[i]));
        while (list.size() > size) list.erase(list.size() - 1);
    }

    /// A mod's colliders are JSON within a text.
    void MutateText(std::string& text) {
        if (Json inner = Json::parse(text, nullptr, false); inner.is_object()) {
            Mutate(inner);
            text = TextOf(inner);
            return;
        }
        const std::size_t size = text.size();
        text.resize(size + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    }

    std::minstd_rand random_;
    std::size_t maxSize_;
    std::vector<std::size_t> tableSizes_ = jovra::IndexedTableSizes();
    std::vector<std::size_t> listSizes_;
    Json otherTypes_ = Json::parse(R"([null, true, 0, 1, 3, -1, "", [], {}])");
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutator mutator(seed, maxSize);
    Json document = Json::parse(data, data + size, nullptr, false);
    if (!document.is_object() || mutator.Below(20) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    mutator.Measure(document);

    // A run costs far more than a change, and most changes leave the file usable.
    for (std::size_t changes = std::size_t{1} << mutator.Below(7); changes > 0; --changes) mutator.Mutate(document);
    const std::string text = TextOf(document);
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
