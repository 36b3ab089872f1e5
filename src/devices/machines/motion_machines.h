#pragma once

#include "devices/mechanic.h"

namespace jovra {

class AreaEffector;
class AudioSource;
class Body;
class DistanceJoint;
class ParticleSystem;

/// Pushes along its +y. Its exhaust blows away, heats and burns what is behind it.
class Thruster : public Mechanic {
public:
    enum Parameter { kThrust };

    Ref<ParticleSystem> thrustEffect;
    Ref<AudioSource> audioSource;
    Ref<Body> rigbody;
    Ref<Collider> forceCollider;
    Ref<AreaEffector> effector;

    Thruster() { inputData = {{600}}; }

    void OnStep() override;
    void OnTriggerStay(Collider& other) override;
};

/// Extends while it is on, and retracts otherwise. It ends with its moving part.
class Piston : public Mechanic {
public:
    enum Parameter { kStrokeSpeed };

    /// The ends of the stroke, at scale 1.
    float maxDist = 0.26f;
    float startDist = 0.02f;
    Ref<DistanceJoint> distJoint;
    Ref<Body> partRigbody;
    Ref<AudioSource> audioSource;
    float lastDist = startDist;

    Piston() { inputData = {{1}}; }

    void OnStep() override;
    void OnFrame() override;
};

/// Turns its body to an angle, and holds it there.
class Gyroscope : public Mechanic {
public:
    enum Parameter { kTargetAngle };

    Ref<Object> indicator;
    Ref<Body> rigbody;

    Gyroscope() { inputData = {{0}}; }

    void OnStep() override;
};

/// Keeps its body from turning, from one "Active" to the next. It takes no wires.
class Gyro : public Component {
public:
    bool toggle = false;
    Ref<Object> indicator;

    void Active() { toggle = !toggle; }

    void OnFrame() override;
    void OnMessage(const Message& message) override;
};

} // namespace jovra
