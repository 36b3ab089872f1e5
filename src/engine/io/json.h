#pragma once

#include "engine/io/files.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <functional>
#include <limits>
#include <span>
#include <stop_token>
#include <type_traits>

/// Lists the fields that a record stores, in file order. Each key is its field's name:
///
///     struct Hinge {
///         int index = -1;
///         glm::vec2 limits{};
///         JSON_FIELDS(index, limits)
///     };
///
/// A field is a bool, int, enum, float, string, `Bytes`, vector, colour or record, or a `std::vector` or
/// `std::optional` of these. A record whose keys differ from its fields' names writes `Fields` by hand.
#define JSON_FIELDS(...)                                                                                               \
    void Fields(::jovra::JsonCursor& json) {                                                                           \
        json.Each(#__VA_ARGS__, __VA_ARGS__);                                                                          \
    }

/// As `JSON_FIELDS`, for a record that extends `Base`, whose keys come first.
#define JSON_FIELDS_AFTER(Base, ...)                                                                                   \
    void Fields(::jovra::JsonCursor& json) {                                                                           \
        Base::Fields(json);                                                                                            \
        json.Each(#__VA_ARGS__, __VA_ARGS__);                                                                          \
    }

namespace jovra {

/// A place in a JSON document that is being read or written. One walk over a record's fields serves both.
class JsonCursor {
public:
    virtual ~JsonCursor() = default;

    template <class T>
    void Field(std::string_view key, T& value) {
        if (!EnterKey(key)) return;
        if (!Transfer(value)) Misfit(KindName<T>());
        Leave();
    }

    /// An optional field has no key while it is empty.
    template <class T>
    void Field(std::string_view key, std::optional<T>& value) {
        if ((!value && !IsReading()) || !EnterKey(key)) return;
        T held = value.value_or(T{});
        if (Transfer(held))
            value = std::move(held);
        else
            Misfit(KindName<T>());
        Leave();
    }

    /// `keys` has one name for each value, with commas between.
    template <class... T>
    void Each(std::string_view keys, T&... values) {
        (Field(TakeKey(keys), values), ...);
    }

    /// Stores a colour that is kept in a plain vector, with the keys r, g, b and a.
    void ColorField(std::string_view key, glm::vec4& color) {
        if (!EnterKey(key)) return;
        Members("r,g,b,a", color.x, color.y, color.z, color.w);
        Leave();
    }

    /// Reads or writes the value at the cursor. False, with `value` untouched, when the document has another type.
    template <class T>
    bool Transfer(T& value) {
        if constexpr (requires { value.Fields(*this); }) {
            if (!OpenObject()) return false;
            value.Fields(*this);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            if (!Plain(number)) return false;
            if (IsReading()) value = static_cast<T>(number);
            return true;
        } else if constexpr (requires { value.r + value.g + value.b + value.a; } && !std::same_as<T, glm::vec4>) {
            return Members("r,g,b,a", value.r, value.g, value.b, value.a);
        } else {
            return Plain(value);
        }
    }

protected:
    /// The value at the cursor is not of the field's type, `expected`; the field keeps what it held.
    virtual void Misfit(std::string_view /*expected*/) {}

    virtual bool IsReading() const = 0;
    virtual bool OpenObject() = 0;
    /// The number of items to visit: `size` when writing, the document's when reading.
    virtual std::optional<std::size_t> OpenList(std::size_t size) = 0;
    virtual bool EnterKey(std::string_view key) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;

    virtual bool Plain(bool& value) = 0;
    virtual bool Plain(int& value) = 0;
    virtual bool Plain(float& value) = 0;
    virtual bool Plain(std::string& value) = 0;
    virtual bool Plain(Bytes& value) = 0;

private:
    static std::string_view TakeKey(std::string_view& keys);

    /// What a value of type `T` is, in a reader's words.
    template <class T>
    static constexpr std::string_view KindName() {
        if constexpr (std::same_as<T, bool>)
            return "true or false";
        else if constexpr (std::same_as<T, float>)
            return "a number";
        else if constexpr (std::integral<T> || std::is_enum_v<T>)
            return "a whole number";
        else if constexpr (std::same_as<T, std::string>)
            return "a text";
        else if constexpr (std::same_as<T, Bytes>)
            return "a list of bytes";
        else if constexpr (requires(T list) { list.begin(); })
            return "a list";
        else
            return "an object";
    }

    template <class... T>
    bool Members(std::string_view keys, T&... values) {
        if (!OpenObject()) return false;
        Each(keys, values...);
        return true;
    }

    bool Plain(glm::vec2& value) { return Members("x,y", value.x, value.y); }
    bool Plain(glm::vec3& value) { return Members("x,y,z", value.x, value.y, value.z); }
    bool Plain(glm::vec4& value) { return Members("x,y,z,w", value.x, value.y, value.z, value.w); }

    /// As an item of a list, it stays empty where the document has nothing usable, which is no misfit.
    template <class T>
    bool Plain(std::optional<T>& item) {
        T held = item.value_or(T{});
        if (!Transfer(held)) return IsReading();
        if (IsReading()) item = std::move(held);
        return true;
    }

    template <class T>
    bool Plain(std::vector<T>& list) {
        const std::optional<std::size_t> size = OpenList(list.size());
        if (!size) return false;
        if (IsReading()) list.assign(*size, T{});
        for (std::size_t index = 0; index < *size; ++index) {
            EnterItem(index);
            if (!Transfer(list[index])) Misfit(KindName<T>());
            Leave();
        }
        return true;
    }
};

/// What the document of the largest file that is read may take in memory. A valid file of picture texts takes a little
/// more than its own size; the lexer keeps two copies of the token that it reads, which the count includes.
inline constexpr std::size_t kJsonBudget = kMaxFileBytes / 2 * 3;

/// Filled by a reading, for tests and instruments.
struct JsonTally {
    std::size_t characters = 0; ///< Of the text, that the parser was given.
    std::size_t peakCost = 0;   ///< The most bytes that the document and the lexer were counted to take at once.
};

/// A field whose every valid text is short: a string that is the value of `key` may have at most `longest` characters.
struct JsonShortText {
    std::string_view key;
    std::size_t longest = 0;
};

/// Bounds that a reader of one kind of file sets beyond the general ones: what is longer than any of its fields needs
/// is refused as soon as it is met, before memory is spent on it, and before the rest of it is read.
struct JsonLimits {
    std::size_t longestText = std::numeric_limits<std::size_t>::max(); ///< Characters in a string.
    /// Fields with a bound of their own, below `longestText`, wherever their key stands. It holds for a string that is
    /// the key's value itself, not for the strings of a list or an object there.
    std::span<const JsonShortText> shortTexts;
    std::size_t longestList = std::numeric_limits<std::size_t>::max(); ///< Items in an array.
    /// Characters in a key: the longest field name of any record has 22 ("ExplosionChainReaction"), and this leaves
    /// room for those to come.
    std::size_t longestKey = 64;
    /// Characters in a number: a float needs at most 17 digits, a sign, a point and an exponent.
    std::size_t longestNumber = 40;
    std::size_t budget = kJsonBudget; ///< Bytes that the document may take in memory.
    bool floatsOnly = false;          ///< Refuses a number beyond the range of a float, which a field passes over.
    std::stop_token stop;             ///< Gives up the reading once it is asked to, within a few tens of KiB.
    JsonTally* tally = nullptr;
    /// Called on the reading thread once a file is open, before any of it is read: lets a test hold a reading.
    const std::function<void(const Path&)>* beforeReading = nullptr;
    /// A value of another type than its field's is a fault, rather than read as the field's default.
    bool refusesMisfits = false;
};

/// Why a text was not read.
struct JsonFault {
    enum class Kind {
        None,
        Broken, ///< No JSON object, or beyond the general bounds of depth and keys.
        TextTooLong,
        ListTooLong,
        KeyTooLong,
        NumberTooLong,
        OutOfRange, ///< A number beyond the range of a float, where only floats are read.
        OverBudget,
        Stopped,
        TooLarge,   ///< A file larger than its bound.
        Unreadable, ///< Missing, not a regular file, or changed while it was read.
        Misfit,     ///< Only with `JsonLimits::refusesMisfits`.
    };

    /// The most characters of the file that a fault repeats.
    static constexpr std::size_t kLongestQuote = 40;

    Kind kind = Kind::None;
    /// Of the value at fault: its own key, or that of the list that holds it, cut as a quote. Of a misfit, the way to
    /// it from the top: "entries[2].flag".
    std::string key;
    std::string expected; ///< What a misfit should have been: "a list".
    std::string quote;    ///< The start of the key or value at fault, as valid UTF-8, with "…" where it was cut.
    std::size_t line = 0, column = 0; ///< Where the parser stopped, from 1.
    std::size_t bound = 0;            ///< The bound that was passed, in its own unit.

    explicit operator bool() const { return kind != Kind::None; }

    /// In words fit for the player, without the file's name.
    std::string Describe() const;
};

namespace detail {

using JsonWalk = std::function<void(JsonCursor&)>;

bool WalkJson(std::string_view text, const JsonWalk& walk);
std::optional<std::string> BuildJson(std::string_view base, const JsonWalk& walk);

} // namespace detail

/// Compact text with every field, in declared order. A float that is not finite is written as 0.
template <class Record>
std::string ToJson(const Record& record) {
    return *detail::BuildJson("{}", [&](JsonCursor& json) { json.Transfer(const_cast<Record&>(record)); });
}

/// None when `text` is not one JSON object, or is unreasonably deep or large. A key that is missing or holds another
/// type leaves its field as it is in `defaults`; unknown keys are skipped.
template <class Record>
std::optional<Record> FromJson(std::string_view text, Record defaults = {}) {
    if (!detail::WalkJson(text, [&](JsonCursor& json) { json.Transfer(defaults); })) return std::nullopt;
    return defaults;
}

/// Parses `text` once, and lets `walk` read the document from its top-level object: it may read a key before it chooses
/// the record to read the rest into, as for a file of more than one shape. The document is thrown away after the walk,
/// so each of its strings is moved out to the first field that reads it.
JsonFault ReadJson(std::string_view text, const detail::JsonWalk& walk, const JsonLimits& limits = {});

/// As `ReadJson`, streaming the file through the parser: no copy of it is held whole. A file larger than `maxBytes`
/// is refused before it is read.
JsonFault ReadJsonFile(const Path& file, const detail::JsonWalk& walk, const JsonLimits& limits = {},
                       std::size_t maxBytes = kMaxFileBytes);

/// `text` with one top-level key set; all other keys keep their values and order. None when it does not parse.
template <class T>
std::optional<std::string> PatchJson(std::string_view text, std::string_view key, T value) {
    return detail::BuildJson(text, [&](JsonCursor& json) { json.Field(key, value); });
}

template <class Record>
std::optional<Record> ReadRecord(const Path& file, Record defaults = {}) {
    if (ReadJsonFile(file, [&](JsonCursor& json) { json.Transfer(defaults); })) return std::nullopt;
    return defaults;
}

template <class Record>
Outcome WriteRecord(const Path& file, const Record& record) {
    return WriteText(file, ToJson(record));
}

} // namespace jovra
