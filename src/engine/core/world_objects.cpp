/*
 * Makes, copies and destroys the objects of the current world. New objects get a realm that
 * decides whether they run at once, wait for the scene to be finished or stay templates. `Destroy`
 * only marks and queues its target; at the end of the frame `DestroyDoomed` passes it to
 * `DestroyNow` and on to `Dismantle`, which notifies, unlinks and expires it. The memory stays in
 * `graveyard_` until the queue is empty, so callbacks still on the stack do not lose the object
 * under them.
 */
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace jovra {

namespace {

/// Holds the timer of `DestroyAfter`.
class Lifetime : public Component {};

} // namespace

// A template stays one even when made during a scene build. Drafts are turned live by `OpenScene`.
Object::Realm World::RealmOfNew(bool asTemplate) const {
    if (asTemplate) return Object::Realm::Template;
    return building_ ? Object::Realm::Draft : Object::Realm::Live;
}

Object& World::MakeRoot(std::string name, bool asTemplate) {
    const Object::Realm realm = RealmOfNew(asTemplate);
    Object& root = Object::Link(std::unique_ptr<Object>(new Object(std::move(name), realm)), nullptr);
    root.running_ = realm == Object::Realm::Live;
    return root;
}

Object& World::MakeCopy(Object& original, Object* parent, const Pose& local, bool asTemplate) {
    // Lists each object followed by its components, inactive branches included, before anything is
    // copied.
    std::vector<const Entity*> originals;
    original.ForEach(
        [&originals](const Object& object) {
            originals.push_back(&object);
            for (const Component& component : object.Components()) originals.push_back(&component);
        },
        Search::All);

    std::unique_ptr<Object> made;
    {
        // The scope covers only the copying itself. It closes before the hooks below run, so a
        // hook that clones something else does not do so inside this scope.
        const detail::CloneScope scope(std::move(originals));
        made.reset(new Object(original));
    }
    if (!asTemplate) made->name += "(Clone)";

    const Object::Realm realm = RealmOfNew(asTemplate);
    made->ForEach([realm](Object& object) { object.realm_ = realm; }, Search::All);

    Object& copy = Object::Link(std::move(made), parent);
    // With a position or angle that is not finite, the copy keeps the local pose it was
    // constructed with.
    if (IsFinite(local.position) && IsFinite(local.angle)) copy.local_ = local;
    copy.CallHook(kOnReparented, [](Component& component) { component.OnReparented(); });
    copy.MoveTo(copy.WorldPoseFor(copy.local_), true);
    // Comes last, so that whatever begins to run already has its realm, parent and pose.
    copy.RefreshRunning();
    return copy;
}

void World::Dismantle(const std::vector<Object*>& tops) {
    // Destroy callbacks may add to what is dying, so gather again until nothing is new.
    std::vector<Component*> components;
    // `notified` divides the components already told from the new ones. If three are told and a
    // callback adds a fourth, the second pass tells only that one and the third pass finds
    // nothing. This relies on notified components counting as dying, or they would be gathered
    // again.
    for (std::size_t notified = 0;;) {
        for (Object* top : tops)
            top->ForEach(
                [&components](Object& object) {
                    object.dying_ = true;
                    for (Component& component : object.Components())
                        if (!component.dying_) components.push_back(&component);
                },
                Search::All);
        if (notified == components.size()) break;
        for (; notified < components.size(); ++notified) components[notified]->NotifyDestroyed();
    }
    for (Component* component : components) component->SyncAttachment();

    for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
        // A top that has expired meanwhile was dismantled by a callback, perhaps along with an
        // object above it.
        if (!Ref<Object>(*top)) continue;
        // Only ownership moves, so the plain pointers in `tops` and `components` stay valid until
        // the graveyard is cleared.
        graveyard_.push_back((*top)->Unlink());
        (*top)->ForEach(
            [](Object& object) {
                object.running_ = false;
                object.realm_ = Object::Realm::Draft;
                for (Component& component : object.Components()) {
                    component.dying_ = true;
                    component.SyncLife();
                    component.SyncAttachment();
                    component.Expire();
                }
                object.Expire();
            },
            Search::All);
    }
}

// The check stops a component that destroys itself again from its own destroy callback.
void World::Dismantle(Component& component) {
    if (component.dying_) return;
    component.NotifyDestroyed();
    component.SyncAttachment();
    component.Expire();
    graveyard_.push_back(component.owner_->Release(component));
}

void World::DestroyDoomed() {
    // Destroy callbacks may doom more targets; these land in the emptied list and go in the same
    // frame.
    while (!doomed_.empty())
        for (const Ref<Entity>& target : std::exchange(doomed_, {})) DestroyNow(target);
    // Components that escaped in time get another chance to start. References to dead ones are
    // skipped by `RunStarts`.
    unstarted_.insert(unstarted_.end(), postponed_.begin(), postponed_.end());
    postponed_.clear();
    // The sweep runs while dead components still have their memory.
    Service<Scheduler>().Sweep();
    graveyard_.clear();
}

// Gathers the roots anew after each round, because destroy callbacks may have made more of them.
void World::DestroyRoots(bool keptToo) {
    for (;;) {
        std::vector<Object*> tops;
        for (Object& root : Roots())
            if (keptToo || !root.kept_) tops.push_back(&root);
        if (tops.empty()) break;
        Dismantle(tops);
    }
    DestroyDoomed();
}

Object& NewObject(std::string name) {
    return World::Current().MakeRoot(std::move(name), false);
}

Object& NewTemplate(std::string name) {
    return World::Current().MakeRoot(std::move(name), true);
}

Object& Clone(const Ref<Object>& original, const Ref<Object>& parent) {
    // Take an original at world x 5 whose local x is 2, with parents neither turned nor scaled:
    // without a new parent the clone stands at 5, and under a parent at 10 it stands at 12.
    const Pose local = parent ? original->LocalPose() : original->WorldPose();
    return World::Current().MakeCopy(*original, parent.Get(), local, false);
}

Object& Clone(const Ref<Object>& original, Vec3 position, float angle, const Ref<Object>& parent) {
    Pose world{.position = position, .tilt = original->LocalPose().tilt};
    world.SetAngle(angle);
    Pose local = parent ? parent->WorldPose().ToLocal(world) : world;
    // Replaces the scale that the conversion gave, so a scaled parent also scales the clone.
    local.scale = original->LocalScale();
    return World::Current().MakeCopy(*original, parent.Get(), local, false);
}

Object& CloneTemplate(const Ref<Object>& original) {
    return World::Current().MakeCopy(*original, nullptr, original->WorldPose(), true);
}

// The mark makes `RunStarts` hold back start callbacks until the target's fate is settled. Queuing
// a target twice does no harm, as its reference is empty by the second turn.
void Destroy(const Ref<Entity>& target) {
    if (const Ref<Object> object = target.As<Object>())
        object->doomed_ = true;
    else if (const Ref<Component> component = target.As<Component>())
        component->doomed_ = true;
    else
        return;
    World::Current().doomed_.push_back(target);
}

void DestroyAfter(Object& object, float seconds) {
    // The callback holds a plain reference to the object, so it relies on the timer ending with
    // its `Lifetime` component.
    object.GetOrAdd<Lifetime>().After(seconds, [&object] { Destroy(object); });
}

// Objects are checked for `dying_` here, while components are checked in their own `Dismantle`.
void DestroyNow(const Ref<Entity>& target) {
    if (const Ref<Component> component = target.As<Component>())
        World::Current().Dismantle(*component);
    else if (const Ref<Object> object = target.As<Object>(); object && !object->dying_)
        World::Current().Dismantle({object.Get()});
}

void KeepAcrossScenes(Object& object) {
    object.Root().kept_ = true;
}

Ref<Object> FindObject(std::string_view name) {
    Ref<Object> found;
    ForEachObject([&](Object& object) {
        // The walk cannot be stopped early, so `!found` keeps the first match, with parents ahead
        // of their children.
        if (!found && object.name == name) found = object;
    });
    return found;
}

std::vector<Ref<Object>> FindTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    ForEachObject([&](Object& object) {
        if (object.tag == tag) found.emplace_back(object);
    });
    return found;
}

} // namespace jovra
