/*
 * Prepares a scene for loading mods. AddModLoader fills the public part of the registry, adds a
 * ModLoader to the camera's object, hands it blueprints wrapped in Shared, and then builds the log
 * panel whose parts the loader keeps. AddBareSpawnRegistry supplies the named pages in a scene
 * without a spawn menu.
 */
#include "content/mods/mod_loading.h"

#include "content/catalogue.h"
#include "content/living/living.h"
#include "content/workshop/props.h"
#include "content/workshop/world_services.h"
#include "engine/render/camera.h"
#include "engine/ui/builders.h"
#include "mods/mod_loader.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "shell/tweens.h"
#include "world/spawn/spawn_buttons_list.h"

namespace jovra {

namespace {

constexpr Vec2 kPanelSize{640, 164};
constexpr float kPanelHeightAboveEdge = 160;
constexpr float kPanelPadding = 20;

Object& ProgressLine() {
    return ui::AddCaption(ui::kTemplate, "Progress").Owner();
}

Object& CorruptedFileMessage() {
    constexpr Vec2 kSize{1100, 68};
    const ui::Shape pill{ui::theme::kDanger, kSize.y, ui::theme::kOutlineWidth, ui::theme::kShadow};
    Object& message = ui::AddShape(ui::kTemplate, "Log Message", pill, kSize).Owner();
    message.Add<ui::Label>().style = {.size = 32, .align = ui::Align::Centre};
    message.Add<LogMessage>();
    return message;
}

void AddLogPanel(ModLoader& loader, Object& parent) {
    Object& host = ui::AddGroup(parent, "Mod Log");
    ui::Image& panel = ui::Place(ui::AddPanel(host, "Log Panel"), ui::kBottom, {0, kPanelHeightAboveEdge}, kPanelSize);
    // The panel is only for reading, so it lets touches through to what lies beneath it.
    panel.takesTouches = false;
    panel.shape.fill = ui::theme::kWindow;
    // The target is an offset from the placed position: -160 - 2 * 164 = -488, which takes the
    // panel from 160 above the edge to 328 below it, out of sight.
    panel.Owner().Add<UISmoothSlide>().targetPos = {0, -kPanelHeightAboveEdge - 2 * kPanelSize.y};
    loader.logsMenu = ui::MakeRow(panel, {.spacing = kPanelPadding, .padding = kPanelPadding});

    // The icon is a square that fills the row between the paddings: 164 - 2 * 20 = 124.
    loader.icon = ui::AddImage(panel, "Icon", nullptr, Vec2(kPanelSize.y - 2 * kPanelPadding));
    Object& texts = ui::Flex(ui::AddColumn(panel, {.spacing = 4}, "Texts"));
    loader.logText = ui::AddLabel(texts, "Loading mods", {.bold = true});
    loader.logsContainer = ui::AddColumn(texts, {.spacing = 0}, "Lines");
    loader.logsContainer->Add<LogsHistory>();

    // Messages start 60 above the panel's top edge: 160 + 164 + 60 = 384. Derived from the panel's
    // constants, so the two stay apart if those change.
    const float aboveThePanel = kPanelHeightAboveEdge + kPanelSize.y + 60;
    loader.logMessagePosition = ui::Place(ui::AddGroup(host, "Messages"), ui::kBottom, {0, aboveThePanel}, {0, 0});
}

} // namespace

Object& DefaultModObject() {
    Object& object = NewProp("Mod", {.sprite = "props/crate", .stuff = Stuff::Wood});
    object.SetLayer(layers::Default);
    return object;
}

void AddModLoader(const SceneFrame& frame, Object& parent) {
    frame.registry.physicMaterialsPublic = PhysicsMaterials();
    frame.registry.grabTransformPublic = Shared(GrabPoint);

    auto& loader = frame.camera.Owner().Add<ModLoader>();
    loader.defaultObject = Shared(DefaultModObject);
    loader.defaultLivingObject = Shared(BaseHuman);
    loader.log = Shared(ProgressLine);
    loader.logMessage = Shared(CorruptedFileMessage);
    AddLogPanel(loader, parent);
}

void AddBareSpawnRegistry() {
    auto& registry = NewObject("SpawnButtons").Add<SpawnButtonsList>();
    // Entries are added in the order of `pages::InOrder`, so an entry's index equals its page's
    // place there.
    for (const std::string_view page : pages::InOrder) registry.spawnButtonListPublic.push_back({std::string(page)});
}

} // namespace jovra
