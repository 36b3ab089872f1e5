/*
 * Opens an SDL window with an OpenGL ES 3 context and reports its size in pixels. The constructor
 * starts video, sets the context's attributes, then makes the window and the context, and checks
 * each step before the next. What exists so far is held in `Native`, so a throw halfway releases
 * just that much.
 */
#include "engine/platform/window.h"

#include "engine/io/picture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace jovra {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    // Video must have started: before that the name is null, which a string_view cannot be built
    // from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that the hint names was asked for, so it does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void SetIcon(SDL_Window* window, const Picture& picture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    const std::ptrdiff_t pitch = surface->pitch;
    // The picture's rows run the other way up: with a height of 32, surface row 0 takes picture
    // row 31. At 4 bytes a pixel there is no padding, so one pitch serves both.
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(picture.pixels.begin() + (picture.height - 1 - row) * pitch, pitch,
                    static_cast<std::uint8_t*>(surface->pixels) + row * pitch);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

struct Window::Native {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Goes backwards through the steps of creation, since the context needs its window and both
    // need video. Steps that were not reached are still null or false.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
    if (options.displayless) {
        // Has to come before video starts. It overrides a driver set in the environment, and marks
        // this one as asked for in `FellBackToNoDisplay`.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    native_->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!native_->videoStarted) Fail("Cannot open the display");
    if (FellBackToNoDisplay()) throw std::runtime_error("Cannot open the display");

    // Attributes count only for a window and context created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.x, options.size.y, flags);
    if (!native_->window) Fail("Cannot open a window with OpenGL ES 3");
    native_->context = SDL_GL_CreateContext(native_->window);
    if (!native_->context) Fail("OpenGL ES 3 is not available");

    if (options.displayless) return;
    if (const auto icon = ReadPicture(options.icon)) SetIcon(native_->window, *icon);
    SDL_SetWindowMinimumSize(native_->window, kSmallestSize.x, kSmallestSize.y);
    // Acts on the current context, which creating it has made this one.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(native_->window, &points, nullptr);
    // 2560 pixels over 1280 points give 2. A window of no width gives 1 instead of a division by
    // zero.
    return points > 0 ? static_cast<float>(PixelSize().x) / static_cast<float>(points) : 1;
}

void Window::Present() {
    SDL_GL_SwapWindow(native_->window);
}

} // namespace jovra
