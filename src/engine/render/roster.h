#pragma once

#include "engine/core/world.h"

#include <map>

namespace jovra {

/// A base for components that the renderer must find every frame without searching the scene.
template <class T>
class Rostered : public Component {
public:
    using Members = std::map<std::uint64_t, T*>;

    Rostered() = default;
    Rostered(const Rostered& original) : Component(original) {}

    /// Those that are enabled and running, oldest first.
    static const Members& Attached() { return Use<Roster>().members; }

    /// The oldest of them, or none.
    static Ref<T> First() { return Attached().empty() ? nullptr : Attached().begin()->second; }

    /// Rises in the order of making; a copy is younger than its original.
    std::uint64_t Rank() const { return rank_; }

    /// An override must call these.
    void OnAttach() override { Use<Roster>().members[rank_] = static_cast<T*>(this); }
    void OnDetach() override { Use<Roster>().members.erase(rank_); }

private:
    struct Roster {
        Members members;
    };

    static inline std::uint64_t lastRank = 0;
    std::uint64_t rank_ = ++lastRank;
};

} // namespace jovra
