#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Marks the root of an object that comes from a mod. Saves find the mod again by it.
class ModedObjectData : public Component {
public:
    std::string id;
};

} // namespace jovra
