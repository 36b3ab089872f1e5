/*
 * Puts the pickers' pictures on the edited object, changes their density and offers ready textures
 * as buttons. The pickers' change events drive the setters, and a ready texture goes through the
 * main picker too. A living mod keeps its pictures in the layers of Pixel as well as in the
 * renderer, so both have to be updated together.
 */
#include "mods/editor/pictures/textures.h"

#include "engine/core/letters.h"
#include "engine/render/sprite_renderer.h"
#include "living/pixel.h"
#include "mods/editor/camera_movement_for_mod_menu.h"
#include "mods/editor/fields.h"
#include "mods/editor/mod_menu_global_settings.h"

#include <fmt/core.h>

namespace jovra {

namespace {

SpritePtr& ShownSprite() {
    return ModEditor::selectedObject->Get<SpriteRenderer>()->sprite;
}

Pixel& Layers() {
    return *ModEditor::selectedObject->Get<Pixel>();
}

} // namespace

void Textures::SetMainTexture() {
    const SpritePtr& sprite = mainImagePicker->localSprite;
    ShownSprite() = sprite;
    // The icon gets a sprite of its own, so the density chosen for the stage does not carry over
    // to it.
    if (setIcon) ModEditor::iconSprite = MakeSprite(sprite->texture, {.pixelsPerUnit = kPlainPixelsPerUnit});
    // A single object is done after the zoom; everything below serves the layers of a body part.
    if (!ModEditor::IsLiving()) return Viewport().ZoomToFit(*ModEditor::selectedObject);

    Pixel& layers = Layers();
    layers.firstSprite = sprite;
    layers.firstTexture2D = sprite->texture;
    // The deep copy keeps that painting out of the sprite's own texture, which firstTexture2D
    // shares.
    layers.texture = std::make_shared<Texture>(*sprite->texture); // Blinking paints on this one.
    OnSliderValueChanged(sprite->pixelsPerUnit);
    layers.Apply();
}

void Textures::SetSecondTexture() {
    Layers().secondSprite = secondImagePicker->localSprite;
}

void Textures::SetThirdTexture() {
    Layers().thirdSprite = thirdImagePicker->localSprite;
}

void Textures::OnSliderValueChanged(float value) {
    if (!ModEditor::IsLiving()) return;
    Pixel& layers = Layers();
    // The fraction is cut off here, so 99.7 is kept as 99, while the sprite below is made with the
    // full value.
    layers.pixelsPerUnit = static_cast<int>(value);
    layers.firstSprite = MakeSprite(layers.firstSprite->texture, {.pixelsPerUnit = value});
}

void Textures::OnStart() {
    const auto connect = [this](ImagePicker& picker, const SpritePtr& present, void (Textures::*set)()) {
        // Preset raises no event, so opening the window does not put the present picture on the
        // object again.
        picker.Get<IconPreview>()->Preset(present);
        picker.OnImageChange.Subscribe(*this, set);
    };
    connect(*mainImagePicker, ShownSprite(), &Textures::SetMainTexture);
    if (ModEditor::IsLiving()) {
        connect(*secondImagePicker, Layers().secondSprite, &Textures::SetSecondTexture);
        connect(*thirdImagePicker, Layers().thirdSprite, &Textures::SetThirdTexture);
    }
    // A new picture brings its own density, so the slider, the field and the size have to follow.
    mainImagePicker->OnImageChange.Subscribe(*Get<SetTexturePixelsPerUnit>(), &SetTexturePixelsPerUnit::Show);
}

void SetTexturePixelsPerUnit::Set() {
    ShownSprite() = MakeSprite(ShownSprite()->texture, {.pixelsPerUnit = slider->Value()});
    Show();
}

void SetTexturePixelsPerUnit::SetFromField() {
    const std::optional<float> typed = ReadNumber(*inputField);
    // A number that equals the tidied present density changes nothing, so leaving the field as it
    // was does not round the real one. Text that is no number is replaced by Show.
    if (typed && *typed != Tidy(ShownSprite()->pixelsPerUnit)) slider->SetValue(*typed);
    Show();
}

void SetTexturePixelsPerUnit::Show() {
    const Sprite& sprite = *ShownSprite();
    slider->SetValueSilently(sprite.pixelsPerUnit);
    ShowNumber(*inputField, sprite.pixelsPerUnit);
    sizeText->text = fmt::format("{:.2f} × {:.2f} m", sprite.Size().x, sprite.Size().y);
}

void SpawnTextureButton::OnStart() {
    for (const textureAdv& entry : textures->textures) {
        Object& button = Clone(defaultTextureButton, Owner());
        button.name = entry.sprite->name;
        ChangePreviewObjectSprite& choice = *button.GetBelow<ChangePreviewObjectSprite>();
        choice.image->sprite = entry.sprite;
        choice.textures = textures;
    }
}

// Relies on child i being the button of texture i, the order in which SpawnTextureButton adds
// them. The typed text is lowered to match the tags, and an empty one is found in every tag, which
// shows all buttons again.
void FindObjects::FindObject() {
    const std::string wanted = LowerCase(inputField->Text());
    int index = 0;
    for (const textureAdv& entry : textures->textures)
        Owner().Child(index++)->SetActive(entry.tag.find(wanted) != std::string::npos);
}

} // namespace jovra
