#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "world/objects/constraint.h"

namespace jovra {

class Body;
class HumanController;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;
class Wear;

/// Two colliders that pass through each other.
struct CollidersPair {
    Ref<Collider> collider;
    Ref<Collider> otherCollider;

    bool operator==(const CollidersPair&) const = default;
};

/// The world state that every physical object has: heat and fire, water, stains, freezing, gravity and joints.
class Properties : public Component {
public:
    static constexpr float kAbsoluteZero = -273;

    // Set by the template.
    std::vector<Ref<SpriteRenderer>> materialIgnoreList; ///< Sprites below it that neither char, glow nor frost.
    Ref<Object> grabTransform;                           ///< Where a hand holds it; its own object when unset.
    TexturePtr meltMap;                                  ///< Heat shows only where this is opaque.
    SpritePtr decalMask;                                 ///< Clips stains in place of its own sprite.
    bool ignoreDecals = false;
    bool canBeActivated = false;
    bool canBeTaken = false;
    bool canGlow = true;
    bool canBurn = true;

    /// Its template's place in `SaveSystem::objectsIDs`; 0 for a part of something, -1 for what cannot be saved.
    int objectId = 0;
    float temperature = 0; ///< Degrees. It starts at the ambient temperature.
    bool gravity = true;
    bool levitate = false;
    Ref<Object> takenBy; ///< The hand that holds it.
    std::vector<Constraint> constraints;

    // Only for reading: the operations below change these. A template may set `freezed`.
    bool freezed = false;
    bool isOnFire = false;
    bool isUnderWater = false;
    float fireTicker = 0; ///< Seconds until it can catch fire again.
    int layer = -1;       ///< The layer it started on.
    /// Of the latest physics step and of the one before. Without a body, the distance moved in that step.
    Vec2 velocity;
    Vec2 lastVelocity;
    MaterialPtr thisMaterial; ///< Its own; see `material_keys` for the values it carries.
    Ref<Object> thisFire;
    std::vector<Ref<Joint>> joints; ///< Its own joints, without those of the joint tool.
    std::vector<CollidersPair> collidersPairs;
    std::vector<Ref<Properties>> propertiesInCollision;
    std::vector<Ref<Object>> decals; ///< Oldest first.

    // Looked up when it is created.
    Ref<Body> rb;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<HumanController> humanController;
    Ref<Wear> wearScript;
    std::vector<Ref<Collider>> collidersInChildrenWithoutProperties;
    std::vector<Ref<SpriteRenderer>> spriteRenderersInChildren;

    // Added with the first stain.
    Ref<SpriteMask> spriteMask;
    Ref<SortingGroup> sortingGroup;

    /// Without a body of its own, these two go to its root.
    void Freeze() { SetFrozen(true); }
    void Unfreeze() { SetFrozen(false); }
    bool GetFreeze() const { return freezed; }

    /// Records the start layer, the first time only.
    void GetLayer();
    int GetStartLayer() const { return layer; }
    /// Collides with nothing for two physics steps, while loaded joints are made.
    void PasteCollisions();
    /// The layer that it is on, or will be back on after `PasteCollisions`.
    int LastingLayer() const { return restoreLayer_.IsRunning() ? layer : Owner().Layer(); }
    void SetLayerWithPlainChildren(int newLayer);

    /// These look `rb` and `joints` up again.
    void GetRigidBody();
    void GetJoints();
    void RemoveConstraint(const Ref<Joint>& joint);

    /// For debugging: switches the device on its object, as the player's button does.
    void debugActivate();

    /// Gives it, and the sprites below it, a fresh material.
    void SetMaterial();
    /// Puts a changed `meltMap` into effect.
    void SetGlowMap();

    /// Both spread over a ragdoll's body group, and both may be refused.
    void Ignite();
    void Extinguish();
    /// Adds to the burn level.
    void Burn(float scale);
    /// From 0 to 1, which is burnt out.
    float BurnLevel() const;
    void SetBurnLevel(float level);

    /// The skin shrinks box and polygon colliders by a hair, so that sprites which touch leave no gap between them.
    /// This fits it to the present scale.
    void ResizeColliders();
    /// Remembers the present shapes as the unshrunk ones.
    void GetOriginalSizes();
    /// The same for shapes that have been shrunk already.
    void SetOriginalColliderSize();
    void GetCollidersInChildrenWithoutProperties();

    /// The engine forgets an ignored pair when either side is switched off; these are put back on every enable.
    void AddCollidersIgnore(Collider& collider, Collider& otherCollider);
    void RemoveCollidersIgnore(Collider& collider, Collider& otherCollider);
    /// Drops the pairs that have lost a collider.
    void UpdateIgnores();
    void ResetCollidersIgnores();

    /// Steps of `DecalManager::AddDecal`.
    void Paint(const Ref<Object>& localDecal);
    void CheckCloseDecals(Vec3 position);
    /// Fades all its stains out.
    void ClearDecals();

    void OnCreate() override;
    void OnEnable() override { ResetCollidersIgnores(); }
    void OnStart() override { GetLayer(); }
    void OnStep() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnJointBreak(Joint& joint) override;

private:
    void SetFrozen(bool frozen);
    void ApplyGravity(Body& body);
    Task RestoreLayer();

    void RefitSkinIfRescaled();
    void RememberShapes(Vec2 skin);
    Vec2 LocalSize(float worldSize) const;

    void UpdateTemperature();
    void OnTemperatureChanged();
    void ShowTemperature();
    void ShrinkFlames();
    void ExchangeHeat();
    /// At rest it handles no change, and so takes no heat, until a neighbour of another temperature wakes it.
    bool IsAtRest() const { return temperature == lastTemperature_; }
    void Wake();
    void LevelBodyTemperature();
    void ScorchOnContact(Properties& other, const Contact& contact) const;
    void SpreadOverBody(void (Properties::*operation)());
    void SlowUpdate();
    bool IsWorn() const;

    void CheckDecals();

    std::vector<Vec2> originalBoxCollidersSizes_;
    std::vector<std::vector<Vec2>> originalPolygonCollidersPoints_;
    Routine restoreLayer_;
    Vec2 lastPos_;
    Vec3 lastLossyScale_;
    float lastTemperature_ = 0;
};

/// The colliders of one kind that make up an object's skin and mass: its own, then those of its plain children.
template <class Kind>
std::vector<Ref<Kind>> CoveredColliders(const Object& object) {
    std::vector<Ref<Kind>> covered = object.GetAll<Kind>();
    if (const Ref<Properties> properties = object.Get<Properties>())
        for (const Ref<Collider>& collider : properties->collidersInChildrenWithoutProperties)
            if (const Ref<Kind> wanted = collider.As<Kind>()) covered.push_back(wanted);
    return covered;
}

} // namespace jovra
