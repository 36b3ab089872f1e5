/*
 * Brings a picture from the gallery, or from the edited object, into a picker and announces the
 * change. Both ways end in Accept, while Preset and ResetSprite set the sprite without the event.
 * ImageScale works apart from this and refits its image each frame.
 */
#include "mods/editor/pictures/image_picker.h"

#include "engine/core/log.h"
#include "engine/io/picture.h"
#include "engine/ui/gallery.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/stage.h"
#include "shell/popups.h"

namespace jovra {

namespace {

constexpr float kWorldPixelsPerUnit = 50;

void Refuse(const std::string& reason) {
    Log(reason);
    ModEditor::showDebugText->Log(reason);
}

} // namespace

void ImagePicker::ShowMediaPicker() {
    ui::PickPicture(*this, [this](const Path& path) { Load(path); });
}

void ImagePicker::Load(const Path& path) {
    const Bytes bytes = ReadBytes(path).value_or(Bytes());
    // A side of exactly the limit passes. Without a readable size the check is skipped, and the
    // decoding below reports the failure.
    if (const std::optional<Vec2i> size = PictureSize(bytes); size && std::max(size->x, size->y) > kMaxPictureSide)
        return Refuse("Max texture size is 1024x1024");
    const TexturePtr texture = DecodeTexture(bytes, kMaxPictureSide);
    if (!texture) return Refuse("Couldn't load texture from " + path.string());

    Accept(MakeSprite(texture, {.pixelsPerUnit = slider ? slider->Value() : kPlainPixelsPerUnit}));
    Log("Is texture readable True");
}

void ImagePicker::TakeMainTexture() {
    Accept(MakeSprite(MainSpriteOf(*ModEditor::selectedObject).texture, {.pixelsPerUnit = kPlainPixelsPerUnit}));
}

void ImagePicker::Accept(SpritePtr sprite) {
    // Stored before the event, because the listeners take the new picture from this field.
    localSprite = std::move(sprite);
    OnImageChange.Raise();
}

void ImagePicker::OnStart() {
    placeHolderSprite = localSprite;
    ModEditor::onResetValues.Subscribe(*this, &ImagePicker::ResetSprite);
}

void IconPreview::SetImage() {
    image->sprite = imagePicker->localSprite;
}

void IconPreview::Preset(SpritePtr sprite) {
    imagePicker->localSprite = std::move(sprite);
    SetImage();
}

void ImageScale::OnFrame() {
    const Sprite& sprite = *Get<ui::Image>()->sprite;
    // A 300 by 400 sprite gives the factor (0.6, 0.8). With the multiplier 700 it is shown 420 by
    // 560 at 50 pixels per unit, and twice as large at 100.
    factor = Normalized(sprite.rect.Size());
    ui::RectOf(*this).SetSize(factor * multiplier * sprite.pixelsPerUnit / kWorldPixelsPerUnit);
}

} // namespace jovra
