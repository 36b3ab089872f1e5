#pragma once

#include "engine/core/object.h"

namespace jovra {

class AudioSource;
class HumanController;
class SpriteRenderer;

/// Keeps all colliders on and below its object from colliding with each other.
class RagdollCollisions : public Component {
public:
    void OnStart() override;
};

/// Gives a human that has not been scaled a size of its own.
class HumanRandomizer : public Component {
public:
    void OnStart() override;
};

/// Removes a root once no world object is left below it.
class RemoveWithNoChildren : public Component {
public:
    void OnFrame() override;
};

/// Lets a gib scatter for a moment, and then fall out of the world.
class GibsDisableCollision : public Component {
public:
    void OnStart() override;
};

/// The teeth: a trigger below the head, through which an infected head infects whatever human it touches.
class Bite : public Component {
public:
    Ref<AudioSource> source;

    void OnTriggerEnter(Collider& other) override;
};

/// Makes a body part pop while it burns.
class PopcornHuman : public Component {
public:
    Ref<Object> cornEffect;

    void OnStart() override;
    void OnStep() override;

private:
    Ref<HumanController> humanController_;
};

/// The parts of a human as it was built, in the order of its hierarchy.
class HumanSaveLinks : public Component {
public:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    std::vector<Ref<HumanController>> humanControllers;
};

} // namespace jovra
