/*
 * Sends the pierced part a message, unless an effect already runs there.
 */
#include "living/syringe.h"

#include "living/human_controller.h"

namespace jovra {

void Syringe::Pierce(HumanController& part, Vec2 /*point*/) {
    if (!part.isOnEffect) part.Owner().Send(effectName, part.Owner().PointToLocal(hitPos->Position()));
}

} // namespace jovra
