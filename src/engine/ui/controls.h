#pragma once

#include "engine/ui/label.h"

namespace jovra::ui {

/// A widget that the player works. Setting a control's value raises its event only on a real change, and never from
/// within that same event; the `Silently` forms raise nothing.
class Control : public Widget {
public:
    /// Off, it is dimmed and ignores fingers, but still stops them.
    bool interactable = true;

    Control() { takesTouches = true; }

    bool IsPressed() const { return *fingers_ > 0; }

    float Opacity() const override { return interactable ? 1 : theme::kDisabledOpacity; }
    bool WantsPresses() const override { return true; }
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

protected:
    /// 1 while pressed, fading to 0 afterwards.
    float PressGlow() const;
    /// Lights up the rectangle by `PressGlow`, with the corners of the object's image.
    void PaintPressGlow(Painter& painter, const Bounds& area) const;
    float CornerRadius() const;

    template <class... Args>
    void Announce(Event<Args...>& event, std::type_identity_t<Args>... args) {
        if (*announcing_) return;
        *announcing_ = true;
        event.Raise(args...);
        *announcing_ = false;
    }

private:
    Uncopied<int> fingers_;
    Uncopied<bool> announcing_;
    double releasedAt_ = -1;
};

class Button : public Control {
public:
    Event<> onClick;

    void PaintOver(Painter& painter, const Bounds& area) const override { PaintPressGlow(painter, area); }
    void OnClick(const PointerEvent& event) override;
};

enum class ToggleLook {
    Switch,    ///< A sliding knob at the right end of the rectangle.
    Highlight, ///< The whole rectangle takes the accent colour while on.
    None,
};

class Toggle : public Control {
public:
    Event<bool> onChange;
    ToggleLook look = ToggleLook::Switch;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void Paint(Painter& painter, const Bounds& area) const override;
    void PaintOver(Painter& painter, const Bounds& area) const override { PaintPressGlow(painter, area); }
    void OnClick(const PointerEvent& event) override;

    static constexpr Vec2 kSwitchSize{104, 56};

private:
    bool on_ = false;
    double clickedAt_ = -1;
};

class Slider : public Control {
public:
    Event<float> onChange;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Where a finger can put it: at multiples of this above `min`. 0 is anywhere.
    float step = 0;
    bool vertical = false;
    Color fillColor = theme::kAccent;

    float Value() const { return value_; }
    /// The value is clamped to the range.
    void SetValue(float value);
    void SetValueSilently(float value);

    void Paint(Painter& painter, const Bounds& area) const override;
    Drags WantedDrags() const override { return interactable ? Drags::Spare : Drags::None; }
    void OnClick(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float value_ = 0;
};

/// Shows one of its options, and on a click opens a list of them over everything else.
class Dropdown : public Control {
public:
    Event<int> onChange;
    Ref<Label> caption;

    const std::vector<std::string>& Options() const { return options_; }
    /// Selects the first of them, silently.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    /// The selected option; empty when there is none.
    std::string Text() const;
    /// The index is clamped to the options.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(*list_); }
    void Open();
    void Close();

    void PaintOver(Painter& painter, const Bounds& area) const override { PaintPressGlow(painter, area); }
    void OnClick(const PointerEvent& event) override;
    void OnDisable() override { Close(); }

private:
    void Choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Uncopied<Ref<Object>> list_;
};

} // namespace jovra::ui
