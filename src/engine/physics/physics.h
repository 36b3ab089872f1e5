#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_mask.h"

namespace jovra {

/// (0, -9.8) until it is set. It outlives scenes, as the layer rules do.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// Whether colliders on two layers meet, as solids or as triggers. At first, all do.
bool LayersCollide(int layer, int otherLayer);
/// Rules on `layer` against each of `others`, both ways: `SetLayersCollide(31, kAllLayers, false)`.
void SetLayersCollide(int layer, LayerMask others, bool collide);

/// Switches contacts and triggers between two colliders off, or on again. A pair that touches gets its end callback
/// after the next step. The pair is forgotten when either is switched off, and is not taken while either is.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
bool IsCollisionIgnored(const Collider& a, const Collider& b);

/// Whether the two were in contact, or one was in the other's trigger, at the last step.
bool AreTouching(const Collider& a, const Collider& b);

struct PhysicsStats {
    int bodies = 0;           ///< `Body` components in the simulation now.
    double solverSeconds = 0; ///< Processor time spent in the solver's own step since the world began.
};

PhysicsStats GetPhysicsStats();

} // namespace jovra
