#include "engine/io/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>

namespace jovra {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 32;
/// Room for several pictures stored as arrays of bytes.
constexpr std::size_t kMaxValues = 12'000'000;
/// An ordered object searches its keys one by one.
constexpr std::size_t kMaxKeysInObject = 256;
/// Two characters of text can ask for a whole record, so the lists that are read have a tighter bound of their own.
constexpr std::size_t kMaxListItems = 500'000;

std::atomic<std::size_t> charactersParsed{0};

/// Builds the document in the one pass over the text, and checks it against the bounds as it goes, before any memory is
/// spent on what breaks them.
class BoundedBuilder final : public Json::json_sax_t {
public:
    BoundedBuilder(Json& root, const JsonLimits& limits) : root_(root), limits_(limits) {}

    JsonFault fault;
    bool allFinite = true;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override {
        allFinite = allFinite && std::abs(value) <= std::numeric_limits<float>::max();
        return Put(value);
    }
    bool string(string_t& value) override {
        if (value.size() > limits_.longestText) return Refuse(JsonFault::Kind::TextTooLong);
        return Put(std::move(value)); // The lexer empties its buffer before it uses it again.
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        Level& level = open_.back();
        level.name = key;
        return ++level.items <= kMaxKeysInObject;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    /// An object or a list that is still open, with the key that names the place in it: in an object its last key, in
    /// a list the key of the list itself.
    struct Level {
        Json* value;
        std::string name;
        std::size_t items = 0;
    };

    std::string Name() const { return open_.empty() ? std::string() : open_.back().name; }

    bool Refuse(JsonFault::Kind kind) {
        fault = {kind, Name()};
        return false;
    }

    /// Null when the value may not go there.
    template <class Value>
    Json* Put(Value&& value) {
        if (++values_ > kMaxValues || limits_.stop.stop_requested()) return nullptr;
        if (open_.empty()) return &(root_ = Json(std::forward<Value>(value)));
        Level& level = open_.back();
        if (level.value->is_object()) return &((*level.value)[level.name] = Json(std::forward<Value>(value)));
        if (++level.items > limits_.longestList) {
            Refuse(JsonFault::Kind::ListTooLong);
            return nullptr;
        }
        level.value->push_back(Json(std::forward<Value>(value)));
        return &level.value->back();
    }

    bool Open(Json container) {
        std::string name = container.is_array() ? Name() : std::string();
        if (open_.size() >= kMaxDepth) return false;
        Json* placed = Put(std::move(container));
        if (!placed) return false;
        open_.push_back({placed, std::move(name)});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    JsonLimits limits_;
    std::vector<Level> open_;
    std::size_t values_ = 0;
};

/// The document of a text that holds one object, parsed once.
std::optional<Json> ParseObject(std::string_view text, const JsonLimits& limits, JsonFault& fault) {
    fault = {JsonFault::Kind::Broken};
    if (text.size() > kMaxFileBytes) return std::nullopt;
    Json document;
    BoundedBuilder builder(document, limits);
    charactersParsed += text.size();
    const bool parsed = Json::sax_parse(text, &builder);
    if (builder.fault) fault = builder.fault;
    if (!parsed || !document.is_object()) return std::nullopt;
    fault = {};
    return std::optional<Json>(std::in_place, std::move(document));
}

std::optional<Json> ParseObject(std::string_view text) {
    JsonFault fault;
    return ParseObject(text, {}, fault);
}

/// The double that prints as the float's own shortest text: 0.1, not 0.10000000149011612.
double Widen(float value) {
    if (!std::isfinite(value)) return 0;
    char text[32];
    double wide = 0;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return static_cast<float>(wide) == value ? wide : static_cast<double>(value);
}

class DocumentCursor : public JsonCursor {
public:
    explicit DocumentCursor(Json& root) : path_{&root} {}

protected:
    Json& Here() const { return *path_.back(); }
    void Enter(Json& value) { path_.push_back(&value); }
    void EnterItem(std::size_t index) override { Enter(Here()[index]); }
    void Leave() override { path_.pop_back(); }

    /// The way from the top to the value at the cursor, for a reader that names it.
    std::string Way() const {
        std::string way;
        for (std::size_t depth = 1; depth < path_.size(); ++depth) {
            const Json& outer = *path_[depth - 1];
            if (outer.is_array()) {
                way += fmt::format("[{}]", path_[depth] - &outer.front());
                continue;
            }
            for (auto item = outer.begin(); item != outer.end(); ++item)
                if (&item.value() == path_[depth]) way += (way.empty() ? "" : ".") + item.key();
        }
        return way;
    }

private:
    std::vector<Json*> path_;
};

class Reader final : public DocumentCursor {
public:
    using DocumentCursor::DocumentCursor;

    bool WithinBounds() const { return listItems_ <= kMaxListItems; }

    /// The first value that did not fit its field.
    std::optional<JsonFault> misfit;

private:
    // A number out of its field's range is read as the default, as ever: only a value of another kind is a misfit.
    void Misfit(std::string_view expected) override {
        const bool isNumber = expected == "a number" || expected == "a whole number";
        if (!misfit && !(isNumber && Here().is_number()))
            misfit = JsonFault{JsonFault::Kind::Misfit, Way(), std::string(expected)};
    }

    bool IsReading() const override { return true; }
    bool OpenObject() override { return Here().is_object(); }

    std::optional<std::size_t> OpenList(std::size_t) override {
        if (!Here().is_array()) return std::nullopt;
        listItems_ += Here().size();
        return WithinBounds() ? Here().size() : 0;
    }

    bool EnterKey(std::string_view key) override {
        const auto found = Here().find(std::string(key));
        if (found == Here().end()) return false;
        Enter(*found);
        return true;
    }

    bool Plain(bool& value) override { return Here().is_boolean() && Take(value); }
    bool Plain(std::string& value) override { return Here().is_string() && Take(value); }
    bool Plain(int& value) override { return Holds<int>(Here()) && Take(value); }

    bool Plain(float& value) override {
        if (!Here().is_number() || !std::isfinite(Here().get<float>())) return false;
        return Take(value);
    }

    bool Plain(Bytes& value) override {
        return Here().is_array() && std::all_of(Here().begin(), Here().end(), Holds<std::uint8_t>) && Take(value);
    }

    template <class Integer>
    static bool Holds(const Json& json) {
        if (!json.is_number()) return false;
        const double number = json.get<double>();
        return number == std::trunc(number) && number >= std::numeric_limits<Integer>::min() &&
               number <= std::numeric_limits<Integer>::max();
    }

    template <class T>
    bool Take(T& value) {
        value = Here().get<T>();
        return true;
    }

    std::size_t listItems_ = 0;
};

class Writer final : public DocumentCursor {
public:
    using DocumentCursor::DocumentCursor;

private:
    bool IsReading() const override { return false; }
    bool OpenObject() override { return Put(Json::object()); }

    std::optional<std::size_t> OpenList(std::size_t size) override {
        Put(Json::array_t(size));
        return size;
    }

    bool EnterKey(std::string_view key) override {
        Enter(Here()[std::string(key)]);
        return true;
    }

    bool Plain(bool& value) override { return Put(value); }
    bool Plain(int& value) override { return Put(value); }
    bool Plain(float& value) override { return Put(Widen(value)); }
    bool Plain(std::string& value) override { return Put(value); }
    bool Plain(Bytes& value) override { return Put(value); }

    bool Put(Json value) {
        Here() = std::move(value);
        return true;
    }
};

} // namespace

std::string_view JsonCursor::TakeKey(std::string_view& keys) {
    keys.remove_prefix(std::min(keys.find_first_not_of(", "), keys.size()));
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    keys.remove_prefix(key.size());
    return key;
}

std::size_t JsonCharactersParsed() {
    return charactersParsed;
}

bool HasOnlyFiniteNumbers(std::string_view text) {
    Json document;
    BoundedBuilder builder(document, {});
    charactersParsed += text.size();
    return Json::sax_parse(text, &builder) && builder.allFinite;
}

JsonFault ReadJson(std::string_view text, const detail::JsonWalk& walk, const JsonLimits& limits) {
    JsonFault fault;
    std::optional<Json> document = ParseObject(text, limits, fault);
    if (!document) return fault;
    Reader reader(*document);
    walk(reader);
    if (!reader.WithinBounds()) return JsonFault{JsonFault::Kind::Broken};
    return limits.refusesMisfits && reader.misfit ? *reader.misfit : JsonFault{};
}

bool detail::WalkJson(std::string_view text, const JsonWalk& walk) {
    return !ReadJson(text, walk);
}

std::optional<std::string> detail::BuildJson(std::string_view base, const JsonWalk& walk) {
    std::optional<Json> document = ParseObject(base);
    if (!document) return std::nullopt;
    Writer writer(*document);
    walk(writer);
    return document->dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace jovra
