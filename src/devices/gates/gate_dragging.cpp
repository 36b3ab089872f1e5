/*
 * Handles touch on the gate board: dragging gates, dropping them on the trash zone, and panning
 * and zooming the view. Gates and content follow the finger through an offset taken when a drag
 * begins, so they don't jump to it. GateDrag reads the trash zone's flag while it moves, but
 * deletes only on release.
 */
#include "devices/gates/gate_dragging.h"

#include "devices/gates/gate_behaviour.h"
#include "devices/gates/gate_editor.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "world/controls/pointer.h"

namespace jovra {

namespace {

constexpr Vec2 kOffScreen{10000};
constexpr Color kAboutToGo{0.4f, 0.4f, 0.4f, 0.4f};

constexpr float kZoomPerPixel = 0.003f;
constexpr float kLeastZoom = 0.1f;
constexpr float kMostZoom = 1;

bool IsAnyFingerDown() {
    return !std::ranges::all_of(Use<Input>().Touches(), &Touch::IsOver);
}

} // namespace

void GateDrag::OnCreate() {
    Owner().SetPosition(kOffScreen);
}

void GateDrag::BeginDrag() {
    shift = Owner().Position() - PointerOnScreen();
    GlobalVSEditor::Play(&GateSounds::pickUp);
}

void GateDrag::Drag(bool canBeDeleted) {
    Owner().SetPosition(PointerOnScreen() + shift);
    ui::AnchoredRect& rect = ui::RectOf(*this);
    // Snaps to the grid: 47 becomes 2.35 cells, then 2, then 40. The clamps allow for the gate's
    // size because its position is its top left corner, so one 200 wide stops at x = 4800.
    const Vec2 cells = rect.AnchoredPosition() / kGridStep;
    rect.SetAnchoredPosition({Clamp(Round(cells.x) * kGridStep, -kBoardReach, kBoardReach - rect.Width()),
                              Clamp(Round(cells.y) * kGridStep, rect.Height() - kBoardReach, kBoardReach)});
    Get<ui::Image>()->color = canBeDeleted && GlobalVSEditor::gateDelete->canDelete ? kAboutToGo : kWhite;
}

void GateDrag::EndDrag() {
    if (!GlobalVSEditor::gateDelete->canDelete) return GlobalVSEditor::Play(&GateSounds::putDown);
    GlobalVSEditor::Play(&GateSounds::remove);

    // At once, or another finger could close the editor in this frame and have the gate written into the record.
    if (const Ref<GateBehaviour> running = Get<GateBehaviour>()->connectedScript) DestroyNow(running->Owner());
    // Takes this component with it, so nothing may use its members afterwards; FollowFinger does
    // nothing more after EndDrag.
    DestroyNow(Owner());
}

void GateDrag::BeginSpawnDrag() {
    GlobalVSEditor::Play(&GateSounds::pickUp);
    Run(FollowFinger());
}

Task GateDrag::FollowFinger() {
    shift = {};
    // Drags once before waiting, so the gate leaves its off-screen place in the same frame.
    do {
        Drag(false);
        co_await EndOfFrame();
    } while (IsAnyFingerDown());
    EndDrag();
}

// A touch still counts in the frame of its release, so every drop comes before this.
void GateDelete::OnFrame() {
    if (Use<Input>().TouchCount() == 0 && std::exchange(canDelete, false)) onFingersGone.Raise();
}

void GateContainerMove::BeginDrag() {
    shift = content->Position() - PointerOnScreen();
}

void GateContainerMove::Drag() {
    // After a pinch, startZoom stays false until OnFrame has taken a new shift, which keeps the
    // old one from throwing the content aside.
    if (Use<Input>().TouchCount() <= 1 && startZoom) content->SetPosition(PointerOnScreen() + shift);
    ui::AnchoredRect& rect = ui::RectOf(*content);
    rect.SetAnchoredPosition(glm::clamp(rect.AnchoredPosition(), -GateDrag::kBoardReach, GateDrag::kBoardReach));
}

void GateContainerMove::OnFrame() {
    const Input& input = Use<Input>();
    if (input.TouchCount() != 2) {
        // The finger that stays pans on from where the pinch has left the board.
        if (!std::exchange(startZoom, true)) BeginDrag();
        return;
    }

    const float distance = Distance(input.TouchAt(0).position, input.TouchAt(1).position);
    if (std::exchange(startZoom, false)) {
        startDist = distance;
        startSize = Owner().LocalScale().x;
    }
    // Spreading the fingers 100 pixels from where the pinch began adds 0.3, so 0.5 becomes 0.8,
    // while 0.9 stops at 1.
    Owner().SetLocalScale(Vec2(Clamp(startSize + (distance - startDist) * kZoomPerPixel, kLeastZoom, kMostZoom)));
}

} // namespace jovra
