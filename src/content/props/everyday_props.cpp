/*
 * Builds plain props through NewProp, which gets a sprite, a stuff and, where needed, collision
 * shapes and a grip in sprite pixels. Props that can break then go through MakeBreakable, and a
 * few adjust their Body or Collider. These steps come after NewProp because they work on the
 * object it returns.
 */
#include "content/props/everyday_props.h"

#include "content/workshop/pieces.h"

namespace jovra {

Object& Crate() {
    Object& crate = NewProp("Crate", {.sprite = "props/crate", .stuff = Stuff::Wood});
    MakeBreakable(crate, {.pieces = {2, 4}, .health = 150, .speed = 24});
    return crate;
}

Object& Plank() {
    Object& plank = NewProp("Plank", {.sprite = "props/plank", .stuff = Stuff::Wood, .grip = Vec2(14, 4.5f)});
    MakeBreakable(plank, {.pieces = {4, 1}, .health = 200, .speed = 32});
    return plank;
}

Object& Wheel() {
    // Centre 19 and radius 18.5 make the circle span 0.5 to 37.5, half a pixel inside a sprite 38
    // wide.
    return NewProp("Wheel",
                   {.sprite = "props/wheel", .stuff = Stuff::Rubber, .shapes = {shapes::Circle{19, 19, 18.5f}}});
}

// It gets no MakeBreakable call, so unlike the crate or the concrete block it has no health or
// breaking speed here.
Object& SteelBeam() {
    return NewProp("Steel Beam", {.sprite = "props/steel_beam", .stuff = Stuff::Metal});
}

Object& ConcreteBlock() {
    Object& block = NewProp("Concrete Block", {.sprite = "props/concrete_block", .stuff = Stuff::Concrete});
    MakeBreakable(block, {.pieces = {3, 2}, .health = 600, .speed = 40});
    return block;
}

Object& GlassPane() {
    Object& pane = NewProp("Glass Pane", {.sprite = "props/glass_pane", .stuff = Stuff::Glass});
    MakeBreakable(pane, {.pieces = {2, 5}, .health = 10, .speed = 7});
    return pane;
}

Object& RubberBall() {
    Object& ball = NewProp("Rubber Ball", {.sprite = "props/rubber_ball",
                                           .stuff = Stuff::Rubber,
                                           .shapes = {shapes::Circle{12, 12, 11.5f}},
                                           .grip = Vec2(12, 12)});
    // This is a copy. Changing the material that MaterialOf points to would make everything else
    // of rubber just as bouncy.
    PhysicsMaterial lively = *MaterialOf(Stuff::Rubber);
    lively.bounciness = 0.82f;
    // Replaces the material the collider got from its stuff. The prop still counts as rubber
    // otherwise.
    ball.Get<Collider>()->SetMaterial(MakePhysicsMaterial(lively));
    return ball;
}

Object& Cushion() {
    Object& cushion = NewProp("Cushion", {.sprite = "props/cushion",
                                          .stuff = Stuff::Cloth,
                                          .shapes = {shapes::Box{2, 1, 32, 13}},
                                          .grip = Vec2(5, 7.5f)});
    cushion.Get<Body>()->SetDrag(0.6f);
    return cushion;
}

Object& Sandbag() {
    // Slanted corners instead of a 37 by 16 box: the flat top runs from 7 to 28 and the flat
    // underside from 6 to 27.
    const shapes::Polygon outline{{{0, 5}, {7, 0}, {28, 0}, {37, 5}, {37, 11}, {27, 16}, {6, 16}, {0, 11}}};
    return NewProp("Sandbag", {.sprite = "props/sandbag", .stuff = Stuff::Sand, .shapes = {outline}, .extraMass = 9});
}

Object& Book() {
    Object& book = NewProp("Book", {.sprite = "props/book", .stuff = Stuff::Paper, .grip = Vec2(4, 14)});
    // No breaking speed is given, so the default of MakeBreakable's settings applies.
    MakeBreakable(book, {.pieces = {2, 2}, .health = 120});
    return book;
}

Object& Plate() {
    Object& plate = NewProp(
        "Plate", {.sprite = "props/plate", .stuff = Stuff::Dishes, .shapes = {shapes::Hull{}}, .grip = Vec2(4, 2)});
    // The lowest health among these props, 5 against 10 for the glass pane, with the same breaking
    // speed of 7.
    MakeBreakable(plate, {.pieces = {4, 1}, .health = 5, .speed = 7});
    return plate;
}

Object& Pear() {
    // Pivot and grip are the same point, so the pear turns about the spot where it is held. At y
    // 10 it lies in the wide lower part of an outline that runs from 2 to 16.
    Object& pear = NewProp(
        "Pear", {.sprite = "props/pear",
                 .stuff = Stuff::Fruit,
                 .shapes = {shapes::Polygon{{{0, 9}, {5, 2}, {8, 2}, {12, 9}, {12, 13}, {9, 16}, {3, 16}, {0, 13}}}},
                 .pivot = Vec2(6, 10),
                 .grip = Vec2(6, 10)});
    MakeBreakable(pear,
                  {.pieces = {2, 2}, .health = 10, .speed = 8, .juice = Color::Hex(0xd5dc62, 0.6f), .piecesRot = true});
    return pear;
}

} // namespace jovra
