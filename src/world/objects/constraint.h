#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace jovra {

class Joint;
class Object;

/// One link made by the joint tool. It is kept by the `Properties` of the object at which it starts.
struct Constraint {
    int constraintId = 0; ///< The `ConstraintToolId` that made it.
    Vec3 startPoint{};    ///< In the start object's local space.
    /// In the end object's local space; for a pin, or a link to the world, in the start object's.
    Vec3 endPoint{};
    Ref<Joint> joint{}; ///< None for an activation wire.
    Ref<Object> endObject{};
    float distance = 0;
    /// Places in a save's object list, filled in only while saving. The world anchor is -2.
    int startObjectId = 0;
    int endObjectId = 0;
};

} // namespace jovra
