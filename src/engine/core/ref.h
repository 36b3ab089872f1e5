#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace jovra {

class Entity;

/// Names one object or component for good: an id is never given out twice.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

namespace detail {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t copySlot = 0; ///< While a hierarchy is being cloned: the slot of this entity's copy.
};

/// Slot 0 stays empty, so the default id reads as none.
inline std::vector<Slot> slots(1);
inline bool cloning = false;

EntityId IdOfCopy(EntityId original);
inline EntityId Remapped(EntityId id) {
    return cloning ? IdOfCopy(id) : id;
}

/// While one exists, references to the entities it was given turn into references to their copies as they are copied.
class CloneScope {
public:
    explicit CloneScope(std::vector<const Entity*> originals);
    CloneScope(const CloneScope&) = delete;
    ~CloneScope();

private:
    std::vector<const Entity*> originals_;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& type);
std::string ReadableName(const std::type_info& type);
void ReportFault(const std::logic_error& fault, const Entity* culprit);

} // namespace detail

/// What a `Ref` can point to: an object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return id_; }

    /// Names it in the log.
    virtual std::string Describe() const = 0;

protected:
    Entity();
    Entity(const Entity& original);

    /// From here on, references to it read as none.
    void Expire();

private:
    EntityId id_;
};

/// A weak reference. It reads as none once its target is destroyed; using it then throws a `std::logic_error`, which
/// the engine logs, and which ends only the callback that it happened in. `T` may be an incomplete type where it is
/// declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : id_(target.Id()) {}
    template <std::derived_from<T> U>
    Ref(U* target) : id_(target ? target->Id() : EntityId{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    Ref(const Ref& other) : id_(detail::Remapped(other.id_)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        id_ = detail::Remapped(other.id_);
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;

    /// The target, or null.
    T* Get() const { return static_cast<T*>(Find()); }

    T& operator*() const {
        if (T* target = Get()) [[likely]]
            return *target;
        detail::ThrowDeadReference(typeid(T));
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Find() != nullptr; }

    /// Whether it once had a target that is gone now.
    bool IsDead() const { return id_.slot != 0 && !Find(); }
    EntityId Id() const { return id_; }

    /// The target as a derived type, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Find());
    }

    /// References are equal when they were made from the same target, living or dead.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id_ == other.Id();
    }
    bool operator==(const Entity& entity) const { return id_ == entity.Id(); }
    bool operator==(const Entity* entity) const { return Find() == entity; }

private:
    Entity* Find() const {
        const detail::Slot& slot = detail::slots[id_.slot];
        return slot.generation == id_.generation ? slot.entity : nullptr;
    }

    EntityId id_;
};

/// Drops the entries that read as none.
template <class T>
void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The index of the first equal entry, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// Removes the first equal entry and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Runs one callback of `culprit`. A dead reference or a bad `at()` in it is logged and ends only that call.
template <class Call>
void Guarded(const Entity* culprit, Call&& call) {
    try {
        call();
    } catch (const std::logic_error& fault) {
        detail::ReportFault(fault, culprit);
    }
}

/// A member that a clone does not inherit, such as a handle into an engine system: the copy starts afresh.
template <class T>
struct Uncopied {
    T value{};

    Uncopied() = default;
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

} // namespace jovra
