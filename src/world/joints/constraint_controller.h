#pragma once

#include "engine/core/object.h"

namespace jovra {

/// The joint tool: `GlobalSetting::defaultConstraintController`.
class ConstraintController : public Component {
public:
    Ref<Object> thisBall; ///< The rotation handle of the levitate tool, while it holds something.
};

} // namespace jovra
