/*
 * Puts the main menu together: changing backdrop, title, map cards, and buttons with the panels
 * they open. BuildMainMenu makes one SceneFrame and passes it on, so the parts share its canvas,
 * camera and settings. A map card hands its name to ChangeGameScene and leads to the sandbox
 * scene.
 */
#include "content/menu/main_menu.h"

#include "content/editor/mod_editor.h"
#include "content/files/file_screen.h"
#include "content/menu/backdrops.h"
#include "content/mods/mod_loading.h"
#include "content/shell/scene_frame.h"
#include "engine/render/sprite.h"
#include "engine/ui/builders.h"
#include "shell/scene_change.h"
#include "shell/settings_data.h"

namespace jovra {

namespace {

constexpr float kEdge = 48;
constexpr Vec2 kMapCardSize{268, 206}; // Three rows fit above the buttons even at the largest interface size.
// Each name serves as label, as scene argument and, in lower case, as the picture's file name:
// "Blade" needs menu/map_blade. All of them are also keys of the map loader. Nine names fill three
// rows of three.
constexpr std::array kMapNames{"Default", "Flatgrass", "Hills", "Mountain", "Water",
                               "Stairs",  "Skate",     "Blade", "Tiny"};

void AddTitle(Object& canvas) {
    ui::Place(ui::AddImage(canvas, "Title", LoadSprite("menu/title"), {630, 210}), ui::kTopLeft, {kEdge, kEdge});
}

void AddMapButton(Object& grid, const SceneFrame& frame, const std::string& map) {
    constexpr float kInset = 10;
    constexpr float kPictureWidth = kMapCardSize.x - 2 * kInset;

    std::string picture = "menu/map_" + map;
    // The lambda takes an unsigned char because std::tolower is undefined for most negative
    // values.
    std::transform(picture.begin(), picture.end(), picture.begin(), [](unsigned char c) { return std::tolower(c); });

    ui::Button& button = ui::AddBlankButton(grid, map, kMapCardSize);
    ui::Place(
        ui::AddImage(button, "Picture", LoadSprite(picture, {.smooth = true}), {kPictureWidth, kPictureWidth * 9 / 16}),
        ui::kTop, {0, kInset + 2});
    ui::Place(ui::AddLabel(button, map, {.size = 32, .bold = true}), ui::kBottom, {0, 12});

    // Bound ahead of LeadToScene, so the map is chosen before the click moves on to the sandbox.
    button.onClick.Bind(button.Owner().Add<ChangeGameScene>(), &ChangeGameScene::ChangeSceneType, map);
    LeadToScene(button, frame, scenes::Sandbox);
}

void AddMapPanel(const SceneFrame& frame) {
    constexpr float kPadding = 28;
    constexpr float kWidth = 3 * kMapCardSize.x + 2 * ui::theme::kGap + 2 * kPadding + 1;

    Object& panel = ui::MakeColumn(ui::AddPanel(frame.canvas, "Maps"), {.spacing = 20, .padding = kPadding});
    ui::Place(panel, ui::kRight, {kEdge, 62}, {kWidth, ui::kFit});
    ui::AddTitle(panel, "Pick a map");
    Object& grid = ui::AddGrid(panel, kMapCardSize);
    for (const char* map : kMapNames) AddMapButton(grid, frame, map);
}

/// Returns the settings button.
ui::Button& AddProgramButtons(const SceneFrame& frame, const std::string& link) {
    Object& row = ui::Place(ui::AddRow(frame.canvas, {}, "Program"), ui::kBottomRight, {kEdge, 36});
    // An empty link leaves the website button out.
    if (!link.empty()) {
        ui::Button& button = ui::AddButton(row, "Website", {.icon = "web"});
        auto& address = button.Owner().Add<Link>();
        address.url = link;
        button.onClick.Bind(address, &Link::Go);
    }
    ui::Button& settings = ui::AddButton(row, "Settings", {.icon = "settings"});
    ui::Button& quit = ui::AddButton(row, "Quit", {.icon = "power"});
    // The volume is saved first, because the next handler ends the program.
    quit.onClick.Bind(frame.settings, &SettingsData::SaveVolume);
    quit.onClick.Bind(quit.Owner().Add<Exit>(), &Exit::GameExit);
    return settings;
}

} // namespace

void BuildMainMenu(const std::string& link) {
    const SceneFrame frame = AddSceneFrame();
    // Comes before the other widgets, as the cover becomes the next child of the canvas and the
    // title and panels have to follow it.
    AddMenuBackdrops(frame);
    AddTitle(frame.canvas);
    AddMapPanel(frame);
    AddBareSpawnRegistry();
    AddModLoader(frame, frame.canvas);
    Object& tools = ui::Place(ui::AddRow(frame.canvas, {}, "Tools"), ui::kBottomLeft, {kEdge, 36});
    // The panel needs the settings button that AddProgramButtons returns, so the program row is
    // built first.
    AddSettingsPanel(frame, AddProgramButtons(frame, link));
    LeadToScene(ui::AddButton(tools, "Mod editor", {.icon = "pencil"}), frame, scenes::ModEditor);
    AddInstalledMods(frame, ui::AddButton(tools, "Mods", {.icon = "puzzle"}));
    AddFileManager(frame, ui::AddButton(tools, "Files", {.icon = "folder"}));
}

} // namespace jovra
