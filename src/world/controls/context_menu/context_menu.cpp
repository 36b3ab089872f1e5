/*
 * Runs the context menu from popping up to vanishing. `OnStart` places it, fills it with buttons
 * that suit the target and sets it growing; `OnFrame` eases its size between `startScale` and
 * `targetScale`, and `ShrinkAway` turns that same easing towards zero. A closing menu is destroyed
 * once its size reaches zero. `isMoving` is what makes `Accept` refuse presses during either
 * movement.
 */
#include "world/controls/context_menu/context_menu.h"

#include "devices/gates/chip.h"
#include "devices/machines/motor_wheel.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "living/human_controller.h"
#include "shell/names.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/real_time_ease.h"
#include "world/objects/breakable.h"
#include "world/objects/properties.h"

namespace jovra {

namespace {

/// The common buttons set the menu's height; whatever does not fit is scrolled to.
constexpr float kHeightPerButton = 145;
constexpr std::size_t kMostButtonsCounted = 4;
constexpr Vec2 kSeedSize{0.01f};
/// The canvas's last children, which draw over menus.
constexpr int kOverlayCount = 3;
/// How far a following camera may move in a frame without closing the menu.
constexpr float kFollowTolerance = 1;
/// What rounding leaves of a shake once it has been taken off again.
constexpr float kRestTolerance = 2e-4f;

/// The end of a shake is no camera move, or the menu of a firing gun would close with every shot.
Vec3 SteadyPosition(const CameraMovementForPhone& controller) {
    return controller.Owner().Position3() - Vec3(controller.shakePos, 0);
}

} // namespace

void ToggleText::OnFrame() {
    tex->text = toggle ? textOn : textOff;
}

void MenusCloser::CloseMenus(int substruct) {
    std::vector<Ref<ContextMenu>> menus;
    for (const Object& child : Owner().Children())
        if (child.tag == tags::ContextMenu) menus.push_back(child.Get<ContextMenu>());
    // Spares the last `substruct` menus in child order: with three menus and 1, the first two
    // close. A negative bound closes none.
    for (int i = 0; i < std::ssize(menus) - substruct; ++i) menus[static_cast<std::size_t>(i)]->Close();
}

void ContextMenu::OnStart() {
    Object& canvas = *Owner().Parent();
    // Done before this menu changes its place among its siblings, since their order decides which
    // menu is spared.
    canvas.Get<MenusCloser>()->CloseMenus(1);
    cameraMovementForPhone = CameraMovementForPhone::Main();
    container = Owner().Child(0)->Child(0);
    lastCamPos = SteadyPosition(*cameraMovementForPhone);

    ui::AnchoredRect& rect = ui::RectOf(*this);
    timeStartedLerping = Time().realNow;
    startScale = {};
    // Two buttons give a height of 290; four or more give 580.
    targetScale = {rect.Width(), kHeightPerButton * static_cast<float>(std::min(buttons.size(), kMostButtonsCounted))};
    rect.SetSize(kSeedSize);
    // Measured with the full size, so the menu still fits once grown. On a canvas 1000 wide, a
    // menu 200 wide may sit from -400 to 400.
    const Vec2 reach = (ui::RectOf(canvas).Size() - targetScale) / 2.f;
    rect.SetAnchoredPosition(glm::clamp(rect.AnchoredPosition(), -reach, reach));
    // With 10 children this is index 6, which leaves the last three above the menu.
    Owner().SetSiblingIndex(canvas.ChildCount() - 1 - kOverlayCount);

    if (trg) AddButtonsForTarget();
    const Input& input = Use<Input>();
    const bool fingerMoved = input.TouchCount() > 0 && input.TouchAt(0).delta != Vec2(0);
    // Closing comes after the growth has been set up, because it replaces that growth with a
    // shrink.
    if (fingerMoved || !trg || trg->tag == tags::EasterEgg) Close();
}

void ContextMenu::AddButtonsForTarget() {
    if (trg->Has<VPChip>()) AddButtons(buttonsForVP);
    AddButtons(buttons);
    if (const Ref<Properties> properties = trg->Get<Properties>(); properties && properties->canBurn)
        AddButtons({&IgniteButton, 1});
    if (trg->Has<HumanController>()) AddButtons(buttonsForLiving);
    if (MotorWheel::Of(*trg)) AddButtons(buttonsForWheels);
    if (trg->Has<jovra::Breakable>()) AddButtons(BreakableButton);
}

void ContextMenu::AddButtons(std::span<MenuButton> records) {
    for (MenuButton& record : records) {
        Object& row = Clone(defaultButton, container);
        row.name = record.name;
        ToggleText& text = *row.Child(0)->Get<ToggleText>();
        text.textOn = record.textOn;
        text.textOff = record.textOff;
        if (const Ref<ui::Icon> icon = row.GetBelow<ui::Icon>()) icon->glyph = record.icon;
        row.Get<ui::Button>()->onClick = record.func;
        // Raised once the row has its name and texts: a check such as `ParentCheck` finds the row
        // by name to set its toggle.
        record.checkFunc.Raise();
    }
}

Ref<Object> ContextMenu::Row(std::string_view name) const {
    return container->Find(name);
}

void ContextMenu::SetToggle(std::string_view name, bool on) {
    // The name must be that of a row already added, with its `ToggleText` on child 0.
    Row(name)->Child(0)->Get<ToggleText>()->toggle = on;
}

void ContextMenu::OnFrame() {
    CloseIfCameraMoved();

    const Vec2 size = RealTimeEase(startScale, targetScale, timeStartedLerping, lerpTime);
    ui::RectOf(*this).SetSize(size);
    isMoving = Time().realNow < timeStartedLerping + lerpTime;
    // Size zero alone is not enough, as an opening menu starts from zero too.
    if (isClosing && size == Vec2(0)) Destroy(Owner());

    if (!trg) Close();
    // Starting gave a menu that had already been told to close a size to grow to.
    if (isClosing && targetScale != Vec2(0)) ShrinkAway();
}

void ContextMenu::CloseIfCameraMoved() {
    const CameraMovementForPhone& controller = *cameraMovementForPhone;
    const Vec3 position = SteadyPosition(controller);
    // The stored position is renewed every frame, even during a shake, so movement never adds up
    // over several frames.
    const float moved = Distance(position, std::exchange(lastCamPos, position));
    if (controller.shakeIntensity == 0 && moved > (controller.follow ? kFollowTolerance : kRestTolerance)) Close();
}

void ContextMenu::Close() {
    // A second call would start the shrink over.
    if (isClosing) return;
    isClosing = isMoving = true;
    ShrinkAway();
}

void ContextMenu::ShrinkAway() {
    timeStartedLerping = Time().realNow;
    // Starts from the present size, so a menu closed while half grown does not jump.
    startScale = ui::RectOf(*this).Size();
    targetScale = {};
}

bool ContextMenu::Accept() {
    if (isMoving) return false;
    // Closes even if the target is gone, in which case the press counts for nothing.
    Close();
    return static_cast<bool>(trg);
}

bool ContextMenu::IsSelected(const Ref<Object>& object) const {
    return object && Contains(cameraMovementForPhone->selectedObjects, object);
}

std::vector<Ref<Object>> ContextMenu::SubjectsOf(const Ref<Object>& object) const {
    if (!IsSelected(object)) return {object};
    // A copy, so pruning it leaves the controller's own list as it was, and callers may change
    // that list while they walk this one.
    std::vector<Ref<Object>> selection = cameraMovementForPhone->selectedObjects;
    Prune(selection);
    return selection;
}

} // namespace jovra
