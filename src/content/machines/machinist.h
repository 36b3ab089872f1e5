#pragma once

#include "content/workshop/props.h"
#include "engine/physics/joint.h"

namespace jovra {

/// A metal prop that the player can activate.
Object& NewMachine(std::string name, PropDesign design);

/// A child with a body of its own, whose pivot lies on that pixel of the machine. Joints are left to add.
Object& AddMovingPart(Object& machine, std::string name, Vec2 pixel, const PropDesign& design);

/// A joint on `object` that holds `other`.
template <class Kind>
Kind& Join(Object& object, const Object& other, Vec2 anchor = {}) {
    Kind& joint = object.Add<Kind>();
    joint.SetConnectedBody(other.Get<Body>());
    joint.SetAnchor(anchor);
    return joint;
}

/// Lets a part turn about its pivot by so many degrees to either side of how it lies, and stay where it is put.
HingeJoint& AddStiffHinge(Object& machine, Object& part, float degrees, float frictionTorque);

/// Lets a part slide along the machine's +y. Limits count from where `anchor`, in the machine's space, meets the part's
/// pivot.
SliderJoint& AddGuide(Object& machine, const Object& part, Vec2 anchor, JointLimits limits);

/// A hidden part that shines, and is heard to come and go. `sound` is followed by "_on" and "_off".
Object& AddIndicator(Object& machine, std::string name, std::string_view sprite, Vec2 at, const std::string& sound);

/// Soft light on a pixel of the machine, which shows along with `indicator`.
Object& AddHalo(Object& indicator, Vec2 pixel, Vec2 size, Color color);

constexpr Color kGoLight = Color::Hex(0x7fd068, 0.45f);

/// A small green indicator with its halo.
Object& AddGoLamp(Object& machine, Vec2 pixel, const std::string& sound);

/// Sources that slow down with the game.
AudioSource& AddLoop(Object& machine, std::string name, std::string_view clip);
AudioSource& AddVoice(Object& machine, std::string name);

} // namespace jovra
