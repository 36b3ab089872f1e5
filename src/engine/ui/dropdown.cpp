/*
 * Keeps a dropdown's selection and shows its options in a list that is built afresh on each
 * opening and destroyed on closing. The list lives on a screen canvas of its own, so the
 * dropdown's rectangle is carried over to that canvas through pixels. `list_` alone tells whether
 * it is open. A click on an option closes the list first and then sets the value, and a click
 * elsewhere only closes it.
 */
#include "engine/ui/builders.h"
#include "engine/ui/interface.h"

#include <utility>

namespace jovra::ui {
namespace {

constexpr float kListPadding = 8;
/// Half a row shows that there are more.
constexpr float kMostRowsShown = 6.5f;
constexpr float kLeastListWidth = 320;

/// The list hangs under the dropdown, or stands on it, and where neither fits is pushed onto the screen.
Bounds ListBounds(const Bounds& dropdown, const Bounds& screen, std::size_t rows) {
    // 3 rows take 3 control heights plus 16 of padding; 10 rows are cut to 6.5 and the rest is
    // scrolled to.
    const float height = std::min(static_cast<float>(rows), kMostRowsShown) * theme::kControlSize + 2 * kListPadding;
    // No larger than the screen, or the clamp below would have its lower limit above its upper
    // one.
    const Vec2 size = glm::min(Vec2(std::max(dropdown.Size().x, kLeastListWidth), height), screen.Size());
    Vec2 corner(dropdown.min.x, dropdown.min.y - kListPadding - size.y);
    if (corner.y < screen.min.y) corner.y = dropdown.max.y + kListPadding;
    corner = glm::clamp(corner, screen.min, screen.max - size);
    return {corner, corner + size};
}

// The element may be on a world canvas seen through the camera, so its corners go by way of
// pixels. `canvas` must be a screen canvas, where pixels are world positions.
Bounds BoundsOn(const Object& canvas, Object& element) {
    const Bounds area = RectOf(element).LocalBounds();
    const Vec2 corner = canvas.PointToLocal(LocalToScreen(element, area.min));
    return Bounds{corner, corner}.With(canvas.PointToLocal(LocalToScreen(element, area.max)));
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The buttons of an open list carry indices into the old options, so it has to go before they
    // are replaced.
    Close();
    options_ = std::move(options);
    SetValueSilently(0);
}

std::string Dropdown::Text() const {
    return options_.empty() ? "" : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    if (value_ != before) Announce(onChange, value_);
}

void Dropdown::SetValueSilently(int index) {
    // With no options the upper limit is -1, and taking the maximum last still gives 0. The size
    // is cast before 1 is subtracted, as an unsigned 0 would wrap round.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption) caption->text = Text();
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty()) return;
    Object& overlay = AddScreenCanvas({}, "Dropdown List", theme::kDropdownOrder);
    *list_ = overlay;
    const Ref<Canvas> canvas = overlay.Get<Canvas>();
    if (const Ref<Canvas> home = Owner().GetAbove<Canvas>()) canvas->referenceResolution = home->referenceResolution;
    // The canvas was already fitted when it was attached, but to the default resolution. Fitting
    // it again gives the list the same units as the dropdown's own canvas.
    canvas->FitScreen();

    Image& outside = AddBackdrop(overlay, "Outside");
    // Invisible, but it still catches clicks beside the list and closes it.
    outside.color = kClear;
    EventsOf(outside).onClick.Subscribe(*this, &Dropdown::Close);

    const Bounds bounds = ListBounds(BoundsOn(overlay, Owner()), RectOf(overlay).LocalBounds(), options_.size());
    Image& panel = Place(AddPanel(overlay, "List"), kCentre, bounds.Centre(), bounds.Size());
    panel.shape.fill = theme::kControl.WithAlpha(1);
    ScrollView& view = Place(AddScrollColumn(panel, "Options", {.spacing = 0}), kFill, Vec2(kListPadding));
    int index = 0;
    for (const std::string& option : options_) {
        const Tone tone = index == value_ ? Tone::Accent : Tone::Bare;
        AddButton(view.content, option, {.tone = tone, .align = Align::Start})
            .onClick.Subscribe(*this, &Dropdown::Choose, index++);
    }
    // `Reveal` needs the buttons' final places, which are not settled until the layout has been
    // resolved.
    ResolveLayout(overlay);
    // Relies on `content` having one child per option, in the same order.
    view.Reveal(*view.content->Owner().Child(value_));
}

void Dropdown::Close() {
    // `list_` is emptied before the list is switched off, so a call that comes back here meanwhile
    // finds nothing left to close.
    if (const Ref<Object> list = std::exchange(*list_, {})) {
        list->SetActive(false);
        Destroy(list);
    }
}

void Dropdown::OnClick(const PointerEvent& /*event*/) {
    if (!interactable) return;
    Use<Interface>().onControlClicked.Raise();
    Open();
}

void Dropdown::Choose(int index) {
    // Closed before the value is set, so listeners to `onChange` find the dropdown shut and may
    // open it again or replace its options.
    Close();
    SetValue(index);
}

} // namespace jovra::ui
