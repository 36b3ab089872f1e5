/*
 * Opens a selection zone after a long press, fills selectedObjects from it and carries the
 * selection as one. LongPress leads to SelectZoneOpen, StretchSelectZone then resizes the zone and
 * gathers its contents anew, and CarrySelection hangs them under a container while dragging.
 * DropSelectContainer lets them go again. The tint shows what is selected, so it has to change
 * together with the list.
 */
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/anchored_rect.h"
#include "shell/names.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/pointer.h"
#include "world/objects/auto_mass.h"

namespace jovra {

namespace {

constexpr float kLongPressSeconds = 0.2f;
/// While the camera follows something, the world drifts under a finger that is still.
constexpr float kFollowDrift = 0.01f;
// The zone is drawn at this scale, so a size meant for the screen has to be divided by it first.
constexpr float kZoneScale = 3;
constexpr Vec2 kUnstretchedZone{20};
constexpr float kNearestSelectableZ = -10;
constexpr Color kSelectedTint = kWhite.WithAlpha(0.7f);

bool IsSelectable(const Object& object) {
    const Ref<Body> body = object.Get<Body>();
    return ((body && !body->IsKinematic()) || object.Has<RigidBodyData>()) && object.Z() > kNearestSelectableZ &&
           object.tag != tags::EasterEgg && object.tag != tags::Bound;
}

Ref<SpriteRenderer> SpriteOf(const Ref<Object>& object) {
    return object ? object->Get<SpriteRenderer>() : nullptr;
}

// A sprite with an alpha of 0 stays hidden. The whole colour is replaced, so a sprite that had
// another tint comes back white.
void TintIfVisible(const Ref<Object>& object, Color tint) {
    if (const Ref<SpriteRenderer> sprite = SpriteOf(object); sprite && sprite->color.a != 0) sprite->color = tint;
}

} // namespace

Task CameraMovementForPhone::LongPress(Vec3 startPoint) {
    // Waits in real time, so a long press also works while the game is paused.
    co_await RealSeconds(kLongPressSeconds);
    const float drift = Distance(mainCamera->ScreenToWorld3(PointerOnScreen()), startPoint);
    // With a still camera the slightest movement calls the selection off, since both points must
    // be exactly equal.
    if (ToolAllowsDragging() && (follow ? drift < kFollowDrift : drift == 0)) Owner().Send("SelectZoneOpen");
}

void CameraMovementForPhone::SelectZoneOpen() {
    if (!canDrag || wasDragged) return;
    Prune(selectedObjects);
    // Ends dragging for this touch and makes a second call return at the guard above.
    canDrag = false;

    capturedSelectZonePos = PointerOnScreen();
    capturedSelectZone = Clone(selectZone, mainCanvas);
    capturedSelectZone->SetSiblingIndex(0);
    capturedSelectZone->SetLocalScale(Vec3(kZoneScale));
    capturedSelectZone->SetPosition(capturedSelectZonePos);
    // A finger that holds something will go on dragging it, so only a free one is shown that it may stretch now.
    if (!GOtarget) ui::RectOf(*capturedSelectZone).SetSize(kUnstretchedZone);
}

void CameraMovementForPhone::StretchSelectZone() {
    const Vec2 span = PointerOnScreen() - capturedSelectZonePos;
    ui::AnchoredRect& zone = ui::RectOf(*capturedSelectZone);
    // Pins the corner where the press began: a finger going right and up gives the pivot (0, 0),
    // so the zone grows that way.
    zone.SetPivot(Vec2(span.x > 0 ? 0 : 1, span.y > 0 ? 0 : 1));
    // A span of half the screen on a canvas 1200 wide is 600, stored as 200 and drawn as 600 again
    // by the scale of 3.
    zone.SetSize(glm::abs(mainCamera->ScreenToViewport(span) * ui::RectOf(*mainCanvas).Size()) / kZoneScale);
    GetObjectsInSelectZone();
}

void CameraMovementForPhone::GetObjectsInSelectZone() {
    // The tint has to come off before the list is cleared, or objects that leave the zone would
    // stay tinted.
    CleanSelected();
    selectedObjects.clear();
    // Built to hold both corners, whichever way the finger went. An object counts by its position
    // alone, not by its outline.
    const Bounds zone = Bounds{capturedSelectZonePos, capturedSelectZonePos}.With(PointerOnScreen());
    ForEachObject([&](Object& object) {
        if (!IsSelectable(object) || !zone.Contains(mainCamera->WorldToScreen(object.Position()))) return;
        selectedObjects.emplace_back(object);
        TintIfVisible(object, kSelectedTint);
    });
}

void CameraMovementForPhone::CleanSelected() {
    for (const Ref<Object>& object : selectedObjects) TintIfVisible(object, kWhite);
}

void CameraMovementForPhone::PaintSelected() {
    for (const Ref<Object>& object : selectedObjects)
        if (const Ref<SpriteRenderer> sprite = SpriteOf(object)) sprite->color = kSelectedTint;
}

/// When what is held belongs to the selection, puts all of that into a container at `position` and holds the container
/// instead. Tells whether it did.
bool CameraMovementForPhone::CarrySelection(Vec2 position) {
    // An existing container means the selection is already gathered, so MoveObject may call this
    // again on later moves.
    if (thisSelectContainer || !GOtarget || !Contains(selectedObjects, GOtarget)) return false;
    GOtarget = thisSelectContainer = Clone(selectedContainer, position);
    // Whole objects are moved, by their roots, even where only a part was selected.
    for (const Ref<Object>& object : selectedObjects)
        if (object) object->Root().SetParent(thisSelectContainer);
    return true;
}

void CameraMovementForPhone::DropSelectContainer() {
    if (!thisSelectContainer) return;
    // The children are let go first, so that they stay in the world when the container is
    // destroyed.
    for (const Ref<Object>& child : thisSelectContainer->ChildList()) child->SetParent(nullptr);
    Destroy(std::exchange(thisSelectContainer, nullptr));
}

} // namespace jovra
