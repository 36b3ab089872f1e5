#pragma once

#include "engine/core/object.h"

namespace jovra {

class Properties;

/// Makes each particle of its object's system act on what it hits. That gets the message `effectName`; "Ignite" also
/// heats it, "Freezer" cools it and puts it out, "Extinguish" tempers and washes it, and "Push" blows it away.
class ParticleEffect : public Component {
public:
    std::string effectName;

    void OnParticleHit(Object& other) override;

private:
    void ActOn(Properties& target) const;
};

} // namespace jovra
