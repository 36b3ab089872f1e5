/*
 * Drives the mod editor's camera. Each frame one finger pans canvasContainer or picks a body part,
 * two fingers pinch, and then the pan is clamped and the glides advance. Select and ZoomTo only
 * store goals, in targetPos and wantedSize_, which Glide approaches over the following frames and
 * clears on arrival. The edited part and the living root are also kept in ModEditor, where other
 * editor code reads them.
 */
#include "mods/editor/camera_movement_for_mod_menu.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/interface.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/tabs.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

constexpr float kEditedAlpha = 1;
constexpr float kCandidateAlpha = 0.6f;
constexpr float kRestingAlpha = 0.3f;

constexpr float kPickReach = 0.2f;
constexpr float kPanLimit = 10;
constexpr float kNearZ = -10; ///< The camera stands here when zoomed right in, and twice as far when zoomed right out.

/// A glide covers this share of the way that is left in each tick.
constexpr float kGlideShare = 0.2f;
constexpr float kGlideTickSeconds = 0.01f;
constexpr float kArrived = 0.001f;

/// How far from the middle a fitted object may reach, as shares of half the view.
constexpr Vec2 kFreeView{0.24f, 0.74f};

void Tint(const Object& part, float alpha) {
    // The colour is replaced, not multiplied, so tints do not build up. Parts without a sprite are
    // passed over.
    if (const Ref<SpriteRenderer> renderer = part.Get<SpriteRenderer>()) renderer->color = kWhite.WithAlpha(alpha);
}

} // namespace

CameraMovementForModMenu& Viewport() {
    return *ModEditor::mainCamera->Get<CameraMovementForModMenu>();
}

void CameraMovementForModMenu::Adopt(Object& root) {
    ModEditor::selectedObjectRoot = selectedObjectRoot = root;
    // A goal left from the previous root would otherwise pull the new one away.
    targetPos.reset();
    root.ForEach([](const Object& object) { Tint(object, kRestingAlpha); });
    // The root must have a child 0, since it is dereferenced at once.
    ModEditor::selectedObject = root.Child(0);
    Tint(*ModEditor::selectedObject, kEditedAlpha);
}

void CameraMovementForModMenu::Select(Object& part) {
    // The old part dims before the new one brightens, so choosing the same part again leaves it
    // bright.
    Tint(*ModEditor::selectedObject, kRestingAlpha);
    Tint(part, kEditedAlpha);
    ModEditor::selectedObject = part;
    const Vec2 fromRoot = part.Position() - selectedObjectRoot->Position();
    // The pan is taken out here and added back in Glide, so the goal follows later panning. With
    // the preview at (0, 0), the part (0, 2) from its root and a pan of (2, 0), targetPos is (-2,
    // -2) and the goal (0, -2), which brings the part to (0, 0).
    targetPos = ModEditor::preview->Position() - fromRoot - canvasContainer->LocalPosition();
}

void CameraMovementForModMenu::ZoomToFit(Object& object) {
    Vec2 reach;
    for (const Ref<SpriteRenderer>& renderer : object.GetAllBelow<SpriteRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        reach = glm::max(reach, glm::max(bounds.max - object.Position(), object.Position() - bounds.min));
    }
    // The size is half the view's height, so the width is divided by the aspect. A reach of (1.2,
    // 0.74) gives (5, 1), and at an aspect of 2 the larger of 1 and 2.5 wins.
    const Vec2 halfView = reach / kFreeView;
    ZoomTo(std::max(halfView.y, halfView.x / ModEditor::mainCamera->Aspect()));
}

void CameraMovementForModMenu::Recentre() {
    canvasContainer->SetLocalPosition(Vec3(0));
}

void CameraMovementForModMenu::Zoom() {
    const Touch& first = Use<Input>().TouchAt(0);
    const Touch& second = Use<Input>().TouchAt(1);
    const float before = Distance(first.position - first.delta, second.position - second.delta);
    const float now = Distance(first.position, second.position);
    const float size = ModEditor::mainCamera->size;
    // The change scales with the size, so a pinch feels alike at every zoom. Fingers going from
    // 100 to 200 apart at size 2 and sensitivity 0.1 give 1.98.
    SetSize(size + (before - now) * scrollSensitivity * size / 1000);
    // Otherwise Glide would go on pulling towards the older goal.
    wantedSize_.reset();
}

bool CameraMovementForModMenu::IsPointerOverUIObject() const {
    return Use<ui::Interface>().IsOverInterface(Use<Input>().Pointer());
}

void CameraMovementForModMenu::OnFrame() {
    const Input& input = Use<Input>();
    if (input.TouchCount() == 0) {
        // Cleared only when no finger is left, so the finger that remains after a pinch does not
        // start to pan.
        wasZoommed_ = false;
    } else if (input.TouchCount() == 1) {
        // Pan must run before Pick, which uses the canMoveCamera_ and startMousePos_ that Pan sets
        // when the touch begins.
        Pan(input.TouchAt(0));
        if (ModEditor::IsLiving()) Pick(input.TouchAt(0));
    } else if (input.TouchCount() == 2 && ModEditor::canDragCamera) {
        DropCandidate();
        wasZoommed_ = true;
        Zoom();
    }
    canvasContainer->SetPosition(glm::clamp(canvasContainer->Position(), -kPanLimit, kPanLimit));
    Glide();
}

void CameraMovementForModMenu::Pan(const Touch& touch) {
    const Vec2 point = ModEditor::mainCamera->ScreenToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) {
        canMoveCamera_ = !IsPointerOverUIObject();
        startMousePos_ = point;
        startCanvasPos_ = canvasContainer->Position();
    } else if (touch.phase == TouchPhase::Moved && canMoveCamera_ && !wasZoommed_ && ModEditor::canDragCamera) {
        // Measured from the start of the touch, not from the last frame, so errors do not add up.
        canvasContainer->SetPosition(startCanvasPos_ + point - startMousePos_);
    }
}

void CameraMovementForModMenu::Pick(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Ref<Object> part = canMoveCamera_ ? PartAt(startMousePos_) : nullptr;
        if (!part || part == ModEditor::selectedObject) return;
        selectedObject = part;
        Tint(*part, kCandidateAlpha);
    } else if (touch.phase == TouchPhase::Ended && selectedObject) {
        // The candidate is cleared as it is handed over, so a later DropCandidate cannot dim the
        // part that is now edited.
        Select(*std::exchange(selectedObject, {}));
        ModEditor::builder->Get<OpenBuilderPrefab>()->ReopenTab();
    } else if (touch.phase != TouchPhase::Stationary) {
        DropCandidate();
    }
}

Ref<Object> CameraMovementForModMenu::PartAt(Vec2 point) const {
    const std::vector<Ref<Properties>> parts = ModEditor::preview->GetAllBelow<Properties>();
    const auto distance = [point](const Ref<Properties>& part) { return Distance(part->Owner().Position(), point); };
    const auto nearest = std::ranges::min_element(parts, {}, distance);
    // With no parts min_element returns the end, which must be ruled out before it is
    // dereferenced.
    if (nearest == parts.end() || distance(*nearest) > kPickReach) return {};
    return (*nearest)->Owner();
}

void CameraMovementForModMenu::DropCandidate() {
    if (selectedObject) Tint(*std::exchange(selectedObject, {}), kRestingAlpha);
}

void CameraMovementForModMenu::SetSize(float size) {
    ModEditor::mainCamera->size = Clamp(size, minZoom, maxZoom);
    // With limits of 0.1 and 5, a size of 0.1 gives -10, 2.55 gives -15 and 5 gives -20.
    Owner().SetZ(kNearZ * (1 + InverseLerp(minZoom, maxZoom, size)));
}

void CameraMovementForModMenu::Glide() {
    // Makes the glide independent of the frame rate: 0.01 s covers 0.2 of the way, and 0.02 s
    // covers 1 - 0.8 * 0.8 = 0.36, the same as two ticks.
    const float share = 1 - std::pow(1 - kGlideShare, Time().realDt / kGlideTickSeconds);
    if (wantedSize_) {
        const float size = ModEditor::mainCamera->size;
        const bool arrived = std::abs(size - *wantedSize_) <= kArrived;
        SetSize(arrived ? *std::exchange(wantedSize_, {}) : Lerp(size, *wantedSize_, share));
    }
    if (!selectedObjectRoot || !targetPos) return;
    const Vec2 goal = *targetPos + canvasContainer->LocalPosition();
    const Vec2 position = selectedObjectRoot->Position();
    const bool arrived = Distance(position, goal) <= kArrived;
    selectedObjectRoot->SetPosition(arrived ? goal : Lerp(position, goal, share));
    if (arrived) targetPos.reset();
}

} // namespace jovra
