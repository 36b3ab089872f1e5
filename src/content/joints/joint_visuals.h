#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

/// The shared templates of the ten visuals, in the order of `ConstraintController::constraints`.
std::vector<Ref<Object>> JointVisuals();

/// Blueprint of the line that follows the finger while a joint is drawn.
Object& JointPreview();

} // namespace jovra
