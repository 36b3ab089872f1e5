#include "content/melee/bladesmith.h"

namespace jovra {

namespace {

constexpr float kReach = 1.5f; // Pixels that the trigger sticks out ahead of the point.

} // namespace

void Sharpen(BladeScript& blade, Object& holder, const shapes::Box& edge) {
    blade.blades = {AddCollider(holder, edge, Stuff::Metal)};
    AddZone(holder, "Point", shapes::Box{edge.x + 1, edge.y - kReach, edge.width - 2, edge.height + kReach});
    blade.hitPos = AddMarker(holder, "Tip", {edge.x + edge.width / 2, edge.y});
    blade.source = AddSound(blade.Owner(), "Stab");
}

} // namespace jovra
