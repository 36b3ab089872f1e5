#pragma once

#include <box2d/b2_contact.h>

namespace jovra::physics {

/// Makes a collider of several convex parts act as one. Left alone, the seams between them would trip up what slides
/// over a smooth surface, and pass what is sunk in a hill from part to part until it drops out below.
void HideSeams(b2Contact& contact);

} // namespace jovra::physics
