#pragma once

#include "content/workshop/props.h"
#include "engine/ui/builders.h"

namespace jovra {

class CodeField;

/// Behind the ground and all items, and before the backdrop.
constexpr int kSceneryOrder = -110;

/// Canvas units on a face, for each pixel of the drawing under it.
constexpr float kFaceUnitsPerPixel = 5;

constexpr Color kScreenGreen = Color::Hex(0x7fd068);
constexpr Color kInk = Color::Hex(0x1a1c24);

/// A top object that is never selected, deleted or cleared.
Object& AddSecret(std::string name, Vec2 position);

/// Gives an object a drawing that stands on its position, behind all items.
Object& MakeScenery(Object& object, std::string_view drawing);

/// A secret that is such a drawing.
Object& AddStandingSecret(std::string name, std::string_view drawing, Vec2 foot);

/// Makes a secret of a prop, which no save takes along.
Object& MakeLooseSecret(Object& object, PropDesign design);

/// A canvas that covers the drawing of `prop`, for labels and controls.
Object& AddFace(Object& prop);

/// Lays something on a face over those pixels of the drawing.
template <class T>
T& PlaceOver(T& thing, const shapes::Box& pixels) {
    return ui::Place(thing, ui::kTopLeft, Vec2(pixels.x, pixels.y) * kFaceUnitsPerPixel,
                     Vec2(pixels.width, pixels.height) * kFaceUnitsPerPixel);
}

/// Bold, centred text that is as high as those pixels allow.
ui::Label& AddLettering(ui::Node face, std::string text, const shapes::Box& pixels, Color color);

/// Adds the text field of `checker`, which takes any text and is tested when an edit ends.
ui::TextField& AddCodeInput(Object& face, CodeField& checker, std::string name, std::string placeholder,
                            const shapes::Box& pixels);

} // namespace jovra
