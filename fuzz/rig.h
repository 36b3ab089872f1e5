#pragma once

#include "playtest/playtest.h"

namespace jovra {

/// The real game on the flat map, with the mods of the tests loaded. Starting it takes far longer than one input, so
/// all inputs share it.
class Rig {
public:
    static constexpr Vec2 kDropPoint{20, 0.8f};

    static Rig& Shared();

    /// Unlike the game's own writing, this does not wait for the disk.
    static void Write(const Path& file, std::span<const std::uint8_t> bytes);

    /// Lets what was spawned fall, be hurt and be drawn, takes it through a save, and clears it away. Aborts when the
    /// engine has logged a fault. Returns the fuzzer's verdict: an input that spawned nothing stays out of the corpus,
    /// which would otherwise fill up with broken texts.
    int Exercise(const std::vector<Ref<Object>>& spawned);

    Playtest play;

private:
    Rig();
    void ClearAway();

    std::vector<Ref<Object>> scenery_;
};

/// The sizes of the game's tables that files refer into by index, such as the templates.
std::vector<std::size_t> IndexedTableSizes();

} // namespace jovra
