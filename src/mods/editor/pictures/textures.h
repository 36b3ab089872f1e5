#pragma once

#include "mods/editor/pictures/image_picker.h"

namespace jovra {

/// A ready texture.
struct textureAdv {
    std::string tag; ///< Lower-case words to find it by.
    SpritePtr sprite;
};

/// Puts pictures on the edited object. Each picker's object also carries its `IconPreview`.
class Textures : public Component {
public:
    std::vector<textureAdv> textures;
    Ref<ImagePicker> mainImagePicker;
    Ref<ImagePicker> secondImagePicker; ///< The flesh and the bone of a body part; unused for a single object.
    Ref<ImagePicker> thirdImagePicker;
    bool setIcon = false; ///< The main picture also becomes the mod's icon.

    void SetMainTexture();
    void SetSecondTexture();
    void SetThirdTexture();
    void OnSliderValueChanged(float value);

    void OnStart() override;
};

/// Sets the density of the edited object's picture, and so its size.
class SetTexturePixelsPerUnit : public Component {
public:
    Ref<ui::Slider> slider;
    Ref<ui::TextField> inputField; ///< The same number, to type.
    Ref<ui::Label> sizeText;

    void Set();
    void SetFromField();
    /// Shows the density that the picture has now.
    void Show();

    void OnStart() override { Show(); }
};

/// Fills its object with a button for each ready texture.
class SpawnTextureButton : public Component {
public:
    Ref<Object> defaultTextureButton;
    Ref<Textures> textures;

    void OnStart() override;
};

/// A button that makes its ready texture the main picture.
class ChangePreviewObjectSprite : public Component {
public:
    Ref<ui::Image> image;
    Ref<Textures> textures;

    void Change() { textures->mainImagePicker->Accept(image->sprite); }
};

/// Filters its children, the buttons of the ready textures, by tag.
class FindObjects : public Component {
public:
    Ref<ui::TextField> inputField;
    Ref<Textures> textures;

    void FindObject();
};

} // namespace jovra
