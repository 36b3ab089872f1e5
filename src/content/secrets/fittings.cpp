/*
 * Makes the common pieces of the secrets: a tagged root object, a drawing that stands on its
 * position, and a world canvas laid over a drawing for labels and fields. A face is measured from
 * the sprite renderer, so the drawing must be on the object before AddFace. Boxes on a face are
 * given in drawing pixels, which PlaceOver turns into canvas units.
 */
#include "content/secrets/fittings.h"

#include "devices/secrets/code_checker.h"

namespace jovra {

Object& AddSecret(std::string name, Vec2 position) {
    Object& secret = NewObject(std::move(name));
    secret.tag = tags::EasterEgg;
    secret.SetPosition(position);
    return secret;
}

Object& MakeScenery(Object& object, std::string_view drawing) {
    object.Add<SpriteRenderer>(LoadSprite(drawing, {.pivot = {0.5f, 0}}), kSceneryOrder);
    return object;
}

Object& AddStandingSecret(std::string name, std::string_view drawing, Vec2 foot) {
    return MakeScenery(AddSecret(std::move(name), foot), drawing);
}

Object& MakeLooseSecret(Object& object, PropDesign design) {
    design.tag = tags::EasterEgg;
    MakeProp(object, design).Get<Properties>()->objectId = -1;
    return object;
}

Object& AddFace(Object& prop) {
    const SpriteRenderer& renderer = *prop.Get<SpriteRenderer>();
    const Sprite& sprite = *renderer.sprite;
    // A drawing 60 pixels wide gets a canvas 300 units wide, and the scale divides by the same
    // factor, so that both cover the same area.
    Object& face = ui::AddWorldCanvas(prop, "Face", sprite.rect.Size() * kFaceUnitsPerPixel,
                                      1 / (sprite.pixelsPerUnit * kFaceUnitsPerPixel), renderer.sortingOrder + 2);
    face.SetLocalPosition(sprite.LocalBounds().Centre());
    return face;
}

ui::Label& AddLettering(ui::Node face, std::string text, const shapes::Box& pixels, Color color) {
    constexpr float kLineFill = 0.8f;
    // A box 10 pixels high gives letters of 10 * 5 * 0.8 = 40 units.
    const ui::TextStyle style{
        .size = pixels.height * kFaceUnitsPerPixel * kLineFill, .bold = true, .align = ui::Align::Centre};
    return PlaceOver(ui::AddLabel(face, std::move(text), style, color), pixels);
}

ui::TextField& AddCodeInput(Object& face, CodeField& checker, std::string name, std::string placeholder,
                            const shapes::Box& pixels) {
    ui::TextField& field = PlaceOver(ui::AddField(face, std::move(name), std::move(placeholder)), pixels);
    field.Get<ui::Image>()->color = kClear;
    field.label->color = kScreenGreen;
    field.onEndEdit.Bind(checker, &CodeField::CheckText);
    checker.inputField = field;
    return field;
}

} // namespace jovra
