#pragma once

#include "engine/core/component.h"

namespace jovra {

/// The components that get one of the recurring callbacks, in the order in which they started.
class CallList {
public:
    /// `lane` is which of a component's list places this list uses.
    CallList(std::size_t lane, Callback callback, void (Component::*call)())
        : lane_(lane), callback_(callback), call_(call) {}

    /// Lists or unlists a component. One that does not override the callback is never listed.
    void Set(Component& component, bool listed);

    /// Components that are listed meanwhile wait for the next time.
    void Call();

private:
    void CloseGaps();

    std::size_t lane_;
    Callback callback_;
    void (Component::*call_)();
    std::vector<Component*> members_;
    bool hasGaps_ = false;
};

} // namespace jovra
