#include "content/maps/map_secrets.h"

#include "content/secrets/secrets.h"

namespace jovra {

// The trail: the mural in the skate park opens the locker in the factory, which holds the password of the door at the
// other end of that hall. The whiteboard behind that door tells the rest.

namespace {

constexpr const char* kLockerCode = "8563";
constexpr const char* kLabPassword = "jqpLwQ_XLwHaiirItjn<;";
constexpr const char* kLabCode = "271605938147205963418027596130482759";
constexpr const char* kMonumentCode = "514937260183547092615038472916350827";
constexpr const char* kRadioCode = "plllllllllllllllllllllllllp";
constexpr const char* kSecondRadioCode = "llllllllllllllllllllllll";

} // namespace

void AddMapSecrets(std::string_view map, const Sandbox& sandbox) {
    if (map == "Blade") {
        AddLocker({3, 6}, kLockerCode, "LAB PASSWORD (no small L)", kLabPassword);
        AddLabDoor({73, 6}, kLabCode);
    }
    if (map == "Default") AddMonument({155.67f, 0}, kMonumentCode, sandbox);
    if (map == "Hills") AddSweetJar({95, 8});
    if (map == "Mountain") AddBioHazard({66.5f, 36}, sandbox);
    if (map == "Skate") AddMural({79, 0});
    if (map == "Stairs") AddDish({72, 24});
    if (map == "Water") AddRadio({82, 10}, kRadioCode, kSecondRadioCode);
}

} // namespace jovra
