/*
 * Builds the car: an open body on two hinged wheels, of which the rear one carries the motor. The
 * ignition on the body and the signals both point at that wheel. The lamp for the running engine
 * is the motor's indicator, and it also holds the halo, the fumes and the engine sound. Car puts
 * the pieces together in the order in which they need each other.
 */
#include "content/machines/machines.h"
#include "content/machines/machinist.h"
#include "content/workshop/effect_layers.h"
#include "devices/controls/controls.h"
#include "devices/machines/motor_wheel.h"

namespace jovra {

namespace {

/// In front of a passenger.
constexpr int kBodyOrder = 20;

// The motor and the brake are of a fixed strength, which suits a car no heavier than a human. So the materials are the
// lightest that there are.
const PhysicsMaterialPtr& Bodywork() {
    // Made at the first call and shared by all cars from then on, so a change to it would reach
    // every one of them.
    static const PhysicsMaterialPtr material = MakePhysicsMaterial({"7B Bodywork", 0.6f, 0.05f});
    return material;
}

const PhysicsMaterialPtr& Tyre() {
    static const PhysicsMaterialPtr material = MakePhysicsMaterial({"7K Tyre", 4, 0.05f});
    return material;
}

// The tyre material is set after the part is made, because it replaces the one that came with the
// rubber. The order places the wheels in front of the body.
Object& AddWheel(Object& car, std::string name, std::string_view sprite, Vec2 axle) {
    Object& wheel = AddMovingPart(car, std::move(name), axle,
                                  {.sprite = sprite,
                                   .stuff = Stuff::Rubber,
                                   .shapes = {shapes::Round{}},
                                   .floats = false,
                                   .order = kBodyOrder + 2});
    wheel.Get<Collider>()->SetMaterial(Tyre());
    Join<HingeJoint>(wheel, car);
    return wheel;
}

// The halo is placed in pixels of the car, 8 ahead of the headlamp, although it belongs to the
// lamp.
Object& AddRunningLights(Object& car) {
    constexpr Vec2 kHeadlamp{136, 29};
    Object& lamp = AddIndicator(car, "Running", "machines/car_headlamp", kHeadlamp, "machines/engine");
    AddHalo(lamp, kHeadlamp + Vec2(8, 0), {1.3f, 0.6f}, Color::Hex(0xfbe88a, 0.4f));
    AddEffectLayer(lamp, "Fumes",
                   {.sprites = Puffs(),
                    .rate = 26,
                    .loop = true,
                    .direction = 175,
                    .spread = 30,
                    .life = {0.5f, 0.9f},
                    .speed = {0.8f, 2},
                    .size = {0.22f, 0.36f},
                    .angle = {0, 360},
                    .gravity = -0.1f,
                    .drag = 2,
                    .sizeOverLife = {0.3f, 1, 1.4f},
                    .color = Color::Hex(0x8c8a84),
                    .alphaOverLife = {0.6f, 0.3f, 0},
                    .scaleWithObject = true},
                   AtPixel(car, {0, 45}) - lamp.LocalPosition());
    // The fumes hang on the lamp but leave at the rear of the car, at pixel {0, 45}. Their offset
    // is therefore that point less the lamp's own position, which holds as long as the lamp is
    // neither turned nor scaled against the car.
    return lamp;
}

// Both tail lamps share one drawing and differ in tint, so white shows it as it was drawn. The
// halo takes the same colour at half the opacity.
Object& AddTailLamp(Object& car, std::string name, Vec2 pixel, Color color, const std::string& sound) {
    Object& lamp = AddIndicator(car, std::move(name), "machines/car_tail_lamp", pixel, sound);
    lamp.Get<SpriteRenderer>()->color = color;
    AddHalo(lamp, pixel, Vec2(0.45f), color.WithAlpha(0.5f));
    return lamp;
}

} // namespace

Object& Car() {
    // The body is open at the top, so that a human can sit in it.
    Object& car = NewMachine("Car", {.sprite = "machines/car",
                                     .shapes = {shapes::Polygon{{{3, 23},
                                                                 {44, 23},
                                                                 {48, 41},
                                                                 {90, 41},
                                                                 {94, 22},
                                                                 {134, 25},
                                                                 {140, 42},
                                                                 {128, 44},
                                                                 {124, 33},
                                                                 {102, 33},
                                                                 {98, 48},
                                                                 {42, 48},
                                                                 {38, 33},
                                                                 {16, 33},
                                                                 {12, 44},
                                                                 {3, 44}}}},
                                     .pivot = Vec2(70, 44),
                                     .centreOfMass = Vec2(58, 46),
                                     .extraMass = 4,
                                     .order = kBodyOrder});
    car.Get<Collider>()->SetMaterial(Bodywork());
    // The door lets a passenger through, but a finger can take the car by it.
    Collider& door = AddCollider(car, shapes::Box{46, 29, 46, 13}, Stuff::Metal);
    // Takes away the material that came with the metal, now that the collider is only there to be
    // touched. The box spans x from 46 to 92 and y from 29 to 42, which fills the opening above
    // the seat.
    door.SetMaterial(nullptr);
    door.SetTrigger(true);
    car.Get<Body>()->SetDrag(0.9f);
    car.Get<Body>()->SetAngularDrag(2);

    // The centre of mass at x = 58 lies nearer to this axle at 27 than to the front one at 113. On
    // level ground this wheel bears (113 - 58) / (113 - 27), about 64 percent of the body's
    // weight, which helps it grip.
    Object& driven = AddWheel(car, "Drive Wheel", "machines/car_drive_wheel", {27, 49});
    AddWheel(car, "Front Wheel", "machines/car_wheel", {113, 49});
    driven.Get<Properties>()->canBeActivated = true;
    driven.Get<Body>()->SetAngularDrag(2);

    auto& motor = driven.Add<MotorWheel>();
    motor.wheelRigbody = driven.Get<Body>();
    motor.frictionJoint = Join<FrictionJoint>(driven, car);
    // The hinge already holds the wheel in place, so the friction joint is given no force of its
    // own against sliding.
    motor.frictionJoint->SetMaxForce(0);
    // Must come before the engine loop below, which is added to this indicator.
    motor.indicator = AddRunningLights(car);

    auto& ignition = car.Add<DelayActivate>();
    // The motor sits on the wheel and not on the body, so the ignition has to be pointed there.
    ignition.obj = driven;
    ignition.delay = DelayActivate::kNever;

    auto& signals = car.Add<VehicleSignals>();
    signals.wheel = motor;
    signals.brakeLamp = AddTailLamp(car, "Brake Lamp", {5.5f, 28}, Color::Hex(0xff3028), "machines/brake");
    signals.reverseLamp = AddTailLamp(car, "Reverse Lamp", {5.5f, 33}, kWhite, "machines/reverse");
    signals.engine = AddLoop(*motor.indicator, "Engine", "machines/engine");
    // The loop belongs to the indicator, so the engine is heard from the moment that object is
    // enabled.
    signals.engine->playOnEnable = true;
    return car;
}

} // namespace jovra
