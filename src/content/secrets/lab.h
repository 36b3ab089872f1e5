#pragma once

#include "content/workshop/props.h"

namespace jovra {

/// Builds the hidden laboratory: a sandbox with a map of its own.
void BuildLab();

/// Gives an object the look of the laboratory's door, and returns its face.
Object& MakeBlastDoor(Object& door, std::string sign);

/// Where the door has room for a control.
constexpr shapes::Box kDoorPanel{22, 76, 76, 16};

} // namespace jovra
