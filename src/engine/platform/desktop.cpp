/*
 * Runs the game in a desktop window. `PlayInWindow` sets up the window, renderer and world, lets
 * the caller build its scene, then repeats one round until the world wants to quit: wait, take in
 * events, run a frame, draw it. `EventPump` translates SDL's events and coordinates for `Input`,
 * and gives `Input` hooks for what it needs back from the desktop, such as the clipboard and text
 * entry.
 */
#include "engine/platform/desktop.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/links.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

namespace jovra {

namespace {

using WallClock = std::chrono::steady_clock;

/// Where the display does not pace the frames, or shows none, this does.
constexpr auto kShortestFrame = std::chrono::milliseconds(4);

// Letters count only with Ctrl or the GUI key, which is Command on a Mac. A plain "a" gives
// nothing here, because it arrives as text through `SDL_TEXTINPUT`.
std::optional<Key> EditingKey(const SDL_Keysym& key) {
    const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_a: return command ? std::optional(Key::SelectAll) : std::nullopt;
    case SDLK_c: return command ? std::optional(Key::Copy) : std::nullopt;
    case SDLK_x: return command ? std::optional(Key::Cut) : std::nullopt;
    case SDLK_v: return command ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

/// Feeds the window's events to `Input`. The window counts in points from the top, the game in pixels from the bottom.
class EventPump {
public:
    explicit EventPump(const Window& window) : window_(window) {
        // SDL may start with text input switched on, so it is switched off until a field calls
        // `beginTyping`.
        SDL_StopTextInput();
        // Some hooks hold the window by reference, so it must outlive their last call.
        // `PlayInWindow` declares it before the world and the pump, and it is therefore destroyed
        // after them.
        input_.hooks = {
            .readClipboard =
                [] {
                    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
                    return std::string(text ? text.get() : "");
                },
            .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
            .beginTyping =
                [&window](const Bounds& field) {
                    // SDL wants the top left corner, which is the greatest y in the game's terms.
                    // On a screen 1000 pixels high with 2 pixels per point, a field from (100,
                    // 600) to (300, 700) gets its corner at (50, 150) and a size of 100 by 50.
                    const Vec2i corner = ToPoints(window, {field.min.x, field.max.y});
                    const Vec2i size(field.Size() / window.PixelsPerPoint());
                    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
                    SDL_SetTextInputRect(&area);
                    SDL_StartTextInput();
                },
            .endTyping = [] { SDL_StopTextInput(); },
            .lacksScreenKeyboard = [] { return SDL_HasScreenKeyboardSupport() == SDL_FALSE; },
            .moveCursor =
                [&window](Vec2 pixels) {
                    const Vec2i point = ToPoints(window, pixels);
                    SDL_WarpMouseInWindow(nullptr, point.x, point.y);
                },
        };
    }

    void Pump() {
        // Comes before the events, whose positions are converted by the screen size. A window that
        // reports no pixels still counts as one by one.
        Use<Screen>().size = glm::max(Vec2(window_.PixelSize()), 1.f);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }

private:
    static Vec2i ToPoints(const Window& window, Vec2 pixels) {
        return Vec2i(Vec2(pixels.x, ScreenSize().y - pixels.y) / window.PixelsPerPoint());
    }

    Vec2 MousePixels(int x, int y) const {
        const Vec2 pixels = Vec2(x, y) * window_.PixelsPerPoint();
        return {pixels.x, ScreenSize().y - pixels.y};
    }

    // SDL gives fingers as shares of the window from its top left, so no pixel ratio enters: (0.5,
    // 0.25) on 800 by 600 is (400, 450).
    static Vec2 FingerPixels(const SDL_TouchFingerEvent& finger) { return Vec2(finger.x, 1 - finger.y) * ScreenSize(); }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
        const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
        // `MouseDown` and `MouseUp` take no position, so the pointer is first brought to where
        // this event happened.
        input_.MouseMove(MousePixels(event.x, event.y));
        if (event.state == SDL_PRESSED)
            input_.MouseDown(button);
        else
            input_.MouseUp(button);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: Quit(); break;
        case SDL_FINGERDOWN:
            // A touchpad's fingers are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                input_.FingerDown(event.tfinger.fingerId, FingerPixels(event.tfinger));
            break;
        case SDL_FINGERMOTION: input_.FingerMove(event.tfinger.fingerId, FingerPixels(event.tfinger)); break;
        case SDL_FINGERUP: input_.FingerUp(event.tfinger.fingerId); break;
        case SDL_MOUSEMOTION: input_.MouseMove(MousePixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEWHEEL: input_.Wheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: input_.TypeText(event.text.text); break;
        case SDL_KEYDOWN:
            if (const auto key = EditingKey(event.key.keysym)) input_.PressKey(*key, event.key.keysym.mod & KMOD_SHIFT);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.CancelTouches();
            break;
        default: break;
        }
    }

    const Window& window_;
    Input& input_ = Use<Input>();
};

} // namespace

void PlayInWindow(const WindowOptions& options, const std::function<void()>& start) {
    // Otherwise SDL would also make mouse events out of touches and touches out of mouse events,
    // and one press could reach `Input` twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Window window(options);
    Renderer renderer(window);

    World world(std::random_device{}());
    Use<AudioSystem>().device = SoundDevice::Open();
    Use<Links>().opener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    EventPump events(window);
    // Sets the screen size before `start` runs, so that a scene can be laid out by it.
    events.Pump();
    start();

    for (auto previous = WallClock::now(); !world.WantsToQuit();) {
        // Waits only for what is left of the shortest frame: after 3 ms of work it sleeps about 1
        // ms more, after 16 ms not at all.
        std::this_thread::sleep_until(previous + kShortestFrame);
        const auto now = WallClock::now();
        events.Pump();
        // The time runs from the start of one round to the start of the next, so sleeping, events
        // and drawing all count in it.
        world.RunFrame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        renderer.DrawFrame();
    }
}

} // namespace jovra
