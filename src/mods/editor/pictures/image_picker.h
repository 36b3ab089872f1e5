#pragma once

#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "engine/ui/builders.h"

namespace jovra {

/// The density of a picture that is not for the stage, such as an icon.
inline constexpr float kPlainPixelsPerUnit = 100;

/// Holds one picture, which the player replaces from the gallery.
class ImagePicker : public Component {
public:
    using ImageChangeDelegate = Event<>;

    SpritePtr localSprite;
    SpritePtr placeHolderSprite; ///< What it started with.
    ImageChangeDelegate OnImageChange;
    Ref<ui::Slider> slider; ///< Optional: the pixels per unit of new pictures.

    void ShowMediaPicker();
    /// Takes the picture in a file. One that is broken or too large gets a toast and changes nothing.
    void Load(const Path& path);
    /// Takes the main picture of the edited object.
    void TakeMainTexture();
    void Accept(SpritePtr sprite);
    /// Raises no event.
    void ResetSprite() { localSprite = placeHolderSprite; }

    void OnStart() override;
};

/// Shows a picker's picture.
class IconPreview : public Component {
public:
    Ref<ImagePicker> imagePicker;
    Ref<ui::Image> image;

    void SetImage();
    /// Makes the picker hold a picture, and shows it, without announcing it as new.
    void Preset(SpritePtr sprite);

    void OnStart() override { imagePicker->OnImageChange.Subscribe(*this, &IconPreview::SetImage); }
};

/// Gives the image on its object the proportions of its sprite.
class ImageScale : public Component {
public:
    Vec2 factor{1};
    float multiplier = 700; ///< The diagonal, for a sprite of 50 pixels per unit.

    void OnFrame() override;
};

} // namespace jovra
