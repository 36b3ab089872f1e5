/*
 * Keeps a component's attached, created and awake flags in step with its own switch and its
 * object's state, and sends the matching callback at each change.
 */
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace jovra {

std::size_t detail::NewTypeIndex() {
    static std::size_t next = 0;
    return next++;
}

std::string Component::Describe() const {
    return TypeName() + " of " + owner_->Describe();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_) return;
    // Enabling attaches before `OnCreate` and `OnEnable`; disabling detaches only after
    // `OnDisable`. Whichever call is not needed finds nothing to change.
    if (enabled) SyncAttachment();
    SyncLife();
    SyncAttachment();
}

bool Component::IsDoomed() const {
    return doomed_ || owner_->IsDoomed();
}

Routine Component::Run(Task task) {
    if (!owner_->IsRunning()) return {};
    // Passes the counter's address and its present value; `StopTasks` makes the two differ.
    return Use<Scheduler>().Start({*this, &taskEpoch_, taskEpoch_}, std::move(task));
}

Routine Component::After(float seconds, std::function<void()> call) {
    return Every(0, seconds, std::move(call));
}

Routine Component::Every(float period, float firstDelay, std::function<void()> call) {
    return Use<Scheduler>().Start({*this, &timerEpoch_, timerEpoch_}, firstDelay, period, std::move(call));
}

bool Component::ShouldRun() const {
    return enabled_ && !dying_ && owner_->IsRunning();
}

// Any callback may switch objects on or off, so the two Sync operations compare what is with what should be, and do no
// harm when called once too often.

void Component::SyncAttachment() {
    if (attached_ == ShouldRun()) return;
    // Flipped before the callback, so that a nested call sees the new state and does not repeat
    // it.
    attached_ = !attached_;
    Guarded(this, [this] { attached_ ? OnAttach() : OnDetach(); });
}

void Component::SyncLife() {
    if (!owner_->IsRunning()) {
        StopTasks();
    } else if (!created_ && !dying_) {
        created_ = true;
        Guarded(this, [this] { OnCreate(); });
    }

    if (awake_ == ShouldRun()) return;
    awake_ = !awake_;
    World::Current().UpdateCallLists(*this);
    Guarded(this, [this] { awake_ ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    if (dying_) return;
    dying_ = true;
    // With `dying_` set, `ShouldRun` is false, so an awake component gets `OnDisable` before
    // `OnDestroy`.
    SyncLife();
    if (created_) Guarded(this, [this] { OnDestroy(); });
}

} // namespace jovra
