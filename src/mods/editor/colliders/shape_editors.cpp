/*
 * Keeps a box, circle or capsule collider, the rectangle drawn over it and its text fields in
 * step. The shapes share one rectangle size, which the subclasses translate through Size and
 * Write. Handles call StartDrag, then Drag and Up; typed values pass through GetValue and
 * SetCollider. Both ways change the size in Resize, and GetData then reads the collider back, so
 * the fields show what was stored.
 */
#include "mods/editor/colliders/shape_editors.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "mods/editor/colliders/outlines.h"
#include "mods/editor/fields.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace jovra {

// Fixes the middle of the opposite side for the whole drag. A 4 by 2 box at offset (0, 0), dragged
// by (1, 1), holds (-2, -1); once it is 6 by 2, Resize puts the offset at (1, 0).
void ShapeResizer::StartDrag(Vec2 side) {
    startSize_ = Size();
    heldSide_ = -side;
    heldPoint_ = collider->Offset() + heldSide_ * startSize_ / 2.f;
}

void ShapeResizer::Drag(Vec2 side, const ui::PointerEvent& finger) {
    const auto local = [this](Vec2 pixels) {
        return collider->Owner().PointToLocal(ModEditor::mainCamera->ScreenToWorld(pixels));
    };
    // Measured from the press, not from the last event, so the rounding in Resize cannot pile up.
    // Multiplying by the side makes outward movement positive: -3 at a left handle adds 3.
    const Vec2 moved = local(finger.position) - local(finger.pressPosition);
    Resize(startSize_ + Growth(moved * side));
    colliderSettings->GetData();
}

void ShapeResizer::Up() {
    heldSide_ = {};
    colliderSettings->GetData();
}

void ShapeResizer::Resize(Vec2 size) {
    if (!IsFinite(size)) return;
    // The smallest side is in canvas units: 5 at a ratio of 2 allows 2.5 here.
    Write(Tidy(glm::max(size, smallestSide_ / CanvasUnitsPerLocalUnit())));
    // The size is read again because Write may store another one, as a circle keeps only the
    // width.
    if (heldSide_ != Vec2()) collider->SetOffset(Tidy(heldPoint_ - heldSide_ * Size() / 2.f));
}

void ShapeResizer::OnStart() {
    ColliderPreview::OnStart();
    FollowCollider();
}

void ShapeResizer::OnFrame() {
    if (!collider || !lockToggle) return;
    ColliderPreview::OnFrame();
    FollowCollider();
}

void ShapeResizer::FollowCollider() {
    const Vec2 size = Size() * CanvasUnitsPerLocalUnit();
    ui::AnchoredRect& rect = ui::RectOf(*this);
    rect.SetSize(size);
    Owner().SetPosition(collider->Owner().PointToWorld(collider->Offset()));
    outline->xradius = size.x / 2;
    outline->yradius = size.y / 2;
}

Vec2 ShapeResizer::CanvasUnitsPerLocalUnit() const {
    return Vec2(collider->Owner().WorldScale()) / Vec2(Owner().WorldScale());
}

Vec2 BoxColliderPreviewResizer::Size() const {
    return collider.As<BoxCollider>()->Size();
}

void BoxColliderPreviewResizer::Write(Vec2 size) {
    collider.As<BoxCollider>()->SetSize(size);
}

Vec2 CircleColliderPreviewResizer::Size() const {
    return Vec2(2 * collider.As<CircleCollider>()->Radius());
}

void CircleColliderPreviewResizer::Write(Vec2 size) {
    collider.As<CircleCollider>()->SetRadius(size.x / 2);
}

Vec2 CapsuleColliderPreviewResizer::Size() const {
    return collider.As<CapsuleCollider>()->Size();
}

void CapsuleColliderPreviewResizer::Write(Vec2 size) {
    CapsuleCollider& capsule = *collider.As<CapsuleCollider>();
    capsule.SetAxis(size.x > size.y ? CapsuleAxis::Horizontal : CapsuleAxis::Vertical);
    capsule.SetSize(size);
}

void ShapeSettings::Connect(const Ref<Collider>& collider, const Ref<ColliderPreview>& colliderPreview) {
    preview = colliderPreview.As<ShapeResizer>();
    preview->collider = collider;
    preview->colliderSettings = *this;
    GetData();
}

void ShapeSettings::SetValue() {
    ShowPoint(*inputFieldX, *inputFieldY, preview->collider->Offset());
    ShowSize(preview->Size());
}

void ShapeSettings::GetData() {
    SetValue();
    position = preview->collider->Offset();
    size = preview->Size();
}

void ShapeSettings::GetValue() {
    // An unreadable position keeps the old size too; an unreadable size still lets the new
    // position in.
    const std::optional<Vec2> typedPosition = ReadPoint(*inputFieldX, *inputFieldY);
    if (!typedPosition) return;
    position = *typedPosition;
    size = ReadSize().value_or(size);
}

void ShapeSettings::SetCollider() {
    if (!preview || !preview->collider) return;
    // This may move the offset while a handle is held, so the typed position is written after it.
    preview->Resize(size);
    preview->collider->SetOffset(position);
    GetData();
}

void SetBoxColliderSettings::ShowSize(Vec2 shown) {
    ShowPoint(*inputFieldWidth, *inputFieldHeight, shown);
}

std::optional<Vec2> SetBoxColliderSettings::ReadSize() const {
    return ReadPoint(*inputFieldWidth, *inputFieldHeight);
}

void SetCircleColliderSettings::ShowSize(Vec2 shown) {
    ShowNumber(*inputFieldRadius, shown.x / 2);
}

std::optional<Vec2> SetCircleColliderSettings::ReadSize() const {
    const std::optional<float> radius = ReadNumber(*inputFieldRadius);
    // A radius of 3 gives (6, 6).
    return radius ? std::optional(Vec2(2 * *radius)) : std::nullopt;
}

} // namespace jovra
