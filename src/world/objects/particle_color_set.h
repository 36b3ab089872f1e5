#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace jovra {

class ParticleSystem;

/// Tints an effect: write `color`, call `Set`, then play it.
class ParticleColorSet : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;
    Color color;

    /// Each system keeps its own alpha.
    void Set();

    void OnCreate() override { Set(); }
};

/// Does the above for an effect that has a `ParticleColorSet`.
void TintEffect(const Object& effect, Color color);

} // namespace jovra
