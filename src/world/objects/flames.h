#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Keeps the rest of the fire effect in step with its flames: the smoke and sparks on its children rise from the same
/// shape, and once the fire is put out, its crackle stops and the flames die down at once.
class Flames : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace jovra
