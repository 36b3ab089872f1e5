#pragma once

#include "engine/core/object.h"

// A small file can ask for more work than any device gets through. These bounds lie far beyond what can be played.

namespace jovra {

struct SaveObjectDataContainer;

/// Whether it has too many objects or links.
bool IsTooLarge(const SaveObjectDataContainer& file);

/// Whether so many colliders below `top` lie on each other that the next physics step would not end.
bool IsTooCrowded(Object& top);

} // namespace jovra
