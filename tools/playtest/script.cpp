/*
 * Reads a script line by line and turns each line into calls on the driver. `Words` splits a line
 * and hands its words out from the left, so the order in which a command reads them is its syntax.
 * Parse errors, failures of the driver and faults reported by the game all end the script, with
 * the number and text of the line in the message.
 */
#include "playtest/script.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "playtest/playtest.h"

#include <iomanip>
#include <sstream>

namespace jovra {

namespace {

std::optional<Vec2> ParsePoint(std::string_view text) {
    // Without a comma it is no point, which `Where` relies on to try a word as something else.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<float> x = ParseNumber(text.substr(0, comma));
    const std::optional<float> y = ParseNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

/// The words of one line, taken from the left.
class Words {
public:
    Words(const Playtest& game, const std::string& line) : game_(game) {
        std::istringstream stream(line);
        // A quoted part such as "New Game" is one word. A # starts a comment only at the beginning
        // of a word, so a#b and "#1" are kept. Spaces are skipped first, so that the peek sees the
        // next word's first letter.
        for (std::string word; stream >> std::ws && stream.peek() != '#' && stream >> std::quoted(word);)
            words_.push_back(word);
    }

    bool HasMore() const { return !words_.empty(); }

    std::string Text() {
        if (!HasMore()) throw std::runtime_error("a word is missing");
        std::string word = std::move(words_.front());
        words_.pop_front();
        return word;
    }

    std::string Rest() {
        // Words are joined by single spaces, so wider gaps survive only inside quotes. With no
        // words left the result is empty, which `type` uses to clear a field.
        std::string rest = HasMore() ? Text() : "";
        while (HasMore()) rest += ' ' + Text();
        return rest;
    }

    float Number() { return Expect(ParseNumber(Text()), "a number"); }
    float NumberOr(float fallback) { return HasMore() ? Number() : fallback; }
    int Finger() { return RoundToInt(Number()); }
    Vec2 Point() { return Expect(ParsePoint(Text()), "a point X,Y"); }

    Object& Target() {
        const std::string word = Text();
        return game_.Lookup(Expect(word.starts_with('@') ? std::optional(word.substr(1)) : std::nullopt, "an @object"));
    }

    Place Where() {
        // The order of these tests decides the meaning: @car is an object, 640,360px a pixel, 2,3
        // a world point, and the rest the name or label of a control. A word like 12px has no
        // comma and so ends up as a name.
        if (HasMore() && words_.front().starts_with('@')) return Target();
        const std::string word = Text();
        if (word.ends_with("px"))
            if (const auto pixels = ParsePoint(word.substr(0, word.size() - 2))) return Pixels{*pixels};
        if (const auto point = ParsePoint(word)) return *point;
        return word;
    }

    std::string Alias() {
        if (!HasMore()) return {};
        if (Text() != "as") throw std::runtime_error("expected \"as\"");
        return Text();
    }

private:
    template <class T>
    static T Expect(std::optional<T> parsed, const std::string& what) {
        if (!parsed) throw std::runtime_error("expected " + what);
        return *parsed;
    }

    const Playtest& game_;
    std::deque<std::string> words_;
};

/// Calls a member of the driver. The braces make the arguments read their words from left to right.
template <class Member, class... Args>
void Call(Playtest& game, Member member, std::tuple<Args...> arguments) {
    // A pointer to a member carries no default arguments, so callers pass each one, such as the
    // 0.4 seconds of a drag.
    std::apply([&](auto&... each) { (game.*member)(each...); }, arguments);
}

/// Without an alias, what it spawns need not last: a clothing set goes as soon as it is put on.
void Spawn(Playtest& game, Words& words) {
    // All words are read before anything is spawned, so a bad point or alias leaves the world as
    // it was.
    const auto [item, at, alias] = std::tuple{words.Text(), words.Point(), words.Alias()};
    if (!alias.empty())
        game.Spawn(item, at, alias);
    else if (game.SpawnAll(item, at).empty())
        throw std::runtime_error("it spawned nothing");
}

void RunCommand(Playtest& game, Words& words) {
    using std::tuple;
    const std::string command = words.Text();
    if (command == "scene")
        Call(game, &Playtest::Scene, tuple{words.Text(), words.Rest()});
    else if (command == "wait")
        game.Wait(words.Number());
    else if (command == "spawn")
        Spawn(game, words);
    else if (command == "send")
        words.Target().Send(words.Text());
    else if (command == "camera")
        Call(game, &Playtest::Camera, tuple{words.Point(), words.Number()});
    else if (command == "tap")
        game.Tap(words.Where());
    else if (command == "double-tap")
        game.DoubleTap(words.Where());
    else if (command == "drag")
        Call(game, &Playtest::Drag, tuple{words.Where(), words.Where(), words.NumberOr(0.4f)});
    else if (command == "down")
        Call(game, &Playtest::Down, tuple{words.Finger(), words.Where()});
    else if (command == "move")
        Call(game, &Playtest::Move, tuple{words.Finger(), words.Where(), words.NumberOr(0.2f)});
    else if (command == "up")
        game.Up(words.Finger());
    else if (command == "type")
        game.Type(words.Rest());
    else if (command == "shot")
        game.Shot(words.Text());
    else if (command != "dump")
        throw std::runtime_error("there is no such command");
    else if (const Outcome written = WriteText(words.Text(), game.Dump()); !written)
        throw std::runtime_error(written.error);

    // Checked once the command has run, so its effects are already there when this ends the
    // script.
    if (words.HasMore()) throw std::runtime_error("there are too many words");
}

} // namespace

void RunScript(Playtest& game, std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            // Blank lines and lines with only a comment hold no words and run nothing, but they
            // still count in the line number.
            if (Words words(game, line); words.HasMore()) RunCommand(game, words);
            // The game may report a fault without throwing. Taking them after each line ties the
            // fault to the command just run; only the first is shown.
            if (const auto faults = TakeFaults(); !faults.empty()) throw std::runtime_error(faults.front());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

} // namespace jovra
