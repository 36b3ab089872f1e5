#pragma once

#include "engine/physics/contact.h"

namespace jovra {

// Welding takes a prop's body away, and these rest until it has one again.

/// A wing: moving along its x axis, either way, lifts it along its +y.
class Aerodynamic : public Component {
public:
    float muliplier = 10;

    void OnStep() override;
};

/// Turns its object's nose, which is at +x, into the direction of flight.
class FlyControl : public Component {
public:
    float forceMultiplier = 1;

    void OnStep() override;
};

/// Turns slowly clockwise whatever is in the way, and passes through static bodies. It needs a box collider.
class Spinning : public Component {
public:
    std::vector<Ref<Collider>> colliders; ///< Those that it is passing through.

    void OnStep() override;
    void OnContactBegin(const Contact& contact) override { PassIfStatic(contact.other); }
    void OnContactStay(const Contact& contact) override { PassIfStatic(contact.other); }

private:
    void PassIfStatic(Collider& other);

    std::vector<Ref<Collider>> overlapping_; ///< Kept, so that looking every step allocates nothing.
};

/// A fan blade that idles round, only for show.
class RotatingVentel : public Component {
public:
    void OnStep() override;
};

} // namespace jovra
