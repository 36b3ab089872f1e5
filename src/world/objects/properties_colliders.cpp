/*
 * Fits box and polygon colliders to a margin that stays the same in world units whatever the
 * object's scale. Full shapes are remembered in local units, in the order in which
 * `CoveredColliders` yields them, and each refit starts from those shapes, so repeated refits do
 * not shrink a collider further. Ignored collider pairs are kept in a list of their own, from
 * which they can be applied again.
 */
#include "engine/physics/physics.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

// World units.
constexpr float kSkin = 0.02f;
constexpr float kThinnestBox = 0.003f;

constexpr float kScaleTolerance = 0.001f;
constexpr float kSmallestScale = 1e-6f;
constexpr std::string_view kSelectionContainer = "SelectedContainer(Clone)";

} // namespace

void Properties::GetCollidersInChildrenWithoutProperties() {
    collidersInChildrenWithoutProperties.clear();
    for (const Object& child : Owner().Children()) {
        if (child.Has<Properties>()) continue;
        for (const Ref<Collider>& collider : child.GetAll<Collider>())
            collidersInChildrenWithoutProperties.push_back(collider);
    }
}

// Converts per axis: at a scale of 2, a world size of 0.02 becomes 0.01. The absolute value serves
// mirrored objects, and the floor prevents a division by zero.
Vec2 Properties::LocalSize(float worldSize) const {
    return worldSize / glm::max(glm::abs(Vec2(Owner().WorldScale())), kSmallestScale);
}

void Properties::GetOriginalSizes() {
    RememberShapes({});
}

void Properties::SetOriginalColliderSize() {
    RememberShapes(LocalSize(kSkin));
    lastLossyScale_ = glm::abs(Owner().WorldScale());
}

// `skin` is in local units: zero when the present shapes are whole, or the margin to add back when
// they are already shrunk. Points move along the line from the local origin, the reverse of what
// `ResizeColliders` does.
void Properties::RememberShapes(Vec2 skin) {
    originalBoxCollidersSizes_.clear();
    for (const Ref<BoxCollider>& box : CoveredColliders<BoxCollider>(Owner()))
        originalBoxCollidersSizes_.push_back(box->Size() + skin);

    originalPolygonCollidersPoints_.clear();
    for (const Ref<PolygonCollider>& polygon : CoveredColliders<PolygonCollider>(Owner()))
        for (Vec2& point : originalPolygonCollidersPoints_.emplace_back(polygon->Points()))
            point += Normalized(point) * skin;
}

void Properties::ResizeColliders() {
    const auto boxes = CoveredColliders<BoxCollider>(Owner());
    const auto polygons = CoveredColliders<PolygonCollider>(Owner());
    if ((!boxes.empty() && originalBoxCollidersSizes_.empty()) ||
        (!polygons.empty() && originalPolygonCollidersPoints_.empty()))
        GetOriginalSizes();

    const Vec2 skin = LocalSize(kSkin);
    const Vec2 thinnest = LocalSize(kThinnestBox);
    // Shapes and colliders are matched by index alone, so the lists must be remembered again when
    // the set or order of colliders changes.
    for (std::size_t i = 0; i < std::min(boxes.size(), originalBoxCollidersSizes_.size()); ++i) {
        const Vec2 full = originalBoxCollidersSizes_[i];
        // At scale 1, a width of 1 becomes 0.98, while 0.01 would become negative and is held at
        // 0.003.
        boxes[i]->SetSize({Clamp(full.x - skin.x, thinnest.x, full.x), Clamp(full.y - skin.y, thinnest.y, full.y)});
    }
    for (std::size_t i = 0; i < std::min(polygons.size(), originalPolygonCollidersPoints_.size()); ++i) {
        const std::vector<Vec2>& full = originalPolygonCollidersPoints_[i];
        std::vector<Vec2> points = polygons[i]->Points();
        for (std::size_t k = 0; k < std::min(points.size(), full.size()); ++k)
            points[k] = full[k] - Normalized(full[k]) * skin;
        polygons[i]->SetPoints(std::move(points));
    }
    lastLossyScale_ = glm::abs(Owner().WorldScale());
}

void Properties::RefitSkinIfRescaled() {
    const Vec3 scale = Owner().WorldScale();
    if (scale == lastLossyScale_) return;
    const bool frozen = rb && rb->IsStatic();
    if (Distance(scale, lastLossyScale_) > kScaleTolerance && !frozen && Owner().Root().name != kSelectionContainer)
        ResizeColliders();
    lastLossyScale_ = scale;
}

void Properties::AddCollidersIgnore(Collider& collider, Collider& otherCollider) {
    IgnoreCollision(collider, otherCollider);
    collidersPairs.push_back({collider, otherCollider});
}

// Pairs compare in order, so pass the colliders in the order given to `AddCollidersIgnore`.
void Properties::RemoveCollidersIgnore(Collider& collider, Collider& otherCollider) {
    IgnoreCollision(collider, otherCollider, false);
    RemoveFirst(collidersPairs, CollidersPair{collider, otherCollider});
}

void Properties::UpdateIgnores() {
    std::erase_if(collidersPairs, [](const CollidersPair& pair) { return !pair.collider || !pair.otherCollider; });
}

void Properties::ResetCollidersIgnores() {
    for (const CollidersPair& pair : collidersPairs)
        if (pair.collider && pair.otherCollider) IgnoreCollision(*pair.collider, *pair.otherCollider);
}

} // namespace jovra
