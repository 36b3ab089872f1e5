#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/message.h"
#include "engine/core/task.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace jovra {

class Collider;
class Component;
class Joint;
class Object;
struct Contact;

/// The callbacks that are sent only to components that override them, as bits of a mask.
enum Callback : std::uint32_t {
    kOnStep = 1 << 0,
    kOnFrame = 1 << 1,
    kOnLateFrame = 1 << 2,
    kOnMessage = 1 << 3,
    kOnContactBegin = 1 << 4,
    kOnContactStay = 1 << 5,
    kOnContactEnd = 1 << 6,
    kOnTriggerEnter = 1 << 7,
    kOnTriggerStay = 1 << 8,
    kOnTriggerExit = 1 << 9,
    kOnJointBreak = 1 << 10,
    kOnParticleHit = 1 << 11,
    kOnMoved = 1 << 12,
    kOnReparented = 1 << 13,
    kOnChildrenChanged = 1 << 14,
    kOnLayerChanged = 1 << 15,
};

/// Tells `Component::OnMoved` what a write to a pose did.
struct Move {
    bool own = false;      ///< The write was to this object, not to one above it.
    bool rescaled = false; ///< The world scale changed.
};

namespace detail {

/// What the engine knows of a component class. `Object::Add` works it out, so classes register nothing.
struct ComponentType {
    std::string name;
    std::uint32_t callbacks = 0;
    bool createdFirst = false;
    Component* (*copy)(const Component&) = nullptr;

    enum class Kinship : std::uint8_t { Unknown, Derives, Unrelated };
    mutable std::vector<Kinship> kinship; ///< By `TypeIndex`: what `dynamic_cast` answered the first time.
};

std::size_t NewTypeIndex();

template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = NewTypeIndex();
    return index;
}

} // namespace detail

/// One behaviour of an object. Derive from it, and override the callbacks you need as public members.
///
/// A clone is made with the copy constructor, which remaps every `Ref` and bound call that points into the cloned
/// hierarchy: so point to objects and components with `Ref`, never with a pointer.
class Component : public Entity {
public:
    /// Hide this with `true` to be created before everything else in the scene, as a registry must be.
    static constexpr bool kCreatedFirst = false;

    Component() = default;
    Component(const Component& original) : Entity(original), enabled_(original.enabled_) {}

    /// Not yet there in a constructor.
    Object& Owner() const { return *owner_; }

    /// Short for `Owner().Get<T>()`.
    template <class T>
    Ref<T> Get() const;

    template <class T>
    bool Is() const;

    const std::string& TypeName() const { return type_->name; }
    std::string Describe() const override;

    /// A disabled component gets no start, frame or step callbacks, and an engine component leaves its system.
    /// Messages and contacts still reach it.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    /// Enabled, and on a running object: true from `OnAttach` to `OnDetach`.
    bool IsAttached() const { return attached_; }
    bool HasStarted() const { return started_; }

    /// Whether `Destroy` was asked for it or for an object above it.
    bool IsDoomed() const;

    /// Runs a task up to its first wait. It ends early when this component is destroyed or its object stops running,
    /// and does not begin on an object that is not running.
    Routine Run(Task task);
    void StopTasks() { ++taskEpoch_; }

    /// Timers run on game time, catch up within a frame, and end only with this component.
    Routine After(float seconds, std::function<void()> call);
    Routine Every(float period, float firstDelay, std::function<void()> call);
    void StopTimers() { ++timerEpoch_; }

    /// Once, when its object first runs: inside `Clone`, `Add` or `SetActive`, on the finished hierarchy, parents
    /// first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, later than `OnCreate` but before its first frame, step or contact.
    virtual void OnStart() {}
    /// Before each physics step is solved.
    virtual void OnStep() {}
    /// Every frame, also while paused.
    virtual void OnFrame() {}
    /// Every frame, after timers, animation and particles.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything that dies along with it can still be read.
    virtual void OnDestroy() {}

    /// `if (message.Is("Active")) Active();` An override passes on to its base what it does not answer itself.
    virtual void OnMessage(const Message& /*message*/) {}

    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnJointBreak(Joint& /*joint*/) {}
    /// Once for each particle, to the emitter's object with the object hit, and the other way round.
    virtual void OnParticleHit(Object& /*other*/) {}

    /// For the engine's own components: join and leave a system. A whole hierarchy is attached, parents first, before
    /// any of it is created, and is detached only after all of it has been disabled or destroyed.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    /// The hooks below also reach templates and inactive objects, and must not change the hierarchy.
    /// Its object's pose was written, here or above; parents first. The simulation's own moves are not reported.
    virtual void OnMoved(Move /*move*/) {}
    /// Its object, or one above it, has a new parent.
    virtual void OnReparented() {}
    /// A direct child was added, removed, reordered or switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class World;
    friend class CallList;
    friend void Destroy(const Ref<Entity>& target);

    bool ShouldRun() const;
    void SyncAttachment();
    void SyncLife();
    void NotifyDestroyed();

    Object* owner_ = nullptr;
    const detail::ComponentType* type_ = nullptr;
    std::array<int, 3> callListPlaces_{-1, -1, -1};
    std::uint32_t taskEpoch_ = 0;
    std::uint32_t timerEpoch_ = 0;
    bool enabled_ = true;
    bool attached_ = false;
    bool created_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool dying_ = false;
};

template <class T>
bool Component::Is() const {
    using Kinship = detail::ComponentType::Kinship;
    const std::size_t index = detail::TypeIndex<T>();
    auto& known = type_->kinship;
    if (index >= known.size()) known.resize(index + 1);
    if (known[index] == Kinship::Unknown)
        known[index] = dynamic_cast<const T*>(this) ? Kinship::Derives : Kinship::Unrelated;
    return known[index] == Kinship::Derives;
}

namespace detail {

/// The address of a member that a class only inherits still has the type of the class that declares it.
template <class Class, class... Args>
constexpr std::uint32_t BitIfOverridden(void (Class::*)(Args...), Callback bit) {
    return std::is_same_v<Class, Component> ? 0 : static_cast<std::uint32_t>(bit);
}

template <class T>
const ComponentType& TypeOf() {
    constexpr std::uint32_t kCallbacks =
        BitIfOverridden(&T::OnStep, kOnStep) | BitIfOverridden(&T::OnFrame, kOnFrame) |
        BitIfOverridden(&T::OnLateFrame, kOnLateFrame) | BitIfOverridden(&T::OnMessage, kOnMessage) |
        BitIfOverridden(&T::OnContactBegin, kOnContactBegin) | BitIfOverridden(&T::OnContactStay, kOnContactStay) |
        BitIfOverridden(&T::OnContactEnd, kOnContactEnd) | BitIfOverridden(&T::OnTriggerEnter, kOnTriggerEnter) |
        BitIfOverridden(&T::OnTriggerStay, kOnTriggerStay) | BitIfOverridden(&T::OnTriggerExit, kOnTriggerExit) |
        BitIfOverridden(&T::OnJointBreak, kOnJointBreak) | BitIfOverridden(&T::OnParticleHit, kOnParticleHit) |
        BitIfOverridden(&T::OnMoved, kOnMoved) | BitIfOverridden(&T::OnReparented, kOnReparented) |
        BitIfOverridden(&T::OnChildrenChanged, kOnChildrenChanged) |
        BitIfOverridden(&T::OnLayerChanged, kOnLayerChanged);
    static const ComponentType type{
        .name = ReadableName(typeid(T)),
        .callbacks = kCallbacks,
        .createdFirst = T::kCreatedFirst,
        .copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); }};
    return type;
}

} // namespace detail

} // namespace jovra
