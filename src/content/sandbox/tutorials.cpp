/*
 * Builds four popups that each teach a gesture twice, side by side: with fingers and with a mouse.
 * `NewTutorial` makes a `Stage` for each half and hands it to the lesson's act, which adds the
 * props and keys their movement. All movement of a stage goes into one looping clip, so the hand,
 * the cursor and the things they act on stay in step by sharing key times. An act asks `HasMouse`
 * where the two ways of doing it differ.
 */
#include "content/sandbox/tutorials.h"

#include "content/shell/dialogs.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"

namespace jovra {

namespace {

using namespace ui::theme;
using Path = AnimationKeys<Vec2>;
using Presses = AnimationKeys<bool>;

constexpr Vec2 kStageSize{540, 380};
constexpr Color kStageColor = Color::Hex(0x56657d);
// Length of every loop. Paths and turns are keyed back to their start by this time, so that the
// repeat doesn't jump.
constexpr float kLoopSeconds = 3.4f;
constexpr Vec2 kMouseSize{88, 132};

/// One half of a tutorial: a little scene that plays round and round. Places count from its middle.
class Stage {
public:
    Stage(Object& column, bool mouse)
        : root_(ui::AddShape(column, "Stage", {kStageColor, kControlRadius}, kStageSize).Owner()),
          clip_(NewLoop(root_)), mouse_(mouse) {
        root_.Add<ui::Clip>();
        // Has to be the first child, because `LightMouse` finds the drawing by that index. Items
        // are added after it.
        if (mouse) ui::Place(AddDrawing(root_, "tutorial/mouse", kMouseSize), ui::kBottomLeft, {20, 20});
    }

    Object& Root() const { return root_; }
    ClipBuilder& Clip() { return clip_; }
    bool HasMouse() const { return mouse_; }

    // The size follows from the sprite's pixels: one of 16 by 16 at 3 units per pixel is shown at
    // 48 by 48.
    ui::Image& AddItem(const char* drawing, Vec2 at, float unitsPerPixel = 3) {
        const SpritePtr sprite = LoadSprite(drawing);
        return ui::Place(ui::AddImage(root_, "Item", sprite, sprite->rect.Size() * unitsPerPixel), ui::kCentre, at);
    }

    /// The first finger, or the cursor and the left button.
    void AddPointer(const Path& path, const Presses& presses, float handTilt = 20) {
        // The drawing hangs on the tip and moves with it. Its pivot is where it points, so that
        // this spot, and not the middle of the picture, lies on the path.
        Object& tip = AddTip(path, presses);
        if (mouse_) {
            PivotAt(AddDrawing(tip, "tutorial/cursor", {44, 62}), {0.1f, 0.93f});
            LightMouse("tutorial/mouse_button", presses);
            return;
        }
        Object& hand = PivotAt(AddDrawing(tip, "tutorial/hand", {100, 140}), {0.36f, 0.93f});
        hand.SetLocalAngle(handTilt);
        // A hand that leans the other way is also mirrored, and so looks like the other hand.
        if (handTilt < 0) hand.SetLocalScale(Vec2(-1, 1));
    }

    /// A point that follows `path`, with a ring while it presses.
    Object& AddTip(const Path& path, const Presses& presses) {
        // `path` needs at least one key, which gives the starting place. With exactly one, the tip
        // stays there.
        Object& tip = ui::Place(ui::AddGroup(root_, "Tip"), ui::kCentre, path.front().value, {0, 0});
        clip_.Position(tip, path, Ease::Smooth);
        clip_.Active(AddDrawing(tip, "tutorial/touch", Vec2(68), kAccent).Owner(), presses);
        return tip;
    }

    // Lays a tinted part over the whole mouse, at the same size, so the drawings line up without
    // offsets. Valid on a stage with a mouse; elsewhere child 0 would be something else.
    Object& LightMouse(const char* part, const Presses& presses) {
        Object& light = AddDrawing(*root_.Child(0), part, kMouseSize, kAccent).Owner();
        clip_.Active(light, presses);
        return light;
    }

private:
    // Static because it runs in the constructor's initialiser list. Real time keeps the lesson
    // playing while the game stands still.
    static ClipBuilder NewLoop(Object& root) {
        auto& animator = root.Add<Animator>();
        animator.realTime = true;
        return animator.AddClip("Gesture", {.seconds = kLoopSeconds, .loop = true});
    }

    static ui::Image& AddDrawing(Object& parent, const char* name, Vec2 size, Color color = kWhite) {
        ui::Image& image = ui::AddImage(parent, "Drawing", LoadSprite(name, {.smooth = true}), size);
        image.color = color;
        return image;
    }

    static Object& PivotAt(ui::Image& image, Vec2 pivot) {
        ui::RectOf(image).SetPivot(pivot);
        return image.Owner();
    }

    // Members are initialised in the order of declaration, and the clip is made on `root_`, so
    // `root_` must stay first.
    Object& root_;
    ClipBuilder clip_;
    bool mouse_;
};

// One press from `from` to `to`, with 0 < `from` < `to`. `Held(0.3f, 3)` is off until 0.3, on
// until 3 and off for the rest of the loop.
Presses Held(float from, float to) {
    return {{0, false}, {from, true}, {to, false}};
}

void ActRotation(Stage& stage) {
    constexpr Vec2 kCrate{0, -10};
    Object& crate = stage.AddItem("props/crate", kCrate).Owner();
    stage.Clip().Angle(crate, {{0, 0}, {1.1f, 0}, {2.3f, 40}, {3, 40}, {kLoopSeconds, 0}}, Ease::Smooth);
    // The holding finger presses from 0.3 to 3, around the whole turn, which runs from 1.1 to 2.3.
    stage.AddPointer({{0, kCrate}}, Held(0.3f, 3), -30);
    if (stage.HasMouse()) {
        stage.LightMouse("tutorial/mouse_wheel", Held(1, 2.4f));
        return;
    }
    // The second finger starts 170 to the right of the crate and ends at 40 degrees, with the same
    // key times as the crate's turn, so the two move together.
    const Vec2 from = kCrate + Direction(0) * 170.f;
    const Vec2 to = kCrate + Direction(40) * 170.f;
    stage.AddPointer({{0, from}, {1.1f, from}, {2.3f, to}, {3, to}, {kLoopSeconds, from}}, Held(0.8f, 2.7f));
}

void ActContextMenu(Stage& stage) {
    constexpr Vec2 kCrate{-50, 20};
    stage.AddItem("props/crate", kCrate);
    Object& menu =
        ui::Place(ui::AddShape(stage.Root(), "Menu", {kWindow, 16}, {180, 230}), ui::kCentre, {140, 20}).Owner();
    ui::MakeColumn(menu, {.spacing = 14, .padding = 18});
    for (const char* glyph : {"delete", "power", "glyphs/snowflake", "fire"}) {
        Object& row = ui::AddRow(menu);
        ui::AddIcon(row, glyph, 38, kAccent);
        ui::AddShape(row, "Line", {kMutedText, 5}, {84, 10});
    }
    // The menu starts to grow at 1.1, just before the second tap lifts at 1.14, and is gone at
    // 3.2, before the loop restarts.
    stage.Clip().Scale(menu, {{0, {0, 0}}, {1.1f, {0, 0}}, {1.3f, {1, 1}}, {3, {1, 1}}, {3.2f, {0, 0}}}, Ease::Smooth);
    stage.AddPointer({{0, kCrate}}, {{0, false}, {0.6f, true}, {0.78f, false}, {0.96f, true}, {1.14f, false}});
}

void ActSelection(Stage& stage) {
    constexpr Vec2 kFrom{-140, 140};
    constexpr Vec2 kTo{200, -70};
    for (const auto& [drawing, at] : {std::pair("props/crate", Vec2(-40, 35)), std::pair("props/wheel", Vec2(115, 35))})
        stage.Clip().Field(stage.AddItem(drawing, at), &ui::Image::color, {{0, kWhite}, {2, kWhite.WithAlpha(0.6f)}},
                           Ease::Step);

    const ui::Shape look{kAccent.WithAlpha(0.2f), 8, 4, kAccent};
    ui::AnchoredRect& zone = ui::RectOf(ui::Place(ui::AddShape(stage.Root(), "Zone", look, {}), ui::kCentre, kFrom));
    // With the pivot at the top left, the box grows right and down from `kFrom`. Its size reaches
    // (340, 210) between 1.2 and 2.4, the times at which the pointer travels to `kTo`, so the
    // corner follows the finger.
    zone.SetPivot({0, 1});
    stage.Clip()
        .Property(zone, &ui::AnchoredRect::Size, &ui::AnchoredRect::SetSize,
                  {{1.2f, {0, 0}}, {2.4f, glm::abs(kTo - kFrom)}}, Ease::Smooth)
        .Active(zone.Owner(), Held(1.2f, 2.8f));
    // The press begins at 0.3 but the movement at 1.2: the pause shows that the finger must rest
    // first.
    stage.AddPointer({{1.2f, kFrom}, {2.4f, kTo}, {3, kTo}, {kLoopSeconds, kFrom}}, Held(0.3f, 2.8f));
}

void ActAiming(Stage& stage) {
    constexpr Vec2 kPistol{-80, 20};
    constexpr float kAim = 18;
    constexpr float kUnitsPerPixel = 6;
    ui::Image& pistol = stage.AddItem("firearms/revolver", kPistol, kUnitsPerPixel);
    const Vec2 size = ui::RectOf(pistol).Size();
    Object& flash = stage.AddItem("firearms/flash_1", {}, kUnitsPerPixel).Owner();
    // As a child of the pistol the flash turns with it. The negative offset of its own width moves
    // it outside the right edge.
    flash.SetParent(pistol.Owner());
    ui::Place(flash, ui::kRight, {-ui::RectOf(flash).Width(), size.y / 4});
    stage.Clip()
        .Angle(pistol.Owner(), {{0, 0}, {1, 0}, {2, kAim}, {3, kAim}, {kLoopSeconds, 0}}, Ease::Smooth)
        .Active(flash,
                {{0, false}, {2, true}, {2.12f, false}, {2.3f, true}, {2.42f, false}, {2.6f, true}, {2.72f, false}});

    const Vec2 grip = kPistol - size * 0.36f;
    const Vec2 near = stage.HasMouse() ? grip : kPistol + Vec2(160, 0);
    // Lies at the pistol's own angle, so the pointer ends on the line of aim: 260 at 18 degrees is
    // about (247, 80) from the pistol.
    const Vec2 far = kPistol + Direction(kAim) * 260.f;
    const Path away{{1, near}, {2, far}, {3, far}, {kLoopSeconds, near}};
    if (stage.HasMouse()) {
        // A mouse has one cursor, which leaves the grip to aim. A bare ring stays behind to mark
        // the hold.
        stage.AddTip({{0, grip}}, Held(0.3f, 3));
        stage.AddPointer(away, Held(0.3f, 3));
        // The drawing of the left button, mirrored, stands for the right one.
        stage.LightMouse("tutorial/mouse_button", Held(0.8f, 2.9f)).SetLocalScale(Vec2(-1, 1));
    } else {
        stage.AddPointer({{0, grip}}, Held(0.3f, 3), -20);
        stage.AddPointer(away, Held(0.8f, 2.9f));
    }
}

struct Lesson {
    const char* title;
    // Called once per half, so an act must build everything on the stage that it gets.
    void (*act)(Stage&);
    const char* withFingers;
    const char* withMouse;
};

Object& NewTutorial(const Lesson& lesson) {
    constexpr float kGutter = 32;
    const Popup popup = NewPopup("Tutorial", lesson.title, 2 * kStageSize.x + kGutter + 80);
    Object& halves = ui::AddRow(popup.window, {.spacing = kGutter, .across = ui::Align::Start});
    for (const bool mouse : {false, true}) {
        Object& half = ui::Sized(ui::AddColumn(halves, {.spacing = 12}), kStageSize.x);
        ui::AddCaption(half, mouse ? "With a mouse" : "With fingers");
        // The `Stage` is needed just while building; its objects and their animator stay behind in
        // the popup.
        Stage stage(half, mouse);
        lesson.act(stage);
        ui::AddLabel(half, mouse ? lesson.withMouse : lesson.withFingers, {.size = 30, .wrap = true});
    }
    popup.CloseWith(ui::AddButton(popup.window, "Got it", {.tone = ui::Tone::Accent}));
    return popup.root;
}

} // namespace

Object& RotationTutorial() {
    // The texts go by position, fingers first and then the mouse. Both are plain strings, so a
    // swap would compile and put them under the wrong halves.
    return NewTutorial({"Turn things", ActRotation, "Hold an object with one finger and circle it with a second.",
                        "Hold an object with the left button and roll the wheel."});
}

Object& ContextTutorial() {
    return NewTutorial({"Do more with things", ActContextMenu,
                        "Tap an object twice for its menu: freeze, resize, ignite, copy and more.",
                        "Double-click an object for its menu: freeze, resize, ignite, copy and more."});
}

Object& SelectTutorial() {
    return NewTutorial({"Select several things", ActSelection,
                        "Rest a finger on empty space, then drag a box. Pause to move them all as one.",
                        "Hold the left button still on empty space, then drag a box. Pause to move them all as one."});
}

Object& WeaponTutorial() {
    return NewTutorial({"Aim and fire", ActAiming,
                        "Hold a weapon and aim with a second finger. Move that finger far away to fire.",
                        "Hold a weapon, then hold the right button too and aim. Move far away to fire."});
}

} // namespace jovra
