/*
 * Keeps components in listing order while callbacks list and unlist them: removal leaves a null,
 * and gaps are closed before the next round.
 */
#include "engine/core/call_list.h"

namespace jovra {

void CallList::Set(Component& component, bool listed) {
    int& place = component.callListPlaces_[lane_];
    if (!(component.type_->callbacks & callback_) || listed == (place >= 0)) return;
    if (listed) {
        place = static_cast<int>(members_.size());
        members_.push_back(&component);
    } else {
        members_[static_cast<std::size_t>(std::exchange(place, -1))] = nullptr;
        hasGaps_ = true;
    }
}

void CallList::Call() {
    if (hasGaps_) CloseGaps();
    // The count is fixed beforehand, and indices stay valid if a callback makes the vector grow.
    for (std::size_t i = 0, count = members_.size(); i < count; ++i)
        if (Component* component = members_[i]) Guarded(component, [&] { (component->*call_)(); });
}

void CallList::CloseGaps() {
    std::erase(members_, nullptr);
    int place = 0;
    for (Component* component : members_) component->callListPlaces_[lane_] = place++;
    hasGaps_ = false;
}

} // namespace jovra
