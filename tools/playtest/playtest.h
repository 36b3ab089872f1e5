#pragma once

#include "content/game.h"
#include "engine/core/world.h"
#include "engine/io/folders.h"
#include "engine/render/texture.h"

#include <chrono>
#include <stdexcept>
#include <variant>

namespace jovra {

class Renderer;
class Window;

/// A point on the screen, in pixels from the bottom left.
struct Pixels {
    Vec2 at;
};

/// Where a finger goes: a point of the world, a pixel, an object, or the label or name of a shown control.
struct Place {
    Place(Vec2 worldPoint) : where(worldPoint) {}
    Place(Pixels pixels) : where(pixels) {}
    Place(Object& object) : where(Ref<Object>(object)) {}
    Place(const Ref<Object>& object) : where(object) {}
    Place(const char* control) : where(std::string(control)) {}
    Place(std::string control) : where(std::move(control)) {}

    std::variant<Vec2, Pixels, Ref<Object>, std::string> where;
};

/// The driver's own failure: a control, item or object that is not there to be used. Whatever else is thrown came
/// from the game.
struct CannotCarryOut : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    FolderSet folders{}; ///< Those left empty are fresh temporary ones. Reuse a `data` folder to test a restart.
    GameOptions game{};
    Vec2i size{1280, 720};
    std::uint64_t seed = 1;
    bool renderer = false; ///< Starts the renderer at once, as save icons need; else the first shot does.
    /// Each frame first waits for what is being done beside the frames, such as the reading of a mod file, so that a
    /// run takes the same frames every time. Without it, frames go on meanwhile, as in the game.
    bool waitForWorkers = true;
};

/// Plays the real game with real touches, without a display, at 60 frames a second of a virtual clock. It starts in the
/// main menu. What cannot be carried out throws a `CannotCarryOut`.
class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options = {});
    ~Playtest();

    /// Loads a scene and lets it start.
    void Scene(const std::string& name, const std::string& map = {});

    void Wait(float seconds);
    void Frames(int count);

    /// Runs frames until `done` is true, for so long at most, and tells whether it came true.
    bool WaitUntil(const std::function<bool()>& done, float seconds);

    /// Runs the spawn action of the button with that label, closes any tutorial, and returns the first new top object.
    Object& Spawn(const std::string& item, Vec2 at, const std::string& alias = {});
    std::vector<Ref<Object>> SpawnAll(const std::string& item, Vec2 at);

    void Camera(Vec2 position, float size);

    void Tap(const Place& place);
    void DoubleTap(const Place& place);
    void Drag(const Place& from, const Place& to, float seconds = 0.4f);

    /// Fingers are 0 and 1.
    void Down(int finger, const Place& place);
    void Move(int finger, const Place& place, float seconds = 0.2f);
    void Up(int finger);

    /// Replaces the text of the focused field. The next tap ends the edit.
    void Type(const std::string& text);

    /// Whether a finger could reach a control with that label or name.
    bool Shows(const std::string& control);
    Vec2 PixelOf(const Place& place);

    /// "ALIAS", "ALIAS/DESCENDANT", or the name of a scene object.
    Object& Lookup(const std::string& path) const;

    void Shot(const Path& file);
    /// Draws a frame, and returns how many draw calls that took.
    int DrawCalls();
    std::string Dump();

private:
    Renderer& GetRenderer();
    /// Draws the last frame, whose time it adds to.
    TexturePtr Draw();
    std::optional<Vec2>& Finger(int finger);
    void CloseTutorials();

    TemporaryFolder scratch_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    World world_;
    std::map<std::string, Ref<Object>> aliases_;
    std::array<std::optional<Vec2>, 2> fingers_;
    bool waitForWorkers_;
    int drawCalls_ = 0;
    int framesUndrawn_ = 0; ///< Run since the last drawing.
    double simulationSeconds_ = 0;
    double dumpedSolverSeconds_ = 0;
    std::chrono::steady_clock::duration lastFrame_{};
    std::chrono::steady_clock::duration longestFrame_{};
};

} // namespace jovra
