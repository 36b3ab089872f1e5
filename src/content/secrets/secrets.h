#pragma once

#include "engine/core/math.h"

#include <string>

namespace jovra {

struct Sandbox;

// Each of these adds a secret to the scene that is being built, standing on the point `foot`.

/// A stone with a code field, which serves a cake and breaks the sky.
void AddMonument(Vec2 foot, std::string code, const Sandbox& sandbox);

/// A door with a code field, which leads into the laboratory.
void AddLabDoor(Vec2 foot, std::string code);

/// A locker with a keypad, whose screen shows `note` for the right code.
void AddLocker(Vec2 foot, std::string code, std::string heading, std::string note);

/// A painted wall that gives the locker's code away.
void AddMural(Vec2 foot);

/// A castaway's radio with a Morse key.
void AddRadio(Vec2 foot, std::string code, std::string secondCode);

/// A dish that receives a picture when a laser hits it.
void AddDish(Vec2 foot);

/// A jar of sweets to shake.
void AddSweetJar(Vec2 foot);

/// A canister that must not be dropped, and its warning sign.
void AddBioHazard(Vec2 foot, const Sandbox& sandbox);

} // namespace jovra
