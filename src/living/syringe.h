#pragma once

#include "devices/blades/blade_script.h"

namespace jovra {

class SpriteRenderer;

/// A needle that injects instead of wounding.
class Syringe : public BladeScript {
public:
    std::string effectName; ///< The message that an injected part gets, with the tip's place in its local space.
    Ref<SpriteRenderer> fluidRenderer;

private:
    void Pierce(HumanController& part, Vec2 point) override;
};

} // namespace jovra
