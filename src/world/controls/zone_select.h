#pragma once

#include "engine/core/object.h"

namespace jovra {

/// For an object with a trigger: whatever enters turns green until it leaves, and becomes the whole selection.
class ZoneSelect : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace jovra
