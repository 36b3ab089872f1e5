/*
 * Builds props from designs whose places are pixels of a drawing. MakeProp adds the sprite first,
 * because colliders, grip and centre of mass are all converted through it by ToLocal, which turns
 * pixels from the top left into local units with y up. ColliderMaker then picks the collider for
 * each shape. The remaining functions hang children on a prop: AddMarker, AddPart, AddZone and
 * AddSound all go through AddHelper, which gives them a common tag and the parent's layer.
 */
#include "content/workshop/props.h"

#include "content/workshop/sprite_hull.h"
#include "world/objects/auto_mass.h"
#include "world/objects/hit_sound_controller.h"
#include "world/objects/splash.h"

namespace jovra {

namespace {

/// Without some, a wheel or a ball would roll for ever.
constexpr float kAngularDrag = 0.3f;

const Sprite& SpriteOf(const Object& object) {
    return *object.Get<SpriteRenderer>()->sprite;
}

// Starts at the top left of the bounds and flips y. For a 32 by 16 sprite at 16 pixels per unit
// with its pivot in the middle, that corner is (-1, 0.5), and pixel (8, 4) becomes (-0.5, 0.25).
Vec2 ToLocal(const Sprite& sprite, Vec2 pixel) {
    const Bounds bounds = sprite.LocalBounds();
    return Vec2(bounds.min.x, bounds.max.y) + Vec2(pixel.x, -pixel.y) / sprite.pixelsPerUnit;
}

/// Adds a collider to `object` for a shape that lies over `sprite`.
struct ColliderMaker {
    // Receives the collider. It need not be the object that shows the sprite, but it must share
    // its origin, or the shape would be displaced.
    Object& object;
    const Sprite& sprite;

    Collider& operator()(shapes::Whole) const {
        return object.Add<BoxCollider>(sprite.Size(), sprite.LocalBounds().Centre());
    }
    Collider& operator()(shapes::Round) const {
        // The shorter side sets the radius, so on an oblong drawing the circle stays inside and
        // leaves the ends uncovered.
        return object.Add<CircleCollider>(std::min(sprite.Size().x, sprite.Size().y) / 2,
                                          sprite.LocalBounds().Centre());
    }
    Collider& operator()(shapes::Hull) const { return object.Add<PolygonCollider>(SpriteHull(sprite)); }
    Collider& operator()(const shapes::Box& box) const { return object.Add<BoxCollider>(SizeOf(box), CentreOf(box)); }
    Collider& operator()(const shapes::Circle& circle) const {
        return object.Add<CircleCollider>(circle.radius / sprite.pixelsPerUnit, ToLocal(sprite, {circle.x, circle.y}));
    }
    Collider& operator()(const shapes::Capsule& capsule) const {
        // Only a capsule that is wider than high lies down; a square one counts as vertical.
        const CapsuleAxis axis = capsule.width > capsule.height ? CapsuleAxis::Horizontal : CapsuleAxis::Vertical;
        return object.Add<CapsuleCollider>(SizeOf(capsule), axis, CentreOf(capsule));
    }
    // Taken by value, so that the points can be converted in place and moved on while the design
    // keeps its pixels.
    Collider& operator()(shapes::Polygon polygon) const {
        for (Vec2& point : polygon.points) point = ToLocal(sprite, point);
        return object.Add<PolygonCollider>(std::move(polygon.points));
    }

    Vec2 SizeOf(const auto& area) const { return Vec2(area.width, area.height) / sprite.pixelsPerUnit; }
    Vec2 CentreOf(const auto& area) const {
        return ToLocal(sprite, {area.x + area.width / 2, area.y + area.height / 2});
    }
};

Object& AddHelper(Object& parent, std::string name, Vec2 localPosition = {}) {
    Object& child = parent.AddChild(std::move(name), localPosition);
    child.tag = tags::Editor;
    // Copied once, so the parent's layer has to be set before helpers are added, as MakeProp does.
    child.SetLayer(parent.Layer());
    return child;
}

} // namespace

Object& NewProp(std::string name, const PropDesign& design) {
    return MakeProp(NewTemplate(std::move(name)), design);
}

// Expects an object without these components. The design's tag replaces any the object has, even
// an empty one, so a wheel made from a marker loses its helper tag.
Object& MakeProp(Object& object, const PropDesign& design) {
    const StuffTraits& traits = TraitsOf(design.stuff);
    object.tag = design.tag;
    // A value in the design wins over that of the stuff, even when it is false; burning works
    // alike.
    object.SetLayer(design.floats.value_or(traits.floats) ? layers::Floating : layers::Default);
    object.Add<SpriteRenderer>(LoadDrawing(design.sprite, design.pivot), design.order);
    object.Add<Body>().SetAngularDrag(kAngularDrag);
    for (const PixelShape& shape : design.shapes) AddCollider(object, shape, design.stuff);

    Properties& properties = object.Add<Properties>();
    properties.canBurn = design.burns.value_or(traits.burns);
    properties.canGlow = traits.glows;
    properties.canBeActivated = design.canBeActivated;
    // The grip alone decides whether the prop can be picked up, and its marker needs the sprite
    // that was added above.
    properties.canBeTaken = design.grip.has_value();
    if (design.grip) properties.grabTransform = AddMarker(object, "Grip", *design.grip);

    object.Add<AutoMass>().massAddition = design.extraMass;
    if (design.centreOfMass) object.Add<CustomMassCenter>().mass = AtPixel(object, *design.centreOfMass);
    object.Add<HitSoundController>();
    object.Add<Splash>();
    return object;
}

SpritePtr LoadDrawing(std::string_view name, std::optional<Vec2> pivot) {
    if (!pivot) return LoadSprite(name);
    const Vec2 fraction = *pivot / LoadTexture(name)->Size();
    // Sprite pivots are fractions counted from the bottom, hence the flip: pixel (7, 27) of a 14
    // by 32 drawing gives (0.5, 0.15625).
    return LoadSprite(name, {.pivot = {fraction.x, 1 - fraction.y}});
}

Vec2 AtPixel(const Object& object, Vec2 pixel) {
    return ToLocal(SpriteOf(object), pixel);
}

Collider& AddCollider(Object& object, const PixelShape& shape, Stuff stuff) {
    // The type held by the variant selects the overload, so a new kind of shape won't compile
    // until ColliderMaker handles it.
    Collider& collider = std::visit(ColliderMaker{object, SpriteOf(object)}, shape);
    collider.SetMaterial(MaterialOf(stuff));
    return collider;
}

Collider& AddZone(Object& parent, std::string name, const PixelShape& shape) {
    // Colliders on direct children count as a part of the prop; those on grandchildren do not.
    Object& holder = AddHelper(parent, name + "Holder");
    // Holder and zone both sit at the parent's origin, so places worked out from the parent's
    // sprite hold for the grandchild too.
    Collider& zone = std::visit(ColliderMaker{AddHelper(holder, std::move(name)), SpriteOf(parent)}, shape);
    zone.SetTrigger(true);
    return zone;
}

Object& AddMarker(Object& parent, std::string name, Vec2 pixel) {
    return AddHelper(parent, std::move(name), AtPixel(parent, pixel));
}

Object& AddPart(Object& parent, std::string name, const PartDesign& design) {
    Object& part = AddMarker(parent, std::move(name), design.at);
    // Relative to the parent's order as it is now; changing that later doesn't move the part
    // along.
    const int order = parent.Get<SpriteRenderer>()->sortingOrder + design.order;
    SpriteRenderer& renderer = part.Add<SpriteRenderer>(LoadDrawing(design.sprite, design.pivot), order);
    if (!design.material) return part;

    renderer.material = design.material;
    // Walks all the way up and enters the renderer in each Properties on the way, since a part may
    // hang on a child with none, or on a wheel that has its own. Otherwise the effects of a prop
    // above could replace the special material.
    for (Ref<Object> above = parent; above; above = above->Parent())
        if (const Ref<Properties> properties = above->Get<Properties>())
            properties->materialIgnoreList.push_back(renderer);
    return part;
}

AudioSource& AddSound(Object& parent, std::string name, AudioSettings settings) {
    return AddHelper(parent, std::move(name)).Add<AudioSource>(std::move(settings));
}

} // namespace jovra
