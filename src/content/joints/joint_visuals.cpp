/*
 * Builds the templates that draw joints and wires, with the sounds and effects of making and
 * breaking them. Line visuals go through `NewLineVisual`, which takes a textured line from
 * `NewLine` and adds a pick object, cues and, for real joints, a `ConstraintRemover`; pins go
 * through `NewPin`, which puts a sprite in place of the line. `JointVisuals` gathers the shared
 * templates in an order its users rely on. The preview uses `NewLine` alone, so it can be neither
 * picked nor heard.
 */
#include "content/joints/joint_visuals.h"

#include "content/workshop/effects.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "world/joints/activation_rope.h"
#include "world/joints/constraint_remover.h"
#include "world/joints/joint_cues.h"
#include "world/joints/joint_picker.h"

namespace jovra {

namespace {

using Kind = ConstraintRemover::Kind;

// Drawing orders: over all objects, and under particles.
constexpr int kLineOrder = 20;
// Above the lines, so a pin's head stays visible where a rope or rod crosses it.
constexpr int kPinOrder = 21;
constexpr int kPreviewOrder = 22;
constexpr int kPickOrder = 23;

// In world units, and the same for thin wires and wide welds, so the area to hit does not depend
// on the drawing.
constexpr float kPickRadius = 0.22f;

// A single ring that grows from 0.12 to 0.6 units (0.2 and 1 times its size) while it fades out.
// It is the default for a newly made joint.
Object& FastenRing() {
    return NewEffect("Fasten Ring", {.sprites = {"particles/ring"},
                                     .burst = 1,
                                     .life = 0.3f,
                                     .size = 0.6f,
                                     .sizeOverLife = {0.2f, 0.8f, 1},
                                     .alphaOverLife = {0.9f, 0.5f, 0},
                                     .lit = false,
                                     .realTime = true});
}

// `realTime` is the one setting in which the two kinds of sparks differ: it decides whether they
// run on real time or on the world's time.
Object& Sparks(std::string name, bool realTime) {
    return NewEffect(std::move(name), {.sprites = {"particles/spark"},
                                       .burst = {12, 18},
                                       .life = {0.2f, 0.55f},
                                       .speed = {1, 4},
                                       .size = {0.05f, 0.09f},
                                       .gravity = 0.8f,
                                       .stretch = 0.025f,
                                       .colorOverLife = {kWhite, Color::Hex(0xf7ab4f), Color::Hex(0xa8501a, 0)},
                                       .additive = true,
                                       .realTime = realTime});
}

// Shown when a weld is made, which the player may do while the world is slowed or stopped, hence
// real time.
Object& WeldSparks() {
    return Sparks("Weld Sparks", true);
}

// Shown when a joint breaks, an event of the simulation, so it keeps to the world's time.
Object& SnapSparks() {
    return Sparks("Snap Sparks", false);
}

// The two colours are those between which a fibre's own colour is chosen, and the broad range of
// spin keeps the pieces from turning alike.
Object& RopeFibres() {
    return NewEffect("Rope Fibres", {.sprites = {"particles/chip_1", "particles/chip_2"},
                                     .burst = {22, 28},
                                     .life = {0.5f, 1.1f},
                                     .speed = {0.3f, 1.8f},
                                     .size = {0.05f, 0.12f},
                                     .angle = {0, 360},
                                     .spin = {-400, 400},
                                     .gravity = 0.5f,
                                     .color = Color::Hex(0xe6d4a3),
                                     .colorTo = Color::Hex(0xb8323a),
                                     .alphaOverLife = {1, 1, 1, 0}});
}

/// Names within the family "joints". One tile of `strand` lies along the line.
struct LineLook {
    std::string strand;
    std::string cap;
    float pixelsPerUnit = 50;
};

// Sounds are named without their folder, which `AddCues` puts in front. The fields are filled in
// order, so {"rod"} changes the making sound alone, and a different breaking effect requires the
// three before it to be written out.
struct Cues {
    std::string made;
    Blueprint madeEffect = FastenRing;
    std::string broken = "snap_metal";
    Blueprint brokenEffect = SnapSparks;
};

// Makes the renderer first and the `Line` component after it, since the component needs the
// renderer and the tile length.
template <class Line>
Line& NewLine(std::string name, const LineLook& look) {
    Object& visual = NewTemplate(std::move(name));
    LineRenderer& renderer = visual.Add<LineRenderer>();
    renderer.sortingOrder = kLineOrder;
    // A material of its own for each template, because the texture differs and `JointPreview`
    // switches lighting off on its copy.
    renderer.material = MakeMaterial();
    renderer.material->texture = LoadTexture("joints/" + look.strand);
    renderer.cap = LoadSprite("joints/" + look.cap);
    const Vec2 tile = renderer.material->texture->Size() / look.pixelsPerUnit;
    renderer.SetWidth(tile.y);

    Line& line = visual.Add<Line>();
    line.linerenderer = renderer;
    // The inverse of the tile's length: a tile of 0.8 units repeats 1.25 times per unit, so a long
    // line gains tiles instead of stretching them.
    line.repeatsPerUnit = 1 / tile.x;
    line.Point1 = visual.AddChild("Point1");
    // Checked at compile time, so a `Line` type outside the `RopeRender` family need not have a
    // `Point2` at all.
    if constexpr (std::derived_from<Line, RopeRender>) line.Point2 = visual.AddChild("Point2");
    line.Point3 = visual.AddChild("Point3");
    return line;
}

// The touchable mark of a joint, as a child with its own body. Being a trigger on a layer of its
// own, it can be found by the constraint tag without pushing objects about.
Object& AddPickObject(Object& visual) {
    Object& pick = visual.AddChild("Pick");
    pick.tag = tags::Constraint;
    pick.SetLayer(layers::NoCollide);
    pick.Add<SpriteRenderer>(LoadSprite("joints/pick"), kPickOrder).material = MakeUnlitMaterial();
    pick.Add<Body>(BodyType::Static);
    pick.Add<CircleCollider>(kPickRadius).SetTrigger(true);
    // Inactive from the start, so a new joint shows no mark until something turns it on.
    pick.SetActive(false);
    return pick;
}

void AddCues(Object& visual, const Cues& cues) {
    JointCues& added = visual.Add<JointCues>();
    added.madeSound = "joints/" + cues.made;
    added.madeEffect = Shared(cues.madeEffect);
    added.brokenSound = "joints/" + cues.broken;
    added.brokenEffect = Shared(cues.brokenEffect);
}

// `joint` is the kind that `ConstraintRemover` is to look for. Without one the component is left
// out, as for a wire, which is no physics joint.
template <class Line>
Object& NewLineVisual(std::string name, const LineLook& look, std::optional<Kind> joint, const Cues& cues) {
    Line& line = NewLine<Line>(std::move(name), look);
    Object& visual = line.Owner();
    if (joint) visual.Add<ConstraintRemover>().index = *joint;
    RopeCollider& picker = visual.Add<RopeCollider>();
    picker.line = line.linerenderer;
    picker.coll = AddPickObject(visual);
    AddCues(visual, cues);
    return visual;
}

// Has no line to follow, so `PinCollider` needs nothing but the pick object. Both pins are hinges
// and differ in name and head.
Object& NewPin(std::string name, const std::string& head) {
    Object& pin = NewTemplate(std::move(name));
    pin.Add<SpriteRenderer>(LoadSprite("joints/" + head), kPinOrder);
    pin.Add<ConstraintRemover>().index = Kind::Hinge;
    pin.Add<PinCollider>().coll = AddPickObject(pin);
    AddCues(pin, {"pin"});
    return pin;
}

Object& Rope() {
    return NewLineVisual<RopeRender>("Rope", {"rope", "knot"}, Kind::Distance, {"rope"});
}

Object& BreakableRope() {
    return NewLineVisual<RopeRender>("Breakable Rope", {"breakable_rope", "breakable_knot"}, Kind::Distance,
                                     {"rope", FastenRing, "snap_rope", RopeFibres});
}

// The same joint kind as a rope. What sets the two apart here is the renderer, which draws a rod
// straight.
Object& Rod() {
    return NewLineVisual<FixedRopeRender>("Rod", {"rod", "eye"}, Kind::Distance, {"rod"});
}

Object& BreakableRod() {
    return NewLineVisual<FixedRopeRender>("Breakable Rod", {"breakable_rod", "eye"}, Kind::Distance, {"rod"});
}

Object& Weld() {
    return NewLineVisual<FixedRopeRender>("Weld", {"weld", "plate"}, Kind::Fixed, {"weld", WeldSparks});
}

Object& BreakableWeld() {
    return NewLineVisual<FixedRopeRender>("Breakable Weld", {"breakable_weld", "breakable_plate"}, Kind::Fixed,
                                          {"weld", WeldSparks});
}

// The coil is drawn at 100 pixels per unit, so it comes out half as large as it would at the usual
// 50, with twice as many turns per unit.
Object& Spring() {
    return NewLineVisual<FixedSpringRender>("Spring", {"coil", "eye", 100}, Kind::Spring, {"spring"});
}

Object& Pin() {
    return NewPin("Pin", "pin");
}

Object& BreakablePin() {
    return NewPin("Breakable Pin", "breakable_pin");
}

Object& Wire() {
    return NewLineVisual<ActivationRope>("Activation Wire", {"wire", "plug"}, std::nullopt, {"wire"});
}

} // namespace

// Callers find a visual by its position in this list, so a new one belongs where its users expect
// it, and reordering would give joints the wrong look.
std::vector<Ref<Object>> JointVisuals() {
    std::vector<Ref<Object>> visuals;
    for (const Blueprint blueprint :
         {Rope, BreakableRope, Rod, BreakableRod, Weld, BreakableWeld, Spring, Pin, BreakablePin, Wire})
        visuals.emplace_back(Shared(blueprint));
    return visuals;
}

Object& JointPreview() {
    RopePreviewRender& preview = NewLine<RopePreviewRender>("Joint Preview", {"dash", "target"});
    preview.linerenderer->sortingOrder = kPreviewOrder;
    preview.linerenderer->material->lit = false;
    return preview.Owner();
}

} // namespace jovra
