/*
 * Signs each attached effector up with the simulation, which asks it for a force in every step
 * before solving.
 */
#include "engine/physics/effector.h"

#include "engine/physics/detail/simulation.h"

namespace jovra {

void Effector::OnAttach() {
    Use<physics::Simulation>().effectors.push_back(this);
}

void Effector::OnDetach() {
    RemoveFirst(Use<physics::Simulation>().effectors, this);
}

Vec2 AreaEffector::ForceOn(const Body& /*body*/) const {
    const Vec3 scale = Owner().WorldScale();
    // A mirrored axis flips its part before the turn: (1, 0) at scale.x -1 becomes (-1, 0).
    const Vec2 local = Direction(forceAngle) * Vec2(Sign(scale.x), Sign(scale.y));
    return Rotated(local, Owner().Right()) * forceMagnitude;
}

Vec2 PointEffector::ForceOn(const Body& body) const {
    return Normalized(body.WorldCentreOfMass() - Owner().Position()) * forceMagnitude;
}

} // namespace jovra
