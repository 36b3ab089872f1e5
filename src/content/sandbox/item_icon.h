#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace jovra {

/// A picture of a template, put together from the sprites that it shows. It needs no renderer. Null without any.
SpritePtr ComposeIcon(Object& item);

} // namespace jovra
