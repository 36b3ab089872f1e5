#pragma once

#include "engine/core/component.h"

namespace jovra {

/// The components that a system has work for, in the order in which they joined. They need not sign off: one that is
/// destroyed or detached is dropped at the next visit.
template <class T>
class WorkList {
public:
    /// `listed` is a member of the component, so that joining twice costs nothing.
    void Join(T& member, Uncopied<bool>& listed) {
        if (!std::exchange(*listed, true)) entries_.push_back({member, &*listed});
    }

    /// Calls `bool visit(T&)`, guarded; false takes the member off. Those who join meanwhile are visited too.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            T* member = entries_[i].member.Get();
            if (!member) continue;
            bool stays = member->IsAttached();
            if (stays) Guarded(member, [&] { stays = visit(*member); });
            if (stays) continue;
            *entries_[i].listed = false;
            entries_[i].member = nullptr;
        }
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    }

private:
    struct Entry {
        Ref<T> member;
        bool* listed;
    };

    std::vector<Entry> entries_;
};

} // namespace jovra
