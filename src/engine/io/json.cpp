#include "engine/io/json.h"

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

/// Checks a text against the bounds before any memory is spent on it.
class BoundsCheck : public Json::json_sax_t {
public:
    bool allFinite = true;

    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(number_integer_t) override { return Count(); }
    bool number_unsigned(number_unsigned_t) override { return Count(); }
    bool number_float(number_float_t number, const string_t&) override {
        allFinite = allFinite && std::abs(number) <= std::numeric_limits<float>::max();
        return Count();
    }
    bool string(string_t&) override { return Count(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t&) override { return ++keyCounts_.back() <= kMaxKeysInObject; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    bool Count() { return ++values_ <= kMaxValues; }

    bool Open() {
        keyCounts_.push_back(0);
        return keyCounts_.size() <= kMaxDepth && Count();
    }

    bool Close() {
        keyCounts_.pop_back();
        return true;
    }

    std::vector<std::size_t> keyCounts_;
    std::size_t values_ = 0;
};

std::optional<Json> ParseObject(std::string_view text) {
    BoundsCheck check;
    if (text.size() > kMaxFileBytes) return std::nullopt;
    charactersParsed += text.size();
    if (!Json::sax_parse(text, &check)) return std::nullopt;
    charactersParsed += text.size();
    Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(document));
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

private:
    std::vector<Json*> path_;
};

class Reader final : public DocumentCursor {
public:
    using DocumentCursor::DocumentCursor;

    bool WithinBounds() const { return listItems_ <= kMaxListItems; }

private:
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
    BoundsCheck check;
    charactersParsed += text.size();
    return Json::sax_parse(text, &check) && check.allFinite;
}

bool detail::WalkJson(std::string_view text, const JsonWalk& walk) {
    std::optional<Json> document = ParseObject(text);
    if (!document) return false;
    Reader reader(*document);
    walk(reader);
    return reader.WithinBounds();
}

std::optional<std::string> detail::BuildJson(std::string_view base, const JsonWalk& walk) {
    std::optional<Json> document = ParseObject(base);
    if (!document) return std::nullopt;
    Writer writer(*document);
    walk(writer);
    return document->dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace jovra
