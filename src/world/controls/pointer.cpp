#include "world/controls/pointer.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "shell/names.h"

namespace jovra {

Vec2 PointerOnScreen() {
    return Use<Input>().Pointer();
}

Vec2 PointerInWorld() {
    return Camera::Main()->ScreenToWorld(PointerOnScreen());
}

Ref<Object> ObjectUnderPointer() {
    const std::vector<Ref<Collider>> hits = CollidersAt(PointerInWorld());
    // A joint's pick object is always in front: its z cannot say so, as everything below a resized object is flattened.
    for (const Ref<Collider>& hit : hits)
        if (hit->Owner().tag == tags::Constraint) return hit->Owner();
    for (const Ref<Collider>& hit : hits)
        if (hit->Owner().Has<Body>() || hit->Owner().Root().Has<Body>()) return hit->Owner();
    return hits.empty() ? nullptr : &hits.front()->Owner();
}

} // namespace jovra
