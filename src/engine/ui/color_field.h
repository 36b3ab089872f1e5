#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace jovra::ui {

/// The colour-picker widget: a field of saturation and brightness, a bar of hues beside it, and a swatch. It is drawn
/// in proportion to its rectangle, so it can be authored at any scale. Alpha is left as it was set.
class ColorField : public Control {
public:
    Event<Color> onChange;
    /// Each copy gives this image a material of its own, whose "_Color1" is always the current colour.
    Ref<Image> swatch;

    /// Reads back exactly as set.
    Color Value() const { return color_; }
    void SetValue(Color color);
    void SetValueSilently(Color color);

    void OnCreate() override;
    void Paint(Painter& painter, const Bounds& area) const override;
    Drags WantedDrags() const override { return Drags::All; }
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// The swatch takes this share of the height, at the bottom.
    static constexpr float kSwatchShare = 0.14f;

private:
    void ShowColor();

    Color color_ = kWhite;
    /// Kept beside the colour, because a grey has no hue to give back.
    float hue_ = 0;
    float saturation_ = 0;
    float brightness_ = 1;
    bool pickingHue_ = false;
};

} // namespace jovra::ui
