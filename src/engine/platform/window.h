#pragma once

#include "engine/io/files.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace jovra {

struct WindowOptions {
    std::string title{};
    Path icon{};                ///< A PNG file.
    glm::ivec2 size{1280, 720}; ///< In the desktop's points; a dense screen gives more pixels than that.
    bool fullscreen = false;
    bool displayless = false; ///< Needs no display and shows nothing: for tests and screenshots.
};

/// A resizable window with a current OpenGL ES 3 context. There is one at a time, and it outlives its Renderer.
class Window {
public:
    /// Throws std::runtime_error, with one line fit to show the user, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    glm::ivec2 PixelSize() const;
    /// Mouse positions come in points: this takes them to pixels.
    float PixelsPerPoint() const;

    /// Shows what has been drawn, in step with the display.
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace jovra
