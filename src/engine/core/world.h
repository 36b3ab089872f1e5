#pragma once

#include "engine/core/call_list.h"
#include "engine/core/object.h"

#include <map>
#include <optional>

namespace jovra {

/// When in a frame a system runs. `Physics` runs once for each physics step, after the step callbacks.
enum class Stage { Input, Interface, Physics, Animation, Particles, Layout, Sound };

/// A service (see `Use`) that has work to do in every frame.
class System {
public:
    explicit System(Stage stage) : stage_(stage) {}
    System(const System&) = delete;
    virtual ~System() = default;

    virtual void Run() = 0;

    /// Before each batch of start callbacks.
    virtual void BeforeStarts() {}

    /// After a scene's objects are gone and before the next scene is built.
    virtual void OnSceneChange() {}

private:
    friend class World;
    Stage stage_;
};

/// One run of the engine: its objects, templates, clock and services. There is one at a time, and the free functions
/// below act on it. It needs no window, GPU or sound device.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    World(const World&) = delete;
    ~World();

    static World& Current() { return *current; }

    /// Advances everything by one frame of that much real time, which is capped.
    void RunFrame(float realSeconds);

    /// Runs frames at 60 a second.
    void RunFor(float realSeconds);

    /// Starts the components that are waiting to. The frame does this before each of its phases.
    void RunStarts();

    /// The objects that `build` makes come to life together when it returns.
    void DefineScene(std::string name, std::function<void()> build);
    bool HasScene(const std::string& name) const { return scenes_.contains(name); }

    /// Replaces the scene at once. Only for use between frames: game code calls `LoadScene`.
    void OpenScene(const std::string& name);
    const std::string& SceneName() const { return sceneName_; }

    /// The top objects of the scene, kept ones included, and those of the templates.
    LiveRange<Object> Roots() const { return LiveRange(roots_); }
    LiveRange<Object> Templates() const { return LiveRange(templates_); }

    bool WantsToQuit() const { return wantsToQuit_; }

    template <class T>
    T& Service() {
        const std::size_t index = detail::TypeIndex<T>();
        if (index >= serviceByType_.size() || !serviceByType_[index]) [[unlikely]] {
            const auto service = std::make_shared<T>();
            if constexpr (std::derived_from<T, System>) systems_.push_back(service.get());
            AddService(index, service);
        }
        return *static_cast<T*>(serviceByType_[index]);
    }

private:
    friend class Component;
    friend class Object;
    friend Object& NewObject(std::string name);
    friend Object& NewTemplate(std::string name);
    friend Object& Clone(const Ref<Object>& original, const Ref<Object>& parent);
    friend Object& Clone(const Ref<Object>& original, Vec3 position, float angle, const Ref<Object>& parent);
    friend Object& CloneTemplate(const Ref<Object>& original);
    friend void Destroy(const Ref<Entity>& target);
    friend void DestroyNow(const Ref<Entity>& target);
    friend void LoadScene(std::string name);
    friend void Quit();

    void AddService(std::size_t index, std::shared_ptr<void> service);
    void AdvanceClock(float realSeconds);
    void RunSteps();
    void RunStage(Stage stage);
    void UpdateCallLists(Component& component);

    Object& MakeRoot(std::string name, bool asTemplate);
    Object& MakeCopy(Object& original, Object* parent, const Pose& local, bool asTemplate);
    Object::Realm RealmOfNew(bool asTemplate) const;
    void Dismantle(const std::vector<Object*>& tops);
    void Dismantle(Component& component);
    void DestroyDoomed();
    void DestroyRoots(bool keptToo);

    static inline World* current = nullptr;

    std::vector<std::shared_ptr<void>> services_;
    std::vector<void*> serviceByType_;
    std::vector<System*> systems_;

    Object::List roots_;
    Object::List templates_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> postponed_; ///< Unstarted and doomed: they start only if they are moved out in time.
    std::vector<Ref<Entity>> doomed_;
    std::vector<std::unique_ptr<Entity>> graveyard_; ///< Dead, but not freed while a callback may still be inside them.
    CallList stepCalls_{0, kOnStep, &Component::OnStep};
    CallList frameCalls_{1, kOnFrame, &Component::OnFrame};
    CallList lateFrameCalls_{2, kOnLateFrame, &Component::OnLateFrame};

    std::map<std::string, std::function<void()>> scenes_;
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    double unsteppedSeconds_ = 0;
    bool building_ = false;
    bool starting_ = false;
    bool wantsToQuit_ = false;
};

/// The world's one `T`, made on first use. Services outlive all objects, and end in reverse order of their making.
template <class T>
T& Use() {
    return World::Current().Service<T>();
}

/// An empty top object. It runs at once, or, while a scene is being built, when that is finished.
Object& NewObject(std::string name);

/// An empty top object that never runs and outlives scenes: something to `Clone`.
Object& NewTemplate(std::string name);

/// A deep copy of a template or a live object, named after it with "(Clone)". Under a parent it keeps the original's
/// local pose, else its world pose. Its creation callbacks have run when this returns, its start callbacks have not.
Object& Clone(const Ref<Object>& original, const Ref<Object>& parent = {});

/// The same at a world position and angle, with the original's local scale.
Object& Clone(const Ref<Object>& original, Vec3 position, float angle = 0, const Ref<Object>& parent = {});
inline Object& Clone(const Ref<Object>& original, Vec2 position, float angle = 0, const Ref<Object>& parent = {}) {
    return Clone(original, Vec3(position, 0), angle, parent);
}

/// A deep copy that is a template itself, under the same name.
Object& CloneTemplate(const Ref<Object>& original);

/// Destroys an object, with all that is then below it, or a component, at the end of the frame. None is ignored.
void Destroy(const Ref<Entity>& target);
void DestroyAfter(Object& object, float seconds);
void DestroyNow(const Ref<Entity>& target);

/// Lets the top object of `object` outlive scene changes.
void KeepAcrossScenes(Object& object);

/// Changes the scene at the end of this frame. The time scale returns to 1.
void LoadScene(std::string name);

void Quit();

/// Calls `visit(Object&)` for every running object, parents first.
template <class Visit>
void ForEachObject(Visit&& visit) {
    for (Object& root : World::Current().Roots())
        if (root.IsRunning()) root.ForEach(visit);
}

/// The scene searches see only running objects.
Ref<Object> FindObject(std::string_view name);
std::vector<Ref<Object>> FindTagged(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    ForEachObject([&found](const Object& object) {
        for (Component& component : object.Components())
            if (component.Is<T>()) found.emplace_back(static_cast<T&>(component));
    });
    return found;
}

template <class T>
Ref<T> FindFirst() {
    for (const Object& root : World::Current().Roots())
        if (root.IsRunning())
            if (Ref<T> found = root.GetBelow<T>()) return found;
    return {};
}

/// Returns class-wide fields to their first values when a world ends, so that the next one in the same process starts
/// like a new run of the program. `Ref` fields need none of this. At namespace scope in the class's source file:
///
///     const ResetWithWorld kReset(Registry::mods, Registry::spawnCount);
class ResetWithWorld {
public:
    template <class... Fields>
    explicit ResetWithWorld(Fields&... fields) {
        (Resets().emplace_back([&fields, first = fields] { fields = first; }), ...);
    }

private:
    friend class World;
    static std::vector<std::function<void()>>& Resets();
};

} // namespace jovra
