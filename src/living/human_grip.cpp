/*
 * Lets a hand pick up, hold and drop things. Active looks for the nearest fitting thing, moves it
 * to the grip point and gives it to TakeObject, which pins it and switches off its collisions with
 * the whole human. LetGo removes the pins but leaves those collisions off. ReleaseClearObjects,
 * called each frame while lastTakenObjects has entries, restores them once the thing no longer
 * overlaps the human.
 */
#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "living/human_controller.h"
#include "shell/global_setting.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kReach = 2;
constexpr float kTooHeavy = 3.5f;
/// How far a held thing's handle may be from the hand's grip point.
constexpr float kMostGripGap = kReach;

Ref<Properties> GetClosesObj(Vec3 hand) {
    Ref<Properties> closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const auto& candidate : FindAll<Properties>()) {
        const auto body = candidate->Get<Body>();
        // Depth counts in this choice, while Active measures the reach in the plane.
        const float distance = Distance(candidate->Owner().Position3(), hand);
        if (distance >= closestDistance || !candidate->canBeTaken || !body || body->Mass() >= kTooHeavy) continue;
        closest = candidate;
        closestDistance = distance;
    }
    return closest;
}

HingeJoint& Pin(Object& hand, const Object& held, Vec2 anchor) {
    HingeJoint& pin = hand.Add<HingeJoint>();
    pin.SetConnectedBody(held.Get<Body>());
    pin.SetAnchor(anchor);
    return pin;
}

template <class Visit>
void ForEachColliderPair(Object& first, Object& second, Visit visit) {
    const auto others = second.GetAllBelow<Collider>();
    for (const auto& collider : first.GetAllBelow<Collider>())
        for (const auto& other : others) visit(*collider, *other);
}

bool Overlaps(Object& object, const Object& human) {
    for (const auto& collider : object.GetAllBelow<Collider>())
        for (const auto& found : OverlapCollider(*collider, GlobalSetting::contactFilter))
            if (found->Owner().IsWithin(human)) return true;
    return false;
}

} // namespace

void HumanController::Active() {
    if (!hand) return;
    if (takenObj) return LetGo();

    const Ref<Properties> candidate = GetClosesObj(Owner().Position3());
    if (!candidate || Distance(candidate->Owner().Position(), Owner().Position()) >= kReach) return;

    Object& obj = candidate->Owner();
    const Ref<Object> handle = candidate->grabTransform;
    // The offset puts the handle, not the object's middle, on the grip point, one unit lower in z.
    // With the object at x 5 and its handle at x 6 it is -1 in x, so a grip at x 2 puts the object
    // at 1 and the handle at 2.
    const Vec3 offset = handle && handle != obj ? obj.Position3() - handle->Position3() - Vec3(0, 0, 1) : Vec3();
    obj.SetPosition(grabTransform->Position3() + offset);
    TakeObject(obj);
}

void HumanController::TakeObject(Object& obj) {
    const auto held = obj.Get<Properties>();
    if (!held || !obj.Has<Body>()) return;
    const Object& handle = held->grabTransform ? *held->grabTransform : obj;
    const Object& grip = grabTransform ? *grabTransform : Owner();
    // The refusals come before LetGo, so a hand that cannot take the new thing keeps the old one.
    if (Distance(handle.Position(), grip.Position()) > kMostGripGap) return;
    LetGo();

    // Two pins hold it rigidly.
    takenObj = obj;
    takenHinge1 = Pin(Owner(), obj, Vec2());
    // A single pin would let the thing swing about the hand; this second one, at the thing's own
    // position, stops that.
    takenHinge2 = Pin(Owner(), obj, Owner().PointToLocal(obj.Position()));

    // A thing taken again before its release is still listed, and its collider pairs are already
    // ignored.
    if (!Contains(lastTakenObjects, takenObj)) {
        ForEachColliderPair(obj, RagdollRoot(), [&](Collider& a, Collider& b) { held->AddCollidersIgnore(a, b); });
        lastTakenObjects.push_back(takenObj);
    }
    if (held->isOnFire) properties->Ignite();
    held->UpdateIgnores();
    // Set after LetGo, which would clear it again when the hand retakes the same thing.
    held->takenBy = Owner();
}

void HumanController::LetGo() {
    Destroy(takenHinge1);
    Destroy(takenHinge2);
    if (takenObj) takenObj->Get<Properties>()->takenBy = nullptr;
    takenObj = nullptr;
}

void HumanController::ReleaseClearObjects() {
    std::erase_if(lastTakenObjects, [this](const Ref<Object>& dropped) {
        if (!dropped) return true;
        // Collisions restored during an overlap would make the solver push the thing and the human
        // apart with a jolt.
        if (dropped == takenObj || Overlaps(*dropped, RagdollRoot())) return false;
        Properties& released = *dropped->Get<Properties>();
        ForEachColliderPair(*dropped, RagdollRoot(),
                            [&](Collider& a, Collider& b) { released.RemoveCollidersIgnore(a, b); });
        return true;
    });
}

} // namespace jovra
