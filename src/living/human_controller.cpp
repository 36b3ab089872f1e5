/*
 * Runs the life cycle of a body part and the motor that holds its pose. OnCreate fetches what
 * others may need before the start, and OnStart caches the blood colour, the gore setting and the
 * joint position. OnFrame then settles health, bones, bleeding and dropped things in a fixed
 * order. OnStep does the physics: it passes a flash on to the head and turns the part towards its
 * main part. The brain is reached through headScript, so the helpers for it first check that the
 * head still exists.
 */
#include "living/human_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "living/animation_controller.h"
#include "living/head.h"
#include "living/pixel.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "shell/settings_data.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kRecentDamageDecay = 700; ///< A second, as the two below.
constexpr float kDeadChestDrain = 10;
constexpr float kBrainDeathDrain = 1000;
constexpr float kGroundDrag = 0.1f;
constexpr float kRestingMotorGain = 0.1f;

} // namespace

// A Vec3 loses its z, and a message with neither kind of vector gives the origin.
Vec2 PointOf(const Message& message) {
    return message.As<Vec2>().value_or(Vec2(message.As<Vec3>().value_or(Vec3())));
}

Object& HumanController::RagdollRoot() const {
    const auto controller = Owner().GetAbove<AnimationController>();
    return controller ? controller->Owner() : Owner().Root();
}

Ref<HumanController> HumanController::ParentPart() const {
    const Ref<Object> parent = Owner().Parent();
    return parent ? parent->Get<HumanController>() : nullptr;
}

bool HumanController::IsInHeadGroup() const {
    return headScript && headScript->humanController->rootIndex == rootIndex;
}

float HumanController::Integrity() const {
    return headScript ? headScript->integrity : 0;
}

void HumanController::ChangeIntegrity(float amount) {
    if (headScript) headScript->integrity = Clamp(headScript->integrity + amount, 0, kFullIntegrity);
}

Color HumanController::BloodColor() const {
    return headScript ? headScript->color : color;
}

float HumanController::Temperature() const {
    return properties->temperature;
}

Vec2 HumanController::RandomSurfacePoint() const {
    return ClosestPointOn(Owner(), Owner().PointToWorld(RandomDirection()));
}

Vec2 ClosestPointOn(const Object& part, Vec2 point) {
    const auto collider = part.Get<Collider>();
    return collider ? collider->ClosestPoint(point) : part.Position();
}

void HumanController::OnCreate() {
    // A loader or a blast may call on a part before it has started.
    properties = Get<Properties>();
    rb = Get<Body>();
}

void HumanController::OnEnable() {
    ResolveBones();
    WakeTick();
}

void HumanController::OnStart() {
    color = BloodColor();
    // OnJointBreak and OnTornOff need this point when the joint itself may be gone.
    if (distJoint) localDistJointPos_ = distJoint->Anchor();
    isGoreOn = GlobalSetting::settings->Gore;
    ResolveBones();
    pixel = Get<Pixel>();
    // A part that starts dead must not count as a kill in its first frame.
    lastHealth_ = health;
    if (mainObj) humanControllerMainObj_ = mainObj->Get<HumanController>();
    if (isImmortal && distJoint) {
        MakeFireProof();
        distJoint->SetBreakForce(kUnbreakable);
    }
}

void HumanController::OnFrame() {
    const float dt = Time().dt;
    if (isImmortal) Refill();
    // Comparing with the last health counts a death once, not in every frame that the head stays
    // dead. The count goes up inside the log call, so removing the log would stop the counting.
    if (isHead && health == 0 && lastHealth_ != 0) Log("{}", ++GlobalSetting::settings->KillCount);
    lastHealth_ = health; // Before the bleeding below, so that a death by it is counted in the next frame.
    if (Temperature() != lastTemperature_) OnTemperatureChanged();
    // A dead part hanging directly from the head drains the head by 10 a second, so full health
    // lasts ten seconds.
    if (health == 0 && head && Owner().Parent() == head) ParentPart()->ChangeHealth(-kDeadChestDrain * dt);
    // At 700 a second, damage just short of the burst limit of 20000 takes about 29 seconds to be
    // forgotten.
    damageTicker = std::max(damageTicker - kRecentDamageDecay * dt, 0.f);

    if (!isHead)
        CheckBone();
    else if (health == 0)
        headScript->integrity = std::max(headScript->integrity - kBrainDeathDrain * dt, 0.f);

    Bleed();
    if (!lastTakenObjects.empty()) ReleaseClearObjects();
    lastTemperature_ = Temperature();
}

void HumanController::OnStep() {
    particleSpawnTicker_ = std::max(particleSpawnTicker_ - kStepSeconds, 0.f);
    if (health <= 0 || !rb || rb->IsStatic()) return;
    if (isFlashed && headScript && !headScript->isFlashed) headScript->Flash();
    if (TimeScale() > 0) RunPoseMotor();
}

void HumanController::RunPoseMotor() {
    Body& body = *rb;
    if (IsOnGround::Reads(grounded) || IsOnGround::Reads(grounded2))
        body.AddForce({-body.Velocity().x * kGroundDrag, 0});

    const HumanController* main = humanControllerMainObj_.Get();
    // The motor works only while the part shares a body group with its main part and the animator
    // has a clip; a severed limb therefore hangs limp.
    if (!main || main->rootIndex != rootIndex || !animator || animator->CurrentClip().empty()) return;

    const bool resting =
        rememberPos && animController->animationIndex < AnimationController::kWalk && !animController->animationDebug;
    const float gain = resting ? kRestingMotorGain : 1;
    const float target = main->rb->Angle() + restRotation * Sign(Owner().WorldScale().x);
    // With the default force of 0.2 the motor closes about a fifth of the gap per second at full
    // gain and a fiftieth at rest. The twitch is added after the blend, so the gain does not
    // weaken it.
    body.MoveRotation(LerpAngle(body.Angle(), target, gain * force * kStepSeconds) + restRotationAddition);
}

void HumanController::OnMessage(const Message& message) {
    if (message.Is(messages::Active)) Active();
    if (message.Is(messages::HealPx)) HealPx(PointOf(message));
    if (message.Is(messages::InfectPx)) InfectPx(PointOf(message));
    if (message.Is(messages::Regen)) Regen();
    if (message.Is(messages::MakeImmortal)) MakeImmortal();
    if (message.Is(messages::UnderWaterBreath)) UnderWaterBreath();
}

} // namespace jovra
