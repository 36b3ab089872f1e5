/*
 * Drives the game by hand: places are turned into pixels, touches and keys go to the input, and
 * frames are run in between so that the game can react. Waiting, touching and spawning all pass
 * through `Frames`, which steps the world by a fixed 1/60 second and keeps the frame times. A
 * finger has to go down before it can move or come up. Pictures are drawn only on request, and
 * `Draw` then adds the cost of drawing to those times.
 */
#include "playtest/playtest.h"

#include "engine/core/log.h"
#include "engine/core/processor_time.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "shell/scene_change.h"
#include "storage/file_gate.h"
#include "storage/save_files.h"
#include "world/spawn/spawner.h"

namespace jovra {

namespace {

constexpr float kFramesPerSecond = 60;

// Marked as not returning so that `SpawnerOf` may end in it without a return value.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw CannotCarryOut(fmt::format(format, std::forward<Args>(args)...));
}

// Rounds to the nearest frame: 0.4 seconds are 24 frames, and 0.001 seconds are none.
int FramesIn(float seconds) {
    return RoundToInt(seconds * kFramesPerSecond);
}

/// A spawn button is the nearest object above its spawner that has a label.
bool IsLabelled(const Spawner& spawner, const std::string& text) {
    // The first label met on the way up decides, even when its text differs. Climbing further
    // could find the label of another button.
    for (Ref<Object> button = spawner.Owner(); button; button = button->Parent())
        if (const Ref<ui::Label> label = button->GetBelow<ui::Label>(Search::All)) return label->text == text;
    return false;
}

Spawner& SpawnerOf(const std::string& item) {
    for (const Ref<Spawner>& spawner : GlobalSetting::ScreenCanvas().GetAllBelow<Spawner>(Search::All))
        if (!spawner->IsDoomed() && IsLabelled(*spawner, item)) return *spawner;
    Fail("there is no spawn button \"{}\"", item);
}

} // namespace

Playtest::Playtest(const PlaytestOptions& options) : world_(options.seed), waitForWorkers_(options.waitForWorkers) {
    const auto choose = [this](const Path& given, const char* name) {
        // A given folder is used as it is and has to be usable already. Only the ones left empty
        // are created, inside the temporary folder.
        Path folder = given.empty() ? scratch_ / name : given;
        if (given.empty()) std::filesystem::create_directory(folder);
        return folder;
    };
    // The folders, the screen size and, if asked for, the renderer are set up before the game
    // starts, so that its first frames find them.
    Folders().data = choose(options.folders.data, "data");
    Folders().downloads = choose(options.folders.downloads, "Download");
    Folders().pictures = choose(options.folders.pictures, "Pictures");
    Use<Screen>().size = Vec2(options.size);
    if (options.renderer) GetRenderer();
    StartGame(options.game);
    Frames(2);
}

// Defined here because the header only forward-declares Window and Renderer, and their unique_ptrs
// need the whole types to delete them.
Playtest::~Playtest() = default;

void Playtest::Scene(const std::string& name, const std::string& map) {
    if (!world_.HasScene(name)) Fail("there is no scene \"{}\"", name);
    // Set before the scene loads. An empty `map` leaves the name from an earlier call in place.
    if (!map.empty()) ScenesTransitionVariables::mapName = map;
    LoadScene(name);
    Wait(0.5f);
}

void Playtest::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

void Playtest::Frames(int count) {
    simulationSeconds_ += ProcessorSecondsOf([&] {
        for (int frame = 0; frame < count; ++frame) {
            if (waitForWorkers_) WaitForWorkers();
            // Waiting for the workers is the driver's own, not the game's: the game's frames would go on meanwhile.
            const auto start = std::chrono::steady_clock::now();
            world_.RunFrame(1 / kFramesPerSecond);
            ++framesUndrawn_;
            // Holds the latest frame only. `Draw` adds its drawing to this value and then compares
            // it with the longest again.
            lastFrame_ = std::chrono::steady_clock::now() - start;
            longestFrame_ = std::max(longestFrame_, lastFrame_);
        }
    });
}

bool Playtest::WaitUntil(const std::function<bool()>& done, float seconds) {
    // Asks before each frame, so a condition that already holds costs no frame, and once more
    // after the last one. As `done` is called again for the result, it should not change anything.
    for (int left = FramesIn(seconds); left > 0 && !done(); --left) Frames(1);
    return done();
}

Object& Playtest::Spawn(const std::string& item, Vec2 at, const std::string& alias) {
    std::vector<Ref<Object>> spawned = SpawnAll(item, at);
    // `SpawnAll` has run a frame since the objects came, so some may be gone already, while the
    // first one left is dereferenced below.
    Prune(spawned);
    if (spawned.empty()) Fail("\"{}\" spawned nothing", item);
    if (!alias.empty()) aliases_[alias] = spawned.front();
    return *spawned.front();
}

std::vector<Ref<Object>> Playtest::SpawnAll(const std::string& item, Vec2 at) {
    Spawner& spawner = SpawnerOf(item);
    // A save is read beside the frames, and the game's spawn says that it is still being read rather than wait.
    if (waitForWorkers_ && !spawner.path.empty()) {
        // The result is dropped: the call is made for the reading it sets off, which the next line
        // waits for.
        FileGate::Instance().Facts(SavesFolder() / spawner.path);
        WaitForWorkers();
    }
    std::vector<Ref<Object>> spawned = spawner.SpawnAt(at);
    // Comes before the frame because it removes only tutorials that have not started yet.
    CloseTutorials();
    Frames(1);
    return spawned;
}

void Playtest::Camera(Vec2 position, float size) {
    GlobalSetting::mainCamera->Owner().SetPosition(position);
    GlobalSetting::mainCamera->size = size;
    Frames(1);
}

void Playtest::Tap(const Place& place) {
    Down(0, place);
    Up(0);
}

void Playtest::DoubleTap(const Place& place) {
    // Found once for both taps, so that the second lands on the same pixel even if the first moves
    // or hides what was tapped.
    const Pixels pixels{PixelOf(place)};
    Tap(pixels);
    Tap(pixels);
}

void Playtest::Drag(const Place& from, const Place& to, float seconds) {
    Down(0, from);
    // `to` is looked up only now, with the finger already down for two frames, so it is found
    // where the press has left it.
    Move(0, to, seconds);
    Up(0);
}

void Playtest::Down(int finger, const Place& place) {
    if (Finger(finger)) Fail("finger {} is down already", finger);
    // If the place cannot be found, this throws before anything is stored, and the finger still
    // counts as up.
    Finger(finger) = PixelOf(place);
    Use<Input>().FingerDown(finger, *Finger(finger));
    Frames(2);
}

void Playtest::Move(int finger, const Place& place, float seconds) {
    if (!Finger(finger)) Fail("finger {} is not down", finger);
    const Vec2 from = *Finger(finger);
    const Vec2 to = PixelOf(place);
    // At least one step, so that a move of 0 seconds still arrives and the division below is never
    // by zero.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Step 1 already leaves `from`, where the finger is, and the last step has a share of 1
        // and so ends at `to`. At 0.2 seconds the finger moves by a twelfth of the way each frame.
        Use<Input>().FingerMove(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frames(1);
    }
    Finger(finger) = to;
}

void Playtest::Up(int finger) {
    // Clears the slot and checks its old value in one go, so the finger can go down again
    // afterwards.
    if (!std::exchange(Finger(finger), std::nullopt)) Fail("finger {} is not down", finger);
    Use<Input>().FingerUp(finger);
    Frames(2);
}

void Playtest::Type(const std::string& text) {
    if (!Use<ui::Interface>().FocusedField()) Fail("no field has the focus");
    auto& input = Use<Input>();
    // With everything selected, typing replaces the old text. An empty text has nothing to type,
    // so Backspace deletes the selection instead.
    input.PressKey(Key::SelectAll);
    if (text.empty())
        input.PressKey(Key::Backspace);
    else
        input.TypeText(text);
    Frames(2);
}

bool Playtest::Shows(const std::string& control) {
    return static_cast<bool>(ui::FindReachable(control));
}

Vec2 Playtest::PixelOf(const Place& place) {
    if (const auto* point = std::get_if<Vec2>(&place.where)) return GlobalSetting::mainCamera->WorldToScreen(*point);
    if (const auto* pixels = std::get_if<Pixels>(&place.where)) return pixels->at;
    if (const auto* object = std::get_if<Ref<Object>>(&place.where)) {
        if (!*object) Fail("that object is gone");
        // An object of the interface is brought into view and gives its pixel directly; another
        // one goes through the camera by its world position.
        return (*object)->Has<ui::AnchoredRect>() ? ui::BringIntoView(**object) : PixelOf((*object)->Position());
    }

    // Like a player, it waits for a control that is on its way in.
    constexpr float kPatienceSeconds = 1;
    const auto& name = std::get<std::string>(place.where);
    std::optional<Vec2> pixel;
    const auto isAtRest = [&] {
        const Ref<Object> control = ui::FindReachable(name);
        const std::optional<Vec2> now = control ? std::optional(ui::BringIntoView(*control)) : std::nullopt;
        // Stores the new pixel and compares it with the one before. Found at 300, 340 and 340
        // across, a control is at rest on the third look. Two looks that both find nothing are
        // equal as well, hence the test of `now` below.
        const bool wasThere = std::exchange(pixel, now) == now;
        return now && wasThere;
    };
    // Looks up to 61 times with 60 frames in between. A control still moving at the end is used
    // where it was last seen; only one missing at the last look is a failure.
    for (int left = FramesIn(kPatienceSeconds); !isAtRest() && left > 0; --left) Frames(1);
    if (!pixel) Fail("no control \"{}\" is shown", name);
    return *pixel;
}

Object& Playtest::Lookup(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string top = path.substr(0, slash);
    const auto aliased = aliases_.find(top);
    // An alias hides a scene object of the same name, and if its object is gone the lookup fails
    // rather than trying the scene. "car/door/handle" takes "car" here and looks for "door/handle"
    // below it.
    Ref<Object> found = aliased != aliases_.end() ? aliased->second : FindObject(top);
    if (found && slash != std::string::npos) found = found->Find(path.substr(slash + 1));
    if (!found) Fail("there is no object @{}", path);
    return *found;
}

void Playtest::Shot(const Path& file) {
    const TexturePtr picture = Draw();
    if (const Outcome written = WriteBytes(file, EncodePng(*picture)); !written) Fail("{}", written.error);
}

int Playtest::DrawCalls() {
    Draw();
    return drawCalls_;
}

TexturePtr Playtest::Draw() {
    Renderer& renderer = GetRenderer();
    // The game draws every frame, and spreads the uploads of large pictures over them. While some wait, the drawings
    // of the frames that ran here undrawn are made now, each timed as a frame of its own. In the game the last frame
    // would have been drawn before the next began, so the last drawing counts in its time.
    for (;;) {
        const auto start = std::chrono::steady_clock::now();
        TexturePtr picture = renderer.Screenshot();
        const auto drawing = std::chrono::steady_clock::now() - start;
        // Counts down first: with three undrawn frames and uploads still waiting, it draws three
        // times and returns the third picture. With none undrawn it returns the first.
        if (--framesUndrawn_ > 0 && renderer.Stats().texturesWaiting > 0) {
            longestFrame_ = std::max(longestFrame_, drawing);
            continue;
        }
        // May be -1 here, or above zero when the uploads ended early.
        framesUndrawn_ = 0;
        lastFrame_ += drawing;
        longestFrame_ = std::max(longestFrame_, lastFrame_);
        drawCalls_ = renderer.Stats().drawCalls;
        return picture;
    }
}

Renderer& Playtest::GetRenderer() {
    // Made on first use. The renderer is given the window, so the window is built first, and the
    // order of the members in the class destroys the renderer before it.
    if (!renderer_) {
        window_ = std::make_unique<Window>(WindowOptions{.displayless = true});
        renderer_ = std::make_unique<Renderer>(*window_);
    }
    return *renderer_;
}

std::optional<Vec2>& Playtest::Finger(int finger) {
    // Checked before the cast, which would turn a negative number into a huge index.
    if (finger != 0 && finger != 1) Fail("there is no finger {}", finger);
    return fingers_[static_cast<std::size_t>(finger)];
}

void Playtest::CloseTutorials() {
    for (const Ref<Tutorial>& popup : GlobalSetting::ScreenCanvas().GetAllBelow<Tutorial>())
        if (!popup->HasStarted()) Destroy(popup->Owner());
}

} // namespace jovra
