/*
 * Puts together the scene of the mod editor: a stage that can be panned and zoomed, and over it
 * the docks with the tools, the steps and the file tiles, and the panels to choose a mod from.
 * ModMenuGlobalSettings is the registry they share; the builders enter in it the objects that
 * others look up. Their order matters: the step bar fetches the OpenBuilderPrefab that the tool
 * panel creates, and the step bar and top bar add themselves or their tiles to the list of the
 * slide that shows the tools.
 */
#include "content/editor/mod_editor.h"

#include "content/editor/editor_parts.h"
#include "content/sandbox/tiles.h"
#include "content/shell/dialogs.h"
#include "content/workshop/stuff.h"
#include "content/workshop/world_services.h"
#include "engine/render/camera.h"
#include "mods/editor/camera_movement_for_mod_menu.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/mod_packer.h"
#include "mods/editor/stage.h"
#include "mods/editor/stage_aids.h"
#include "mods/editor/tabs.h"
#include "shell/layout_helpers.h"
#include "shell/popups.h"
#include "shell/tweens.h"

namespace jovra {

namespace {

constexpr float kStartZoom = 1.5f;
constexpr float kPinchSensitivity = 3;
/// Fine enough that the smallest box is half a pixel of a drawing wide.
constexpr float kWorldCanvasUnit = 0.002f;
// The grid sorts behind what lies on the stage, and the handles sort in front of it.
constexpr int kGridOrder = -100;
constexpr int kHandleOrder = 100;

constexpr float kBuilderWidth = 660;
// The height of the bar with a margin above and below it. What hangs under the bar keeps this
// distance from the top.
constexpr float kBelowTopBar = kBarHeight + 2 * kBarMargin;
/// How far a panel goes to be out of sight, with its shadow.
constexpr float kAway = kBuilderWidth + 100;

/// Panning moves the container, with the stage and its handles. The screen canvas in it stays put.
void AddStage(const SceneFrame& frame, ModEditor& registry) {
    frame.camera.size = kStartZoom;
    frame.camera.background = Color::Hex(0x526078);
    Object& container = frame.camera.Owner().AddChild("Canvas Container");
    // The screen canvas becomes a child of the container but keeps its local pose, so it sits in
    // the container just as it sat in its former parent.
    frame.canvas.SetParent(container, Keep::LocalPose);
    container.AddChild("Grid").Add<StageGrid>().sortingOrder = kGridOrder;

    auto& viewport = frame.camera.Owner().Add<CameraMovementForModMenu>();
    viewport.canvasContainer = container;
    viewport.scrollSensitivity = kPinchSensitivity;

    // The camera sees twice its size in height, here 2 * 1.5 = 3 world units, which makes 3 /
    // 0.002 = 1500 canvas units. The width is that times the aspect, about 2667 at 16:9. It is
    // worked out from the start zoom, so the two stay in step if that changes.
    const Vec2 view = Vec2(frame.camera.Aspect(), 1) * 2.f * kStartZoom / kWorldCanvasUnit;
    registry.mainCameraPublic = frame.camera;
    registry.mainCanvasPublic = frame.canvas;
    registry.previewPublic = container.AddChild("Preview");
    registry.worldCanvasPublic = ui::AddWorldCanvas(container, "World Canvas", view, kWorldCanvasUnit, kHandleOrder);
}

/// A layer of the screen whose slide moves all on it out of the way.
UISmoothSlide& AddDock(Object& canvas, std::string name, Vec2 away) {
    auto& slide = ui::AddGroup(canvas, std::move(name)).Add<UISmoothSlide>();
    slide.targetPos = away;
    return slide;
}

/// What shows while taps on the stage add a point or pick pixels.
void AddTapMode(Object& canvas, ModEditor& registry) {
    Object& panel = ui::AddGroup(canvas, "Tap Mode");
    ui::EventsOf(panel);
    ui::Image& note = ui::Place(ui::AddPanel(panel, "Instruction"), ui::kTop, {0, kBarMargin}, {ui::kFit, 96});
    // The note lies over the stage, and must not swallow the taps meant for what is beneath it.
    note.takesTouches = false;
    ui::AddLabel(ui::MakeRow(note, {.padding = {40, 0}}), "");
    panel.SetActive(false);
    registry.polygonAddPanelPublic = panel;

    ui::Button& done = ui::AddButton(canvas, "Done", {.icon = "check", .tone = ui::Tone::Accent});
    // Starts kAway = 660 + 100 = 760 units to the right of its resting place, out of sight. The
    // slide's target of -760 brings it back to an inset of two margins.
    ui::Place(done, ui::kBottomRight, {2 * kBarMargin - kAway, 2 * kBarMargin}, {300, ui::kKeep});
    done.onClick.Bind(done.Owner().Add<ApplyModButton>(), &ApplyModButton::Apply);
    registry.applySlidePublic = done.Owner().Add<UISmoothSlide>();
    registry.applySlidePublic->targetPos = {-kAway, 0};
}

/// Returns the slide that shows the tools.
UISmoothSlide& AddBuilder(Object& dock, ModEditor& registry) {
    Object& panel = ui::AddPanel(dock, "Tool Panel").Owner();
    ui::Place(panel, ui::kRightEdge, {kBarMargin - kAway, kBarMargin}, {kBuilderWidth, ui::kKeep});
    // The group that holds the open tab. AddStepBar gets the component from it through the
    // registry, so the panel has to be built before the bar.
    registry.builderPublic = ui::AddGroup(panel, "Builder");
    registry.builderPublic->Add<OpenBuilderPrefab>();

    auto& slide = panel.Add<UISmoothSlide>();
    // As with the Done button, the panel waits 760 units off to the right, and the slide cancels
    // that offset to leave one margin.
    slide.targetPos = {-kAway, 0};
    slide.deactivate = true;
    return slide;
}

Object& StepTile() {
    return AddToggleTile(ui::kTemplate, "Step", "").Owner();
}

// Makes a step and adds its tab to the builder. The step remembers the tab by its index, which is
// the number of tabs before this one is added: the first gets 0. The binding must therefore come
// before the append, and tabs must not be reordered or removed afterwards.
StepButton NewStep(OpenBuilderPrefab& builder, std::string name, std::string glyph, Blueprint tab) {
    StepButton step{std::move(name), std::move(glyph)};
    step.stepFunctions.Bind(builder, &OpenBuilderPrefab::ChangeTab, static_cast<int>(builder.tabs.size()));
    builder.tabs.emplace_back(Shared(tab));
    return step;
}

/// The bar hangs under the top bar, and scrolls if the screen is too low for it.
Object& AddStepBar(Object& dock, ModEditor& registry) {
    constexpr float kWidth = kTileSize.x + 2 * kBarPadding;
    Object& room = ui::Place(ui::AddGroup(dock, "Step Room"), ui::kLeftEdge, Vec2(kBarMargin), {kWidth, ui::kKeep});
    ui::RectOf(room).SetEndMargins(kBarMargin, kBelowTopBar);
    // The height of 0 is only a start. The fitter below sizes the bar, with the room as its limit.
    Object& bar = ui::Place(ui::AddPanel(room, "Step Bar"), ui::kTop, {}, {kWidth, 0}).Owner();
    ui::RectOf(bar).SetPivot(Vec2(0.5f));
    Object& tiles = ui::Place(ui::AddColumn(bar, {.spacing = 2, .padding = kBarPadding}, "Steps"), ui::kTop);
    bar.Add<ui::ScrollView>().content = ui::RectOf(tiles);
    bar.Add<SizeFitterClamped>().viewPort = ui::RectOf(room);

    OpenBuilderPrefab& builder = *registry.builderPublic->Get<OpenBuilderPrefab>();
    // These three steps appear in both lists, so they are made once and share their tabs, 0 to 2.
    // The lists then add Picture, Physics and Grip as 3 to 5, and Layers, the body's Physics and
    // Face as 6 to 8. The index follows the order of creation and not the order on the bar.
    const StepButton colliders = NewStep(builder, "Colliders", "vector-square", editor_tabs::Colliders);
    const StepButton extras = NewStep(builder, "Extras", "puzzle", editor_tabs::Extras);
    const StepButton info = NewStep(builder, "Info", "information-outline", editor_tabs::Info);

    auto& steps = dock.Add<Steps>();
    steps.container = tiles;
    steps.defaultStepButton = Shared(StepTile);
    steps.stepsForMisc = {NewStep(builder, "Picture", "image", editor_tabs::Picture),
                          colliders,
                          NewStep(builder, "Physics", "tune", editor_tabs::Physics),
                          NewStep(builder, "Grip", "hand-pointing-right", editor_tabs::Grip),
                          extras,
                          info};
    steps.stepsForLiving = {NewStep(builder, "Layers", "layers", editor_tabs::Layers),
                            colliders,
                            NewStep(builder, "Physics", "tune", editor_tabs::BodyPhysics),
                            NewStep(builder, "Face", "eye", editor_tabs::Face),
                            extras,
                            info};
    registry.stepstPublic = steps;
    return room;
}

Object& OverwriteDialog() {
    return NewDialog({.text = "You already have a mod of this name. Replace it?", .yes = "Replace", .no = "Cancel"})
        .root;
}

Object& DiscardDialog() {
    return NewDialog({.text = "Close this mod? What you have not saved will be lost.",
                      .yes = "Close it",
                      .no = "Keep editing"})
        .root;
}

OpenConfirmation& AddQuestion(Object& host, Blueprint dialog) {
    OpenConfirmation& question = AddConfirmation(host, dialog);
    question.confirmationContainer = nullptr; // Here the screen canvas lies a level further below the camera.
    return question;
}

// A click runs the check, which has two ways out. One event writes the mod at once, the other
// opens the question, and a yes there leads to the writing.
Object& AddSaveTile(Object& bar, const SceneFrame& frame) {
    auto& packer = frame.camera.Owner().Add<ModPacker>();
    packer.savedSound = "ui/saved";

    ui::Button& save = AddTile(bar, "Save", "content-save");
    OpenConfirmation& question = AddQuestion(save.Owner(), OverwriteDialog);
    // The packer is told to overwrite before it is told to write, so these two bindings should
    // keep their order.
    question.confirmEvent.Bind(packer, &ModPacker::OverWrite);
    question.confirmEvent.Bind(packer, &ModPacker::ConvertObjectToJson);

    auto& check = save.Owner().Add<CheckObjectBeforeSave>();
    check.writeEvent.Bind(packer, &ModPacker::ConvertObjectToJson);
    check.overwriteEvent.Bind(question, &OpenConfirmation::Open);
    save.onClick.Bind(check, &CheckObjectBeforeSave::Check);
    return save.Owner();
}

Object& AddCloseTile(Object& bar) {
    ui::Button& close = AddTile(bar, "Close", "close");
    OpenConfirmation& question = AddQuestion(close.Owner(), DiscardDialog);
    // Closing asks first and removes the staged object only on a yes.
    question.confirmEvent.Bind(close.Owner().Add<DestroyModObject>(), &DestroyModObject::DestroyObject);
    close.onClick.Bind(question, &OpenConfirmation::Open);
    return close.Owner();
}

void AddExitTile(Object& bar, const SceneFrame& frame) {
    ui::Button& exit = AddTile(bar, "Exit", "exit-to-app");
    OpenConfirmation& question = AddQuestion(exit.Owner(), DiscardDialog);
    LeadToScene(question.confirmEvent, frame, scenes::MainMenu);
    // With nothing on the stage there is nothing to lose, so the question is skipped. Raising its
    // confirm event takes the same way to the main menu as a yes would.
    exit.onClick.Bind(question, [](OpenConfirmation& leave) {
        if (ModEditor::StagedObject())
            leave.Open();
        else
            leave.confirmEvent.Raise();
    });
}

/// Saving and closing show along with the tools.
void AddTopBar(Object& dock, const SceneFrame& frame, UISmoothSlide& tools) {
    Object& row = ui::Place(ui::AddRow(dock, {.spacing = 28}, "Top Bar"), ui::kTopLeft, Vec2(kBarMargin));
    Object& bar = AddBar(row, "File Bar");
    AddExitTile(bar, frame);
    // Only Close and Save join the list of the tools' slide. Exit stays out of it, as it must also
    // work while no mod is open.
    tools.deactivateList.emplace_back(AddCloseTile(bar));
    tools.deactivateList.emplace_back(AddSaveTile(bar, frame));
    ui::Label& caption = ui::Sized(ui::AddLabel(row, "", {.size = 40, .bold = true}), 580);
    caption.Owner().Add<StageCaption>().emptyText = "Mod editor";
}

} // namespace

void BuildModEditor() {
    const SceneFrame frame = AddSceneFrame();
    AddWorldServices(frame.registry, frame.camera.Owner());
    auto& registry = NewObject("Mod Editor").Add<ModMenuGlobalSettings>();
    registry.physicMaterialsPublic = PhysicsMaterials();
    registry.typesPublic = ModPages();
    registry.defaultIconSpritePublic = DefaultModIcon();
    AddStage(frame, registry);
    AddTapMode(frame.canvas, registry);

    // Two slides are nested here: the dock's moves all that lies on it aside, and the panel's
    // brings in the tools. As they move different objects, neither upsets the other's position.
    registry.builderSlidePublic = AddDock(frame.canvas, "Builder Dock", {kAway, 0});
    UISmoothSlide& tools = AddBuilder(registry.builderSlidePublic->Owner(), registry);

    // Goes 1.5 * 760 = 1140 units to the left, further than the builder's dock, because the top
    // bar with its wide caption rides on this one too.
    registry.stepsSlidePublic = AddDock(frame.canvas, "Steps Dock", {-1.5f * kAway, 0});
    Object& stepsDock = registry.stepsSlidePublic->Owner();
    tools.deactivateList.emplace_back(AddStepBar(stepsDock, registry));
    AddTopBar(stepsDock, frame, tools);

    Object& choosers = ui::Place(ui::AddGroup(frame.canvas, "Choosers"), ui::kFill, Vec2(kBarMargin / 2));
    ui::RectOf(choosers).SetEndMargins(kBarMargin, kBelowTopBar);
    AddModChoosers(choosers, registry);
    // Shifted left by 660 / 2 = 330 units, which centres it on the part of the screen that the
    // tool panel leaves free.
    registry.showDebugTextPublic = AddLowToast(frame.canvas, -kBuilderWidth / 2);
}

} // namespace jovra
