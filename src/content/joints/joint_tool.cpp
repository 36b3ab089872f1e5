/*
 * Builds the drawer from which the player picks a joint tool: an opener button at the right of the
 * screen and, off screen beside it, a panel with a grid of tool buttons. `AddJointTool` first
 * makes the drawer object and its `ConstraintController`, then lets the two halves fill in one
 * shared `UISmoothSlide`: the panel sets how far it travels, and the opener toggles it. A tool
 * button passes its id on through `ConstraintSelect`, while the opener's icon reads the current
 * tool from the controller. At the end the controller and a static anchor body are handed to the
 * sandbox's registry and controller.
 */
#include "content/joints/joint_tool.h"

#include "content/joints/joint_visuals.h"
#include "content/sandbox/action_effects.h"
#include "content/sandbox/gesture_aids.h"
#include "content/sandbox/tiles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/ui/builders.h"
#include "shell/global_setting.h"
#include "shell/tweens.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/joints/constraint_controller.h"
#include "world/joints/tool_buttons.h"

namespace jovra {

namespace {

using Tool = ConstraintToolId;

// One cell of the grid. `icon` is a sprite name within "tools/", and `label` also serves as the
// name of the button object.
struct ToolEntry {
    Tool id;
    const char* label;
    const char* icon;
};

/// Row by row, so that each breakable joint lies under its solid twin.
constexpr ToolEntry kTools[] = {
    {Tool::None, "Move", "move"},
    {Tool::Delete, "Delete", "delete"},
    {Tool::Activate, "Activate", "activate"},
    {Tool::Levitate, "Levitate", "levitate"},
    {Tool::ActivationWire, "Wire", "wire"},
    {Tool::Rope, "Rope", "rope"},
    {Tool::Rod, "Rod", "rod"},
    {Tool::Weld, "Weld", "weld"},
    {Tool::Pin, "Pin", "pin"},
    {Tool::Spring, "Spring", "spring"},
    {Tool::BreakableRope, "Breakable rope", "breakable_rope"},
    {Tool::BreakableRod, "Breakable rod", "breakable_rod"},
    {Tool::BreakableWeld, "Breakable weld", "breakable_weld"},
    {Tool::BreakablePin, "Breakable pin", "breakable_pin"},
};

constexpr Vec2 kOpenerSize{128, 148};
constexpr Vec2 kIconSize{96};
constexpr Vec2 kCellSize{164, 184};
// Columns by rows. The 15 cells must hold the whole of `kTools`, which has 14 entries, so a second
// new tool needs another row.
constexpr Vec2 kCells{5, 3};
constexpr float kCellGap = 12;
constexpr float kLabelHeight = 68;

SpritePtr IconOf(const ToolEntry& tool) {
    return LoadSprite(std::string("tools/") + tool.icon, {.smooth = true});
}

// Static, so a joint fastened to it holds its other end to a fixed place in the world.
Object& NewWorldAnchor() {
    Object& anchor = NewObject("World Anchor");
    anchor.tag = tags::Bound;
    anchor.Add<Body>(BodyType::Static);
    return anchor;
}

// `drawer` must already carry the controller, since the button is given the drawer as its `main`
// object.
void AddToolButton(Object& grid, Object& drawer, const ToolEntry& tool) {
    ui::Button& button = ui::AddBlankButton(grid, tool.label, kCellSize);
    const ui::Shape ring{.fill = ui::theme::kAccent.WithAlpha(0.22f),
                         .radius = ui::theme::kControlRadius,
                         .borderWidth = 4,
                         .borderColor = ui::theme::kAccent};
    // The mark fills the cell and is handed to `ConstraintSelect` below, which can thus show the
    // choice without knowing how the ring is drawn.
    ui::Image& chosen = ui::Place(ui::AddShape(button, "Chosen", ring, kCellSize), ui::kFill);
    ui::Place(ui::AddImage(button, "Icon", IconOf(tool), kIconSize), ui::kTop, {0, kCellGap});
    ui::Place(ui::AddLabel(button, tool.label, {.size = 26, .align = ui::Align::Centre, .wrap = true}), ui::kBottomEdge,
              {6, 6}, {ui::kKeep, kLabelHeight});

    ConstraintSelect& select = button.Owner().Add<ConstraintSelect>();
    select.ID = tool.id;
    select.main = drawer;
    select.chosenMark = chosen.Owner();
    button.onClick.Bind(select, &ConstraintSelect::Select);
}

/// The panel waits just beyond the screen's edge, and pushes the opener ahead of it as it slides in.
void AddPanel(Object& drawer, UISmoothSlide& slide) {
    // Each cell brings one gap with it, and the last gap is taken off again: 5 * (164 + 12) - 12 =
    // 868 wide and 3 * (184 + 12) - 12 = 576 high.
    const Vec2 gridSize = kCells * (kCellSize + kCellGap) - kCellGap;
    const Vec2 size = gridSize + 2 * ui::theme::kMargin;
    ui::Image& panel = ui::Place(ui::AddPanel(drawer, "Tool panel"), ui::kLeft, {kOpenerSize.x + kBarMargin, 0}, size);
    // The extra unit is slack: with exactly 868, a rounding error could leave too little room for
    // the fifth column.
    Object& grid = ui::Place(ui::AddGrid(panel, kCellSize, kCellGap), ui::kCentre, {}, gridSize + 1.f);
    for (const ToolEntry& tool : kTools) AddToolButton(grid, drawer, tool);

    // The drawer stands `kBarMargin` inside the edge, so the closed panel begins exactly at the
    // edge. Moving left by its width plus one margin brings it fully into view with a margin to
    // its right, and leaves the same gap between it and the opener.
    slide.targetPos = {-size.x - kBarMargin, 0};
    slide.deactivate = true;
    // The opener must stay out of this list, as it is what opens the drawer again.
    slide.deactivateList = {panel.Owner()};
}

void AddOpener(Object& drawer, UISmoothSlide& slide, ConstraintController& controller) {
    ui::Button& opener = ui::Place(ui::AddPanel(drawer, "Tools"), ui::kFill).Owner().Add<ui::Button>();
    ui::Place(ui::AddLabel(opener, "Tools", {.size = 22}), ui::kBottom, {0, kCellGap});
    opener.onClick.Bind(slide, &UISmoothSlide::Toggle);

    // Starts with the icon of `Tool::None`, so that entry must remain first in `kTools`.
    ui::Image& icon = ui::AddImage(opener, "Current tool", IconOf(kTools[0]), kIconSize);
    IconConstraint& current = ui::Place(icon, ui::kTop, {0, kCellGap}).Owner().Add<IconConstraint>();
    current.controller = controller;
    // Sized by the number of entries but indexed by tool id, so the ids must be distinct and run
    // from 0 to 13. The order of `kTools` is free to follow the grid.
    current.icons.resize(std::size(kTools));
    for (const ToolEntry& tool : kTools) current.icons[static_cast<std::size_t>(tool.id)] = IconOf(tool);
}

} // namespace

void AddJointTool(const Sandbox& sandbox) {
    Object& drawer = ui::Place(ui::AddGroup(sandbox.hud, "ConstraintButton"), ui::kRight, {kBarMargin, 0}, kOpenerSize);
    ConstraintController& controller = drawer.Add<ConstraintController>();
    // These two are copied once, here. A snap switch set on the sandbox's controller later would
    // not reach this one.
    controller.snapScale = sandbox.controller.snapScale;
    controller.snapToggle = sandbox.controller.snapToggle;
    controller.rotationBall = Shared(RotationHandle);
    controller.DeleteEffect = Shared(DeleteEffect);
    // Matched by position, so the order of this list matters.
    controller.constraints = JointVisuals();
    controller.ropePreview = Shared(JointPreview);
    // With no spatial blend, the tool's sounds are equally loud wherever the camera is.
    controller.voice = drawer.Add<AudioSource>(AudioSettings{.spatialBlend = 0});
    controller.activateSound = "joints/activate";
    controller.levitateSound = "joints/levitate";

    UISmoothSlide& slide = drawer.Add<UISmoothSlide>();
    AddPanel(drawer, slide);
    AddOpener(drawer, slide, controller);

    sandbox.registry.defaultConstraintControllerPublic = controller;
    sandbox.registry.defaultConstraintBodyPublic = NewWorldAnchor();
    sandbox.controller.constraintController = controller;
}

} // namespace jovra
