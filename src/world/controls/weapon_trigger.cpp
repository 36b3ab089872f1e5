/*
 * Sets the activation input of a weapon's devices to 1 or 0 and triggers its detonator and trap.
 * Those two act once per pull, so a release does not touch them.
 */
#include "world/controls/weapon_trigger.h"

#include "devices/blades/trap.h"
#include "devices/explosives/detonator.h"
#include "devices/firearms/gun.h"
#include "devices/firearms/item_thrower.h"
#include "devices/firearms/pulse.h"
#include "devices/sprays/spray.h"

namespace jovra {

std::vector<Ref<Mechanic>> FiringDevices(const Object& weapon, Pulses pulses) {
    std::vector<Ref<Mechanic>> devices{weapon.Get<Gun>(), weapon.Get<ItemThrower>(), weapon.Get<Spray>()};
    if (pulses == Pulses::Included) devices.emplace_back(weapon.Get<Pulse>());
    // Get gives null for a device the weapon lacks; dropping those here lets callers use each
    // entry unchecked.
    Prune(devices);
    return devices;
}

void PullTrigger(const Object& weapon, Pulses pulses) {
    if (const Ref<Detonator> detonator = weapon.Get<Detonator>()) detonator->Active();
    for (const Ref<Mechanic>& device : FiringDevices(weapon, pulses)) device->activationInput = 1;
    if (const Ref<Trap> trap = weapon.Get<Trap>()) trap->Active();
}

void ReleaseTrigger(const Object& weapon, Pulses pulses) {
    for (const Ref<Mechanic>& device : FiringDevices(weapon, pulses)) device->activationInput = 0;
}

} // namespace jovra
