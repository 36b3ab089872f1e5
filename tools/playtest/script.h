#pragma once

#include <istream>

namespace jovra {

class Playtest;

/// Carries out a script, a command a line; docs/playtest.md lists them. Throws a `std::runtime_error` that names the
/// line when a command cannot be carried out or the engine logs a fault.
void RunScript(Playtest& game, std::istream& script);

} // namespace jovra
