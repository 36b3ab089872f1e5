// Changing bytes at random nearly always breaks a JSON text, and then nothing but the parser is fuzzed. So most
// mutations change values within the document instead.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;

constexpr double kAwkwardNumbers[] = {0,     1,     -1,   2,    -2,         0.5,           1e-3,  1e-7, 1e-30,
                                      1e-44, 31,    32,   90,   360,        1025,          4999,  -5e3, 65536,
                                      1e7,   -1e12, 1e20, 3e38, 2147483647, -2147483648.0, -3e38, 1e39};

std::string TextOf(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::size_t Below(std::size_t count) { return random_() % count; }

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
        switch (Below(6)) {
        case 0: return -number;
        case 1: return number + static_cast<double>(Below(5)) - 2;
        case 2: return static_cast<double>(Below(Below(2) == 0 ? 16 : 100));
        default: return kAwkwardNumbers[Below(std::size(kAwkwardNumbers))];
        }
    }

    void MutateList(Json& list) {
        if (list.empty()) return list.push_back(*AnyOf(otherTypes_));
        switch (Below(4)) {
        case 0: list.erase(AnyOf(list)); break;
        case 1: list.erase(AnyOf(list), list.end()); break;
        case 2: list.push_back(Json(*AnyOf(list))); break;
        default: std::iter_swap(AnyOf(list), AnyOf(list));
        }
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
    Json otherTypes_ = Json::parse(R"([null, true, 0, 1, 3, -1, "", [], {}])");
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutator mutator(seed);
    Json document = Json::parse(data, data + size, nullptr, false);
    if (!document.is_object() || mutator.Below(20) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    // A run costs far more than a change, and most changes leave the file usable.
    for (std::size_t changes = std::size_t{1} << mutator.Below(7); changes > 0; --changes) mutator.Mutate(document);
    const std::string text = TextOf(document);
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
