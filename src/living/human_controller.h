#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace jovra {

class AnimationController;
class Animator;
class Body;
class DistanceJoint;
class FrictionJoint;
class Head;
class HingeJoint;
class HumanAudio;
class IsOnGround;
class Pixel;
class Properties;
class SoundClip;
struct JointLimits;

constexpr int kPartsOfAHuman = 14;
constexpr float kFullHealth = 100; ///< Also a full measure of blood.

/// One body part of a ragdoll human. Whatever happens to a human happens to its parts and spreads along their tree:
/// the head is child 0 of the ragdoll root, and every other part hangs below the part it is jointed to.
///
/// Any other part may be gone at any time, the head included. Every operation here is safe then; from outside, use
/// `Integrity` and `BloodColor` rather than `headScript`.
class HumanController : public Component {
public:
    int partIndex = 0; ///< Unique within a human: clothes find their part by it.
    bool isHead = false;
    bool hand = false;
    /// The body group: 0 while attached to the head, else the index it got under the ragdoll root when it came off.
    int rootIndex = 0;

    float health = kFullHealth; ///< 0 is dead. Only bandages and splints take it above 100.
    float blood = kFullHealth;
    bool isImmortal = false;
    bool infected = false;
    bool isFlashed = false;  ///< Dazzles the head at the next physics step.
    bool isOnEffect = false; ///< A wave, acid or a burn is running on it.
    bool isBoneBreak = false;
    bool boneIsHealing = false;
    bool isGoreOn = true;        ///< The setting as it was when the part started.
    Color color;                 ///< The blood colour as it was when the part started.
    std::vector<int> clothesIds; ///< The template ids of what it wears now.

    float damageMultiply = 1;   ///< Grows with every hit and deepens the painted wounds.
    float damageTicker = 0;     ///< Recent damage. Too much of it bursts the part.
    float healMultiply = 0;     ///< Progress of a healing wave; 0 for none.
    float onInfectMultiply = 0; ///< Progress of an infection wave; 0 for none.
    int woundCount = 0;         ///< Every second wound drains one blood a second.
    bool woundsStopped = false;
    std::vector<Vec2> woundsPositions; ///< Local.
    std::vector<Ref<Object>> woundsGameObjects;

    float restRotation = 0;         ///< Degrees from the main part that the pose motor holds. Clips animate it.
    float force = 0.2f;             ///< Gain of the pose motor: the share of the gap closed per second.
    bool rememberPos = false;       ///< Slows the motor to a tenth unless the human was told to walk.
    float restRotationAddition = 0; ///< The twitch of a hit, in degrees.
    int painScaler = 35;            ///< The largest twitch.

    Ref<HingeJoint> hinge;            ///< The bone. A part other than the head that has none was torn off.
    Vec2 boneLimits;                  ///< Lower and upper limit of the bone in degrees, unmirrored.
    Ref<DistanceJoint> distJoint;     ///< The part tears off when this breaks.
    Ref<FrictionJoint> frictionJoint; ///< Stiffens the part while it is frozen.

    Ref<Object> head;
    Ref<Head> headScript;
    Ref<Object> mainObj; ///< The part whose rotation the pose motor follows.
    Ref<Animator> animator;
    Ref<AnimationController> animController;
    Ref<IsOnGround> grounded;
    Ref<IsOnGround> grounded2;
    Ref<HumanAudio> fxAudio;

    /// Effect templates. A wound's +x points into the part.
    Ref<Object> bloodEffect;
    Ref<Object> BloodPuff;
    Ref<Object> Flesh;
    Ref<Object> PartBreak;
    Ref<Object> BoneBreak;
    Ref<Object> BiteEffect;
    Ref<Object> FreezedBiteEffect;

    Ref<Object> grabTransform;
    Ref<Object> takenObj;
    Ref<HingeJoint> takenHinge1;
    Ref<HingeJoint> takenHinge2;
    std::vector<Ref<Object>> lastTakenObjects; ///< Held now or lately, and still passing through the human.

    Ref<Body> rb;
    Ref<Properties> properties;
    Ref<Pixel> pixel;

    /// The object that carries the `AnimationController`, which need not be a top object.
    Object& RagdollRoot() const;
    /// The part it hangs from; none for the top of a body group.
    Ref<HumanController> ParentPart() const;
    bool IsInHeadGroup() const;

    /// The brain's integrity; 0 without a head.
    float Integrity() const;
    /// Stays within the brain's range, and does nothing without a head.
    void ChangeIntegrity(float amount);
    void ChangeHealth(float amount) { health = Clamp(health + amount, 0, kFullHealth); }
    void ChangeBlood(float amount) { blood = Clamp(blood + amount, 0, kFullHealth); }
    /// The head's blood colour, or `color` without a head.
    Color BloodColor() const;
    bool ShowsWounds() const { return pixel && isGoreOn; }
    /// Whether it is immortal for longer than an infection wave takes to pass.
    bool IsLastinglyImmortal() const { return isImmortal && onInfectMultiply == 0; }

    /// A blast, a saw or a trap. Here and below, `pos` is a world point.
    void Hit(Vec2 pos, float damage);
    /// A bullet wound. `ang` is the angle of its bleeding effect, in degrees.
    void Hit(Vec2 pos, float damage, float ang);
    /// A blade wound. The flag only tells it from a bullet's.
    void Hit(Vec2 pos, float damage, float ang, bool bloodPuff);
    /// A laser, which never bursts a part by itself.
    void HitCustomColor(Vec2 pos, float damage, Color colorMain = {});
    void Burn(float damage);
    void StopBleeding();
    /// Kills it and every part below it.
    void KillAllBelow();

    void BreakBone();
    /// Mends a broken bone as soon as the limb is within its limits.
    void HealBone();
    /// Fits the bone's limits to the part's mirroring.
    void ResolveBones();

    /// Starts a healing wave at a local point. `origin` is the neighbour it comes from, if any.
    void HealPx(Vec2 pos, const Ref<Object>& origin = {});
    /// Starts an infection wave likewise, unless the part is infected.
    void InfectPx(Vec2 pos, const Ref<Object>& origin = {});
    /// Refills every part of the human. It mends no bone, skin or infection.
    void Regen();
    /// These two act on the part's whole body group.
    void MakeImmortal();
    void MakeFireProof();
    void UnderWaterBreath();
    void RefreshIsOnEffect();

    /// A hand takes the nearest thing within reach, or lets go of what it holds.
    void Active();
    /// Holds `obj` where it is, if its handle is at hand. Held rigidly from afar, a thing would be a lever that the
    /// solver swings round in leaps.
    void TakeObject(Object& obj);

    void PlaySound(const SoundClip& clip, float volume);
    /// The wet or the frozen spray of a bite, at a world point.
    void SprayBite(Vec2 pos);
    /// A world point on its outline.
    Vec2 RandomSurfacePoint() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnMessage(const Message& message) override;
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerStay(Collider& other) override;
    void OnJointBreak(Joint& joint) override;

private:
    using Wave = void (HumanController::*)(Vec2, const Ref<Object>&);

    static constexpr float kWaterCheckSeconds = 0.05f;

    float Temperature() const;
    /// What an infected part divides damage by.
    float Toughness() const;
    void BluntHit(Vec2 pos, float hitPower);
    void Twitch();
    void HurtBrain(float amount);
    void PassDeathDown();
    void PaintCloseObjects(Vec2 position);
    void StainWithBlood(Object& target, Vec2 position);

    /// Tells whether a bleeding effect was made.
    bool OpenWound(Vec2 pos, float ang, const Ref<Object>& effect);
    void AddBleedingEffect(const Ref<Object>& effect, Vec2 pos, float ang);
    void PuffBlood(Vec2 pos, float ang);
    void CheckWoundsAndPossitionsCount();
    void StopOldestBleeding();
    void CloseWounds();
    void Bleed();
    void OnTemperatureChanged();
    void ReopenWounds();

    JointLimits MirroredBoneLimits() const;
    void CheckBone();
    void OnTornOff();
    void LeaveBody(bool newGroup);
    void AddRecentDamage(float amount);
    void CheckDamageScale();
    Task BoneHeal();

    void BeginWave(Vec2 pos, const Ref<Object>& origin);
    bool OwesInfectionWound() const;
    bool NeedsTick() const;
    /// The tick runs only while it has work: a scene may hold thousands of parts.
    void WakeTick();
    void Tick();
    /// Tells whether the wave has ended.
    bool AdvanceWave(float& progress, float speed, Wave wave);
    void SpreadWave(Wave wave);
    Task InfectWound();
    void Refill();
    void ClearAilments();

    void RunPoseMotor();
    void LetGo();
    void ReleaseClearObjects();

    Ref<HumanController> humanControllerMainObj_;
    Ref<Object> originTransform_; ///< A wave never goes back to the neighbour it came from.
    std::vector<Vec2> healPositions_;
    Vec2 localDistJointPos_;
    Routine tick_;
    Routine boneHeal_;
    int infectedWounds_ = 2;
    float lastHealth_ = 0;
    float lastTemperature_ = 0;
    float particleSpawnTicker_ = 0;
    float waterTicker_ = kWaterCheckSeconds;
};

/// The point of a part's collider that is closest to a world point.
Vec2 ClosestPointOn(const Object& part, Vec2 point);

/// Where something that spreads from a neighbour enters a part, in the part's local space.
inline Vec2 EntryPoint(const Object& part, const Object& neighbour) {
    return part.PointToLocal(ClosestPointOn(part, neighbour.Position()));
}

/// The local point that an effect message carries.
Vec2 PointOf(const Message& message);

/// Calls `visit(HumanController&)` for every body part on and below `top`.
template <class Visit>
void ForEachPart(Object& top, Visit&& visit) {
    top.ForEach([&visit](const Object& object) {
        if (const Ref<HumanController> part = object.Get<HumanController>()) visit(*part);
    });
}

} // namespace jovra
