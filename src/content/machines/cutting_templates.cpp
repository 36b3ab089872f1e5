/*
 * Builds the templates of the propeller and the circular saw. Both take their sparks from
 * AddGrindingSparks and have one loop for the motor, another for grinding and a separate voice for
 * short cuts. The propeller adds two blade zones, one above the hub and one below, each with its
 * own collider, wind and sparks. The saw has a single collider on its blade and shares one spray
 * of juice.
 */
#include "content/machines/machines.h"
#include "content/machines/machinist.h"
#include "content/workshop/effect_layers.h"
#include "devices/machines/cutting_machines.h"
#include "engine/physics/effector.h"

namespace jovra {

namespace {

// In pixels of the propeller's drawing. The blades, their zones and the blur are all placed here,
// so they stay in line when it moves.
constexpr Vec2 kHub{38, 9};
constexpr float kBladePixels = 28;

// Neither layer plays by itself; the machine has to start them. The glow is a child of the sparks,
// so the caller needs to keep only the one system that is returned. The direction is in degrees,
// with 180 pointing backwards.
ParticleSystem& AddGrindingSparks(Object& machine, std::string name, float direction) {
    ParticleSettings sparks = Sparks(5, {3, 9}, 70);
    sparks.direction = direction;
    sparks.rate = 170;
    sparks.loop = true;
    sparks.playOnEnable = false;
    sparks.collision.layers = MaskOf(layers::Ground); // They are born inside what is being cut.
    ParticleSystem& shower = AddEffectLayer(machine, std::move(name), sparks);

    ParticleSettings glow = Glow(0.7f, Color::Hex(0xffb050, 0.6f), 0.1f);
    glow.rate = 25;
    glow.loop = true;
    glow.playOnEnable = false;
    AddEffectLayer(shower.Owner(), "Glow", glow);
    return shower;
}

/// The reach of one blade: above the hub for a `side` of 1, and below it for -1.
std::pair<Ref<Collider>, Ref<AreaEffector>> AddBladeZone(Object& propeller, std::string name, float side) {
    const Vec2 size = Vec2(9, kBladePixels) / propeller.Get<SpriteRenderer>()->sprite->pixelsPerUnit;
    Object& blade = AddMarker(propeller, std::move(name), kHub);
    // Shifted by half its height, so that the zone begins at the hub instead of lying across it.
    // For a side of 1 its middle is 14 pixels above the hub and it reaches from 0 to 28; for -1 it
    // is the same downwards.
    Collider& zone = blade.Add<BoxCollider>(size, Vec2(0, side * size.y / 2));
    zone.SetTrigger(true);
    // The zone starts switched off, so blades at rest touch nothing.
    zone.SetEnabled(false);
    auto& wind = blade.Add<AreaEffector>();
    wind.forceAngle = 180;
    return {zone, wind};
}

// Two pairs a quarter turn apart, under a container that lies on the hub. Turning the container
// therefore carries both pairs around together.
Object& AddBlades(Object& propeller) {
    Object& blades = AddMarker(propeller, "Blades", kHub);
    for (const float tilt : {0.f, 90.f}) {
        Object& pair = AddPart(propeller, "Pair", {.sprite = "machines/propeller_blades", .at = kHub, .order = -1});
        // The pair is first made on the propeller, whose pixels its position is given in, and
        // moved under the container afterwards. The tilt comes last because it is relative to the
        // new parent.
        pair.SetParent(blades);
        pair.SetLocalTilt(tilt);
    }
    return blades;
}

Object& AddSlipstream(Object& propeller) {
    Object& blur = AddIndicator(propeller, "Indicator", "machines/propeller_blur", kHub, "machines/propeller");
    // Three steps further back than AddIndicator placed it.
    blur.Get<SpriteRenderer>()->sortingOrder -= 3;
    // The streaks are born along an upright line and blow backwards. They live in local space, so
    // they move along with the propeller.
    AddEffectLayer(blur, "Wash",
                   {.sprites = {"blasts/streak"},
                    .rate = 80,
                    .loop = true,
                    .shape = {.size = {0, 1.05f}},
                    .direction = 180,
                    .spread = 5,
                    .life = {0.2f, 0.35f},
                    .speed = {5, 8},
                    .size = {0.25f, 0.5f},
                    .height = 0.025f,
                    .alignToMotion = true,
                    .alphaOverLife = {0, 0.6f, 0.3f, 0},
                    .order = -2,
                    .localSpace = true,
                    .scaleWithObject = true});
    return blur;
}

// At 220 a second for 0.2 seconds, one burst is about 44 drops. It can be tinted, so that one
// effect serves whatever is being cut.
Object& SawJuice() {
    Object& juice =
        NewEffect("Saw Juice", {.sprites = {"particles/drop"},
                                .rate = 220,
                                .duration = 0.2f,
                                .direction = 90,
                                .spread = 150,
                                .life = {0.5f, 1},
                                .speed = {1.5f, 5.5f},
                                .size = {0.025f, 0.06f},
                                .gravity = 1,
                                .stretch = 0.012f,
                                .alphaOverLife = {1, 1, 1, 0},
                                .collision = {.enabled = true, .lifeLoss = 0.5f, .layers = MaskOf(layers::Ground)}});
    MakeTintable(juice);
    AddEffectSound(juice, "machines/saw_wet");
    return juice;
}

} // namespace

Object& AirPropeller() {
    Object& motor = NewMachine(
        "Propeller", {.sprite = "machines/propeller",
                      .shapes = {shapes::Polygon{{{0, 6}, {10, 1}, {34, 1}, {45, 9}, {34, 17}, {10, 17}, {0, 12}}},
                                 shapes::Box{17, 17, 8, 18}, shapes::Box{2, 35, 42, 5}},
                      .pivot = Vec2(22, kHub.y)});
    motor.Get<Body>()->SetDrag(0.4f);
    auto& propeller = motor.Add<Propeller>();
    propeller.rigbody = motor.Get<Body>();
    propeller.bladeContainer = AddBlades(motor);
    propeller.indicator = AddSlipstream(motor);
    // Each blade gets its collider and its wind from the same call, so the two cannot be mixed up
    // between the upper and the lower one.
    std::tie(propeller.upBlade, propeller.upBladeEffector) = AddBladeZone(motor, "Up Blade", 1);
    std::tie(propeller.downBlade, propeller.downBladeEffector) = AddBladeZone(motor, "Down Blade", -1);
    propeller.upParticleSystem = AddGrindingSparks(motor, "Up Sparks", 130);
    propeller.downParticleSystem = AddGrindingSparks(motor, "Down Sparks", -150);
    propeller.audioSource = AddLoop(motor, "Motor", "machines/propeller");
    propeller.cutAudioSource = AddLoop(motor, "Grinding", "machines/grind");
    propeller.cutShortAudioSource = AddVoice(motor, "Chop");
    propeller.cutSounds = {"machines/chop", "machines/zing"};
    return motor;
}

Object& CutOffSaw() {
    constexpr Vec2 kSpindle{49, 14};
    Object& tool =
        NewMachine("Circular Saw", {.sprite = "machines/saw",
                                    .stuff = Stuff::WeaponWood,
                                    .shapes = {shapes::Polygon{{{0, 12}, {12, 6}, {35, 6}, {35, 28}, {0, 28}}}},
                                    .pivot = Vec2(22, 17),
                                    .grip = Vec2(6, 12),
                                    .centreOfMass = Vec2(22, 25),
                                    .burns = false,
                                    .floats = false,
                                    .order = 2});
    tool.Get<Body>()->SetAngularDrag(4); // Keeps it steady under one finger.
    // The body's polygon ends at x = 35, and the spindle lies beyond it at 49. The blade has a
    // collider of its own, which lets the saw tell a touch of the blade from one of the housing.
    Object& blade = AddPart(tool, "Blade", {.sprite = "machines/saw_blade", .at = kSpindle, .order = -1});
    auto& saw = tool.Add<CircularSaw>();
    saw.bladeCollider = AddCollider(blade, shapes::Round{}, Stuff::Metal);
    saw.sawParticles = AddGrindingSparks(tool, "Sparks", 140);
    // Shared among all saws, unlike the sparks, which belong to this tool.
    saw.juiceParticles = Shared(SawJuice);
    saw.loopSource = AddLoop(tool, "Motor", "machines/saw");
    saw.cutSource = AddLoop(tool, "Grinding", "machines/grind");
    saw.cutShortSource = AddVoice(tool, "Ring");
    saw.cutSounds = {"machines/zing"};
    return tool;
}

} // namespace jovra
