#include "engine/io/json.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>

namespace jovra {
namespace {

using Json = nlohmann::ordered_json;
using Kind = JsonFault::Kind;

constexpr std::size_t kMaxDepth = 32;
/// An ordered object searches its keys one by one.
constexpr std::size_t kMaxKeysInObject = 256;
/// Two characters of text can ask for a whole record, so the lists that are read have a tighter bound of their own.
constexpr std::size_t kMaxListItems = 500'000;
/// How much of a file is read at once.
constexpr std::size_t kChunkBytes = 64 << 10;
/// How often, in characters, the stop and the cost of the token being read are looked at: a few milliseconds of lexing.
constexpr std::size_t kCheckEvery = 32 << 10;
/// Raw characters of a token kept for a quote: enough for `kLongestQuote` characters of four bytes.
constexpr std::size_t kQuoteBytes = JsonFault::kLongestQuote * 4;

// What the allocator takes for a block of `bytes`: a header, rounding, and for a large block whole pages of its own.
// Measured with glibc's malloc; see the tests, which hold the count to the measured growth of the heap.
constexpr std::size_t kLargeBlock = 128 << 10;
constexpr std::size_t Block(std::size_t bytes) {
    if (bytes == 0) return 0;
    if (bytes >= kLargeBlock) return (bytes + 16 + 4095) / 4096 * 4096;
    return std::max<std::size_t>(32, (bytes + 8 + 15) / 16 * 16);
}
/// A list or an object of lists or objects takes about 5 bytes more for each of them than their blocks, as measured:
/// counted with room to spare.
constexpr std::size_t kContainerSlack = 16;
/// A value that holds a string, a list or an object keeps it in a block of its own.
constexpr std::size_t kStringCost = Block(sizeof(Json::string_t));
constexpr std::size_t kListCost = Block(sizeof(Json::array_t)) + kContainerSlack;
constexpr std::size_t kObjectCost = Block(sizeof(Json::object_t)) + kContainerSlack;
/// The parser's and the builder's own state, of a bounded depth.
constexpr std::size_t kParserCost = 8 << 10;

std::size_t StringCost(const std::string& text) {
    const std::size_t inPlace = std::string().capacity();
    return kStringCost + (text.capacity() > inPlace ? Block(text.capacity() + 1) : 0);
}

/// A std::string that grows a character at a time doubles its room from what it holds in place.
std::size_t GrownStringRoom(std::size_t length) {
    std::size_t room = std::string().capacity();
    while (room < length) room *= 2;
    return room;
}

/// At most `kLongestQuote` characters of `raw`, as valid UTF-8: bad bytes become replacement characters.
std::string Quote(std::string_view raw, bool cut = false) {
    std::string quote;
    std::size_t characters = 0, at = 0;
    while (at < raw.size() && characters < JsonFault::kLongestQuote) {
        const auto lead = static_cast<unsigned char>(raw[at]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (cut && length > 0 && at + length > raw.size()) break; // Where the kept part of the token ends.
        bool valid = length > 0 && at + length <= raw.size();
        for (std::size_t i = 1; valid && i < length; ++i) valid = (static_cast<unsigned char>(raw[at + i]) >> 6) == 2;
        if (valid) {
            quote.append(raw.substr(at, length));
            at += length;
        } else {
            quote += "\xEF\xBF\xBD";
            ++at;
        }
        ++characters;
    }
    if (cut || at < raw.size()) quote += "\xE2\x80\xA6";
    return quote;
}

/// Where the text comes from, a chunk at a time.
class Source {
public:
    virtual ~Source() = default;
    /// Empty at the end. Sets `fault` when the text cannot be read to its end.
    virtual std::string_view Next() = 0;
    Kind fault = Kind::None;
};

class TextSource final : public Source {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::string_view Next() override { return std::exchange(text_, {}); }

private:
    std::string_view text_;
};

/// Reads what the file held when it was opened: one that shrinks meanwhile is unreadable, and what it gains is not
/// read.
class FileSource final : public Source {
public:
    FileSource(int descriptor, std::size_t size) : descriptor_(descriptor), left_(size), buffer_(kChunkBytes) {}

    std::string_view Next() override {
        while (left_ > 0) {
            const ssize_t got = read(descriptor_, buffer_.data(), std::min(left_, buffer_.size()));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                fault = Kind::Unreadable;
                left_ = 0;
                return {};
            }
            left_ -= static_cast<std::size_t>(got);
            return {buffer_.data(), static_cast<std::size_t>(got)};
        }
        return {};
    }

private:
    int descriptor_;
    std::size_t left_;
    std::vector<char> buffer_;
};

/// Hands the parser the text a character at a time, and follows its tokens as it goes: the parser only reports a token
/// once it has read it whole, which for a hostile text may be all of a file. So this ends the text as soon as a string,
/// key or number passes its bound, the document and the lexer's buffers pass the budget, or a stop is asked for.
/// It ends a string with a quote of its own, and a number with a space, so that the parser reports the token without
/// the copies of it that it makes for a broken text; the builder then refuses it.
class Feed {
public:
    Feed(Source& source, const JsonLimits& limits)
        : source_(source), limits_(limits), valueBound_(limits.longestText) {}

    /// Set by the builder: whether the next string is a key, and what the document takes.
    bool awaitsKey = false;
    std::size_t documentCost = 0;
    std::size_t peakCost = 0;

    Kind Cut() const { return cut_; }
    /// The bound that the token which was cut passed, in its own unit.
    std::size_t CutBound() const { return cutBound_; }
    bool IsCut() const { return cut_ != Kind::None; }
    std::size_t Characters() const { return characters_; }
    std::size_t Line() const { return line_; }
    std::size_t Column() const { return column_; }
    std::string TokenQuote() const { return Quote(token_, tokenLength_ > token_.size()); }

    /// What the lexer holds: its copy of every token so far, in a vector that doubles, and the string it is building.
    std::size_t LexerCost() const {
        const std::size_t longest = std::max(longestRaw_, rawLength_);
        return kParserCost + Block(std::bit_ceil(longest)) +
               (state_ == State::String ? Block(GrownStringRoom(tokenLength_) + 1) : 0);
    }

    /// Counts `cost` more as taken at once, and whether it fits the budget.
    bool Fits(std::size_t cost = 0) {
        const std::size_t total = documentCost + cost + LexerCost();
        if (total > limits_.budget) return false;
        peakCost = std::max(peakCost, total);
        return true;
    }

    /// Called by the builder with each key, before its value is read: a value with a bound of its own is cut at that.
    void FollowsKey(std::string_view key) {
        const auto field = std::ranges::find(limits_.shortTexts, key, &JsonShortText::key);
        valueBound_ = field == limits_.shortTexts.end() ? limits_.longestText : field->longest;
    }

    bool AtEnd() {
        if (ready_) return false;
        if (ending_) {
            if (terminator_ == 0) return true;
            return false;
        }
        if (at_ == chunk_.size()) {
            chunk_ = source_.Next();
            at_ = 0;
            if (chunk_.empty()) return true;
        }
        ready_ = true;
        return false;
    }

    char Peek() const { return ending_ ? terminator_ : chunk_[at_]; }

    void Advance() {
        ready_ = false;
        if (ending_) {
            terminator_ = 0;
            return;
        }
        Follow(chunk_[at_++]);
    }

private:
    enum class State { Outside, String, Number };

    void Follow(char c) {
        ++characters_;
        ++column_;
        if (state_ != State::Outside) ++rawLength_;
        switch (state_) {
        case State::Outside: FollowOutside(c); break;
        case State::String: FollowString(c); break;
        case State::Number:
            if (IsNumberPart(c)) {
                Take(c, 1);
                if (tokenLength_ > limits_.longestNumber) Begin(Kind::NumberTooLong, limits_.longestNumber);
            } else {
                EndToken();
                FollowOutside(c);
            }
            break;
        }
        if (characters_ % kCheckEvery == 0 && !ending_) {
            if (limits_.stop.stop_requested())
                Begin(Kind::Stopped);
            else if (!Fits())
                Begin(Kind::OverBudget, limits_.budget);
        }
        if (wanted_ != Kind::None && !ending_ && IsCuttable()) End();
    }

    void FollowOutside(char c) {
        if (c == '\n') {
            ++line_;
            column_ = 0;
        }
        if (c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == ':') return;
        // Whatever comes after a key and its colon is its value, which takes the key's bound only if it is a string.
        const std::size_t valueBound = std::exchange(valueBound_, limits_.longestText);
        if (c == '"') {
            StartToken(State::String);
            isKey_ = awaitsKey;
            textBound_ = isKey_ ? limits_.longestKey : valueBound;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            StartToken(State::Number);
            Take(c, 1);
            if (tokenLength_ > limits_.longestNumber) Begin(Kind::NumberTooLong, limits_.longestNumber);
        }
    }

    void FollowString(char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (escape_ > 0) {
            // After a backslash: a letter, or a u and four hex digits of a UTF-16 unit.
            if (escape_ == 1) {
                escape_ = c == 'u' ? 2 : 0;
                unit_ = 0;
                if (c != 'u') Take(c, 1);
            } else {
                unit_ = unit_ * 16 + static_cast<unsigned>(std::isdigit(byte) ? byte - '0' : (byte | 0x20) - 'a' + 10);
                if (++escape_ == 6) {
                    escape_ = 0;
                    const bool high = unit_ >= 0xD800 && unit_ <= 0xDBFF;
                    const bool low = unit_ >= 0xDC00 && unit_ <= 0xDFFF;
                    awaitsLow_ = high;
                    Take(c, unit_ < 0x80 ? 1 : unit_ < 0x800 ? 2 : high || low ? 2 : 3);
                }
            }
        } else if (c == '"' && continuations_ == 0) {
            EndToken();
            return;
        } else if (c == '\\') {
            escape_ = 1;
            Keep(c);
        } else {
            if ((byte >> 6) == 2)
                continuations_ -= continuations_ > 0;
            else
                continuations_ = (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : 0;
            Take(c, 1);
        }
        if (tokenLength_ > textBound_) Begin(isKey_ ? Kind::KeyTooLong : Kind::TextTooLong, textBound_);
    }

    static bool IsNumberPart(char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    }

    void StartToken(State state) {
        state_ = state;
        tokenLength_ = 0;
        rawLength_ = 1;
        token_.clear();
        escape_ = 0;
        continuations_ = 0;
        awaitsLow_ = false;
    }

    void EndToken() {
        longestRaw_ = std::max(longestRaw_, rawLength_);
        state_ = State::Outside;
    }

    /// A character of the token, which makes `length` characters of its value.
    void Take(char c, std::size_t length) {
        tokenLength_ += length;
        Keep(c);
    }

    void Keep(char c) {
        if (token_.size() < kQuoteBytes) token_ += c;
    }

    void Begin(Kind why, std::size_t bound = 0) {
        if (wanted_ != Kind::None) return;
        wanted_ = why;
        cutBound_ = bound;
    }

    /// A string may be ended where the parser takes a quote for its end: outside an escape and a character.
    bool IsCuttable() const { return state_ != State::String || (escape_ == 0 && continuations_ == 0 && !awaitsLow_); }

    void End() {
        cut_ = wanted_;
        ending_ = true;
        terminator_ = state_ == State::String ? '"' : state_ == State::Number ? ' ' : 0;
    }

    Source& source_;
    const JsonLimits& limits_;
    std::string_view chunk_;
    std::size_t at_ = 0;
    bool ready_ = false;
    bool ending_ = false;
    char terminator_ = 0;
    Kind wanted_ = Kind::None;
    Kind cut_ = Kind::None;
    std::size_t cutBound_ = 0;

    std::size_t characters_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 0;

    State state_ = State::Outside;
    bool isKey_ = false;
    std::size_t valueBound_;      ///< Of the next string, if it is the value of the last key.
    std::size_t textBound_ = 0;   ///< Of the string being read.
    std::size_t tokenLength_ = 0; ///< Characters of its value.
    std::size_t rawLength_ = 0;   ///< Characters of the text, which the lexer keeps a copy of.
    std::size_t longestRaw_ = 0;
    std::string token_;
    int escape_ = 0;
    unsigned unit_ = 0;
    bool awaitsLow_ = false;
    int continuations_ = 0;
};

/// What the parser reads the feed through.
class FeedIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    FeedIterator() = default;
    explicit FeedIterator(Feed& feed) : feed_(&feed) {}

    char operator*() const { return feed_->Peek(); }
    FeedIterator& operator++() {
        feed_->Advance();
        return *this;
    }
    FeedIterator operator++(int) {
        FeedIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const FeedIterator& other) const { return IsEnd() == other.IsEnd(); }

private:
    bool IsEnd() const { return !feed_ || feed_->AtEnd(); }

    Feed* feed_ = nullptr;
};

/// Builds the document in the one pass over the text, and checks it against the bounds as it goes, before any memory is
/// spent on what breaks them. It counts what each value takes from the allocator as it places it.
class BoundedBuilder final : public Json::json_sax_t {
public:
    /// With `packBytes`, a list of whole numbers from 0 to 255 is kept as bytes, not as values of 16 bytes each: the
    /// pictures of older files are such lists, of millions of items. Only a reader of the document understands that.
    BoundedBuilder(Json& root, const JsonLimits& limits, Feed& feed, bool packBytes)
        : root_(root), limits_(limits), feed_(feed), packBytes_(packBytes) {}

    JsonFault fault;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return !feed_.IsCut() && Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        if (feed_.IsCut()) return false;
        if (value <= std::numeric_limits<std::uint8_t>::max() && !open_.empty() && open_.back().packed)
            return PutByte(static_cast<std::uint8_t>(value));
        return Put(value);
    }
    bool number_float(number_float_t value, const string_t&) override {
        if (feed_.IsCut()) return false;
        if (limits_.floatsOnly && !(std::abs(value) <= std::numeric_limits<float>::max())) {
            Refuse(Kind::OutOfRange);
            return false;
        }
        return Put(value);
    }
    bool string(string_t& value) override {
        if (feed_.IsCut()) return false;
        if (value.size() > limits_.longestText) return Refuse(Kind::TextTooLong, limits_.longestText);
        // A string that grew a character at a time has up to twice its length in room.
        if (value.capacity() > value.size() + 16) {
            if (!feed_.Fits(Block(value.capacity() + 1) + Block(value.size() + 1)))
                return Refuse(Kind::OverBudget, limits_.budget);
            value.shrink_to_fit();
        }
        return Put(std::move(value)); // The lexer empties its buffer before it uses it again.
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        if (feed_.IsCut()) return false;
        Level& level = open_.back();
        level.name = key;
        feed_.awaitsKey = false;
        feed_.FollowsKey(key);
        return ++level.items <= kMaxKeysInObject;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    /// The fault of a parse that failed.
    JsonFault Fault() const {
        JsonFault found = fault;
        if (!found && feed_.Cut() != Kind::None) {
            found.kind = feed_.Cut();
            found.quote = feed_.TokenQuote();
            found.bound = feed_.CutBound();
            if (found.kind != Kind::KeyTooLong) found.key = Quote(Name());
        }
        if (!found) found.kind = Kind::Broken;
        found.line = feed_.Line();
        found.column = feed_.Column();
        return found;
    }

private:
    /// An object or a list that is still open, with the key that names the place in it: in an object its last key, in
    /// a list the key of the list itself.
    struct Level {
        Json* value;
        std::string name;
        std::size_t items = 0;
        bool packed = false; ///< A list that has held only bytes so far, which are in `bytes`.
        Bytes bytes;
    };

    std::string Name() const { return open_.empty() ? std::string() : open_.back().name; }

    bool Refuse(Kind kind, std::size_t bound = 0) {
        fault = {.kind = kind, .key = Quote(Name()), .bound = bound};
        return false;
    }

    static std::size_t OwnCost(const Json& value) {
        switch (value.type()) {
        case Json::value_t::string: return StringCost(value.get_ref<const Json::string_t&>());
        case Json::value_t::array: return kListCost;
        case Json::value_t::object: return kObjectCost;
        default: return 0;
        }
    }

    /// Room for one more item in a vector that doubles, counted with the old block and the new both held as it moves.
    template <class Items>
    bool MakeRoom(Items& items) {
        if (items.size() < items.capacity()) return true;
        const std::size_t item = sizeof(typename Items::value_type);
        const std::size_t old = Block(items.capacity() * item);
        const std::size_t grown = Block(std::max<std::size_t>(1, 2 * items.capacity()) * item);
        if (!feed_.Fits(grown)) return false;
        feed_.documentCost += grown - old;
        return true;
    }

    /// Null when the value may not go there.
    Json* Put(Json value) {
        if (limits_.stop.stop_requested()) {
            Refuse(Kind::Stopped);
            return nullptr;
        }
        const std::size_t cost = OwnCost(value);
        if (!feed_.Fits(cost)) {
            Refuse(Kind::OverBudget, limits_.budget);
            return nullptr;
        }
        if (open_.empty()) {
            feed_.documentCost += cost;
            return &(root_ = std::move(value));
        }
        Level& level = open_.back();
        if (level.value->is_object()) {
            feed_.awaitsKey = true;
            Json::object_t& members = level.value->get_ref<Json::object_t&>();
            const std::size_t keyCost = level.name.size() > std::string().capacity() ? Block(level.name.size() + 1) : 0;
            if (!MakeRoom(members) || !feed_.Fits(cost + keyCost)) {
                Refuse(Kind::OverBudget, limits_.budget);
                return nullptr;
            }
            feed_.documentCost += cost + keyCost;
            return &((*level.value)[level.name] = std::move(value));
        }
        if (++level.items > limits_.longestList) {
            Refuse(Kind::ListTooLong, limits_.longestList);
            return nullptr;
        }
        if (level.packed && !Unpack(level)) return nullptr;
        Json::array_t& items = level.value->get_ref<Json::array_t&>();
        if (!MakeRoom(items)) {
            Refuse(Kind::OverBudget, limits_.budget);
            return nullptr;
        }
        feed_.documentCost += cost;
        items.push_back(std::move(value));
        return &items.back();
    }

    bool PutByte(std::uint8_t value) {
        Level& level = open_.back();
        if (++level.items > limits_.longestList) return Refuse(Kind::ListTooLong, limits_.longestList);
        if (!MakeRoom(level.bytes)) return Refuse(Kind::OverBudget, limits_.budget);
        level.bytes.push_back(value);
        return true;
    }

    /// Turns a list of bytes into one of values, since it holds another value too.
    bool Unpack(Level& level) {
        level.packed = false;
        Json::array_t& items = level.value->get_ref<Json::array_t&>();
        const std::size_t cost = Block(level.bytes.size() * sizeof(Json));
        if (!feed_.Fits(cost)) {
            Refuse(Kind::OverBudget, limits_.budget);
            return false;
        }
        items.reserve(level.bytes.size());
        for (const std::uint8_t byte : level.bytes) items.emplace_back(byte);
        feed_.documentCost = feed_.documentCost + cost - Block(level.bytes.capacity());
        Bytes().swap(level.bytes);
        return true;
    }

    bool Open(Json container) {
        const bool isObject = container.is_object();
        std::string name = isObject ? std::string() : Name();
        if (open_.size() >= kMaxDepth) return false;
        Json* placed = Put(std::move(container));
        if (!placed) return false;
        open_.push_back({placed, std::move(name)});
        open_.back().packed = packBytes_ && !isObject;
        feed_.awaitsKey = isObject;
        return true;
    }

    bool Close() {
        Level& level = open_.back();
        if (level.packed && !level.bytes.empty()) {
            const std::size_t cost = Block(sizeof(Json::binary_t)) + Block(level.bytes.size());
            if (!feed_.Fits(cost)) return Refuse(Kind::OverBudget, limits_.budget);
            level.bytes.shrink_to_fit();
            feed_.documentCost = feed_.documentCost + cost - Block(level.bytes.capacity()) - kListCost;
            *level.value = Json::binary(std::move(level.bytes));
        }
        open_.pop_back();
        feed_.awaitsKey = !open_.empty() && open_.back().value->is_object();
        return true;
    }

    Json& root_;
    const JsonLimits& limits_;
    Feed& feed_;
    bool packBytes_;
    std::vector<Level> open_;
};

/// Empties a value from its leaves up. The library's own teardown moves the items of each list that it meets into a
/// stack of its own, which for a long list takes more than the list did. What the builder makes has a bounded depth,
/// so this may recurse.
void Dismantle(Json& value) {
    if (value.is_array()) {
        Json::array_t& items = value.get_ref<Json::array_t&>();
        for (; !items.empty(); items.pop_back()) Dismantle(items.back());
    } else if (value.is_object()) {
        Json::object_t& members = value.get_ref<Json::object_t&>();
        for (; !members.empty(); members.pop_back()) Dismantle(members.back().second);
    }
}

/// A parsed document, taken apart as it goes.
struct Document {
    Json json;

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() { Dismantle(json); }
};

/// The document of a text that holds one object, parsed once: false when there is none.
bool ParseObject(Source& source, const JsonLimits& limits, JsonFault& fault, bool packBytes, Json& document) {
    Feed feed(source, limits);
    BoundedBuilder builder(document, limits, feed, packBytes);
    const bool parsed = Json::sax_parse(FeedIterator(feed), FeedIterator(), &builder);
    if (limits.tally) {
        limits.tally->characters += feed.Characters();
        limits.tally->peakCost = std::max(limits.tally->peakCost, feed.peakCost);
    }
    if (source.fault != Kind::None) {
        fault = {.kind = source.fault};
        return false;
    }
    if (!parsed || !document.is_object()) {
        fault =
            parsed ? JsonFault{.kind = Kind::Broken, .line = feed.Line(), .column = feed.Column()} : builder.Fault();
        return false;
    }
    fault = {};
    return true;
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
        if (Here().is_binary()) {
            listItems_ += Here().get_binary().size();
            if (!WithinBounds()) return 0;
            Json items = Json::array();
            for (const std::uint8_t byte : Here().get_binary()) items.push_back(byte);
            Here() = std::move(items);
            return Here().size();
        }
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
    bool Plain(std::string& value) override {
        if (!Here().is_string()) return false;
        value = std::move(Here().get_ref<std::string&>());
        return true;
    }
    bool Plain(int& value) override { return Holds<int>(Here()) && Take(value); }

    bool Plain(float& value) override {
        if (!Here().is_number() || !std::isfinite(Here().get<float>())) return false;
        return Take(value);
    }

    bool Plain(Bytes& value) override {
        if (Here().is_binary()) {
            value = std::move(static_cast<Bytes&>(Here().get_binary()));
            return true;
        }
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

std::string JsonFault::Describe() const {
    const std::string field = key.empty() ? std::string() : fmt::format("\"{}\" ", key);
    switch (kind) {
    case Kind::None: return {};
    case Kind::Broken: return fmt::format("Broken JSON at line {}, column {}", line, column);
    case Kind::TextTooLong: return fmt::format("{}is a text longer than {} characters", field, bound);
    case Kind::ListTooLong: return fmt::format("{}is a list longer than {} items", field, bound);
    case Kind::KeyTooLong: return fmt::format("a key \"{}\" is longer than any field's name", quote);
    case Kind::NumberTooLong: return fmt::format("{}holds a number longer than any number needs", field);
    case Kind::OutOfRange: return fmt::format("{}holds a number beyond the range of a float", field);
    case Kind::OverBudget: return fmt::format("the document would take more than {} MiB", bound >> 20);
    case Kind::Stopped: return "the reading was stopped";
    case Kind::TooLarge: return fmt::format("larger than {} MiB", bound >> 20);
    case Kind::Unreadable: return "could not be read";
    case Kind::Misfit: return fmt::format("{}is not {}", field, expected);
    }
    return {};
}

namespace {

JsonFault Walk(Source& source, const detail::JsonWalk& walk, const JsonLimits& limits) {
    JsonFault fault;
    Document document;
    if (!ParseObject(source, limits, fault, true, document.json)) return fault;
    Reader reader(document.json);
    walk(reader);
    if (!reader.WithinBounds()) return {.kind = Kind::Broken};
    return limits.refusesMisfits && reader.misfit ? *reader.misfit : JsonFault{};
}

} // namespace

JsonFault ReadJson(std::string_view text, const detail::JsonWalk& walk, const JsonLimits& limits) {
    if (text.size() > kMaxFileBytes) return {.kind = Kind::TooLarge, .bound = kMaxFileBytes};
    TextSource source(text);
    return Walk(source, walk, limits);
}

JsonFault ReadJsonFile(const Path& file, const detail::JsonWalk& walk, const JsonLimits& limits, std::size_t maxBytes) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {.kind = Kind::Unreadable};
    struct stat status {};
    JsonFault fault;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        fault.kind = Kind::Unreadable;
    } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        fault = {.kind = Kind::TooLarge, .bound = maxBytes};
    } else {
        if (limits.beforeReading && *limits.beforeReading) (*limits.beforeReading)(file);
        FileSource source(descriptor, static_cast<std::size_t>(status.st_size));
        fault = Walk(source, walk, limits);
    }
    close(descriptor);
    return fault;
}

bool detail::WalkJson(std::string_view text, const JsonWalk& walk) {
    return !ReadJson(text, walk);
}

std::optional<std::string> detail::BuildJson(std::string_view base, const JsonWalk& walk) {
    Document document;
    JsonFault fault;
    TextSource source(base);
    if (!ParseObject(source, {}, fault, false, document.json)) return std::nullopt;
    Writer writer(document.json);
    walk(writer);
    return document.json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace jovra
