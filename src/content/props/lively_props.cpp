/*
 * Builds props that act by themselves: they pour, steam, melt, cool, fly or spin. Each builder
 * makes the body with NewProp, then adds the component that drives it and hands that component the
 * colliders, markers, sounds or effect blueprints it works with. Popcorn and Meltwater are such
 * blueprints, passed on through Shared, while steam and mist are layers attached to the prop
 * itself. Parts are placed in pixels of the prop's sprite, with y growing downwards, so a changed
 * sprite means new numbers here.
 */
#include "content/props/lively_props.h"

#include "content/melee/bladesmith.h"
#include "content/workshop/effect_layers.h"
#include "content/workshop/pieces.h"
#include "content/workshop/props.h"
#include "devices/props/motion_props.h"
#include "devices/props/temperature_props.h"
#include "devices/sprays/liquids.h"
#include "world/objects/splash.h"

namespace jovra {

namespace {

// Throws one to three flakes upwards in a wide fan. Gravity brings them down and collision lets
// them bounce and lie. The repeated ones in `alphaOverLife` keep them opaque until the last part
// of their life, when they fade instead of vanishing at once.
Object& Popcorn() {
    Object& pop = NewEffect("Popcorn", {.sprites = {"props/popcorn"},
                                        .burst = {1, 3},
                                        .direction = 90,
                                        .spread = 110,
                                        .life = {3, 4},
                                        .speed = {2, 5},
                                        .size = 0.08f,
                                        .spin = {-500, 500},
                                        .gravity = 1,
                                        .alphaOverLife = {1, 1, 1, 1, 1, 0},
                                        .collision = {.enabled = true, .bounce = 0.4f}});
    AddEffectSound(pop, "props/corn_pop");
    return pop;
}

Object& Meltwater() {
    Object& melt = NewEffect("Meltwater", {.burst = 24,
                                           .shape = {.radius = 0.1f},
                                           .life = {0.6f, 1.1f},
                                           .speed = {0.3f, 1.8f},
                                           .size = {0.03f, 0.06f},
                                           .gravity = 1,
                                           .color = Color::Hex(0x63a6ec),
                                           .colorTo = Color::Hex(0xc2f2f5),
                                           .alphaOverLife = {1, 1, 0},
                                           .collision = {.enabled = true, .bounce = 0.1f}});
    AddEffectSound(melt, "props/melt");
    return melt;
}

/// The quiet sound of something that is always running, heard only from nearby.
void AddHum(Object& prop, std::string_view clip) {
    AddSound(prop, "Hum",
             {.clip = clip, .loop = true, .playOnEnable = true, .followsTimeScale = true, .minDistance = 5});
}

} // namespace

// The outline follows the glass: a neck 6 wide down to y 8, shoulders that widen to 12 at y 11,
// then a straight body to y 28. The grip at (6, 6) is therefore in the middle of the neck.
Object& Bottle() {
    constexpr Color kWine = Color::Hex(0x9a1030);
    Object& bottle = NewProp(
        "Bottle", {.sprite = "props/bottle",
                   .stuff = Stuff::Glass,
                   .shapes = {shapes::Polygon{{{3, 0}, {9, 0}, {9, 8}, {12, 11}, {12, 28}, {0, 28}, {0, 11}, {3, 8}}}},
                   .grip = Vec2(6, 6),
                   .floats = true,
                   .order = 1});

    Object& inside = AddMarker(bottle, "Inside", {6, 14});
    // The mask has the form of the bottle's inside. The wine below is marked as masked, so a plain
    // liquid sprite shows only within the glass, however FluidRenderer moves it.
    inside.Add<SpriteMask>(LoadSprite("props/bottle_inside"));
    Object& surface = inside.AddChild("Wine");
    auto& wine = surface.Add<SpriteRenderer>(LoadSprite("props/liquid", {.pivot = {0.5f, 1}}));
    wine.color = kWine;
    wine.masked = true;
    // Keeps the wine's renderer out of the material changes that Properties makes to the prop,
    // since the wine is not glass.
    bottle.Get<Properties>()->materialIgnoreList.emplace_back(wine);

    auto& fluid = bottle.Add<FluidRenderer>();
    fluid.liquidTransform = surface;
    fluid.fullness = 0.16f;
    // The juice has the wine's colour, so what spills from a broken bottle matches what was seen
    // in it.
    MakeBreakable(bottle, {.pieces = {2, 3}, .health = 10, .speed = 9, .juice = kWine});
    return bottle;
}

Object& TeaCup() {
    constexpr Color kTea = Color::Hex(0x8a4a1c);
    Object& cup = NewProp("Tea Cup", {.sprite = "props/tea_cup",
                                      .stuff = Stuff::Dishes,
                                      .shapes = {shapes::Polygon{{{0, 0}, {11, 0}, {14, 4}, {12, 10}, {0, 10}}}},
                                      .grip = Vec2(12, 4)});
    Tea& tea = cup.Add<Tea>();
    tea.teaColor = kTea;
    // Tea keeps the breakable that MakeBreakable returns, and the juice repeats the tea's colour.
    tea.breakable = MakeBreakable(cup, {.health = 5, .speed = 7.5f, .juice = kTea});
    // Nothing in this function adds a Splash by name, so the lookup relies on the calls above
    // having made it. Keep it after them.
    tea.splash = cup.Get<Splash>();
    // Steam rises because its gravity is negative, and turbulence makes it waver. Alpha starts and
    // ends at 0, so puffs neither pop up nor cut off. The rim runs from x 0 to 11, which puts the
    // source at its middle, 5.5.
    AddEffectLayer(cup, "Steam",
                   {.sprites = Puffs(),
                    .rate = 3,
                    .loop = true,
                    .shape = {.size = {0.08f, 0}},
                    .life = {1, 1.5f},
                    .size = 0.1f,
                    .angle = {0, 360},
                    .gravity = -0.035f,
                    .turbulence = 0.25f,
                    .sizeOverLife = {0.4f, 1.3f},
                    .alphaOverLife = {0, 0.3f, 0.15f, 0}},
                   AtPixel(cup, {5.5f, 0}));
    return cup;
}

Object& Corn() {
    Object& corn = NewProp(
        "Corn",
        {.sprite = "props/corn", .stuff = Stuff::Fruit, .shapes = {shapes::Capsule{1, 0, 9, 22}}, .grip = Vec2(5, 16)});
    // The corn holds only the blueprint of the effect. The flakes come into being when CornPop
    // uses it.
    corn.Add<CornPop>().cornEffect = Shared(Popcorn);
    return corn;
}

// Snow borrows the cloth stuff, so burning is switched off by hand. Its grab point is destroyed at
// once, and `std::exchange` first sets `grabTransform` to null, so Properties is not left with a
// pointer to a dead object.
Object& Snowball() {
    Object& snow = NewProp("Snowball", {.sprite = "props/snowball",
                                        .stuff = Stuff::Cloth,
                                        .shapes = {shapes::Round{}},
                                        .grip = Vec2(7, 7),
                                        .burns = false});
    // Slows the spin of a round body, which would otherwise roll on for long.
    snow.Get<Body>()->SetAngularDrag(3);
    snow.Get<Properties>()->ignoreDecals = true;
    // Children outlive melting snow, so it has none.
    DestroyNow(std::exchange(snow.Get<Properties>()->grabTransform, nullptr));
    snow.Add<SnowMelt>().waterEffect = Shared(Meltwater);
    return snow;
}

Object& Cooler() {
    Object& cooler = NewProp("Cooler", {.sprite = "props/cooler", .tag = tags::Mechanic});
    // The housing warms what lies on it. It takes four zones to hold that at the -20 on the display.
    for (const float height : {40.f, 28.f, 18.f, 10.f}) {
        // A zone starts `height` pixels above the lid and ends 2 pixels inside the housing: for 40
        // it covers y -40 to 2. The zones are nested, so all four act within 10 pixels of the lid,
        // but only the tallest acts between 28 and 40. The cold thus weakens with height.
        Object& zone = AddZone(cooler, "Cold", shapes::Box{0, -height, 52, height + 2}).Owner();
        // Each zone has its own JovraCooler, and each must ignore the housing, which reaches 2
        // pixels into it and would otherwise be cooled as well.
        zone.Add<JovraCooler>().freezeIgnore = cooler;
    }
    // The mist leaves from x 26, the middle of the 52 pixels that the cold zones cover, and drifts
    // up at 90 degrees. It scales with the object, so a resized cooler keeps its mist in
    // proportion.
    AddEffectLayer(cooler, "Mist",
                   {.sprites = {"blasts/puff_1", "blasts/puff_2"},
                    .rate = 12,
                    .loop = true,
                    .shape = {.size = {0.8f, 0}},
                    .direction = 90,
                    .spread = 16,
                    .life = {1.2f, 1.8f},
                    .speed = {0.25f, 0.5f},
                    .size = {0.2f, 0.34f},
                    .angle = {0, 360},
                    .sizeOverLife = {0.5f, 1.2f},
                    .color = Color::Hex(0xc2f2f5),
                    .alphaOverLife = {0, 0.55f, 0.3f, 0},
                    .scaleWithObject = true},
                   AtPixel(cooler, {26, 0}));
    AddHum(cooler, "props/cooler_hum");
    return cooler;
}

// The shaft is a box from x 1 to 14 and the metal point continues from 14 to 19. The two are
// separate colliders so that the blade can be the point alone.
Object& Dart() {
    Object& dart = NewProp("Dart", {.sprite = "props/dart",
                                    .stuff = Stuff::WeaponWood,
                                    .shapes = {shapes::Box{1, 1.5f, 13, 4}},
                                    .grip = Vec2(10, 3.5f),
                                    .burns = false,
                                    .floats = false,
                                    .order = kBladeOrder});
    // Steering is a torque by mass, whatever the size: so small a thing needs the inertia of a larger one.
    dart.Get<Body>()->SetInertiaScale(6);
    // FlyControl steers the dart by the torque that the inertia scale above is meant for, so tune
    // the two together.
    dart.Add<FlyControl>().forceMultiplier = 3;

    auto& point = dart.Add<BladeScript>();
    point.damage = 5;
    // Only this collider is listed as a blade, so a hit with the shaft is not a stab.
    point.blades = {AddCollider(dart, shapes::Box{14, 2.5f, 5, 2}, Stuff::Metal)};
    // The zone is 6.5 long against the point's 5, so it reaches 1.5 pixels beyond the tip and
    // finds a target just before the metal touches it.
    AddZone(dart, "Point", shapes::Box{14, 3, 6.5f, 1});
    // The marker sits at the very end of the point: 14 + 5 = 19 across, and 2.5 + 2 / 2 = 3.5
    // down.
    point.hitPos = AddMarker(dart, "Tip", {19, 3.5f});
    point.hitPos->SetLocalAngle(-90); // Unlike `rotation`, this is mirrored with the dart.
    point.source = AddSound(dart, "Stab", {.volume = 0.5f});
    return dart;
}

Object& Fan() {
    // This outline is the stand alone: a pole 4 wide on a foot that spans x 5 to 27. The centre of
    // mass at y 36 is low in the stand, well below the head's centre at 15, which helps the fan to
    // stay upright.
    Object& fan = NewProp(
        "Fan",
        {.sprite = "props/fan",
         .shapes = {shapes::Polygon{{{14, 29}, {18, 29}, {18, 40}, {27, 42}, {27, 46}, {5, 46}, {5, 42}, {14, 40}}}},
         .tag = tags::Mechanic,
         .centreOfMass = Vec2(16, 36)});
    // The head spans y 0 to 30 and so overlaps the pole, which starts at 29, leaving no gap
    // between the colliders.
    AddCollider(fan, shapes::Circle{16, 15, 15}, Stuff::Rubber);
    // The blades are a part of their own at the head's centre, (16, 15), so they can turn in place
    // while the stand keeps still.
    AddPart(fan, "Blades", {.sprite = "props/fan_blades", .at = {16, 15}}).Add<RotatingVentel>();
    return fan;
}

Object& Wing() {
    Object& wing = NewProp("Wing", {.sprite = "props/wing", .shapes = {shapes::Hull{}}, .tag = tags::Mechanic});
    wing.Add<Aerodynamic>().muliplier = 6;
    return wing;
}

Object& Spinner() {
    Object& spinner = NewProp(
        "Spinner",
        {.sprite = "props/spinner", .shapes = {shapes::Box{0, 2, 100, 10}}, .tag = tags::Mechanic, .extraMass = 200});
    // It passes through the ground, so it hangs where it is put.
    spinner.Get<Properties>()->gravity = false;
    // With no gravity to hold it down, strong drag is what stops it from drifting away after a
    // push. The extra mass of 200 makes it hard to push at all.
    spinner.Get<Body>()->SetDrag(30);
    spinner.Add<Spinning>();
    AddHum(spinner, "props/spinner_gears");
    return spinner;
}

} // namespace jovra
