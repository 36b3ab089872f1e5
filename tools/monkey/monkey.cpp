// Plays the real game at random with real touches, for as long as it is told, and stops at the first sign of
// unsoundness: a logged fault (such as a dead reference used), a number in a body that is not finite, or objects or
// memory that do not come back after the sandbox has been cleared. A crash is left to the sanitizers of the build.

#include "content/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "playtest/playtest.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/objects/breakable.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <iostream>
#include <random>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define JOVRA_MONKEY_ASAN 1
#endif
#endif

namespace jovra {
namespace {

std::size_t AllocatedBytes() {
#ifdef JOVRA_MONKEY_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

struct Census {
    std::size_t roots = 0;
    std::size_t objects = 0;
    std::size_t bytes = 0;
    std::map<std::string, int> names; ///< How many objects of each name there are, as "parent/name".
};

/// The screen's interface is left out: it grows with the player's saves.
void CountBelow(const Object& object, Census& census) {
    if (const Ref<ui::Canvas> canvas = object.Get<ui::Canvas>(); canvas && canvas->space == DrawSpace::Screen) return;
    ++census.objects;
    ++census.names[(object.Parent() ? object.Parent()->name + "/" : "") + object.name];
    for (const Object& child : object.Children()) CountBelow(child, census);
}

Census TakeCensus() {
    Census census{.bytes = AllocatedBytes()};
    for (const Object& root : World::Current().Roots()) {
        ++census.roots;
        // What clearing keeps on purpose, and the player may well have changed.
        if (root.tag != tags::Bound && root.tag != tags::EasterEgg) CountBelow(root, census);
    }
    return census;
}

/// The names of which there are more or fewer now than there were.
std::string Difference(const Census& then, const Census& now) {
    std::map<std::string, int> change = now.names;
    for (const auto& [name, count] : then.names) change[name] -= count;
    std::string told;
    for (const auto& [name, count] : change)
        if (count != 0) told += fmt::format(" {}{:+}", name, count);
    return told;
}

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// The controls that a monkey leaves alone: they leave the game, or the machine.
bool IsOffLimits(const Object& button) {
    for (const char* name : {"Quit", "Website"})
        if (button.name == name) return true;
    return false;
}

constexpr std::array kMaps{"Default", "Flatgrass", "Hills", "Mountain", "Water", "Stairs", "Skate", "Blade", "Tiny"};
constexpr std::array kTools{"Move",           "Delete",        "Activate",       "Levitate",     "Wire",
                            "Rope",           "Rod",           "Weld",           "Pin",          "Spring",
                            "Breakable rope", "Breakable rod", "Breakable weld", "Breakable pin"};
constexpr std::array kRows{"Remove",  "Active",         "ActivationToggle", "Freeze",       "Resize",        "Mirror",
                           "Copy",    "SaveContext",    "Gravity",          "NoCollide",    "Parent",        "Follow",
                           "TakeOff", "Ignite",         "Breakable",        "EngageBreaks", "ReverseEngine", "Walk",
                           "Sit",     "StopAnimations", "OpenVPEditor"};
constexpr std::array kWaysOut{"Done", "Close", "Stay", "Got it", "Cancel", "No", "Back", "OK"};
constexpr std::array kSpeeds{"Pause", "Slow", "Play", "Fast"};
constexpr std::array kClearing{"Clear stains", "Clear debris", "Clear corpses", "Clear humans", "Clear everything"};

/// Beyond this many objects the monkey clears the sandbox, so that a run stays about as fast as a player's.
constexpr std::size_t kCrowd = 9000;
/// How long the bursts and sparks that clearing let loose may take to die away.
constexpr float kSettlingSeconds = 30;
/// The memory that a cleared sandbox may hold above what it held when first cleared: the icons of new saves, and the
/// allocator's own slack.
constexpr std::size_t kSlackBytes = 4u << 20;
constexpr std::size_t kBytesPerSave = 1u << 20;
/// The share of moves that may miss their control.
constexpr double kMostMissed = 0.1;

class Monkey {
public:
    bool verbose = false;
    std::string shots; ///< A folder for a picture after each move.

    Monkey(std::uint64_t seed, double minutes)
        : game_(PlaytestOptions{.seed = seed, .renderer = true}), random_(seed), seconds_(60 * minutes) {}

    /// Returns the reason it stopped early, or nothing.
    std::optional<std::string> Play() {
        try {
            while (Time().realNow < seconds_) {
                Act();
                if (auto fault = Check()) return fault;
            }
            // However short the game, what clearing leaves is counted once.
            if (InSandbox() && !entered_) Try("last clearing", [&] { ClearEverything(false); });
            if (auto fault = Check()) return fault;
            // A driver that mostly misses plays too little of the game to vouch for it.
            if (static_cast<double>(misses_) > kMostMissed * static_cast<double>(moves_))
                return fmt::format("{} of {} moves missed", misses_, moves_);
        } catch (const Unsound& unsound) {
            return unsound.what();
        } catch (const CannotCarryOut&) {
            throw;
        } catch (const std::exception& error) {
            return fmt::format("the game threw: {}", error.what());
        }
        return std::nullopt;
    }

    void Report(std::ostream& out) const {
        out << fmt::format("{:.0f} s of game time, {} moves, {} sandbox visits, {} clearings checked, {} saves, "
                           "at most {:.1f} MB more after clearing\n",
                           Time().realNow, moves_, visits_, clearingsChecked_, saves_, mostGrowth_ / 1e6);
        for (const auto& [move, count] : counts_) out << fmt::format("  {:>6} {}\n", count, move);
    }

private:
    struct Unsound : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Below(int end) { return std::uniform_int_distribution(0, end - 1)(random_); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
    template <class List>
    const auto& Pick(const List& list) {
        return list[static_cast<std::size_t>(Below(static_cast<int>(std::size(list))))];
    }

    bool InSandbox() const { return World::Current().SceneName() == scenes::Sandbox; }

    /// A pixel away from the bars at the edges of a 1280 x 720 screen.
    Vec2 SomePixel() { return {Between(0.25f, 0.85f) * 1280, Between(0.15f, 0.75f) * 720}; }

    static bool CanBreak(const Body& body) {
        const Ref<Breakable> breakable = body.Get<Breakable>();
        return breakable && breakable->breakable && !body.IsStatic();
    }

    /// Of those that can break, when it is told so.
    Ref<Object> SomeObject(bool breakable = false) {
        std::vector<Ref<Object>> bodies;
        for (const Ref<Body>& body : FindAll<Body>()) {
            const Vec2 pixel = GlobalSetting::mainCamera->WorldToScreen(body->Position());
            if (body->Owner().GetAbove<Body>() == body && pixel.x > 200 && pixel.x < 1180 && pixel.y > 60 &&
                pixel.y < 640 && (!breakable || CanBreak(*body)))
                bodies.push_back(body->Owner());
        }
        if (bodies.empty()) return {};
        return Pick(bodies);
    }

    Place SomeObjectOrPlace() {
        if (const Ref<Object> object = SomeObject(); object && Chance(0.8)) return object;
        return Pixels{SomePixel()};
    }

    /// A control that is missing or moved is a miss, as it would be for a player; the game's own faults are not.
    template <class Move>
    void Try(const char* name, Move move) {
        ++moves_;
        ++counts_[name];
        try {
            move();
            if (verbose)
                std::cerr << fmt::format("{:.1f} {}: {} objects\n", Time().realNow, name, TakeCensus().objects);
            if (!shots.empty()) game_.Shot(fmt::format("{}/{:04}.png", shots, moves_));
        } catch (const Unsound&) {
            throw;
        } catch (const CannotCarryOut& missed) {
            ++misses_;
            ++counts_["(missed)"];
            if (verbose) std::cerr << fmt::format("{:.1f} {}: missed: {}\n", Time().realNow, name, missed.what());
            if (!shots.empty()) game_.Shot(fmt::format("{}/{:04}-missed.png", shots, moves_));
            for (int finger : {0, 1}) try {
                    game_.Up(finger);
                } catch (const CannotCarryOut&) {
                }
            // Like a player, it takes one of the ways out of whatever is in front, not one that isn't there.
            std::vector<const char*> shown;
            std::ranges::copy_if(kWaysOut, std::back_inserter(shown),
                                 [&](const char* way) { return game_.Shows(way); });
            if (!shown.empty()) TapIfShown(Pick(shown));
        } catch (const std::exception& error) {
            throw Unsound(fmt::format("{}: the game threw: {}", name, error.what()));
        }
    }

    /// For popups that may come or go.
    void TapIfShown(const std::string& control) {
        try {
            if (game_.Shows(control)) game_.Tap(control);
        } catch (const CannotCarryOut&) {
        }
    }

    void Act() {
        if (!InSandbox()) return ActElsewhere();
        if (std::exchange(entered_, false)) {
            ++visits_;
            Try("first clearing", [&] {
                TapIfShown("Got it");
                ClearEverything(true);
            });
        }

        const int roll = Below(100);
        if (roll < 24)
            Try("spawn from the menu", [&] { SpawnFromMenu(); });
        else if (roll < 35)
            Try("drag", [&] { game_.Drag(SomeObjectOrPlace(), Pixels{SomePixel()}, Between(0.1f, 1)); });
        else if (roll < 41)
            Try("smash", [&] { Smash(); });
        else if (roll < 55)
            Try("context menu", [&] { ContextAction(); });
        else if (roll < 65)
            Try("tool", [&] { UseTool(); });
        else if (roll < 69)
            Try("time", [&] { game_.Tap(Pick(kSpeeds)); });
        else if (roll < 73)
            Try("undo", [&] { game_.Tap("Undo"); });
        else if (roll < 77)
            Try("clear", [&] { Clear(); });
        else if (roll < 83)
            Try("two fingers", [&] { TwoFingers(); });
        else if (roll < 89)
            Try("any button", [&] { TapAnyButton(); });
        else if (roll < 90)
            Try("leave", [&] { Leave(); });
        else
            Try("wait", [&] { game_.Wait(Between(0.2f, 4)); });

        if (TakeCensus().objects > kCrowd) ClearEverything(false);
    }

    void ActElsewhere() {
        entered_ = true;
        if (World::Current().SceneName() == scenes::MainMenu) {
            if (!game_.Shows("Mod editor")) return Try("any button", [&] { TapAnyButton(); });
            if (Chance(0.8))
                return Try("open a map", [&] {
                    game_.Tap(Pick(kMaps));
                    game_.Wait(2);
                });
            if (Chance(0.5))
                return Try("mod editor", [&] {
                    game_.Tap("Mod editor");
                    game_.Wait(2);
                });
            return Try("any button", [&] { TapAnyButton(); });
        }
        // The mod editor, the lab, or a screen on the way.
        if (Chance(0.7)) return Try("any button", [&] { TapAnyButton(); });
        if (Chance(0.5)) return Try("drag", [&] { game_.Drag(Pixels{SomePixel()}, Pixels{SomePixel()}); });
        Try("leave", [&] { Leave(); });
    }

    void SpawnFromMenu() {
        TapIfShown("Got it");
        if (Chance(0.1)) {
            game_.Tap(std::string(pages::Saves));
            if (savedNames_.empty()) return;
            game_.Drag(Pick(savedNames_), Pixels{SomePixel()}, 0.5f);
        } else {
            const Item& item = Pick(Items());
            game_.Tap(std::string(item.page));
            game_.Drag(std::string(item.name), Pixels{SomePixel()}, 0.5f);
        }
        TapIfShown("Got it");
    }

    void ContextAction() {
        const Ref<Object> target = SomeObject();
        if (!target) return;
        game_.DoubleTap(target);
        game_.Wait(0.4f);
        std::vector<const char*> shown;
        std::ranges::copy_if(kRows, std::back_inserter(shown), [&](const char* row) { return game_.Shows(row); });
        if (shown.empty()) return;
        const char* row = Pick(shown);
        game_.Tap(row);
        game_.Wait(0.4f);
        if (std::string_view(row) == "SaveContext") {
            const std::string name = fmt::format("Monkey {}", Below(6));
            game_.Tap("Name");
            game_.Type(name);
            game_.Tap("Save");
            game_.Wait(0.5f);
            TapIfShown("Yes");
            TapIfShown("Replace");
            if (std::ranges::find(savedNames_, name) == savedNames_.end()) savedNames_.push_back(name);
            ++saves_;
        }
        if (std::string_view(row) == "OpenVPEditor") {
            for (int i = 0; i < 4; ++i) TapAnyButton();
        }
    }

    void UseTool() {
        game_.Tap("Tools");
        game_.Tap(Pick(kTools));
        game_.Wait(0.3f);
        if (Chance(0.5))
            game_.Drag(SomeObjectOrPlace(), SomeObjectOrPlace(), Between(0.1f, 0.6f));
        else
            game_.Tap(SomeObjectOrPlace());
        if (Chance(0.6)) {
            game_.Tap("Tools");
            game_.Tap("Move");
        }
    }

    /// Breaks a thing as a player does to see it break: throws it down onto what lies below, or throws an impact
    /// grenade onto it, which is how most things break into pieces pushed apart. One is spawned when none is at hand.
    /// Left to the other moves, breakage took minutes to come, and a blast's breakage far longer: things that can
    /// break are few, a drag that ends at the finger's speed mostly sends them off the screen, and nothing is aimed.
    void Smash() {
        // Held by another tool, a thing is not lifted, and in a paused game it does not fall.
        game_.Tap("Tools");
        game_.Tap("Move");
        if (TimeScale() == 0) game_.Tap("Play");
        Ref<Object> target = SomeObject(true);
        if (!target) {
            std::vector<const Item*> breakable;
            for (const Item& item : Items())
                if (item.Template().Has<Breakable>()) breakable.push_back(&item);
            target = SpawnBy(*Pick(breakable), SomePixel());
        }
        if (!target) return;
        const Vec2 at = game_.PixelOf(target);
        if (Chance(0.5)) return Throw(target, at.x);
        if (const Ref<Object> grenade = SpawnBy(ItemNamed("Impact Grenade"), at + Vec2(Between(-150, 150), 0)))
            Throw(grenade, at.x);
    }

    static const Item& ItemNamed(std::string_view name) { return *std::ranges::find(Items(), name, &Item::name); }

    /// Drags the item out of the spawn menu, and returns what came of it.
    Ref<Object> SpawnBy(const Item& item, Vec2 pixel) {
        game_.Tap(std::string(item.page));
        game_.Drag(std::string(item.name), Pixels{pixel}, 0.5f);
        TapIfShown("Got it");
        const std::string name = fmt::format("{}(Clone)", item.name);
        Ref<Object> nearest;
        for (const Ref<Body>& body : FindAll<Body>())
            if (body->Owner().name == name &&
                (!nearest || Distance(game_.PixelOf(body->Owner()), pixel) < Distance(game_.PixelOf(nearest), pixel)))
                nearest = body->Owner();
        return nearest;
    }

    /// Lifts the thing, and throws it down onto what lies at that pixel column.
    void Throw(const Ref<Object>& thing, float x) {
        game_.Down(0, thing);
        game_.Move(0, Pixels{{game_.PixelOf(thing).x, Between(0.55f, 0.75f) * 720}}, Between(0.2f, 0.5f));
        game_.Move(0, Pixels{{x + Between(-50, 50), Between(0.02f, 0.1f) * 720}}, Between(0.05f, 0.15f));
        game_.Up(0);
    }

    void TwoFingers() {
        const Vec2 a = SomePixel(), b = SomePixel();
        if (const Ref<Object> weapon = SomeObject(); weapon && Chance(0.5)) {
            game_.Down(0, weapon);
        } else {
            game_.Down(0, Pixels{a});
        }
        game_.Down(1, Pixels{b});
        game_.Move(1, Pixels{SomePixel()}, Between(0.1f, 1));
        game_.Move(0, Pixels{SomePixel()}, Between(0.1f, 0.5f));
        game_.Wait(Between(0, 2));
        game_.Up(1);
        game_.Up(0);
    }

    void TapAnyButton() {
        std::vector<Ref<Object>> buttons;
        for (const Ref<ui::Canvas>& canvas : Use<ui::Interface>().Canvases())
            for (const Ref<ui::Button>& button : canvas->Owner().GetAllBelow<ui::Button>())
                if (!IsOffLimits(button->Owner())) buttons.push_back(button->Owner());
        if (buttons.empty()) return;
        const Ref<Object> button = Pick(buttons);
        game_.Tap(button);
        game_.Wait(0.3f);
        if (game_.Shows("Name") && Chance(0.5)) {
            game_.Tap("Name");
            game_.Type(fmt::format("M{}", Below(100)));
        }
    }

    void Clear() {
        const char* choice = Pick(kClearing);
        if (std::string_view(choice) == "Clear everything") return ClearEverything(false);
        game_.Tap("Clear");
        game_.Tap(choice);
    }

    void Leave() {
        TapIfShown("Got it");
        if (game_.Shows("Exit")) game_.Tap("Exit");
        game_.Wait(0.5f);
        if (Chance(0.2)) {
            TapIfShown("Stay");
            return;
        }
        TapIfShown("Leave");
        TapIfShown("Discard");
        TapIfShown("Yes");
        game_.Wait(2);
    }

    /// Clears by touch, lets what that let loose die away, and counts what is left. The first count of a visit is the
    /// one that the others are held to.
    void ClearEverything(bool first) {
        TapIfShown("Got it");
        game_.Tap("Play");
        game_.Tap("Clear");
        game_.Tap("Clear everything");
        game_.Wait(1);
        TapIfShown("Close");
        game_.Wait(5);
        if (!first) {
            const auto settled = [this] {
                const Census now = TakeCensus();
                return now.roots == start_.roots && now.objects == start_.objects;
            };
            game_.WaitUntil(settled, kSettlingSeconds);
        }
        const Census now = TakeCensus();
        if (first) {
            start_ = now;
            savesAtStart_ = saves_;
            return;
        }
        ++clearingsChecked_;
        const std::size_t saves = saves_ - savesAtStart_;
        if (now.roots != start_.roots || now.objects != start_.objects)
            throw Unsound(fmt::format("after clearing, {} objects in {} roots are left where {} in {} were, at a time "
                                      "scale of {}; more of:{}",
                                      now.objects, now.roots, start_.objects, start_.roots, TimeScale(),
                                      Difference(start_, now)));
        mostGrowth_ = std::max(mostGrowth_, static_cast<double>(now.bytes) - static_cast<double>(start_.bytes));
        if (now.bytes > start_.bytes + kSlackBytes + kBytesPerSave * saves)
            throw Unsound(
                fmt::format("after clearing, {} MB are held where {} MB were", now.bytes >> 20, start_.bytes >> 20));
    }

    std::optional<std::string> Check() {
        if (const auto faults = TakeFaults(); !faults.empty()) return "a fault was logged: " + faults.front();
        for (const Ref<Body>& body : FindAll<Body>())
            if (!IsFinite(body->Position()) || !IsFinite(body->Velocity()) || !std::isfinite(body->Angle()) ||
                !std::isfinite(body->AngularVelocity()))
                return fmt::format("{} has a number that is not finite", body->Owner().name);
        return std::nullopt;
    }

    Playtest game_;
    std::mt19937_64 random_;
    double seconds_;
    bool entered_ = true;
    Census start_;
    std::size_t saves_ = 0, savesAtStart_ = 0;
    double mostGrowth_ = 0; ///< Of the memory held after a clearing, over that held after the first, in bytes.
    std::size_t moves_ = 0, misses_ = 0, visits_ = 0, clearingsChecked_ = 0;
    std::vector<std::string> savedNames_;
    std::map<std::string, int> counts_;
};

} // namespace
} // namespace jovra

int main(int argc, char** argv) try {
    std::uint64_t seed = 1;
    double minutes = 1;
    CLI::App app("Plays Jovra at random with real touches, and stops at the first fault", "monkey");
    app.add_option("--seed", seed, "The seed of the moves and of the game")->type_name("N");
    app.add_option("--minutes", minutes, "How long to play, in minutes of game time")->type_name("M");
    bool verbose = false;
    std::string shots;
    app.add_option("--shots", shots, "A folder to keep a picture of each move in")->type_name("DIR");
    app.add_flag("--verbose", verbose, "Tells each move on the standard error");
    CLI11_PARSE(app, argc, argv);

    jovra::Monkey monkey(seed, minutes);
    monkey.verbose = verbose;
    monkey.shots = shots;
    const std::optional<std::string> fault = monkey.Play();
    monkey.Report(std::cout);
    if (fault) {
        std::cerr << "monkey: seed " << seed << ": " << *fault << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return EXIT_FAILURE;
}
