#pragma once

#include "shell/popups.h"

namespace jovra {

namespace ui {
class Image;
class Slider;
class TextField;
} // namespace ui

/// A popup round the colour-picker widget. Clone its template, `SetColor`, and subscribe to `onApply`.
class ColorPicker : public ScalingPopup {
public:
    using ApplyDelegate = Event<Color>;

    /// The template is authored this much smaller than it shows.
    static constexpr float kOpenScale = 2.8f;

    ApplyDelegate onApply;
    Ref<ui::Image> image; ///< The widget's swatch.
    Color color;

    ColorPicker() : ScalingPopup({kOpenScale, kOpenScale, 1}) {}

    void SetColor(Color start);
    void Apply();

    void OnFrame() override;
};

// The RGB editor: whichever of its controls changed last wins. Its colours are red, green and blue from 0 to 255.

/// Shows the three sliders' colour in the image on its object.
class ColorPreview : public Component {
public:
    Vec3 color;
    Ref<ui::Slider> redSlider, greenSlider, blueSlider;

    void OnFrame() override;
};

/// Keeps the hexadecimal field and the sliders at the preview's colour.
class ColorToHex : public Component {
public:
    Ref<ColorPreview> colorPreview;
    Ref<ui::TextField> inputField;

    void ChangeColor();

    void OnFrame() override;

private:
    std::optional<Vec3> lastColor_;
};

/// Reads the hexadecimal field, however it was typed.
class HexToColor : public Component {
public:
    Ref<ColorPreview> colorPreview;
    Ref<ColorToHex> colorToHex;
    Ref<ui::TextField> inputField;

    void Apply();
};

/// Takes the colour under the pointer from the 400 x 400 picture in the image on its object.
class GetPointerColor : public Component {
public:
    Ref<ColorPreview> colorPreview;
    Ref<ColorToHex> colorToHex;

    void GetColor();
};

/// Tints the sprite on its object somewhere between red and blue.
class RandomColor : public Component {
public:
    void OnStart() override;
};

} // namespace jovra
