#pragma once

#include "engine/core/component.h"
#include "engine/core/pose.h"

#include <string>
#include <string_view>

namespace jovra {

/// Walks a list of owned things by index, so the list may change meanwhile without harm.
template <class T>
class LiveRange {
public:
    using List = std::vector<std::unique_ptr<T>>;

    struct End {};
    struct Iterator {
        const List* list;
        std::size_t index;

        T& operator*() const { return *(*list)[index]; }
        void operator++() { ++index; }
        bool operator!=(End) const { return index < list->size(); }
    };

    explicit LiveRange(const List& list) : list_(&list) {}
    Iterator begin() const { return {list_, 0}; }
    End end() const { return {}; }

private:
    const List* list_;
};

/// Whether a search also looks into objects below its starting point that are switched off.
enum class Search { Active, All };

/// What `SetParent` leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, components and children. See world.h for making and destroying one.
///
/// An `Object&` or `Component&` stays safe to touch until the end of the frame; keep a `Ref` for longer.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    ~Object() override;

    std::string Describe() const override;

    /// 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// Its own switch. It runs only when all above it are active too, and never as part of a template.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsRunning() const { return running_; }
    bool IsTemplate() const { return realm_ == Realm::Template; }

    /// Whether `Destroy` was asked for it or for an object above it.
    bool IsDoomed() const;

    Ref<Object> Parent() const { return parent_; }
    /// The top object above it, or itself.
    Object& Root();
    /// Whether it is `other` or lies anywhere below it.
    bool IsWithin(const Object& other) const;

    /// Appends it to the children of `parent`; none makes it a top object. Its own parent, itself or an object below it
    /// is ignored. It becomes a part of a template, or comes to life, along with its new parent.
    void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);

    /// A new, empty last child.
    Object& AddChild(std::string childName, Vec2 localPosition = {});

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// None when there is no such child.
    Ref<Object> Child(int index) const;
    LiveRange<Object> Children() const { return LiveRange(children_); }
    /// The children as they are now, for a loop that moves them elsewhere.
    std::vector<Ref<Object>> ChildList() const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    /// The first object of that name below this one, active or not.
    Ref<Object> Find(std::string_view wanted) const;

    /// Calls `visit(Object&)` for this object and all below it, parents first.
    template <class Visit>
    void ForEach(Visit&& visit, Search search = Search::Active) {
        visit(*this);
        for (Object& child : Children())
            if (child.active_ || search == Search::All) child.ForEach(visit, search);
    }

    /// On a running object the component is created before this returns, and starts later.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), detail::TypeOf<T>()));
    }

    /// Its first component that is a `T` or derives from one.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_)
            if (component->Is<T>()) return static_cast<T&>(*component);
        return {};
    }

    template <class T>
    bool Has() const {
        return static_cast<bool>(Get<T>());
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? *present : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Searches this object and all below it, parents first.
    template <class T>
    Ref<T> GetBelow(Search search = Search::Active) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const auto& child : children_)
            if (child->active_ || search == Search::All)
                if (Ref<T> found = child->GetBelow<T>(search)) return found;
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllBelow(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        ForEach([&found](const Object& object) { object.Collect(found); }, search);
        return found;
    }

    /// Searches this object and all above it, nearest first.
    template <class T>
    Ref<T> GetAbove() const {
        for (const Object* object = this; object; object = object->parent_)
            if (Ref<T> found = object->Get<T>()) return found;
        return {};
    }

    LiveRange<Component> Components() const { return LiveRange(components_); }

    /// Hands a message to each of its components, at once. An object that is not running hears nothing.
    void Send(std::string_view message, Message::Argument argument = {});

    /// Whether any of its components overrides one of these callbacks.
    bool Listens(std::uint32_t callbacks) const { return (callbacks_ & callbacks) != 0; }

    /// Calls `call(Component&)`, guarded, for each component that overrides `callback`, while the object runs.
    template <class Call>
    void Notify(Callback callback, Call&& call) {
        if (!Listens(callback)) return;
        for (std::size_t i = 0, count = components_.size(); i < count && i < components_.size() && running_; ++i) {
            Component& component = *components_[i];
            if ((component.type_->callbacks & callback) && !component.dying_)
                Guarded(&component, [&] { call(component); });
        }
    }

    // Writing a pose moves everything below it at once. An unchanged or non-finite value is ignored.

    const Pose& WorldPose() const { return world_; }
    const Pose& LocalPose() const;
    void SetLocalPose(const Pose& local);

    Vec2 Position() const { return Vec2(world_.position); }
    Vec3 Position3() const { return world_.position; }
    float Z() const { return world_.position.z; }
    /// The `Vec2` forms keep z.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Z())); }
    void SetPosition(Vec3 position);
    void SetZ(float z) { SetPosition(Vec3(Position(), z)); }

    Vec2 LocalPosition() const { return Vec2(LocalPose().position); }
    Vec3 LocalPosition3() const { return LocalPose().position; }
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, LocalPose().position.z)); }
    void SetLocalPosition(Vec3 position);

    /// Angles read from 0 to 360 degrees.
    float Angle() const { return Wrap(world_.angle, 360); }
    void SetAngle(float degrees);
    float LocalAngle() const { return Wrap(LocalPose().angle, 360); }
    void SetLocalAngle(float degrees);
    void SetLocalTilt(float degrees);

    /// The product of its own scale and all above it.
    Vec3 WorldScale() const { return world_.scale; }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, local_.scale.z)); }
    void SetLocalScale(Vec3 scale);

    /// The axes come from rotation alone: mirroring does not turn them.
    Vec2 Right() const { return world_.right; }
    Vec2 Up() const { return world_.Up(); }
    Vec2 PointToWorld(Vec2 local) const { return world_.PointToWorld(local); }
    Vec2 PointToLocal(Vec2 world) const { return world_.PointToLocal(world); }

    /// Makes its local pose its world pose, whatever its parent does, as a screen canvas needs.
    void SetIgnoresParentPose(bool ignores);

    /// For the physics: a simulated object is placed by `SetSimulatedPose`, and is not carried along when that moves an
    /// object above it. Clones do not inherit the mark.
    void SetSimulated(bool simulated);
    /// `right` is `Direction(degrees)`. Nested objects may be placed in any order.
    void SetSimulatedPose(Vec2 position, float degrees, Vec2 right);

    /// For drawing only: the world pose between the last two physics steps.
    Pose DrawnPose() const;

private:
    friend class World;
    friend void Destroy(const Ref<Entity>& target);
    friend void DestroyNow(const Ref<Entity>& target);
    friend void KeepAcrossScenes(Object& object);

    /// A draft belongs to a scene that is still being built.
    enum class Realm : std::uint8_t { Live, Draft, Template };
    using List = std::vector<std::unique_ptr<Object>>;

    Object(std::string objectName, Realm realm);
    Object(const Object& original);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_)
            if (component->Is<T>()) found.emplace_back(static_cast<T&>(*component));
    }

    Component& Adopt(std::unique_ptr<Component> component, const detail::ComponentType& type);
    std::unique_ptr<Component> Release(Component& component);

    template <class Call>
    void CallHook(Callback hook, Call&& call) {
        if (!Listens(hook)) return;
        for (Component& component : Components())
            if (component.type_->callbacks & hook) call(component);
    }
    void NotifyChildrenChanged();

    List& Siblings() const;
    static Object& Link(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Unlink();

    void RefreshRunning();
    void MarkRunning(std::vector<Component*>& affected);
    static void Awaken(const std::vector<Component*>& components);

    const Object* PoseParent() const { return ignoresParentPose_ ? nullptr : parent_; }
    Pose WorldPoseFor(const Pose& local) const;
    void RefreshLocalPose() const;
    void SetWorldPose(const Pose& world);
    void MoveTo(const Pose& world, bool own);
    void CarryChildren();

    Pose world_;
    mutable Pose local_;
    Vec2 previousPosition_;
    float previousAngle_ = 0;
    std::uint64_t movedInStep_ = 0;

    Object* parent_ = nullptr;
    List children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t callbacks_ = 0;
    int layer_ = 0;
    Realm realm_;
    bool active_ = true;
    bool running_ = false;
    bool kept_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool simulated_ = false;
    bool ignoresParentPose_ = false;
    mutable bool localIsStale_ = false;
};

template <class T>
Ref<T> Component::Get() const {
    return owner_->Get<T>();
}

} // namespace jovra
