#pragma once

#include <cstddef>
#include <vector>

namespace jovra::physics {

/// An item's place in one `Roster`.
struct RosterPlace {
    static constexpr std::size_t kNone = ~std::size_t{0};
    std::size_t index = kNone;
};

/// A set that is walked as an array, and joined and left in constant time. Leaving changes the order.
template <class T, RosterPlace T::*kPlace>
class Roster {
public:
    void Add(T& item) {
        std::size_t& index = (item.*kPlace).index;
        if (index != RosterPlace::kNone) return;
        index = items_.size();
        items_.push_back(&item);
    }

    void Remove(T& item) {
        std::size_t& index = (item.*kPlace).index;
        if (index == RosterPlace::kNone) return;
        items_[index] = items_.back();
        (items_[index]->*kPlace).index = index;
        items_.pop_back();
        index = RosterPlace::kNone;
    }

    void Set(T& item, bool listed) { listed ? Add(item) : Remove(item); }

    /// Calls `visit(T&)` for each, which must not change this roster, and empties it.
    template <class Visit>
    void Drain(Visit&& visit) {
        for (T* item : items_) {
            (item->*kPlace).index = RosterPlace::kNone;
            visit(*item);
        }
        items_.clear();
    }

    const std::vector<T*>& Items() const { return items_; }

private:
    std::vector<T*> items_;
};

} // namespace jovra::physics
