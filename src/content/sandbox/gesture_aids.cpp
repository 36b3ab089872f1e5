/*
 * Builds the on-screen aids for touch control and connects them to the sandbox's
 * CameraMovementForPhone. AddGestureAids and AddMagnifier create parts in the scene and store
 * references in the controller, which then shows, hides and fills them. RotationHandle and
 * ResizeCross are blueprints whose knobs pass drags to RotateObject and SizerStretch. The resize
 * arms are drawn inside a scaled group, and their knobs undo that scale.
 */
#include "content/sandbox/gesture_aids.h"

#include "content/sandbox/tiles.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "shell/tweens.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/resize_cross.h"
#include "world/controls/rotate_object.h"
#include "world/controls/weapon_trigger.h"

namespace jovra {

namespace {

using namespace ui::theme;

/// Puts it just beyond the top or bottom edge of the screen, from where it slides in to `inset`.
UISmoothSlide& SlideInFrom(ui::Node node, ui::Anchor anchor, Vec2 inset) {
    constexpr float kHiddenBy = 40;
    // Read at once, so the node must have its final height before this call. A panel 80 high is
    // placed 80 + 40 = 120 beyond the edge.
    const float outside = ui::RectOf(*node).Height() + kHiddenBy;
    ui::Place(*node, anchor, {inset.x, -outside});
    auto& slide = node->Add<UISmoothSlide>();
    // The target is an offset from that hidden place, not a position. At the bottom, -120 + (120 +
    // inset) leaves the node at its inset. At the top the sign flips, because inwards is down
    // there. Sideways the node is already in place, hence 0.
    slide.targetPos = {0, (anchor.min.y == 0 ? 1.f : -1.f) * (outside + inset.y)};
    return slide;
}

/// Draws a slider as a bar that turns red beyond the mark at which a weapon fires.
class GaugeBar : public ui::Widget {
public:
    Ref<ui::Slider> slider;

    void Paint(Painter& painter, const Bounds& area) const override {
        const float radius = area.Size().y / 2;
        // The filled part is at least as wide as the bar is high, so its round ends stay whole at
        // 0. In a bar 322 by 22, a share of 0 gives a width of 22 and a share of 0.5 gives 22 +
        // 150 = 172.
        const auto upTo = [&](float share) {
            return Bounds{area.min, {Lerp(area.min.x + 2 * radius, area.max.x, share), area.max.y}};
        };
        const float value = slider->Value();
        ui::PaintShape(painter, area, {kTrack, radius});
        // The bar turns red at the mark itself, not only past it.
        ui::PaintShape(painter, upTo(value), {value >= kFiringGaugeValue ? kDanger : kAccent, radius});
        // Found with the same function as the fill, so the fill's end meets the mark exactly at
        // the firing value. A plain share of the width would be off by the round end.
        const Vec2 mark(upTo(kFiringGaugeValue).max.x, area.Centre().y);
        ui::PaintShape(painter, Bounds::Around(mark, {6, 2 * radius + 16}), {kText, 3});
    }
};

void AddFireGauge(const Sandbox& sandbox) {
    ui::Image& panel = ui::Sized(ui::AddPanel(sandbox.hud, "Fire Gauge"), 600, 80);
    panel.takesTouches = false;
    SlideInFrom(panel, ui::kTop, {0, kBarHeight + 2 * kBarMargin});
    auto& slider = panel.Owner().Add<ui::Slider>();
    // The slider only holds a value for GaugeBar to draw. Disabled, it does not react to the
    // player's finger.
    slider.SetEnabled(false);
    sandbox.controller.shootingSlider = slider;

    Object& row = ui::MakeRow(panel, {.padding = {28, 0}});
    ui::AddCaption(row, "Aim");
    ui::Flex(ui::Sized(ui::AddColumn(row, {}, "Bar"), 100, 22)).Add<GaugeBar>().slider = slider;
    ui::AddCaption(row, "Fire");
}

// Adds a tile that starts off screen and lists its slide with the controller, which can then bring
// it in. The insets 380 and 564 differ by 184, so tiles 168 wide stand 16 apart.
ui::Button& AddActivationButton(const Sandbox& sandbox, const char* caption, const char* glyph, float inset,
                                Color fill) {
    ui::Button& button = AddTile(sandbox.hud, caption, glyph, {168, 148});
    button.Get<ui::Image>()->shape = {fill, kPanelRadius, kOutlineWidth, kOutline, 28};
    sandbox.controller.activationButtons.emplace_back(SlideInFrom(button, ui::kBottomRight, {inset, kBarMargin}));
    return button;
}

void AddActivationButtons(const Sandbox& sandbox) {
    CameraMovementForPhone& controller = sandbox.controller;
    AddActivationButton(sandbox, "Use", "power", 380, kPanel)
        .onClick.Bind(controller, &CameraMovementForPhone::ActivateTarget);
    // Firing needs both press and release, so that a weapon can keep firing while the button is
    // held. A click, as for "Use", would come only once.
    ui::PointerEvents& fire = ui::EventsOf(AddActivationButton(sandbox, "Fire", "crosshairs-gps", 564, kDanger));
    fire.onDown.Bind(controller, &CameraMovementForPhone::ActivateWeapon);
    fire.onUp.Bind(controller, &CameraMovementForPhone::DeactivateWeapon);
}

void AddUnfollowButton(const Sandbox& sandbox) {
    ui::Button& button = ui::AddButton(sandbox.hud, "Stop following", {.icon = "video-off", .tone = ui::Tone::Accent});
    button.onClick.Bind(sandbox.controller, &CameraMovementForPhone::Unfollow);
    // The controller keeps the button's object here, whereas for the activation tiles it keeps the
    // slides.
    sandbox.controller.UnfollowMenu = SlideInFrom(button, ui::kBottom, {-40, kBarMargin + kBarPadding}).Owner();
}

/// It is shown at three times its size.
Object& SelectZone() {
    // Radius and outline are given for a third of the final size: 3 and 1.4 appear as 9 and 4.2.
    return ui::AddShape(ui::kTemplate, "Select Zone", {kAccent.WithAlpha(0.18f), 3, 1.4f, kAccent}, {}).Owner();
}

/// A disc with a glyph in it, which keep their share of the rectangle as that grows.
void AddKnobFace(Object& knob, const char* glyph) {
    // Anchors both corners at a share of the parent instead of giving a size. With 0.12 the disc
    // takes 76% of the knob, and with 0.26 the glyph takes 48%.
    const auto inset = [](ui::Node node, float share) { ui::Place(*node, {Vec2(share), Vec2(1 - share)}); };
    inset(ui::AddShape(knob, "Disc", {kAccent, kControlSize, 4, kText, 10}, {}), 0.12f);
    inset(ui::AddIcon(knob, glyph), 0.26f);
}

// All three events go to the same arm: the press starts a stretch, drags continue it and the
// release ends it. Leaving one out would break the sequence.
void AddGrip(Object& knob, const char* glyph, SizerStretch& arm) {
    AddKnobFace(knob, glyph);
    ui::PointerEvents& events = ui::EventsOf(knob);
    events.onDown.Bind(arm, &SizerStretch::OnStretchStart);
    events.onDrag.Bind(arm, &SizerStretch::OnStretch);
    events.onUp.Bind(arm, &SizerStretch::OnStretchEnd);
}

SizerStretch& MakeArm(Object& arm, Object& cross) {
    auto& stretch = arm.Add<SizerStretch>();
    stretch.mainRect = ui::RectOf(arm);
    stretch.mainObject = cross;
    return stretch;
}

/// It starts behind the middle, which keeps its knob within reach of the object.
void AddAxisArm(Object& cross, bool vertical) {
    constexpr float kInnerEnd = -28;
    constexpr float kThickness = 0.8f;
    const Vec2 along = vertical ? Vec2(0, 1) : Vec2(1, 0);

    const ui::Shape line{kText.WithAlpha(0.8f), kThickness};
    // Child 0 must be the "Arms" group, which ResizeCross adds first. The arm inherits its scale,
    // which is why the line is only 0.8 thick here.
    Object& arm = ui::AddShape(cross.Child(0), vertical ? "Height Arm" : "Width Arm", line, Vec2(kThickness)).Owner();
    // Puts the pivot at the inner end, (0.5, 0) for height and (0, 0.5) for width, so the arm
    // grows outwards only.
    ui::RectOf(arm).SetPivot(0.5f - along / 2.f);
    ui::RectOf(arm).SetAnchoredPosition(along * kInnerEnd);
    SizerStretch& stretch = MakeArm(arm, cross);
    stretch.vertical = vertical;

    Object& knob = ui::AddGroup(arm, vertical ? "Resize Height" : "Resize Width");
    ui::Place(knob, vertical ? ui::kTop : ui::kRight, {}, Vec2(kControlSize));
    // With a centred pivot, the middle of the knob sits on the arm's outer end and travels with
    // it.
    ui::RectOf(knob).SetPivot(Vec2(0.5f));
    // Cancels the scale of the "Arms" group, so the knob keeps its `kControlSize` on screen.
    knob.SetLocalScale(Vec2(1 / SizerStretch::kArmScale));
    // The glyph's arrows point up and down, so the width knob is turned to make them point
    // sideways.
    if (!vertical) knob.SetLocalAngle(90);
    AddGrip(knob, "unfold-more", stretch);
}

} // namespace

void AddGestureAids(const Sandbox& sandbox) {
    AddFireGauge(sandbox);
    AddActivationButtons(sandbox);
    AddUnfollowButton(sandbox);
    sandbox.controller.selectZone = Shared(SelectZone);
}

void AddMagnifier(const Sandbox& sandbox) {
    constexpr int kPicturePixels = 384;
    auto& camera = NewObject("Magnifier Camera").Add<Camera>();
    camera.size = 0.45f;
    // The camera draws into this texture and the lens shows the same one as a sprite, so it must
    // be set before MakeSprite is called below.
    camera.target = std::make_shared<Texture>(kPicturePixels, kPicturePixels);
    // Camera and lens both start inactive, so no second view is drawn until the magnifier is
    // wanted. Both have to be switched on for it to show a picture.
    camera.Owner().SetActive(false);

    Object& lens = ui::AddShape(sandbox.canvas, "Magnifier", {kWindow, 14, 0, kClear, 28}, Vec2(340)).Owner();
    ui::Place(ui::AddImage(lens, "Picture", MakeSprite(camera.target, {.smooth = true}), {}), ui::kFill, Vec2(8));
    ui::AddShape(lens, "Sight", {kClear, 14, 4, kAccent}, Vec2(28));
    lens.SetActive(false);

    sandbox.controller.pointCamera = camera;
    sandbox.controller.pointPreview = ui::RectOf(lens);
}

// It starts with no size. The face is laid out in shares, so it fills whatever rectangle the
// handle is given later.
Object& RotationHandle() {
    Object& handle = ui::Place(ui::AddGroup(ui::kTemplate, "Rotation Handle"), ui::kCentre, {}, {0, 0});
    AddKnobFace(handle, "rotate-3d");
    ui::EventsOf(handle).onDrag.Bind(handle.Add<RotateObject>(), &RotateObject::Drag);
    return handle;
}

Object& ResizeCross() {
    Object& cross = ui::Place(ui::AddGroup(ui::kTemplate, "Resize Cross"), ui::kCentre, {}, Vec2(1000));
    cross.Add<SetUIObjectPos>();
    // Must stay the first child of the cross, because AddAxisArm looks it up by index.
    ui::Place(ui::AddGroup(cross, "Arms"), ui::kCentre, {}, {0, 0}).SetLocalScale(Vec2(SizerStretch::kArmScale));
    AddAxisArm(cross, true);
    AddAxisArm(cross, false);

    // It does not turn with the object, because it answers to the finger's sideways movement alone.
    Object& even = ui::Place(ui::AddGroup(cross, "Resize Evenly"), {Vec2(0.63f), Vec2(0.726f)});
    // This knob hangs on the cross and not in "Arms", so it needs no counter-scale. Its anchors
    // span 0.63 to 0.726 of 1000, a square of 96 towards the upper right.
    SizerStretch& stretch = MakeArm(even, cross);
    stretch.bothSides = true;
    AddGrip(even, "arrow-expand-all", stretch);
    return cross;
}

} // namespace jovra
