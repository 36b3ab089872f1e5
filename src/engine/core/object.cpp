/*
 * Builds, copies and rearranges the tree of objects and keeps their running state in step with it.
 * The list an object stands in owns it: its parent's children, or one of the world's two lists for
 * top objects. A change of parent therefore takes the owning pointer out with `Unlink` and hands
 * it to `Link`. Changing the parent or the active switch ends in `RefreshRunning`, which settles
 * the flags of the whole subtree before any component is brought to life or stopped.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace jovra {

namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& list, const T& item) {
    return std::find_if(list.begin(), list.end(), [&item](const auto& entry) { return entry.get() == &item; });
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // `item` must be in the list, as the place found is used unchecked.
    const auto place = PlaceOf(list, item);
    std::unique_ptr<T> extracted = std::move(*place);
    list.erase(place);
    return extracted;
}

} // namespace

Object::Object(std::string objectName, Realm realm) : name(std::move(objectName)), realm_(realm) {}

// Copies the whole subtree, but the copy has no parent and is not running, whatever the original
// was. The caller has to link it and wake it. The local pose is read through `LocalPose()`, since
// the stored one may be stale.
Object::Object(const Object& original)
    : Entity(original), name(original.name), tag(original.tag), world_(original.world_), local_(original.LocalPose()),
      callbacks_(original.callbacks_), layer_(original.layer_), realm_(original.realm_), active_(original.active_),
      ignoresParentPose_(original.ignoresParentPose_) {
    components_.reserve(original.components_.size());
    for (const Component& component : original.Components()) {
        Component& copy = *components_.emplace_back(component.type_->copy(component));
        copy.owner_ = this;
        copy.type_ = component.type_;
    }
    for (const Object& child : original.Children()) children_.emplace_back(new Object(child))->parent_ = this;
}

Object::~Object() = default;

std::string Object::Describe() const {
    return '"' + name + '"';
}

void Object::SetLayer(int layer) {
    constexpr int kLayerCount = 32;
    if (layer == layer_ || layer < 0 || layer >= kLayerCount) return;
    layer_ = layer;
    CallHook(kOnLayerChanged, [](Component& component) { component.OnLayerChanged(); });
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // The parent's components hear of this before `running_` is brought up to date.
    if (parent_) parent_->NotifyChildrenChanged();
    RefreshRunning();
}

bool Object::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Object::IsWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->IsWithin(other));
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
    Object* const target = parent.Get();
    // Refusing a target inside this object keeps the tree free of cycles.
    if (target == parent_ || dying_ || (target && target->IsWithin(*this))) return;

    // Both values depend on the old parent, so they are read before `Unlink`. A child of a kept
    // root that becomes a top object takes over that root's mark; under a new parent the mark is
    // cleared, as the root there holds it.
    const Pose local = LocalPose();
    kept_ = !target && Root().kept_;
    Link(Unlink(), target);

    const Object* frame = PoseParent();
    if (keep == Keep::LocalPose || ignoresParentPose_)
        local_ = local;
    else
        local_ = frame ? frame->world_.ToLocal(world_) : world_;

    ForEach([](Object& object) { object.CallHook(kOnReparented, [](Component& c) { c.OnReparented(); }); },
            Search::All);

    // Under a parent that is squashed flat, no local pose can keep the world pose.
    const bool squashed = frame && frame->world_.scale.x * frame->world_.scale.y == 0;
    // When the world pose was kept, nothing below has to move and this is skipped.
    if (keep == Keep::LocalPose || squashed) MoveTo(WorldPoseFor(local_), true);
    RefreshRunning();
}

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
    std::unique_ptr<Object> child(new Object(std::move(childName), realm_));
    child->local_.position = Vec3(localPosition, 0);
    child->world_ = world_.ToWorld(child->local_);
    // Set directly, without `RefreshRunning`, because a new object has no components to wake.
    child->running_ = running_;
    return Link(std::move(child), this);
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

std::vector<Ref<Object>> Object::ChildList() const {
    std::vector<Ref<Object>> list;
    list.reserve(children_.size());
    for (Object& child : Children()) list.emplace_back(child);
    return list;
}

int Object::SiblingIndex() const {
    return static_cast<int>(PlaceOf(Siblings(), *this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying_) return;
    List& siblings = Siblings();
    std::unique_ptr<Object> self = Extract(siblings, *this);
    // The index counts places after the object was taken out: among four siblings three remain, so
    // 9 becomes 3 and puts it last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    if (parent_) parent_->NotifyChildrenChanged();
}

// Goes depth first: everything below one child is searched before the next child, so a deep match
// can win over a later direct child.
Ref<Object> Object::Find(std::string_view wanted) const {
    for (Object& child : Children()) {
        if (child.name == wanted) return child;
        if (Ref<Object> found = child.Find(wanted)) return found;
    }
    return {};
}

void Object::Send(std::string_view message, Message::Argument argument) {
    const Message sent{message, std::move(argument)};
    Notify(kOnMessage, [&sent](Component& component) { component.OnMessage(sent); });
}

Component& Object::Adopt(std::unique_ptr<Component> component, const detail::ComponentType& type) {
    Component& added = *components_.emplace_back(std::move(component));
    added.owner_ = this;
    added.type_ = &type;
    callbacks_ |= type.callbacks;
    // Attached before it comes to life, the same order as in `Awaken`.
    added.SyncAttachment();
    added.SyncLife();
    return added;
}

std::unique_ptr<Component> Object::Release(Component& component) {
    std::unique_ptr<Component> released = Extract(components_, component);
    // Rebuilt from the components left, since another one may share a bit with the one taken out.
    callbacks_ = 0;
    for (const Component& other : Components()) callbacks_ |= other.type_->callbacks;
    return released;
}

void Object::NotifyChildrenChanged() {
    CallHook(kOnChildrenChanged, [](Component& component) { component.OnChildrenChanged(); });
}

// The answer follows from `parent_` and `realm_`. `Link` therefore sets both before it asks, and
// `Unlink` asks before it clears the parent.
Object::List& Object::Siblings() const {
    if (parent_) return parent_->children_;
    return IsTemplate() ? World::Current().templates_ : World::Current().roots_;
}

Object& Object::Link(std::unique_ptr<Object> object, Object* parent) {
    Object& linked = *object;
    linked.parent_ = parent;
    // A whole subtree shares one realm. With no parent the object keeps the realm it had, so a
    // part taken out of a template becomes a top template.
    if (parent && parent->realm_ != linked.realm_)
        linked.ForEach([parent](Object& below) { below.realm_ = parent->realm_; }, Search::All);
    linked.Siblings().push_back(std::move(object));
    if (parent) parent->NotifyChildrenChanged();
    return linked;
}

std::unique_ptr<Object> Object::Unlink() {
    std::unique_ptr<Object> self = Extract(Siblings(), *this);
    if (Object* const former = std::exchange(parent_, nullptr)) former->NotifyChildrenChanged();
    return self;
}

void Object::RefreshRunning() {
    std::vector<Component*> affected;
    // All flags change first, so a hook that looks at another object of the subtree sees its new
    // state. Stopping then ends life before detaching, the reverse of waking.
    MarkRunning(affected);
    if (running_) {
        Awaken(affected);
        return;
    }
    for (Component* component : affected) component->SyncLife();
    for (Component* component : affected) component->SyncAttachment();
}

void Object::MarkRunning(std::vector<Component*>& affected) {
    const bool running = active_ && (parent_ ? parent_->running_ : realm_ == Realm::Live);
    // An unchanged flag ends the walk here, because the objects below take theirs from this one. A
    // child that is switched off thus stays out of `affected` when its parent wakes.
    if (running == running_ || dying_) return;
    running_ = running;
    for (Component& component : Components()) affected.push_back(&component);
    for (Object& child : Children()) child.MarkRunning(affected);
}

// Works in passes over the entire list, so every component is attached before the first comes to
// life, and types marked `createdFirst` go ahead of the others wherever they stand in the tree.
void Object::Awaken(const std::vector<Component*>& components) {
    for (Component* component : components) component->SyncAttachment();
    for (Component* component : components)
        if (component->type_->createdFirst) component->SyncLife();
    for (Component* component : components) component->SyncLife();
}

} // namespace jovra
