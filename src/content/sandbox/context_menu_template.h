#pragma once

#include "engine/core/object.h"

namespace jovra {

/// Blueprint.
Object& ContextMenuTemplate();

} // namespace jovra
