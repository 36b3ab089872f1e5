#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

#include <limits>

namespace jovra {

// Queries see every move, new object and activation at once, without a step. They take no notice of ignored pairs or of
// which layers collide. Their lists come in the order in which the colliders came to life, unless they say otherwise.

/// False when nothing was hit.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// The nearest solid collider along a ray, skipping any that it starts in. It allocates nothing, and a short one is
/// cheap enough for each particle. The direction may have any length; zero gives the first of `CollidersAt`.
RayHit CastRay(Vec2 origin, Vec2 direction, float maxDistance = std::numeric_limits<float>::infinity(),
               LayerMask layers = kAllLayers);

/// Every collider that holds the point, triggers included, by rising z.
std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers = kAllLayers);

struct OverlapFilter {
    LayerMask layers = kAllLayers;
    bool triggers = false; ///< Whether triggers are found too.
};

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, const OverlapFilter& filter = {});
std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size, float degrees, const OverlapFilter& filter = {});
/// What overlaps or touches a collider, apart from the colliders of its own body.
std::vector<Ref<Collider>> OverlapCollider(const Collider& collider, const OverlapFilter& filter = {});

// The same into a list of the caller's, which they empty first: a query made every frame so allocates nothing once the
// list has grown.
void OverlapBox(Vec2 centre, Vec2 size, float degrees, const OverlapFilter& filter, std::vector<Ref<Collider>>& found);
void OverlapCollider(const Collider& collider, const OverlapFilter& filter, std::vector<Ref<Collider>>& found);

} // namespace jovra
