#pragma once

#include <string_view>

namespace jovra {

class Collider;

/// The first character of a physics material's name. It decides density, and what bullets, blades and saws do.
namespace material_codes {
constexpr char None = '\0';
constexpr char Cloth = '1';
constexpr char Dishes = '2';
constexpr char Flesh = '3';
constexpr char Fruit = '4';
constexpr char Glass = '5';
constexpr char Sand = '6';
constexpr char Armour = '7';
constexpr char Metal = '8';
constexpr char Paper = '9';
constexpr char Rubber = 'A';
constexpr char WeaponWood = 'C';
constexpr char Wood = 'D';
constexpr char Concrete = 'F';
} // namespace material_codes

/// Empty for a collider without a physics material.
std::string_view MaterialName(const Collider& collider);

/// One of `material_codes`, or any other first character.
char MaterialCode(const Collider& collider);

/// The place in `SoundController::pack` that the second character names, 'A' being 0. Without one, -1.
int SoundSetOf(const Collider& collider);

/// Mass for each square unit.
float DensityOf(char materialCode);

} // namespace jovra
