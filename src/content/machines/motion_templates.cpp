/*
 * Builds the machines that move or steady a contraption: a thruster, a piston, a gyroscope and a
 * rotation lock. Each function makes the root prop, adds the component that drives it, and then
 * fills that component's fields with the bodies, joints, sounds, effects or indicator it is to
 * work with. What runs only while a machine is on, such as the exhaust zone or an indicator, is
 * set up switched off.
 */
#include "content/machines/machines.h"
#include "content/machines/machinist.h"
#include "content/workshop/effect_layers.h"
#include "devices/machines/motion_machines.h"
#include "engine/animation/animator.h"
#include "engine/physics/effector.h"

namespace jovra {

namespace {

// The base for all layers of the flame: an endless jet straight down that waits to be started.
// Callers then change single fields, so a new default here reaches each layer that does not
// override it.
ParticleSettings Exhaust(std::vector<ParticleSprite> sprites, float rate, Range life, Range speed, Range size) {
    return {.sprites = std::move(sprites),
            .rate = rate,
            .loop = true,
            .direction = -90,
            .spread = 7,
            .life = life,
            .speed = speed,
            .size = size,
            .angle = {0, 360},
            .lit = false,
            .order = -2,
            .localSpace = true,
            .scaleWithObject = true,
            .playOnEnable = false};
}

// Stacks four layers by order: smoke at -3, fire and light at -2, the core at -1. The last three
// are children of the fire, which is the only system returned.
ParticleSystem& AddFlame(Object& thruster, Vec2 nozzle) {
    // At speeds of 7 to 9 and lives of 0.13 to 0.22 seconds, the flame reaches about 0.9 to 2
    // units from the nozzle.
    ParticleSettings fire = Exhaust(Puffs(), 190, {0.13f, 0.22f}, {7, 9}, {0.36f, 0.48f});
    fire.sizeOverLife = {0.85f, 1.1f, 0.8f, 0.25f};
    fire.colorOverLife = {Color::Hex(0xfff0a0), Color::Hex(0xffb030), Color::Hex(0xf06018), Color::Hex(0xa02c18, 0.3f)};
    ParticleSystem& flame = AddEffectLayer(thruster, "Flame", fire, AtPixel(thruster, nozzle));

    ParticleSettings core = Exhaust({"blasts/glow"}, 130, {0.08f, 0.14f}, {6, 7}, 0.55f);
    core.sizeOverLife = {1, 0.35f};
    core.color = Color::Hex(0xc8e4ff, 0.7f);
    core.additive = true;
    core.order = -1;
    AddEffectLayer(flame.Owner(), "Core", core);

    ParticleSettings light = Exhaust({"blasts/glow"}, 30, 0.14f, 5, 2.2f);
    light.color = Color::Hex(0xff7820, 0.14f);
    light.additive = true;
    AddEffectLayer(flame.Owner(), "Light", light);

    ParticleSettings smoke = Exhaust(Puffs(), 24, {0.7f, 1.3f}, {4, 7}, {0.5f, 0.8f});
    // Smoke stays behind in the world when the thruster moves on, whereas the other layers travel
    // with it.
    smoke.localSpace = false;
    smoke.ratePerUnit = 3;
    smoke.spread = 30;
    smoke.drag = 2.5f;
    smoke.sizeOverLife = {0.4f, 1, 1.4f};
    smoke.color = Color::Hex(0xb8b5ac);
    // Starts and ends at zero, so that puffs neither pop up nor vanish at once.
    smoke.alphaOverLife = {0, 0.4f, 0.25f, 0.12f, 0};
    smoke.order = -3;
    smoke.collision = {.enabled = true, .bounce = 0.1f, .friction = 0, .layers = MaskOf(layers::Ground)};
    AddEffectLayer(flame.Owner(), "Smoke", smoke, {0, -0.3f});
    return flame;
}

} // namespace

Object& RocketThruster() {
    Object& rocket = NewMachine(
        "Thruster", {.sprite = "machines/thruster", .shapes = {shapes::Box{0, 0, 24, 46}}, .grip = Vec2(12, 16)});
    rocket.Get<Body>()->SetDrag(0.3f);
    auto& thruster = rocket.Add<Thruster>();
    thruster.rigbody = rocket.Get<Body>();
    thruster.thrustEffect = AddFlame(rocket, {12, 44});
    thruster.audioSource = AddLoop(rocket, "Roar", "machines/thruster");
    // The zone starts at pixel row 46, where the thruster's own box ends, and is a pixel narrower
    // on either side.
    thruster.forceCollider = AddZone(rocket, "Exhaust", shapes::Box{1, 46, 22, 75});
    // The push must not act before the thruster fires.
    thruster.forceCollider->SetEnabled(false);
    // Sits on the zone's own object, so that it works through that collider and not through the
    // thruster's body. Its angle matches the direction of the flame.
    thruster.effector = thruster.forceCollider->Owner().Add<AreaEffector>();
    thruster.effector->forceAngle = -90;
    return rocket;
}

Object& HydraulicPiston() {
    /// Keeps a load from pressing the two ends of the short rod past each other.
    constexpr JointLimits kStops{0.006f, 100};

    Object& cylinder = NewMachine("Piston", {.sprite = "machines/piston"});
    Object& head = AddMovingPart(cylinder, "Ram", {15, -4},
                                 {.sprite = "machines/piston_ram",
                                  .shapes = {shapes::Box{0, 0, 30, 7}},
                                  .tag = tags::Mechanic,
                                  .pivot = Vec2(15, 3),
                                  .extraMass = 2,
                                  .order = -1});
    auto& piston = cylinder.Add<Piston>();
    // Lies `startDist` below the ram's pivot, so the distance joint is at its set length from the
    // start and does not jerk the ram.
    const Vec2 anchor = head.LocalPosition() - Vec2(0, piston.startDist);
    piston.distJoint = Join<DistanceJoint>(cylinder, head, anchor);
    piston.distJoint->SetLength(piston.startDist);
    // A distance joint alone is as content with the ram below the anchor as above it. The guide
    // keeps it on the upper side and in line, while its far limit of 100 leaves the stroke to the
    // distance joint.
    AddGuide(cylinder, head, anchor, kStops);
    piston.partRigbody = head.Get<Body>();
    piston.audioSource = AddLoop(cylinder, "Pump", "machines/piston");
    return cylinder;
}

Object& LevellingGyroscope() {
    constexpr Vec2 kMiddle{13, 13};
    Object& cage = NewMachine("Gyroscope", {.sprite = "machines/gyroscope", .grip = kMiddle});
    auto& gyroscope = cage.Add<Gyroscope>();
    gyroscope.rigbody = cage.Get<Body>();

    Object& lit = AddIndicator(cage, "Indicator", "machines/gyroscope_on", kMiddle, "machines/gyroscope");
    AddHalo(lit, kMiddle, Vec2(0.7f), Color::Hex(0x62cfdc, 0.3f));
    // Hangs on the indicator, not on the cage, so the hum starts each time the indicator is shown
    // and ends when it is hidden.
    AddLoop(lit, "Hum", "machines/gyroscope").playOnEnable = true;
    Object& ring =
        AddPart(lit, "Ring", {.sprite = "machines/gyroscope_ring", .at = kMiddle, .material = MakeUnlitMaterial()});
    // A full turn in 0.4 seconds is 900 degrees a second. Since -360 looks the same as 0, the loop
    // shows no jump.
    lit.Add<Animator>().AddClip("Spin", {.seconds = 0.4f, .loop = true}).Angle(ring, {{0, 0}, {0.4f, -360}});
    gyroscope.indicator = lit;
    return cage;
}

Object& RotationLock() {
    constexpr Vec2 kMiddle{11, 11};
    Object& block = NewMachine("Rotation Lock", {.sprite = "machines/rotation_lock", .grip = kMiddle});
    // Unlike the gyroscope's, this indicator has neither loop nor animation: only its two cues are
    // heard.
    Object& shut = AddIndicator(block, "Indicator", "machines/rotation_lock_on", kMiddle, "machines/lock");
    AddHalo(shut, kMiddle, Vec2(0.55f), Color::Hex(0xf7ab4f, 0.25f));
    block.Add<Gyro>().indicator = shut;
    return block;
}

} // namespace jovra
