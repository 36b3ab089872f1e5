#pragma once

#include "content/workshop/stuff.h"
#include "content/workshop/workshop.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "world/objects/properties.h"

#include <variant>

namespace jovra {

// Every place and size here is in the pixels of a drawing, as an editor shows them: from its top left corner, y down.

namespace shapes {
struct Box {
    float x, y, width, height;
};
struct Circle {
    float x, y, radius;
};
/// A box that is rounded off at its two shorter sides.
struct Capsule {
    float x, y, width, height;
};
struct Polygon {
    std::vector<Vec2> points;
};
/// The box round the whole drawing.
struct Whole {};
/// The circle that fills the drawing.
struct Round {};
/// A convex polygon of a few corners round the opaque pixels.
struct Hull {};
} // namespace shapes

using PixelShape = std::variant<shapes::Whole, shapes::Round, shapes::Hull, shapes::Box, shapes::Circle,
                                shapes::Capsule, shapes::Polygon>;

struct PropDesign {
    std::string_view sprite;
    Stuff stuff = Stuff::Metal;
    std::vector<PixelShape> shapes{shapes::Whole{}};
    std::string_view tag{};
    std::optional<Vec2> pivot{};        ///< The middle of the drawing unless given. Keep it inside the shape.
    std::optional<Vec2> grip{};         ///< Where a hand holds it. Without one it cannot be picked up.
    std::optional<Vec2> centreOfMass{}; ///< For a lopsided thing.
    float extraMass = 0;
    bool canBeActivated = false;
    std::optional<bool> burns{}; ///< These two follow the stuff unless given.
    std::optional<bool> floats{};
    int order = 0; ///< Of drawing.
};

/// A new template with a sprite, body, colliders, `Properties`, `AutoMass`, impact sounds and splashes.
///
///     Object& hammer = NewProp("Hammer", {.sprite = "melee/hammer",
///                                         .shapes = {shapes::Box{0, 0, 14, 8}, shapes::Box{5, 8, 4, 24}},
///                                         .tag = tags::MelleeWeapon,
///                                         .grip = Vec2(7, 27)});
Object& NewProp(std::string name, const PropDesign& design);

/// Makes the same of an empty object, such as a child that is to be a wheel: `MakeProp(AddMarker(...), {...})`.
Object& MakeProp(Object& object, const PropDesign& design);

/// The sprite of a drawing, with its pivot at that pixel or else in the middle.
SpritePtr LoadDrawing(std::string_view name, std::optional<Vec2> pivot = {});

/// Where a pixel of the object's own sprite lies in its local space.
Vec2 AtPixel(const Object& object, Vec2 pixel);

/// A further solid collider on an object with a sprite.
Collider& AddCollider(Object& object, const PixelShape& shape, Stuff stuff);

// The children below are tagged to go with their parent when it breaks.

/// A trigger over the parent's sprite, and reaching beyond it if need be. It gets no skin and adds no mass. Its
/// callbacks reach the parent when that has the body.
Collider& AddZone(Object& parent, std::string name, const PixelShape& shape);

/// An empty child at a pixel of the parent's sprite: a muzzle, a nozzle, an axle.
Object& AddMarker(Object& parent, std::string name, Vec2 pixel);

struct PartDesign {
    std::string_view sprite;
    Vec2 at{};                   ///< The pixel of the parent's sprite on which the part's pivot lies.
    std::optional<Vec2> pivot{}; ///< A pixel of the part's own drawing; its middle unless given.
    int order = 1;               ///< Of drawing, counted from the parent's.
    MaterialPtr material{};      ///< For lamps and flashes. Without one it chars, glows and frosts with the prop.
};

/// A child that only shows a sprite.
Object& AddPart(Object& parent, std::string name, const PartDesign& design);

/// A sound source, on a child of its own because impact sounds tolerate no other on their object.
AudioSource& AddSound(Object& parent, std::string name, AudioSettings settings = {});

} // namespace jovra
