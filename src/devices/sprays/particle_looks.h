#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace jovra {

class ParticleSystem;

/// Keeps a system's one particle turned as its own object is.
class ParticleLocalRotation : public Component {
public:
    Ref<ParticleSystem> system;

    void OnFrame() override;
};

/// Gives each of some systems a material at random, then plays that of its own object.
class ParticleRandomizer : public Component {
public:
    struct Particle {
        Ref<ParticleSystem> particleSystem;
        std::vector<MaterialPtr> materials;
    };
    std::vector<Particle> particles;

    void OnCreate() override;
};

/// Holds each particle at a random angle of its own against the top object.
class SparkRandomize : public Component {
public:
    Ref<ParticleSystem> system;
    /// Degrees clockwise from the top object's +y.
    float max = 0;
    float min = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<float> rand_;
};

} // namespace jovra
