#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Plays a copy of the template `effect` in the place and shape of something that is being deleted. The shape is its
/// sprite, or failing that its root's.
void PlayDeleteEffect(const Ref<Object>& effect, Object& deleted);

} // namespace jovra
