#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Makes a root without `Properties` saveable, such as that of a ragdoll or a clothing set.
class SaveData : public Component {
public:
    int objectId = 0; ///< As `Properties::objectId`.
};

} // namespace jovra
