#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <memory>

namespace jovra {

/// A list of calls, made in the order in which they were added. It may be changed or raised again while it is raised;
/// calls whose target is gone are dropped.
///
///     button.onClick.Bind(slide, &UISmoothSlide::Toggle);
///     button.onClick.Bind(tabs, &Tabs::Show, 2);                    // with a fixed argument
///     slider.onChange.Bind(wheel, [](Wheel& w, float v) { ... });   // the event's own arguments are optional
///     breakable.OnBreak.Subscribe(*this, [this] { Spill(); });
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) { *this = other; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        Clear();
        for (const auto& entry : other.entries_)
            if (entry->bound && !entry->dropped) entries_.push_back(std::make_unique<Entry>(*entry));
        return *this;
    }

    /// Wiring that belongs to a template. Clones keep it, with `target` and any `Ref` that `call` captured remapped, so
    /// `call` must capture no pointer or C++ reference to an object or component.
    template <std::derived_from<Entity> T, class Call, class... Fixed>
    void Bind(T& target, Call call, Fixed... fixed) {
        Add(target, true, std::move(call), std::move(fixed)...);
    }

    /// The same, for a call that has no one target.
    template <class Call>
    void Bind(Call call) {
        Append({}, true, [call = std::move(call)](Entity*, Args... args) {
            if constexpr (std::invocable<const Call&, Args...>)
                call(args...);
            else
                call();
        });
    }

    /// Wiring made at run time, for as long as `target` lives. Clones do not inherit it.
    template <std::derived_from<Entity> T, class Call, class... Fixed>
    void Subscribe(T& target, Call call, Fixed... fixed) {
        Add(target, false, std::move(call), std::move(fixed)...);
    }

    /// Removes every call of `target`.
    void Unsubscribe(const Entity& target) {
        for (const auto& entry : entries_) entry->dropped |= entry->target == target;
        Sweep();
    }

    void Clear() {
        for (const auto& entry : entries_) entry->dropped = true;
        Sweep();
    }

    bool IsEmpty() const { return entries_.empty(); }

    void Raise(Args... args) {
        ++depth_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            const Entry& entry = *entries_[i];
            if (entry.IsGone()) continue;
            Entity* target = entry.target.Get();
            Guarded(target, [&] { entry.call(target, args...); });
        }
        --depth_;
        Sweep();
    }

private:
    using Thunk = std::function<void(Entity*, Args...)>;

    struct Entry {
        Ref<Entity> target;
        Thunk call;
        bool bound = false;
        bool dropped = false;

        bool IsGone() const { return dropped || target.IsDead(); }
    };

    template <class T, class Call, class... Fixed>
    void Add(T& target, bool bound, Call call, Fixed... fixed) {
        Append(target, bound, [call, fixed...]([[maybe_unused]] Entity* entity, [[maybe_unused]] Args... args) {
            if constexpr (std::invocable<const Call&, T&, const Fixed&..., Args...>)
                std::invoke(call, static_cast<T&>(*entity), fixed..., args...);
            else if constexpr (std::invocable<const Call&, T&, const Fixed&...>)
                std::invoke(call, static_cast<T&>(*entity), fixed...);
            else if constexpr (std::invocable<const Call&, Args...>)
                call(args...);
            else
                call();
        });
    }

    void Append(Ref<Entity> target, bool bound, Thunk call) {
        Sweep();
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(target), std::move(call), bound}));
    }

    void Sweep() {
        if (depth_ == 0) std::erase_if(entries_, [](const auto& entry) { return entry->IsGone(); });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
};

} // namespace jovra
