#pragma once

namespace jovra {

class Animator;

/// Gives the animator of a finished ragdoll its clips and transitions.
void AddHumanClips(Animator& animator);

} // namespace jovra
