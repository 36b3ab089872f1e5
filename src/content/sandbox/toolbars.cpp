/*
 * Builds the bars at the top right, the switches at the bottom right, the panel of clearing
 * actions and the frame that marks a pause. Buttons are bound straight to the components that do
 * the work: `SlowMotion` on the camera's object, the registry's `UndoBehaviour`, and
 * `ClearButtons`. Lights go the other way and read the state of those components, so they stay
 * right when something else changes it. The services must therefore be in place before
 * `AddToolbars` runs.
 */
#include "content/sandbox/toolbars.h"

#include "content/sandbox/tiles.h"
#include "content/shell/dialogs.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "shell/tweens.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/clear_buttons.h"
#include "world/controls/slow_motion.h"
#include "world/controls/undo_behaviour.h"

namespace jovra {

namespace {

void AddTimeBar(Object& row, const Ref<SlowMotion> time) {
    Object& bar = AddBar(row, "Time Bar");
    // `action` runs on a click, and `isChosen` is asked about the current target scale for the
    // light. The lambda copies the `Ref`, because it outlives this function.
    const auto add = [&](const char* caption, const char* glyph, void (SlowMotion::*action)(), auto isChosen) {
        ui::Button& tile = AddTile(bar, caption, glyph);
        tile.onClick.Bind(*time, action);
        LightWhile(tile, [time, isChosen](const Object&) { return isChosen(time->target); });
    };
    // The four conditions don't overlap, so at most one tile is lit: 0 lights Pause, 0.3 Slow, 1
    // Play and 2 Fast.
    add("Pause", "pause", &SlowMotion::Toggle, [](float scale) { return scale == 0; });
    add("Slow", "timer-sand", &SlowMotion::ToggleSlow, [](float scale) { return scale > 0 && scale < 1; });
    add("Play", "play", &SlowMotion::Play, [](float scale) { return scale == 1; });
    add("Fast", "fast-forward", &SlowMotion::Fast, [](float scale) { return scale > 1; });
}

Object& ClearButtonTemplate() {
    return ui::Sized(ui::AddButton(ui::kTemplate, "Clear", {.tone = ui::Tone::Bare, .align = ui::Align::Start}), 372)
        .Owner();
}

/// It waits above the screen, and drops down to hang under the top bars.
UISmoothSlide& AddClearPanel(Object& hud) {
    constexpr float kWaitingHeight = 600;
    Object& hook = ui::Place(ui::AddGroup(hud, "Clear Hook"), ui::kTopRight, {160, -kWaitingHeight}, {0, 0});
    auto& slide = hook.Add<UISmoothSlide>();
    // The drop makes up for the waiting height, then adds a bar with a margin above and below it:
    // 600 + 108 + 32 = 740.
    slide.targetPos = {0, -kWaitingHeight - kBarHeight - 2 * kBarMargin};

    auto& clear = ui::Place(AddBar(hook, "Clear Panel", true), ui::kBottomRight).Add<ClearButtons>();
    clear.buttonPreset = Shared(ClearButtonTemplate);
    const auto add = [&](const char* name, void (ClearButtons::*action)()) {
        // The reference is used up before the next entry is added, since a growing list may move
        // its elements.
        Event<>& func = clear.buttons.emplace_back(ClearButton{name, {}}).func;
        func.Bind(clear, action);
        // Choosing an action also puts the panel away.
        func.Bind(slide, &UISmoothSlide::Close);
        AddSound(func, "controls/sweep");
    };
    add("Clear stains", &ClearButtons::ClearDecals);
    add("Clear debris", &ClearButtons::ClearGibs);
    add("Clear corpses", &ClearButtons::ClearCorpses);
    add("Clear humans", &ClearButtons::ClearLiving);
    add("Clear everything", &ClearButtons::ClearEverything);
    return slide;
}

void AddEditBar(Object& row, UndoBehaviour& history, const Ref<UISmoothSlide> clearPanel) {
    Object& bar = AddBar(row, "Edit Bar");
    ui::Button& undo = AddTile(bar, "Undo", "undo-variant");
    undo.onClick.Bind(history, &UndoBehaviour::Undo);
    AddSound(undo.onClick, "controls/undo");
    ui::Button& clear = AddTile(bar, "Clear", "broom");
    clear.onClick.Bind(*clearPanel, &UISmoothSlide::Toggle);
    LightWhile(clear, [clearPanel](const Object&) { return clearPanel->IsOpen(); });
}

Object& LeaveDialog() {
    return NewDialog({.text = "Go back to the main menu? What you have not saved will be lost.",
                      .yes = "Leave",
                      .no = "Stay"})
        .root;
}

// The click merely opens the question. The change of scene hangs on its confirmation, so "Stay"
// leaves the sandbox as it is.
void AddExit(Object& bar, const SceneFrame& frame) {
    ui::Button& exit = AddTile(bar, "Exit", "exit-to-app");
    OpenConfirmation& question = AddConfirmation(exit.Owner(), LeaveDialog);
    LeadToScene(question.confirmEvent, frame, scenes::MainMenu);
    exit.onClick.Bind(question, &OpenConfirmation::Open);
}

// The controller gets the toggles themselves and can read their state. Panning starts switched on,
// snapping and magnifying off. `sandbox` is const, but its `controller` is a reference, so its
// fields can still be set.
void AddSwitchBar(const Sandbox& sandbox) {
    Object& bar = ui::Place(AddBar(sandbox.hud, "Switch Bar"), ui::kBottomRight, Vec2(kBarMargin));
    sandbox.controller.snapToggle = AddToggleTile(bar, "Snap", "magnet");
    sandbox.controller.previewToggle = AddToggleTile(bar, "Magnify", "magnify-plus");
    sandbox.controller.dragToggle = AddToggleTile(bar, "Pan", "cursor-move", true);
}

} // namespace

ui::Button& AddToolbars(const Sandbox& sandbox) {
    AddSwitchBar(sandbox);
    // Built before the row for two reasons: the edit bar needs its slide, and the later row is
    // drawn over the panel as it drops past.
    UISmoothSlide& clearPanel = AddClearPanel(sandbox.hud);

    Object& row = ui::AddRow(sandbox.hud, {.spacing = kBarMargin}, "Top Bars");
    ui::Place(row, ui::kTopRight, Vec2(kBarMargin));
    AddTimeBar(row, sandbox.camera.Get<SlowMotion>());
    AddEditBar(row, *sandbox.registry.undoBehaviourPublic, clearPanel);

    Object& gameBar = AddBar(row, "Game Bar");
    ui::Button& settings = AddTile(gameBar, "Settings", "settings");
    AddExit(gameBar, sandbox);
    // Returned unbound, because the panel that it opens is added to the canvas later.
    return settings;
}

void AddPauseNotice(const Sandbox& sandbox) {
    // A scale counts as standstill below this, which spares a comparison with exactly 0.
    constexpr float kStandstill = 1e-6f;
    Object& notice = ui::AddGroup(sandbox.canvas, "Pause Notice");
    ui::Image& frame = ui::Place(ui::AddShape(notice, "Frame", {kClear, 0, 6, ui::theme::kAccent}, {}), ui::kFill);
    // Starts invisible. The shape has a clear fill and a border of 6, so even when shown it tints
    // just the screen's edge.
    frame.color = kWhite.WithAlpha(0);

    auto& animator = notice.Add<Animator>();
    // Game time doesn't advance during a pause, so the fade has to run on real time.
    animator.realTime = true;
    animator.AddClip("Running");
    // A single key holds the colour at white; the gradual change comes from the transitions' fade
    // of 0.2 seconds.
    animator.AddClip("Paused").Field(frame, &ui::Image::color, {{0, kWhite}});
    animator.AddTransition(
        {.from = "Running", .to = "Paused", .when = {IsBelow("TimeScale", kStandstill)}, .fade = 0.2f});
    animator.AddTransition(
        {.from = "Paused", .to = "Running", .when = {IsAbove("TimeScale", kStandstill)}, .fade = 0.2f});
    notice.Add<TimeMenuAnimation>().animator = animator;
}

} // namespace jovra
