// What large mods cost: eight large living mods, one file of about 100 MB whose bulk is filler in a picture's text or
// in its icon, a valid one of 93 MB whose pictures are as large as they come, a valid one of 90 MB whose collider texts
// carry a key that no collider has, and files built to cost as much as they can: an icon of millions of empty texts, a
// type of 18 million characters, a key of 8 MB. For each: the wait for the menu, the longest frame while the mods load
// in the menu and then in a sandbox, the wait for that sandbox and for the list of installed mods, the longest frame of
// a switch flipped in that list, of a tap on a map or on Mods while the file is still read, and the most memory that
// the game takes. Beside one or three filler mods, or the large valid one, the longest frame while the mod editor's
// open panel comes up, and while that large mod is opened for editing. Then what large saves cost: one of about 100 MB,
// or of millions of empty texts, in a sandbox and on its Saves page, and five humans of the largest living mod saved
// and spawned from it. Every frame is limited to 100 ms, and the memory to a gigabyte. Each measurement runs in a
// process of its own, since a process keeps the most memory it ever took as its peak.

#include "engine/core/worker.h"
#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "measuring.h"
#include "mods/editor/choosers.h"
#include "mods/editor/installed_mods.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/mod_loader.h"
#include "playtest/hostile_files.h"
#include "playtest/large_mods.h"
#include "scenes.h"
#include "shell/global_setting.h"
#include "shell/menu_backdrop.h"
#include "shell/scene_change.h"
#include "storage/file_gate.h"
#include "storage/save_files.h"
#include "storage/save_system.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/objects/properties.h"
#include "world/spawn/spawn_buttons_list.h"

#include <fstream>

namespace jovra {
namespace {

constexpr int kLargeMods = 8;
constexpr std::size_t kFillerBytes = 100'000'000;
constexpr double kMostMenuMilliseconds = 1000;
/// Longer, and the player sees the game stand still.
constexpr double kMostFrameMilliseconds = 100;
constexpr double kMostMapMilliseconds = 500;
constexpr double kMostListMilliseconds = 1000;
constexpr double kMostMegabytes = 1024;
constexpr float kFrameSeconds = 1 / 60.f;
constexpr float kMostLoadingSeconds = 60;
/// After it looks done, the frames go on for this long: the first drawing of new pictures comes after their reading.
constexpr float kSettlingSeconds = 1;

/// The most resident memory that this process has had, in megabytes.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return std::nan("");
}

bool IsLoadingMods() {
    const Ref<ModLoader> loader = GlobalSetting::mainCamera->Get<ModLoader>();
    return loader && loader->IsLoading();
}

/// The argument of each benchmark: what is installed. The order is that of the figures' names.
enum Installed {
    kEightLarge,
    kFillerInPicture,
    kFillerInIcon,
    kLargeValid,     ///< 93 MB of pictures of 1024 x 1024.
    kColliders,      ///< 90 MB of collider texts.
    kManyEmptyTexts, ///< 35 MB.
    kLongType,
    kLongKey,
    kTooLarge, ///< Over 128 MiB, which is refused unread.
};

constexpr std::size_t kColliderBytes = 90'000'000;

/// Writes the file of that name that `HostileMods` or `HostileSaves` makes.
void WriteHostile(const std::vector<HostileFile>& files, std::string_view name, const Path& file) {
    for (const HostileFile& hostile : files)
        if (hostile.name == name) return hostile.write(file);
    throw std::runtime_error(fmt::format("No such hostile file: {}", name));
}

class Mods {
public:
    explicit Mods(const benchmark::State& state) {
        const Path models(JOVRA_TEST_DATA);
        const Path folder = data_.Root() / "Mods";
        std::filesystem::create_directories(folder);
        switch (static_cast<Installed>(state.range(0))) {
        case kEightLarge: WriteLargeLivingMods(models / "Mods/Robot.jovmod", folder, kLargeMods); break;
        case kFillerInPicture:
            WriteFillerMod(models / "Mods/Anvil.jovmod", folder / "Filler.jovmod", kFillerBytes, Filler::PictureText);
            break;
        case kFillerInIcon:
            WriteFillerMod(models / "Mods/Anvil.jovmod", folder / "Filler.jovmod", kFillerBytes, Filler::IconList);
            break;
        case kLargeValid: WriteLargeValidMod(models / "Mods/Robot.jovmod", folder); break;
        case kColliders:
            WriteColliderFilledMod(models / "Mods/Robot.jovmod", folder / "Colliders.jovmod", kColliderBytes);
            break;
        case kManyEmptyTexts: WriteHostileMod(models, "ManyEmptyTexts.jovmod", folder); break;
        case kLongType: WriteHostileMod(models, "LongType.jovmod", folder); break;
        case kLongKey: WriteHostileMod(models, "LongKey.jovmod", folder); break;
        case kTooLarge: WriteHostileMod(models, "TooLarge.jovmod", folder); break;
        }
    }

    const Path& Data() const { return data_.Root(); }

private:
    static void WriteHostileMod(const Path& models, std::string_view name, const Path& folder) {
        WriteHostile(HostileMods(models), name, folder / name);
    }

    TemporaryFolder data_;
};

/// The arguments of the benchmarks, each a list of what is installed or done.
using Arguments = std::vector<std::int64_t>;

/// Every large file, as a mod.
const Arguments kEachLargeFile = {kEightLarge,     kFillerInPicture, kFillerInIcon, kLargeValid, kColliders,
                                  kManyEmptyTexts, kLongType,        kLongKey,      kTooLarge};
/// The large files that make a card of their own in the list of installed mods, each alone there.
const Arguments kEachLargeCard = {kFillerInPicture, kFillerInIcon, kLargeValid, kColliders,
                                  kManyEmptyTexts,  kLongType,     kLongKey,    kTooLarge};
const Arguments kWhatIsInstalled = {kEightLarge, kFillerInPicture, kFillerInIcon};

/// Through the same window, renderer and sound device as the game.
void Menu(benchmark::State& state) {
    const Mods mods(state);
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        seconds.push_back(InNewProcess([&] {
            Folders().data = mods.Data();
            double taken = 0;
            PlayInWindow({.displayless = true}, [&] {
                taken = WallSecondsOf([] {
                    StartGame({});
                    World::Current().RunFrame(0);
                    Renderer::Current()->Screenshot();
                });
                Quit();
            });
            return taken;
        }));
        if (std::isnan(seconds.back())) return state.SkipWithError("the game did not start");
        state.SetIterationTime(seconds.back());
    }
    ReportAtMost(state, "median_ms", 1000 * Median(seconds), kMostMenuMilliseconds);
}

/// A frame as the game plays it: run, and drawn to the end. Without a display nothing else waits for the drawing, which
/// would pile up and be waited for all at once.
double FrameSeconds() {
    return WallSecondsOf([] {
        World::Current().RunFrame(kFrameSeconds);
        Renderer::Current()->Screenshot();
    });
}

/// The longest of the frames until the scene's mod loader has ended.
double LongestFrameWhileLoading() {
    double longest = 0;
    for (int left = static_cast<int>(kMostLoadingSeconds / kFrameSeconds); left > 0 && IsLoadingMods(); --left)
        longest = std::max(longest, FrameSeconds());
    return IsLoadingMods() ? std::nan("") : longest;
}

struct Waits {
    double longestFrame = 0; ///< After the first frame of the menu, and of the sandbox.
    double sandbox = 0;      ///< From the end of the transition to the sandbox drawn.
};

/// The menu from its first frame on, then a sandbox, each until its mods have loaded.
Waits WaitsOfMenuAndSandbox(const Path& data) {
    Folders().data = data;
    Waits waits;
    PlayInWindow({.displayless = true}, [&] {
        StartGame({});
        World::Current().RunFrame(0);
        Renderer::Current()->Screenshot();
        // Its changing scenes have stalls of their own, which the mods have no part in.
        if (const Ref<ChangeMenuSkins> backdrop = FindFirst<ChangeMenuSkins>()) Destroy(backdrop);
        waits.longestFrame = LongestFrameWhileLoading();

        ScenesTransitionVariables::mapName = "Flatgrass";
        LoadScene(scenes::Sandbox);
        waits.sandbox = FrameSeconds() + FrameSeconds();
        waits.longestFrame = std::max(waits.longestFrame, LongestFrameWhileLoading());
        Quit();
    });
    return waits;
}

/// A time that each try measures, in seconds, reported as the median of the tries in milliseconds. Without a name it
/// is left out.
struct Timed {
    const char* name;
    double mostMilliseconds;
};

/// Tries `play` in processes of its own, and reports the medians of the times that it returns, named by `timed`, and
/// the most memory of them. The first time is the try's own; not a number there is a failure, which `failure` tells.
template <std::size_t N>
void ReportTries(benchmark::State& state, const char* failure, const std::array<Timed, N>& timed,
                 const std::function<std::array<double, N>()>& play) {
    std::array<std::vector<double>, N> times;
    double megabytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::array<double, N + 1> measured = InNewProcess<N + 1>([&] {
            std::array<double, N + 1> all{};
            std::ranges::copy(play(), all.begin());
            all[N] = PeakMegabytes();
            return all;
        });
        if (std::isnan(measured[0])) return state.SkipWithError(failure);
        for (std::size_t i = 0; i < N; ++i) times[i].push_back(measured[i]);
        megabytes = std::max(megabytes, measured[N]);
        state.SetIterationTime(measured[0]);
    }
    for (std::size_t i = 0; i < N; ++i)
        if (timed[i].name) ReportAtMost(state, timed[i].name, 1000 * Median(times[i]), timed[i].mostMilliseconds);
    ReportAtMost(state, "peak_mb", megabytes, kMostMegabytes);
}

void Loading(benchmark::State& state) {
    const Mods mods(state);
    ReportTries<2>(state, "the game did not start, or its mods did not load",
                   {{{"longest_frame_ms", kMostFrameMilliseconds}, {"sandbox_ms", kMostMapMilliseconds}}}, [&] {
                       const Waits waits = WaitsOfMenuAndSandbox(mods.Data());
                       return std::array{waits.longestFrame, waits.sandbox};
                   });
}

/// From the tap on the button until the list is drawn.
void ModsList(benchmark::State& state) {
    const Mods mods(state);
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) {
        seconds.push_back(InNewProcess([&] {
            Playtest game({.folders = {.data = mods.Data()}, .renderer = true});
            if (!game.WaitUntil([] { return !IsLoadingMods(); }, kMostLoadingSeconds)) return std::nan("");
            game.DrawCalls();
            return WallSecondsOf([&] {
                game.Tap("Mods");
                game.DrawCalls();
            });
        }));
        if (std::isnan(seconds.back())) return state.SkipWithError("the game did not start, or its mods did not load");
        state.SetIterationTime(seconds.back());
    }
    ReportAtMost(state, "median_ms", 1000 * Median(seconds), kMostListMilliseconds);
}

/// The seconds of one frame of `game`, drawn to the end, as in `FrameSeconds`.
double DrawnFrameSeconds(Playtest& game) {
    return WallSecondsOf([&] {
        game.Frames(1);
        game.DrawCalls();
    });
}

/// The longest frame from the tap that opens the list until each card has been read and some while after, then of a
/// flip of the switch of its one large mod until its file is written again, with the frames going on beside the work
/// as in the game; and the most memory. The beginning and the end of a tap each take two frames, which are timed
/// together. The switch of a refused mod is fixed, and its tap is timed all the same.
void Switching(benchmark::State& state) {
    const Mods mods(state);
    const std::array<Timed, 2> timed{
        {{"list_frame_ms", kMostFrameMilliseconds}, {"switch_frame_ms", kMostFrameMilliseconds}}};
    ReportTries<2>(state, "the game did not start, or the switch did not flip", timed, [&] {
        Playtest game({.folders = {.data = mods.Data()}, .renderer = true, .waitForWorkers = false});
        const auto busy = [] {
            const auto saving = std::ranges::any_of(FindAll<ModButtonLinks>(), &ModButtonLinks::IsSaving);
            return IsLoadingMods() || FileGate::Instance().IsBusy() || saving;
        };
        // The virtual clock runs far ahead of the work beside the frames.
        for (double waited = 0; busy() && waited < kMostLoadingSeconds;)
            waited += WallSecondsOf([&] { game.Frames(1); });
        if (busy()) return std::array{std::nan(""), std::nan("")};
        game.DrawCalls();
        // Until the work that it started is over, and for a while after.
        const auto longestFrom = [&](double longest) {
            for (double waited = 0; busy() && waited < kMostLoadingSeconds;) {
                const double frame = DrawnFrameSeconds(game);
                longest = std::max(longest, frame);
                waited += frame;
            }
            for (int settling = static_cast<int>(kSettlingSeconds / kFrameSeconds); settling > 0; --settling)
                longest = std::max(longest, DrawnFrameSeconds(game));
            return longest;
        };
        const auto tapped = [&](const char* place) {
            const Vec2 pixel = game.PixelOf(place);
            const double down = WallSecondsOf([&] {
                game.Down(0, Pixels{pixel});
                game.DrawCalls();
            });
            return std::max(down, WallSecondsOf([&] {
                                game.Up(0);
                                game.DrawCalls();
                            }));
        };
        const double listed = longestFrom(tapped("Mods"));
        const Ref<ModButtonLinks> card = FindFirst<ModButtonLinks>();
        const bool wasOn = card && card->toggle->IsOn();
        const double flipped = longestFrom(tapped("Active"));
        // The switch of a usable mod has to have been flipped and written.
        if (!card || (!card->isRefused && card->toggle->IsOn() == wasOn)) return std::array{std::nan(""), std::nan("")};
        return std::array{listed, flipped};
    });
}

/// What the player taps while a large mod is still being read, with the frames going on beside the reading.
enum Tapped { kMap, kModsButton };

/// The longest frame from a tap on a map, or on Mods, in the main menu while the file is read, until it has been read
/// and the mods have loaded, and for a while after; and of a map, the wait from its transition to it drawn, which is
/// no frame of these; and the most memory. The beginning and the end of the tap each take two frames, which are timed
/// together. Not numbers when the reading was over before the tap.
void TapWhileReading(benchmark::State& state) {
    const Mods mods(state);
    const bool isMap = state.range(1) == kMap;
    const std::array<Timed, 2> timed{
        {{"longest_frame_ms", kMostFrameMilliseconds}, {isMap ? "map_ms" : nullptr, kMostMapMilliseconds}}};
    ReportTries<2>(state, "the file was read before the tap, or never", timed, [&] {
        const std::array unread{std::nan(""), std::nan("")};
        Playtest game({.folders = {.data = mods.Data()}, .renderer = true, .waitForWorkers = false});
        // The player sees the menu before tapping in it.
        game.DrawCalls();
        if (!FileGate::Instance().IsBusy()) return unread;
        double longest = 0;
        double built = 0;
        int building = 0;
        std::string scene = World::Current().SceneName();
        // Each frame is drawn to the end, as in `FrameSeconds`.
        const auto timed = [&](const std::function<void()>& work) {
            const double seconds = WallSecondsOf([&] {
                work();
                game.DrawCalls();
            });
            // The frame that changes the scene builds the new one, and the next draws it first.
            if (World::Current().SceneName() != scene) {
                scene = World::Current().SceneName();
                building = 2;
            }
            if (building > 0) {
                --building;
                built += seconds;
            } else {
                longest = std::max(longest, seconds);
            }
            return seconds;
        };
        const Vec2 button = game.PixelOf(isMap ? "Flatgrass" : "Mods");
        timed([&] { game.Down(0, Pixels{button}); });
        timed([&] { game.Up(0); });
        const auto reading = [] { return IsLoadingMods() || FileGate::Instance().IsBusy(); };
        for (double waited = 0; reading() && waited < kMostLoadingSeconds;) waited += timed([&] { game.Frames(1); });
        if (reading()) return unread;
        for (int settling = static_cast<int>(kSettlingSeconds / kFrameSeconds); settling > 0; --settling)
            timed([&] { game.Frames(1); });
        return std::array{longest, built};
    });
}

/// The most memory that a process of its own has had once it has played `play`.
void ReportPeak(benchmark::State& state, const std::function<void()>& play) {
    double megabytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        megabytes = InNewProcess([&] {
            play();
            return PeakMegabytes();
        });
        if (std::isnan(megabytes)) return state.SkipWithError("the game did not start");
        state.SetIterationTime(1);
    }
    ReportAtMost(state, "peak_mb", megabytes, kMostMegabytes);
}

/// The second argument is whether the player goes on into a sandbox and spawns two of a mod that loaded, if any.
void Peak(benchmark::State& state) {
    const Mods mods(state);
    ReportPeak(state, [&] {
        Playtest game({.folders = {.data = mods.Data()}, .renderer = true});
        game.WaitUntil([] { return !IsLoadingMods(); }, kMostLoadingSeconds);
        game.DrawCalls();
        if (state.range(1) != 0) {
            game.Scene(scenes::Sandbox, "Flatgrass");
            game.WaitUntil([] { return !IsLoadingMods(); }, kMostLoadingSeconds);
            game.Camera({150, 2}, 4);
            if (!SpawnButtonsList::modedObjects.empty())
                for (const float x : {149.5f, 150.5f}) game.Spawn(SpawnButtonsList::modedObjects.at(0).name, {x, 1});
            game.Wait(1);
            game.DrawCalls();
        }
    });
}

constexpr const char* kLargeSave = "Large";
constexpr int kSavedHumans = 5;

/// The argument of the benchmarks of saves: what lies in the drawer.
enum SaveInstalled {
    kFillerSave,     ///< A save of a few machines grown to about `kFillerBytes` by a key that no reader knows; usable.
    kEmptyTextsSave, ///< 35 MB, which is refused.
};

class LargeSave {
public:
    explicit LargeSave(const benchmark::State& state) {
        const Path models(JOVRA_TEST_DATA);
        std::filesystem::create_directories(data_.Root() / "Saves");
        const Path file = data_.Root() / "Saves" / (std::string(kLargeSave) + kSaveExtension);
        if (state.range(0) == kFillerSave)
            WriteFillerSave(models / "Saves/Machines.jovsave", file, kFillerBytes);
        else
            WriteHostile(HostileSaves(models), "ManyEmptyTexts.jovsave", file);
    }

    const Path& Data() const { return data_.Root(); }
    /// Whether its button can be dragged out: a refused save's cannot.
    static bool IsUsable(const benchmark::State& state) { return state.range(0) == kFillerSave; }

private:
    TemporaryFolder data_;
};

const Arguments kEachLargeSave = {kFillerSave, kEmptyTextsSave};

/// Times each frame of `frames`, drawn, and returns the longest.
double LongestOf(Playtest& game, int frames) {
    double longest = 0;
    for (int frame = 0; frame < frames; ++frame)
        longest = std::max(longest, WallSecondsOf([&] {
                               game.Frames(1);
                               game.DrawCalls();
                           }));
    return longest;
}

/// In milliseconds, with the large save installed, played as the game plays: frames go on while files are read. The
/// sandbox's first two frames, in which it is built and drawn, then the longest frame of opening it, of opening the
/// Saves page until the save has been read, and of a drag from the save's button then, when it is usable. A tap, and
/// the beginning and the end of a drag, each take two frames, which are timed together.
void LargeSaveFrames(benchmark::State& state) {
    const LargeSave save(state);
    const bool draggable = LargeSave::IsUsable(state);
    std::vector<double> builds, openings, pages, drags;
    for ([[maybe_unused]] auto iteration : state) {
        const auto [build, opening, page, drag] = InNewProcess<4>([&] {
            Playtest game({.folders = {.data = save.Data()}, .renderer = true, .waitForWorkers = false});
            game.DrawCalls();
            ScenesTransitionVariables::mapName = "Flatgrass";
            LoadScene(scenes::Sandbox);
            const double built = WallSecondsOf([&] {
                game.Frames(2);
                game.DrawCalls();
            });
            const double opened = LongestOf(game, 30);
            double paged = WallSecondsOf([&] {
                game.Tap("Saves");
                game.DrawCalls();
            });
            // Frames of the virtual clock pass far faster than the reading does.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (FileGate::Instance().IsBusy() && std::chrono::steady_clock::now() < deadline)
                paged = std::max(paged, LongestOf(game, 1));
            if (FileGate::Instance().IsBusy())
                return std::array{std::nan(""), std::nan(""), std::nan(""), std::nan("")};
            paged = std::max(paged, LongestOf(game, 2));
            if (!draggable) return std::array{1000 * built, 1000 * opened, 1000 * paged, 0.};
            const Vec2 below = game.PixelOf(kLargeSave);
            double dragged = WallSecondsOf([&] {
                game.Down(0, Pixels{below});
                game.DrawCalls();
            });
            const Vec2 to = game.PixelOf(Vec2(150, 3));
            for (int step = 1; step <= 10; ++step)
                dragged = std::max(dragged, WallSecondsOf([&] {
                                       game.Move(0, Pixels{Lerp(below, to, step / 10.f)}, kFrameSeconds);
                                       game.DrawCalls();
                                   }));
            dragged = std::max(dragged, WallSecondsOf([&] {
                                   game.Up(0);
                                   game.DrawCalls();
                               }));
            return std::array{1000 * built, 1000 * opened, 1000 * paged, 1000 * std::max(dragged, LongestOf(game, 10))};
        });
        if (std::isnan(opening)) return state.SkipWithError("the large save was not read");
        builds.push_back(build);
        openings.push_back(opening);
        pages.push_back(page);
        drags.push_back(drag);
        state.SetIterationTime(opening / 1000);
    }
    ReportAtMost(state, "sandbox_ms", Median(builds), kMostMapMilliseconds);
    ReportAtMost(state, "sandbox_frame_ms", Median(openings), kMostFrameMilliseconds);
    ReportAtMost(state, "saves_page_frame_ms", Median(pages), kMostFrameMilliseconds);
    if (draggable) ReportAtMost(state, "drag_frame_ms", Median(drags), kMostFrameMilliseconds);
}

/// The most memory with the large save installed, read, and dragged out and spawned when it is usable.
void LargeSavePeak(benchmark::State& state) {
    const LargeSave save(state);
    const bool draggable = LargeSave::IsUsable(state);
    ReportPeak(state, [&] {
        Playtest game({.folders = {.data = save.Data()}, .renderer = true});
        game.Scene(scenes::Sandbox, "Flatgrass");
        game.Tap("Saves");
        if (draggable) game.Drag(kLargeSave, Vec2(150, 3));
        game.Wait(1);
        game.DrawCalls();
    });
}

/// Five humans of the largest living mod, saved and then spawned again from the drawer: the most memory before that
/// spawn, and what it adds to that.
void SavedLivingHumans(benchmark::State& state) {
    const TemporaryFolder data;
    std::filesystem::create_directories(data.Root() / "Mods");
    WriteLargeLivingMods(Path(JOVRA_TEST_DATA) / "Mods" / "Robot.jovmod", data.Root() / "Mods", 1, 1024, true);
    double before = 0;
    double after = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::tie(before, after) = std::tuple_cat(InNewProcess<2>([&] {
            Playtest game({.folders = {.data = data.Root()}, .renderer = true});
            game.WaitUntil([] { return !IsLoadingMods(); }, kMostLoadingSeconds);
            game.Scene(scenes::Sandbox, "Flatgrass");
            if (SpawnButtonsList::modedObjects.empty()) return std::array{std::nan(""), std::nan("")};
            game.Camera({150, 2}, 8);
            std::vector<Ref<Object>>& selection = CameraMovementForPhone::Main()->selectedObjects;
            for (int human = 0; human < kSavedHumans; ++human) {
                Object& spawned = game.Spawn(SpawnButtonsList::modedObjects.at(0).name, {146.f + 2 * human, 1});
                for (const Ref<Properties>& part : spawned.GetAllBelow<Properties>())
                    selection.emplace_back(part->Owner());
            }
            GlobalSetting::saveSystem->Save("Five", kSaveVersion);
            game.Wait(1);
            game.DrawCalls();
            const double peak = PeakMegabytes();
            game.SpawnAll("Five", {150, 3});
            game.Wait(1);
            game.DrawCalls();
            return std::array{peak, PeakMegabytes()};
        }));
        if (std::isnan(before)) return state.SkipWithError("the living mod did not load");
        state.SetIterationTime(1);
    }
    state.counters["peak_before_spawn_mb"] = before;
    state.counters["spawn_adds_mb"] = after - before;
    ReportAtMost(state, "peak_mb", after, kMostMegabytes);
}

/// What the mod editor's open panel offers beside its own mods: the argument of the editor's benchmarks.
enum BesideTheEditor { kOneFiller, kThreeFillers, kOneLargeValid };

constexpr int kFillersOfThree = 3;

class EditorMods {
public:
    explicit EditorMods(const benchmark::State& state) {
        const Path model = Path(JOVRA_TEST_DATA) / "Mods";
        const Path folder = data_.Root() / "Mods";
        std::filesystem::create_directories(folder);
        const auto beside = static_cast<BesideTheEditor>(state.range(0));
        if (beside == kOneLargeValid) {
            WriteLargeValidMod(model / "Robot.jovmod", folder);
            return;
        }
        for (int i = 0; i < (beside == kOneFiller ? 1 : kFillersOfThree); ++i)
            WriteFillerMod(model / "Anvil.jovmod", folder / fmt::format("Filler{}.jovmod", i), kFillerBytes,
                           Filler::PictureText);
    }

    const Path& Data() const { return data_.Root(); }

private:
    TemporaryFolder data_;
};

/// The longest frame until `done`, and for a while after. Not a number when it does not come true.
double LongestFrameUntil(const std::function<bool()>& done) {
    double longest = 0;
    int left = static_cast<int>(kMostLoadingSeconds / kFrameSeconds);
    for (; left > 0 && !done(); --left) longest = std::max(longest, FrameSeconds());
    if (!done()) return std::nan("");
    for (int settling = static_cast<int>(kSettlingSeconds / kFrameSeconds); settling > 0; --settling)
        longest = std::max(longest, FrameSeconds());
    return longest;
}

bool ChooserIsUp() {
    const Ref<SelectLoadedPrefab> chooser = FindFirst<SelectLoadedPrefab>();
    return chooser && chooser->HasStarted() && !FileGate::Instance().IsBusy();
}

/// Frames go on beside the readings, as they do for a player.
PlaytestOptions AsPlayed(const Path& data) {
    return {.folders = {.data = data}, .renderer = true, .waitForWorkers = false};
}

/// From the main menu, once its mods have loaded: the loader's own readings are no part of these figures.
void IntoTheEditor(Playtest& game) {
    for (int left = static_cast<int>(kMostLoadingSeconds / kFrameSeconds); left > 0 && IsLoadingMods(); --left) {
        WaitForWorkers();
        game.Frames(1);
    }
    game.DrawCalls();
    LoadScene(scenes::ModEditor);
}

const std::array<Timed, 1> kLongestFrame{{{"longest_frame_ms", kMostFrameMilliseconds}}};

/// From the main menu into the mod editor, until its open panel has come up with every choice read.
void EditorOpenPanel(benchmark::State& state) {
    const EditorMods mods(state);
    ReportTries<1>(state, "the editor did not start, or its panel did not come up", kLongestFrame, [&] {
        Playtest game(AsPlayed(mods.Data()));
        IntoTheEditor(game);
        return std::array{LongestFrameUntil(ChooserIsUp)};
    });
}

/// From the choice of the large mod in the open panel until it stands on the stage, ready to be edited.
void EditorOpenMod(benchmark::State& state) {
    const EditorMods mods(state);
    ReportTries<1>(state, "the editor did not start, or the mod did not open", kLongestFrame, [&] {
        Playtest game(AsPlayed(mods.Data()));
        IntoTheEditor(game);
        const std::array failed{std::nan("")};
        if (std::isnan(LongestFrameUntil(ChooserIsUp))) return failed;
        const Ref<SpawnModPrefabLoaded> choice = FindFirst<SpawnModPrefabLoaded>();
        if (!choice) return failed;
        // The tap's own frame does the choosing.
        const double choosing = WallSecondsOf([&] {
            choice->SpawnPrefab();
            World::Current().RunFrame(kFrameSeconds);
            Renderer::Current()->Screenshot();
        });
        const double standing = LongestFrameUntil(
            [] { return ModEditor::StagedObject() && ModEditor::canDragCamera && !FileGate::Instance().IsBusy(); });
        return std::array{std::max(choosing, standing)};
    });
}

/// Three tries, each in a process of its own and timed by hand.
void ThreeTries(benchmark::internal::Benchmark* bench) {
    bench->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// One try, for its memory alone.
void OneTry(benchmark::internal::Benchmark* bench) {
    bench->Iterations(1)->UseManualTime();
}

BENCHMARK(Menu)->ArgName("mods")->ArgsProduct({kWhatIsInstalled})->Apply(ThreeTries);
BENCHMARK(Loading)->ArgName("mods")->ArgsProduct({kEachLargeFile})->Apply(ThreeTries);
BENCHMARK(ModsList)->ArgName("mods")->ArgsProduct({kWhatIsInstalled})->Arg(kLargeValid)->Apply(ThreeTries);
BENCHMARK(Switching)->ArgName("mods")->ArgsProduct({kEachLargeCard})->Apply(ThreeTries);
BENCHMARK(TapWhileReading)
    ->ArgNames({"mods", "tap"})
    ->ArgsProduct({{kFillerInPicture, kLargeValid}, {kMap, kModsButton}})
    ->Apply(ThreeTries);
BENCHMARK(Peak)->ArgNames({"mods", "sandbox"})->ArgsProduct({kWhatIsInstalled, {0, 1}})->Apply(OneTry);
BENCHMARK(LargeSaveFrames)->ArgName("save")->ArgsProduct({kEachLargeSave})->Apply(ThreeTries);
BENCHMARK(LargeSavePeak)->ArgName("save")->ArgsProduct({kEachLargeSave})->Apply(OneTry);
BENCHMARK(SavedLivingHumans)->Apply(OneTry);
BENCHMARK(EditorOpenPanel)
    ->ArgName("beside")
    ->ArgsProduct({{kOneFiller, kThreeFillers, kOneLargeValid}})
    ->Apply(ThreeTries);
BENCHMARK(EditorOpenMod)->ArgName("beside")->Arg(kOneLargeValid)->Apply(ThreeTries);

} // namespace
} // namespace jovra
