/*
 * Works out a body's mass from collider areas times material density, in local units first and
 * scaled once at the end. Moving parts are weighed through their parent.
 */
#include "world/objects/auto_mass.h"

#include "devices/blades/blade_script.h"
#include "devices/mechanic.h"
#include "engine/physics/physics.h"
#include "shell/names.h"
#include "world/objects/material_code.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

/// World units: about what the collider skin took off each side of a box.
constexpr float kSkinAllowance = 0.0191855f;

float CircleArea(float radius) {
    return radius * radius * kPi;
}

float Area(const BoxCollider& box, Vec2 scale) {
    // The allowance is in world units, so it is divided by the scale that `CalculateMass`
    // multiplies in later. At scale 2, a side of 1 ends up about 2.019 long, not 2.038.
    const Vec2 size = box.Size() + kSkinAllowance / glm::abs(scale);
    return size.x * size.y;
}

float Area(const CapsuleCollider& capsule) {
    const bool upright = capsule.Axis() == CapsuleAxis::Vertical;
    const float length = upright ? capsule.Size().y : capsule.Size().x;
    const float width = upright ? capsule.Size().x : capsule.Size().y;
    // The two round ends make one circle and the rest is a rectangle: 3 by 1 gives about 0.785 +
    // 2.
    return CircleArea(width / 2) + (length - width) * width;
}

float Area(const PolygonCollider& polygon) {
    const std::vector<Vec2>& points = polygon.Points();
    float twice = 0;
    // The shoelace sum; the modulo closes the outline from the last point to the first.
    for (std::size_t i = 0; i < points.size(); ++i) twice += Cross(points[i], points[(i + 1) % points.size()]);
    // The sign depends on the winding, so it is dropped.
    return std::abs(twice / 2);
}

} // namespace

float AutoMass::getMassByMaterial(const Collider& coll, float thisMass) {
    return thisMass * DensityOf(MaterialCode(coll));
}

void AutoMass::CalculateMass() {
    const Object& object = Owner();
    mass = 0;
    for (const auto& box : CoveredColliders<BoxCollider>(object))
        mass += getMassByMaterial(*box, Area(*box, Vec2(object.WorldScale())));
    for (const auto& circle : object.GetAll<CircleCollider>())
        mass += getMassByMaterial(*circle, CircleArea(circle->Radius()));
    for (const auto& capsule : object.GetAll<CapsuleCollider>()) mass += getMassByMaterial(*capsule, Area(*capsule));
    for (const auto& polygon : CoveredColliders<PolygonCollider>(object))
        mass += getMassByMaterial(*polygon, Area(*polygon));

    const Vec3 scale = isMovingPart ? object.WorldScale() : object.LocalScale();
    // The absolute value keeps mirrored objects positive: mass 2 at scale (-1, 3) plus an addition
    // of 1 gives 7.
    if (const Ref<Body> body = Get<Body>()) body->SetMass(std::abs(mass * scale.x * scale.y) + massAddition);
    // Only direct children are visited, but each part goes on to its own.
    for (const Object& child : object.Children())
        if (const Ref<AutoMass> part = child.Get<AutoMass>(); part && part->isMovingPart) part->CalculateMass();
}

void CustomMassCenter::OnStart() {
    if (const Ref<Body> body = Get<Body>()) body->SetCentreOfMass(mass);
}

void RigidBodyData::Remember() {
    // The object must still have its body, which is read without a check.
    rigbody2D = Get<Body>();
    mass = rigbody2D->Mass();
    centerOfMass = rigbody2D->CentreOfMass();
}

bool CanBeWelded(const Object& root) {
    return root.Has<Body>() && root.tag != tags::Ragdoll && !root.GetBelow<Mechanic>() && !root.Has<BladeScript>();
}

} // namespace jovra
