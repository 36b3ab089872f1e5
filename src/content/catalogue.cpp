/*
 * Ties each spawnable item's id, name and menu place to the function that builds it. The table
 * itself builds nothing: an object is asked for when Item::Template passes the blueprint to
 * Shared, and the lookups by name and by id both go through that method. The name lookup stops at
 * the item it finds, whereas TemplatesById goes through them all and fills a vector indexed by id.
 * Since ids are written out and not taken from the position, rows can be reordered for the menu
 * without touching saves.
 */
#include "content/catalogue.h"

#include "content/explosives/explosives.h"
#include "content/gates/gates.h"
#include "content/living/living.h"
#include "content/machines/machines.h"
#include "content/melee/melee.h"
#include "content/props/everyday_props.h"
#include "content/props/lively_props.h"
#include "content/weapons/weapons.h"
#include "engine/core/world.h"
#include "mods/mod_records.h"

#include <algorithm>

namespace jovra {

// A mod names its page by one of these, and a longer name is refused before it is read whole.
static_assert(std::ranges::all_of(pages::InOrder,
                                  [](std::string_view page) { return page.size() <= kLongestModType; }));

namespace {

// Players' saves name items by id: give a new item the next free one, and never change or reuse an id.
const Item kItems[] = {
    {1, "Human", pages::Living, "Humans", Human},
    {2, "Popcorn Human", pages::Living, "Humans", HumanOfPopcorn},

    {3, "Work Clothes", pages::Living, "Clothing", WorkClothes},
    {4, "Armour", pages::Living, "Clothing", Armour},
    {5, "Helmet", pages::Living, "Clothing", Helmet},

    {6, "Bandage", pages::Living, "Medical", BandageRoll},
    {7, "Splint", pages::Living, "Medical", WoodenSplint},
    {8, "Heart Monitor", pages::Living, "Medical", PortableHeartMonitor},

    {9, "Healing Syringe", pages::Living, "Medical", HealingSyringe},
    {10, "Infection Syringe", pages::Living, "Medical", InfectionSyringe},
    {11, "Regeneration Syringe", pages::Living, "Medical", RegenerationSyringe},
    {12, "Acid Syringe", pages::Living, "Medical", AcidSyringe},
    {13, "Immortality Syringe", pages::Living, "Medical", ImmortalitySyringe},
    {14, "Gill Syringe", pages::Living, "Medical", GillSyringe},

    {15, "Pistol", pages::Weapons, "Firearms", Pistol},
    {16, "Revolver", pages::Weapons, "Firearms", Revolver},
    {17, "Rifle", pages::Weapons, "Firearms", Rifle},
    {18, "Shotgun", pages::Weapons, "Firearms", Shotgun},
    {19, "Sniper Rifle", pages::Weapons, "Firearms", SniperRifle},
    {20, "Minigun", pages::Weapons, "Firearms", Minigun},
    {21, "Railgun", pages::Weapons, "Firearms", Railgun},
    {22, "Laser Gun", pages::Weapons, "Firearms", LaserGun},
    {23, "Guided Gun", pages::Weapons, "Firearms", GuidedGun},

    {24, "Rocket Launcher", pages::Weapons, "Launchers", ShoulderLauncher},
    {25, "Dart Thrower", pages::Weapons, "Launchers", DartThrower},
    {26, "Pulse Emitter", pages::Weapons, "Launchers", PulseEmitter},
    {27, "Turret", pages::Weapons, "Launchers", Turret},

    {28, "Flamethrower", pages::Weapons, "Sprays", Flamethrower},
    {29, "Freezer", pages::Weapons, "Sprays", Freezer},
    {30, "Extinguisher", pages::Weapons, "Sprays", Extinguisher},
    {31, "Blower", pages::Weapons, "Sprays", Blower},

    {32, "Knife", pages::Melee, "Blades", Knife},
    {33, "Sword", pages::Melee, "Blades", Sword},
    {34, "Spear", pages::Melee, "Blades", Spear},
    {35, "Energy Blade", pages::Melee, "Blades", EnergyBlade},

    {36, "Hammer", pages::Melee, "Other", Hammer},
    {37, "Ice Staff", pages::Melee, "Other", IceStaff},
    {38, "Bear Trap", pages::Melee, "Other", BearTrap},

    {39, "Grenade", pages::Explosives, "Grenades", Grenade},
    {40, "Flash Grenade", pages::Explosives, "Grenades", FlashGrenade},
    {41, "Impact Grenade", pages::Explosives, "Grenades", ImpactGrenade},

    {42, "Sticky Charge", pages::Explosives, "Charges", StickyCharge},
    {43, "Land Mine", pages::Explosives, "Charges", LandMine},
    {44, "Explosive Barrel", pages::Explosives, "Charges", ExplosiveBarrel},
    {45, "Heavy Bomb", pages::Explosives, "Charges", HeavyBomb},

    {46, "Switch", pages::Machines, "Controls", ToggleSwitch},
    {47, "Push Button", pages::Machines, "Controls", PushButton},
    {48, "Lever", pages::Machines, "Controls", ThrowLever},
    {49, "Range Finder", pages::Machines, "Controls", RangeFinder},
    {50, "Chip", pages::Machines, "Controls", Chip},

    {51, "Thruster", pages::Machines, "Motion", RocketThruster},
    {52, "Propeller", pages::Machines, "Motion", AirPropeller},
    {53, "Piston", pages::Machines, "Motion", HydraulicPiston},
    {54, "Gyroscope", pages::Machines, "Motion", LevellingGyroscope},
    {55, "Rotation Lock", pages::Machines, "Motion", RotationLock},
    {56, "Car", pages::Machines, "Motion", Car},
    {57, "Spinner", pages::Machines, "Motion", Spinner},
    {58, "Wing", pages::Machines, "Motion", Wing},

    {59, "Circular Saw", pages::Machines, "Other", CutOffSaw},
    {60, "Cooler", pages::Machines, "Other", Cooler},

    {61, "Crate", pages::Misc, "Building", Crate},
    {62, "Plank", pages::Misc, "Building", Plank},
    {63, "Wheel", pages::Misc, "Building", Wheel},
    {64, "Steel Beam", pages::Misc, "Building", SteelBeam},
    {65, "Concrete Block", pages::Misc, "Building", ConcreteBlock},
    {66, "Glass Pane", pages::Misc, "Building", GlassPane},
    {67, "Rubber Ball", pages::Misc, "Building", RubberBall},
    {68, "Cushion", pages::Misc, "Building", Cushion},
    {69, "Sandbag", pages::Misc, "Building", Sandbag},

    {70, "Bottle", pages::Misc, "Liquids", Bottle},
    {71, "Tea Cup", pages::Misc, "Liquids", TeaCup},

    {72, "Book", pages::Misc, "Other", Book},
    {73, "Plate", pages::Misc, "Other", Plate},
    {74, "Pear", pages::Misc, "Other", Pear},

    {75, "Corn", pages::Misc, "Other", Corn},
    {76, "Snowball", pages::Misc, "Other", Snowball},
    {77, "Dart", pages::Misc, "Other", Dart},
    {78, "Fan", pages::Misc, "Other", Fan},
};

} // namespace

// Sets the name on every call, so the table's spelling replaces whatever name the blueprint gave.
// The result is the object that Shared returned and not a copy, so a change that a caller makes to
// it stays on the template. Clone it to get something to place in the world.
Object& Item::Template() const {
    Object& made = Shared(build);
    made.name = name;
    return made;
}

// The span points into a constant array with static storage, so it and pointers to its items stay
// valid for the whole run.
std::span<const Item> Items() {
    return kItems;
}

// Searches from the front for an exact, case-sensitive match: "Tea Cup" is found, "tea cup" is
// not. The first match wins, so a second item of the same name could not be reached here.
Object& ItemTemplate(std::string_view name) {
    for (const Item& item : Items())
        if (item.name == name) return item.Template();
    // The result is a reference and cannot be null, so an unknown name has to throw.
    throw std::out_of_range("there is no item " + std::string(name));
}

// The vector ends up one longer than the highest id: ids 1 to 78 make 79 slots. An id that no item
// has leaves its slot empty, so a reader must be ready for an empty Ref.
std::vector<Ref<Object>> TemplatesById() {
    std::vector<Ref<Object>> templates;
    for (const Item& item : Items()) {
        // Ids must be positive: the cast would turn a negative one into a huge slot, and 0 is
        // reserved.
        const auto slot = static_cast<std::size_t>(item.id);
        // Growing only when needed lets the ids come in any order: after id 5 there are six slots,
        // and id 3 fits without a resize.
        if (slot >= templates.size()) templates.resize(slot + 1);
        // Two items with the same id raise no error; the later one in the table takes the slot.
        templates[slot] = item.Template();
    }
    return templates;
}

} // namespace jovra
