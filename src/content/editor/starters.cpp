/*
 * Supplies what a new mod can begin with: objects and a living being to start from, drawings with
 * words to search them by, and a default icon. The small builders describe one prop each and are
 * not called directly; `ModStarters` lists them as blueprints, and `GroupOf` turns each into a
 * shared template with an icon. The drawings come from a fixed table that is turned into loaded
 * sprites on request.
 */
#include "content/editor/editor_parts.h"
#include "content/living/living.h"
#include "content/sandbox/item_icon.h"
#include "content/workshop/props.h"

namespace jovra {

namespace {

/// None glows at first: a mod needs a mask for that, which has to fit the picture that it is given.
Object& NewStarter(std::string name, const PropDesign& design) {
    Object& starter = NewProp(std::move(name), design);
    // `NewProp` has to run first, since this relies on the `Properties` being there already.
    starter.Get<Properties>()->canGlow = false;
    return starter;
}

// Neither this nor the beam names a shape, so the default of `PropDesign` stands.
Object& Block() {
    return NewStarter("Block", {.sprite = "editor/bricks", .stuff = Stuff::Concrete});
}

Object& Ball() {
    return NewStarter("Ball", {.sprite = "editor/beach_ball", .stuff = Stuff::Rubber, .shapes = {shapes::Round{}}});
}

// Where `.stuff` is left out, as here and for the anvil and the beam, the default of `PropDesign`
// applies.
Object& Tank() {
    return NewStarter("Tank", {.sprite = "editor/gas_tank", .shapes = {shapes::Capsule{0, 0, 24, 52}}});
}

Object& Ramp() {
    // Points are in pixels of the drawing, with y growing downwards. The slope climbs from the
    // lower left corner to the upper right one, 32 pixels over a run of 64.
    const shapes::Polygon outline{{{0, 32}, {64, 0}, {64, 32}}};
    return NewStarter("Ramp", {.sprite = "editor/ramp", .stuff = Stuff::Wood, .shapes = {outline}});
}

Object& Anvil() {
    // The outline is concave: a waist of 14 pixels, from 19 to 33, lies between a top 46 wide and
    // a foot 28 wide. A convex hull round it would fill in the hollows at the sides.
    const shapes::Polygon outline{{{0, 0}, {46, 0}, {46, 7}, {33, 14}, {40, 26}, {12, 26}, {19, 14}, {13, 9}}};
    return NewStarter("Anvil", {.sprite = "editor/anvil", .shapes = {outline}});
}

Object& Bat() {
    // The club covers rows 0 to 30 and the handle rows 28 to 52, so the two shapes overlap by 2
    // pixels and leave no gap. The grip at row 43 lies on the handle, midway across it.
    return NewStarter("Bat", {.sprite = "editor/bat",
                              .stuff = Stuff::WeaponWood,
                              .shapes = {shapes::Capsule{0, 0, 10, 30}, shapes::Box{2, 28, 6, 24}},
                              .grip = Vec2(5, 43)});
}

Object& Shield() {
    const shapes::Polygon outline{{{0, 0}, {30, 0}, {30, 20}, {15, 38}, {0, 20}}};
    return NewStarter("Shield",
                      {.sprite = "editor/shield", .stuff = Stuff::Armour, .shapes = {outline}, .grip = Vec2(15, 16)});
}

Object& Beam() {
    return NewStarter("Beam", {.sprite = "props/steel_beam"});
}

// Entries keep the order of the list. The icon is composed from the blueprint itself, so a new
// starter needs no separate drawing for it.
SelectGameobjectType GroupOf(std::string heading, std::initializer_list<Blueprint> blueprints) {
    SelectGameobjectType group{std::move(heading), {}};
    for (const Blueprint blueprint : blueprints)
        group.selectGameobjects.push_back({Shared(blueprint), ComposeIcon(Shared(blueprint))});
    return group;
}

/// A drawing, and the words to find it by.
constexpr std::pair<const char*, const char*> kReadyTextures[] = {
    {"editor/bricks", "bricks wall block stone"},
    {"editor/beach_ball", "beach ball round toy"},
    {"editor/gas_tank", "gas tank capsule metal"},
    {"editor/ramp", "ramp wedge triangle wood"},
    {"editor/anvil", "anvil iron metal"},
    {"editor/bat", "bat club wood weapon"},
    {"editor/shield", "shield armour metal"},
    {"editor/star", "star gold metal"},
    {"editor/cheese", "cheese wedge food"},
    {"editor/robot_head", "robot head face metal"},
    {"editor/pumpkin_head", "pumpkin head face food"},
    {"human/skin/head", "human head face"},
    {"human/popcorn_skin/head", "popcorn head face"},
    {"human/bone/head", "skull head bone"},
    {"props/crate", "crate box wood"},
    {"props/plank", "plank board wood"},
    {"props/steel_beam", "steel beam girder metal"},
    {"props/concrete_block", "concrete block stone"},
    {"props/glass_pane", "glass pane window"},
    {"props/wheel", "wheel tyre round rubber"},
    {"props/rubber_ball", "rubber ball round toy"},
    {"props/snowball", "snowball round ice"},
    {"props/sandbag", "sandbag sack cloth"},
    {"props/cushion", "cushion pillow cloth"},
    {"props/book", "book paper"},
    {"props/bottle", "bottle glass"},
    {"props/tea_cup", "tea cup dishes"},
    {"props/pear", "pear fruit food"},
    {"props/corn", "corn food"},
    {"props/wing", "wing plane"},
    {"explosives/explosive_barrel", "barrel drum metal"},
    {"explosives/heavy_bomb", "bomb weapon metal"},
    {"blades/sword", "sword blade weapon metal"},
    {"blades/knife", "knife blade weapon metal"},
    {"blades/hammer", "hammer tool weapon"},
    {"firearms/rifle", "rifle gun weapon"},
};

} // namespace

// A new starter takes a builder above and a place in one of these lists.
std::vector<SelectGameobjectType> ModStarters() {
    return {GroupOf("Start from an object", {Block, Ball, Tank, Ramp, Anvil, Bat, Shield, Beam}),
            GroupOf("Or from a living being", {BaseHuman})};
}

std::vector<textureAdv> ReadyTextures() {
    std::vector<textureAdv> textures;
    // The table puts the drawing first, but `textureAdv` takes the words first, so the two change
    // places here.
    for (const auto& [drawing, words] : kReadyTextures) textures.push_back({words, LoadSprite(drawing)});
    return textures;
}

// Given its own pixels per unit, where the ready drawings keep the default of `LoadSprite`.
SpritePtr DefaultModIcon() {
    return LoadSprite("editor/puzzle_piece", {.pixelsPerUnit = kPlainPixelsPerUnit});
}

} // namespace jovra
