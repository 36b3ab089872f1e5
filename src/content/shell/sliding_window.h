#pragma once

#include "engine/ui/builders.h"

namespace jovra {

class Tween;

/// A window that rises from below the screen, dims what is behind it and stops fingers. Closed, it is switched off.
struct SlidingWindow {
    Object& window; ///< A column to fill.
    Tween& slide;
    Tween& dimmer;

    void CloseWith(ui::Button& button) const;
};

SlidingWindow AddSlidingWindow(Object& canvas, std::string name, const std::string& title, Vec2 size,
                               ui::Button& opener);

/// The line under the tab whose page is shown.
ui::Image& AddTabLight(ui::Button& tab);

} // namespace jovra
