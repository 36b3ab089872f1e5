/*
 * Draws a straight wire between two devices and undoes their link when it goes. OnFrame destroys
 * the owner once either end is missing, and OnDestroy then clears both the live connection and the
 * saved record.
 */
#include "world/joints/activation_rope.h"

#include "devices/mechanic.h"
#include "engine/core/hsv.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "world/joints/constraint_tool_id.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kSaturation = 0.7f;

template <class T>
Ref<T> ComponentOf(const Ref<Object>& object) {
    return object ? object->Get<T>() : nullptr;
}

} // namespace

void ActivationRope::OnStart() {
    TakeLine();
    // TakeLine must come first, as it sets thisMaterial to a copy of this line's own. The random
    // hue therefore colours no other wire.
    thisMaterial->SetColor(material_keys::kColor, FromHsv(RandomFloat(), kSaturation, 1));
}

void ActivationRope::OnFrame() {
    if (!parent1 || !parent3) return Destroy(Owner());
    PlaceMarkers();
    FitTexture(Span());
    DrawStraight();
}

void ActivationRope::OnDestroy() {
    Unlink();
    RemoveRecord();
}

/// Switches off all that the source drives; a control switches the others on again in its next step.
void ActivationRope::Unlink() const {
    const Ref<Mechanic> target = ComponentOf<Mechanic>(parent3);
    if (target) target->activationInput = 0;

    const Ref<Mechanic> source = ComponentOf<Mechanic>(parent1);
    if (!source) return;
    // Dead entries go first, so that a target which is already gone, and so null, finds nothing to
    // match and the loop below meets only live devices.
    Prune(source->activationConnects);
    RemoveFirst(source->activationConnects, target);
    for (const Ref<Mechanic>& device : source->activationConnects) device->activationInput = 0;
}

void ActivationRope::RemoveRecord() const {
    if (const Ref<Properties> properties = ComponentOf<Properties>(parent1))
        std::erase_if(properties->constraints, [this](const Constraint& record) {
            return record.constraintId == static_cast<int>(ConstraintToolId::ActivationWire) &&
                   record.endObject == parent3;
        });
}

} // namespace jovra
