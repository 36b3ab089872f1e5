/*
 * Keeps the physical state and the look of one object: its body, velocity, layer, temperature,
 * material and stains. OnCreate gathers the components on which the rest relies, OnStep records
 * the velocity, and OnFrame keeps gravity, material and temperature up to date. Contacts maintain
 * the list of touching neighbours. For stains it works hand in hand with DecalManager, which calls
 * in before and after it clones a decal and is called back to remove old ones.
 */
#include "world/objects/properties.h"

#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "living/human_controller.h"
#include "living/wear.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/controls/rotate_object.h"
#include "world/joints/constraint_controller.h"
#include "world/objects/decal_manager.h"

namespace jovra {

namespace {

constexpr Vec2 kWakingForce{0, 0.0001f};
constexpr int kMaxDecals = 11;

bool IsHeldByLevitateTool(const Object& object) {
    const Ref<ConstraintController>& tool = GlobalSetting::defaultConstraintController;
    if (!tool || !tool->thisBall) return false;
    const Ref<RotateObject> handle = tool->thisBall->Get<RotateObject>();
    return handle && handle->trg == object;
}

} // namespace

// The order matters: SetMaterial writes to spriteRenderer, so that is looked up first, and
// SetFrozen would turn to the root object if rb were not yet set.
void Properties::OnCreate() {
    if (joints.empty()) GetJoints();
    GetCollidersInChildrenWithoutProperties();
    spriteRenderer = Get<SpriteRenderer>();
    if (!grabTransform) grabTransform = Owner();
    temperature = GlobalSetting::envorimentTemperature;
    SetMaterial();

    humanController = Get<HumanController>();
    if (humanController) Every(1, 1, [this] { SlowUpdate(); });
    wearScript = Get<Wear>();

    GetRigidBody();
    if (rb) rb->SetContinuous(true);
    GetOriginalSizes();
    ResizeColliders();
    SetFrozen(freezed);
}

// Without a body, the velocity comes from the move since the last step; a static body leaves it as
// it was. The position is stored in every case, so that an object which loses its body starts from
// a fresh one.
void Properties::OnStep() {
    const Vec2 position = Owner().Position();
    lastVelocity = velocity;
    if (const Body* body = rb.Get(); !body)
        velocity = position - lastPos_;
    else if (!body->IsStatic())
        velocity = body->Velocity();
    lastPos_ = position;
}

void Properties::OnFrame() {
    temperature = std::max(temperature, kAbsoluteZero);
    RefitSkinIfRescaled();
    if (!thisMaterial) SetMaterial();
    if (Body* body = rb.Get()) ApplyGravity(*body);
    Prune(propertiesInCollision);
    UpdateTemperature();
}

void Properties::OnMessage(const Message& message) {
    if (message.Is(messages::Ignite)) Ignite();
    if (message.Is(messages::Extinguish)) Extinguish();
}

void Properties::OnContactBegin(const Contact& contact) {
    const Ref<Properties> other = contact.OtherObject().Get<Properties>();
    // Two objects can touch through several pairs of colliders. The neighbour is listed once, and
    // scorching is tried only when it is added.
    if (!other || Contains(propertiesInCollision, other)) return;
    propertiesInCollision.push_back(other);
    ScorchOnContact(*other, contact);
}

void Properties::OnContactEnd(const Contact& contact) {
    RemoveFirst(propertiesInCollision, contact.OtherObject().Get<Properties>());
}

void Properties::OnJointBreak(Joint& joint) {
    RemoveConstraint(joint);
}

// An object without a body passes the request to its root, and its own flag stays as it is. The
// test against itself ends the recursion when the root has no body either.
void Properties::SetFrozen(bool frozen) {
    if (!rb) {
        const Ref<Properties> root = Owner().Root().Get<Properties>();
        if (root && root != *this) root->SetFrozen(frozen);
        return;
    }
    rb->SetType(frozen ? BodyType::Static : BodyType::Dynamic);
    // A tiny push, enough to wake the body without visibly moving it.
    if (!frozen) rb->AddForce(kWakingForce);
    freezed = frozen;
}

void Properties::ApplyGravity(Body& body) {
    body.SetGravityScale(gravity && !levitate ? 1.f : 0.f);
    if (!levitate) return;
    body.SetVelocity({});
    body.SetAngularVelocity(0);
    // Checked last, so the body is still held in the frame in which the tool lets go, and gravity
    // returns in the next one.
    levitate = IsHeldByLevitateTool(Owner());
}

void Properties::GetLayer() {
    // -1 means that the layer has not been noted yet; a noted one is kept.
    if (layer == -1) layer = Owner().Layer();
}

void Properties::PasteCollisions() {
    // On this layer already, perhaps from a call whose restore is still waiting. Going on could
    // note NoCollide as the layer to return to.
    if (Owner().Layer() == layers::NoCollide) return;
    GetLayer();
    SetLayerWithPlainChildren(layers::NoCollide);
    restoreLayer_ = Run(RestoreLayer());
}

Task Properties::RestoreLayer() {
    co_await NextStep();
    co_await NextStep();
    SetLayerWithPlainChildren(layer);
}

void Properties::SetLayerWithPlainChildren(int newLayer) {
    // Children with Properties of their own look after their own layer.
    for (Object& child : Owner().Children())
        if (!child.Has<Properties>()) child.SetLayer(newLayer);
    Owner().SetLayer(newLayer);
}

void Properties::GetRigidBody() {
    rb = Get<Body>();
}

void Properties::GetJoints() {
    std::vector<Ref<Joint>> own = Owner().GetAll<Joint>();
    if (own.empty()) return;
    // Joints made by the joint tool already have a record in constraints, so only the object's
    // remaining ones are listed.
    for (const Constraint& constraint : constraints) RemoveFirst(own, constraint.joint);
    joints = std::move(own);
}

void Properties::RemoveConstraint(const Ref<Joint>& joint) {
    const auto record = std::find_if(constraints.begin(), constraints.end(),
                                     [&joint](const Constraint& constraint) { return constraint.joint == joint; });
    if (record != constraints.end()) constraints.erase(record);
}

void Properties::debugActivate() {
    Owner().Send(messages::Active);
}

void Properties::SetMaterial() {
    // A copy for this object, shared with its children's renderers, so that its seed and melt map
    // stay out of the default material.
    thisMaterial = CopyMaterial(GlobalSetting::defaultMaterial);
    if (meltMap) thisMaterial->SetTexture(material_keys::kMeltMap, meltMap);
    thisMaterial->SetFloat(material_keys::kRandomSeed, RandomFloat(0, 1000));

    if (spriteRenderer) spriteRenderer->material = thisMaterial;
    spriteRenderersInChildren = Owner().GetAllBelow<SpriteRenderer>();
    for (const Ref<SpriteRenderer>& renderer : spriteRenderersInChildren)
        if (!Contains(materialIgnoreList, renderer)) renderer->material = thisMaterial;
}

void Properties::SetGlowMap() {
    if (!thisMaterial) thisMaterial = CopyMaterial(GlobalSetting::defaultMaterial);
    if (meltMap) meltMap->filter = TextureFilter::Point;
    thisMaterial->SetTexture(material_keys::kMeltMap, meltMap);
}

// The mask and the group are made on the first call. A null decal only makes sure that both are
// there and enabled.
void Properties::Paint(const Ref<Object>& localDecal) {
    if (!spriteMask) spriteMask = Owner().Add<SpriteMask>(decalMask);
    if (!sortingGroup) {
        sortingGroup = Owner().Add<SortingGroup>();
        if (spriteRenderer) sortingGroup->sortingOrder = spriteRenderer->sortingOrder;
    }
    spriteMask->SetEnabled(true);
    sortingGroup->SetEnabled(true);

    if (!localDecal) return;
    decals.push_back(localDecal);
    CheckDecals();
}

// Counts the children rather than the list, because a fading decal leaves the list at once but
// stays a child until it is destroyed. The new stamp has no parent yet: with 11 already carried,
// it would be the twelfth, so the oldest listed one has to go.
void Properties::CheckDecals() {
    Prune(decals);
    int carried = 0;
    for (const Object& child : Owner().Children()) carried += child.tag == tags::Decal;
    // Decals that are already fading still count as carried, so the one just stamped may be the only one listed.
    if (carried < kMaxDecals || decals.size() < 2) return;

    const Ref<Object> oldest = decals.front();
    decals.erase(decals.begin());
    GlobalSetting::decalManager->RemoveDecal(oldest);
    oldest->Get<DecalDestroyer>()->DestroyDecal(); // A second fade, to make room twice as fast.
}

void Properties::CheckCloseDecals(Vec3 position) {
    // KillDecal takes the decal out of the manager's list, not out of this one, so the loop can go
    // on. Dead entries are skipped here and pruned by CheckDecals.
    for (const Ref<Object>& decal : decals)
        if (decal && Distance(decal->Position3(), position) <= DecalManager::kSameSpot)
            GlobalSetting::decalManager->KillDecal(decal);
}

// The list is emptied at once, yet the decals remain children while they fade, and CheckDecals
// goes on counting them.
void Properties::ClearDecals() {
    for (const Ref<Object>& decal : decals) GlobalSetting::decalManager->RemoveDecal(decal);
    decals.clear();
}

} // namespace jovra
