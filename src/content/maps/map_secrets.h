#pragma once

#include <string_view>

namespace jovra {

struct Sandbox;

/// Puts the secrets of a map into the scene that is being built. They are top objects, and no part of its template.
void AddMapSecrets(std::string_view map, const Sandbox& sandbox);

} // namespace jovra
