#pragma once

#include "engine/core/object.h"

namespace jovra {

class Body;

/// Makes a flat-topped trigger behave like water: it slows every body down, and carries those on the floating layers.
class Buoyancy : public Component {
public:
    void OnTriggerStay(Collider& other) override;
    void OnStep() override;

private:
    std::vector<Ref<Body>> immersed_;
};

} // namespace jovra
