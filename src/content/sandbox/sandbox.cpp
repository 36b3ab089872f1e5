/*
 * Assembles the sandbox scene in two stages: everything but the map, then the map loader and the
 * secrets that depend on its choice. The camera's object is the hub for the touch controller, the
 * ads and slow motion, while the undo history and the tutorial templates are published through the
 * scene's registry. The `Sandbox` value carries these references to the other builders. Those look
 * up what earlier steps left there, so the order of the calls matters.
 */
#include "content/sandbox/sandbox.h"

#include "content/gates/gate_editor_screen.h"
#include "content/joints/joint_tool.h"
#include "content/maps/map_secrets.h"
#include "content/maps/maps.h"
#include "content/mods/mod_loading.h"
#include "content/sandbox/context_menu_template.h"
#include "content/sandbox/gesture_aids.h"
#include "content/sandbox/spawn_drawer.h"
#include "content/sandbox/toolbars.h"
#include "content/sandbox/tutorials.h"
#include "content/storage/saving.h"
#include "content/workshop/world_services.h"
#include "engine/render/camera.h"
#include "engine/ui/builders.h"
#include "shell/ads_manager.h"
#include "shell/global_setting.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/context_menu/context_menu.h"
#include "world/controls/slow_motion.h"
#include "world/controls/undo_behaviour.h"

namespace jovra {

namespace {

constexpr float kStartZoom = 4;
constexpr float kWidestZoom = 20;
constexpr float kSnapDegrees = 15;
constexpr float kFastMotion = 2;

Object& SelectedContainer() {
    return NewTemplate("SelectedContainer");
}

CameraMovementForPhone& AddTouchController(const SceneFrame& frame) {
    auto& controller = frame.camera.Owner().Add<CameraMovementForPhone>();
    controller.mainCanvas = frame.canvas;
    controller.menu = Shared(ContextMenuTemplate);
    controller.selectedContainer = Shared(SelectedContainer);
    // A complement: all layers but these two can be grabbed.
    controller.grabMask = ~MaskOf(layers::Water, layers::Ground);
    controller.maxZoom = kWidestZoom;
    // Stored as a reciprocal: a turn of 30 degrees times 1/15 makes 2 snapping steps.
    controller.rotationSnapScale = 1 / kSnapDegrees;
    frame.canvas.Add<MenusCloser>();
    return controller;
}

void AddServices(const SceneFrame& frame) {
    Object& hub = frame.camera.Owner();
    hub.Add<AdsManager>();
    hub.Add<SlowMotion>().fastMotionScale = kFastMotion;

    GlobalSetting& registry = frame.registry;
    AddWorldServices(registry, hub);
    // `AddToolbars` dereferences this and fetches `SlowMotion` from the camera's object, so both
    // must exist before it runs.
    registry.undoBehaviourPublic = registry.Owner().Add<UndoBehaviour>();
    registry.contextTutorialPublic = Shared(ContextTutorial);
    registry.rotationTutorialPublic = Shared(RotationTutorial);
    registry.selectTutorialPublic = Shared(SelectTutorial);
    registry.weaponTutorialPublic = Shared(WeaponTutorial);
}

} // namespace

Sandbox BuildSandboxWithoutMap() {
    const SceneFrame frame = AddSceneFrame();
    frame.camera.size = kStartZoom;
    AddServices(frame);
    // Braced initialisers run from left to right, so the controller is complete before the HUD
    // group joins the canvas.
    const Sandbox sandbox{frame, AddTouchController(frame), ui::AddGroup(frame.canvas, "HUD")};

    AddSpawnRegistry();
    AddGestureAids(sandbox);
    AddSpawnDrawer(sandbox);
    // Kept because the settings panel is added last, to lie over context menus, yet opens from
    // this button.
    ui::Button& settingsButton = AddToolbars(sandbox);
    AddJointTool(sandbox);
    AddGateEditor();
    AddSaveSystem(frame.registry, sandbox.hud);
    AddModLoader(frame, sandbox.hud);

    // The canvas's last three children draw over context menus.
    AddPauseNotice(sandbox);
    AddMagnifier(sandbox);
    AddSettingsPanel(frame, settingsButton);
    return sandbox;
}

void BuildSandbox() {
    const Sandbox sandbox = BuildSandboxWithoutMap();
    const MapLoader& loader = AddMapLoader(NewObject("Map Loader"));
    AddMapSecrets(loader.SettleChoice(), sandbox);
}

} // namespace jovra
