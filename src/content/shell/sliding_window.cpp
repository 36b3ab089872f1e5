/*
 * Builds a window that slides up to the centre while a shade fades in behind it. Two tweens do
 * this, one for the place and one for the shade's colour, and they must be opened and closed
 * together, as the opener's and CloseWith's calls do.
 */
#include "content/shell/sliding_window.h"

#include "shell/tweens.h"

namespace jovra {

void SlidingWindow::CloseWith(ui::Button& button) const {
    button.onClick.Bind(slide, &Tween::Close);
    button.onClick.Bind(dimmer, &Tween::Close);
}

SlidingWindow AddSlidingWindow(Object& canvas, std::string name, const std::string& title, Vec2 size,
                               ui::Button& opener) {
    constexpr float kDrop = 1400; // From below the tallest screen.

    Object& root = ui::AddGroup(canvas, std::move(name));
    ui::Image& shade = ui::Place(ui::AddShape(root, "Shade", {.fill = ui::theme::kBackdrop}, {}), ui::kFill);
    shade.color.a = 0;
    auto& dimmer = shade.Owner().Add<UISmoothColor>();

    Object& blocker = ui::AddGroup(root, "Blocker");
    blocker.Add<ui::Widget>().takesTouches = true;

    // Starts 1400 below the centre; the slide's travel of +1400 brings it to 0.
    Object& window = ui::Place(ui::AddWindow(root, title), ui::kCentre, {0, -kDrop}, size);
    auto& slide = root.Add<UISmoothSlide>();
    slide.rectTransform = ui::RectOf(window);
    slide.targetPos = {0, kDrop};
    slide.deactivate = true;
    // The root is left out, because it carries the slide, which must still answer the opener while
    // the window and the blocker are off.
    slide.deactivateList = {window, blocker};

    opener.onClick.Bind(slide, &Tween::Open);
    opener.onClick.Bind(dimmer, &Tween::Open);
    return {window, slide, dimmer};
}

ui::Image& AddTabLight(ui::Button& tab) {
    ui::Image& line = ui::AddShape(tab, "Light", {.fill = ui::theme::kAccent, .radius = 4}, {0, 8});
    return ui::Place(line, ui::kBottomEdge, {20, 0});
}

} // namespace jovra
