#pragma once

#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"

namespace jovra {

class Body;

/// Pushes, once in each step, every other body that has a solid collider in one of its object's triggers.
class Effector : public Component {
public:
    float forceMagnitude = 0;
    /// The layers of the colliders that it acts on.
    LayerMask layers = kAllLayers;
    /// Added to the drags of the bodies inside.
    float drag = 0;
    float angularDrag = 0;

    /// The force on a body that is inside.
    virtual Vec2 ForceOn(const Body& body) const = 0;

    void OnAttach() override;
    void OnDetach() override;
};

/// Pushes everything the same way, as a wind does.
class AreaEffector final : public Effector {
public:
    /// Degrees in the object's local space, so it turns and is mirrored with the object.
    float forceAngle = 0;

    Vec2 ForceOn(const Body& body) const override;
};

/// Pushes away from its object's position, equally hard at any distance. A negative force pulls.
class PointEffector final : public Effector {
public:
    Vec2 ForceOn(const Body& body) const override;
};

} // namespace jovra
