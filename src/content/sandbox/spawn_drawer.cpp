/*
 * Turns the item catalogue into pages of buttons and builds the drawer at the left edge that shows
 * them. `AddSpawnRegistry` publishes the data, and `AddSpawnDrawer` builds the screen: a sliding
 * panel with the pages, and beside it a rail with the page tabs and the drawer's own buttons.
 * Cards, rows, headers, pages and tabs are templates that are handed to the menu components as
 * presets. Tabs and the hide button reach the drawer's slide through the published spawn menu, so
 * that has to be set before they light up or are clicked.
 */
#include "content/sandbox/spawn_drawer.h"

#include "content/catalogue.h"
#include "content/sandbox/item_icon.h"
#include "content/sandbox/tiles.h"
#include "content/shell/dialogs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/interface.h"
#include "shell/global_setting.h"
#include "shell/popups.h"
#include "shell/tweens.h"
#include "storage/save_files.h"
#include "world/spawn/ghost.h"
#include "world/spawn/menu_widgets.h"
#include "world/spawn/spawn_buttons_list.h"
#include "world/spawn/spawn_menu_sorting.h"
#include "world/spawn/spawner.h"

namespace jovra {

namespace {

using namespace ui::theme;

constexpr Vec2 kCellSize{132, 152};
constexpr float kCellGap = 6;
constexpr float kPagePadding = 12;
// Three cells with the gaps between them and the padding at both sides: 396 + 12 + 24 = 432. A
// change of the cell's width carries through to the drawer, its hint and the distance that it
// slides.
constexpr float kDrawerWidth = 3 * kCellSize.x + 2 * kCellGap + 2 * kPagePadding;
constexpr float kRailWidth = kTileSize.x + 2 * kBarPadding;
// The drawer starts right of the rail: 16 + 120 + 6 = 142.
constexpr float kDrawerLeft = kBarMargin + kRailWidth + kBarPadding;

// Matched to `pages::InOrder` by index, so a new or moved page needs its glyph at the same place.
// Too many glyphs fail to compile, but too few leave null pointers at the end.
constexpr std::array<const char*, pages::InOrder.size()> kPageGlyphs{
    "human", "glyphs/pistol", "sword", "glyphs/bomb", "engine", "cube-outline", "content-save"};

// Categories appear in the order in which the catalogue first names them, and items keep their
// order within one. Items of categories A, B, A on this page give A with two buttons, then B with
// one. The icon of each matching item is drawn here, while the scene is built.
SpawnButtonList PageOfItems(std::string_view name) {
    SpawnButtonList page{std::string(name), {}};
    for (const Item& item : Items()) {
        if (item.page != name) continue;
        auto category = std::ranges::find(page.category, item.category, &Category::name);
        // `insert` returns the place of the new category. The iterator is taken from there because
        // an insertion can invalidate the old one.
        if (category == page.category.end())
            category = page.category.insert(category, {std::string(item.category), {}});
        category->buttons.push_back({std::string(item.name), "", ComposeIcon(item.Template()), item.Template()});
    }
    return page;
}

// This page doesn't come from the catalogue: it starts with a single button for the clipboard's
// file, which has a file name and no template.
SpawnButtonList PageOfSaves() {
    const SpawnButton copy{kClipboardSave, ClipboardFileName(), LoadSprite("controls/clipboard"), nullptr};
    return {std::string(pages::Saves), {{"Saves", {copy}}}};
}

Object& GhostSprite() {
    Object& ghost = NewTemplate("Ghost");
    ghost.tag = tags::Ghost;
    ghost.Add<SpriteRenderer>();
    return ghost;
}

/// The button is as large as a finger needs; only a badge in its corner shows.
void AddDeleteControl(Object& card, Spawner& spawner) {
    Object& control = ui::Place(ui::AddGroup(card, "Delete Save"), ui::kTopRight, {-6, -6}, Vec2(72));
    ui::Image& badge = ui::Place(ui::AddShape(control, "Badge", {kDanger, 20}, Vec2(40)), ui::kTopRight, {8, 8});
    ui::AddIcon(badge, "close", 28);
    // A click leads to the question first; `DeleteSave` is bound to the dialog's confirmation, not
    // to the button.
    control.Add<ui::Button>().onClick.Bind(spawner, &Spawner::DeleteSaveConfirmation);

    spawner.deleteControl = control;
    spawner.openConfirmation = AddConfirmation(spawner.Owner(), DeleteDialog);
    spawner.openConfirmation->confirmEvent.Bind(spawner, &Spawner::DeleteSave);
}

// Template of one cell. The card takes the drag and has the ghost, while the `Spawner` sits on the
// picture inside it, so the two are joined by the pointer events below.
Object& ItemButton() {
    constexpr float kLabelHeight = 46;
    Object& button = ui::Place(ui::AddGroup(ui::kTemplate, "Item"), ui::kCentre, {}, kCellSize);
    // The cell has to count in the layout of the row that holds it.
    button.Get<ui::LayoutElement>()->ignored = false;

    // Lighter than other cards, so that the dark outlines of the drawings show.
    Object& card = ui::AddShape(button, "Card", {kWhite.WithAlpha(0.14f), 16}, kCellSize).Owner();
    card.Add<ui::Button>();
    auto& ghost = card.Add<GhostRenderer>();
    ghost.ghostPrefab = Shared(GhostSprite);

    ui::Label& label = ui::AddLabel(card, "", {.size = 19, .align = ui::Align::Centre, .wrap = true});
    ui::Place(label, ui::kBottom, {0, 4}, {kCellSize.x - 16, kLabelHeight});
    ui::Image& icon = ui::Place(ui::AddImage(card, "Picture", nullptr, {112, 92}), ui::kTop, {0, 9});
    auto& spawner = icon.Owner().Add<Spawner>();
    spawner.spawnSound = "controls/spawn";
    AddDeleteControl(card, spawner);

    ui::PointerEvents& events = ui::EventsOf(card);
    events.onBeginDrag.Bind(ghost, &GhostRenderer::OnDrag);
    events.onEndDrag.Bind(ghost, &GhostRenderer::EndDrag);
    // Letting go over any part of the interface spawns nothing, so a drag can be called off by
    // ending it on the drawer.
    events.onEndDrag.Bind(spawner, [](Spawner& action, const ui::PointerEvent& finger) {
        if (!Use<ui::Interface>().IsOverInterface(finger.position)) action.Spawn();
    });
    return button;
}

// As large as an item's cell, so that it can fill a gap in a row without shifting the columns.
Object& EmptyCell() {
    return ui::Sized(ui::AddColumn(ui::kTemplate, {}, "Empty"), kCellSize.x, kCellSize.y);
}

// Half a gap above and half below: two neighbouring rows lie 3 + 3 = 6 apart, the same as two
// cells in a row. This relies on the page's own spacing of 0.
Object& ButtonRow() {
    return ui::AddRow(ui::kTemplate, {.spacing = kCellGap, .padding = {0, kCellGap / 2}});
}

Object& CategoryHeader() {
    Object& header = ui::AddRow(ui::kTemplate, {.padding = {6, 0, 14, 6}}, "Header");
    ui::AddLabel(header, "", {.size = 26, .bold = true}, kMutedText);
    return header;
}

/// It stays hidden until its tab is chosen.
Object& Page() {
    ui::ScrollView& view = ui::AddScrollColumn(ui::kTemplate, "Page", {.spacing = 0, .padding = {kPagePadding, 0}});
    view.content->Owner().Add<SpawnContainerScaler>().empty = Shared(EmptyCell);
    view.Owner().SetActive(false);
    return view.Owner();
}

SpawnMenuSorting& AddPages(ui::Image& drawer) {
    constexpr float kHintHeight = 52;
    ui::Label& hint =
        ui::AddLabel(drawer, "Drag an item into the world", {.size = 22, .align = ui::Align::Centre}, kMutedText);
    ui::Place(hint, ui::kBottom, {}, {kDrawerWidth, kHintHeight});

    Object& pages = ui::Place(ui::AddGroup(drawer, "Spawn Menu"), ui::kFill);
    // Keeps the lowest 52 units free for the hint, so that the list doesn't scroll behind its
    // text.
    ui::RectOf(pages).SetEndMargins(kHintHeight, kBarPadding);
    auto& menu = pages.Add<SpawnMenuSorting>();
    menu.categoryPreset = Shared(CategoryHeader);
    menu.horizontalContainerPreset = Shared(ButtonRow);
    menu.verticalContainerPreset = Shared(Page);
    menu.buttonPreset = Shared(ItemButton);
    menu.spawnEmpty = Shared(EmptyCell);
    menu.plainSaveIcon = LoadSprite("controls/save");
    return menu;
}

/// The slide of the drawer rests while that shows, and is "open" while it is out of sight.
Ref<UISmoothSlide> DrawerSlide() {
    // Looked up at each call instead of being captured, so that templates can use it. The slide is
    // on the drawer's panel, above the object of the spawn menu.
    return GlobalSetting::spawnMenu->Owner().GetAbove<UISmoothSlide>();
}

Object& Tab() {
    ui::Button& tab = AddTile(ui::kTemplate, "Tab", "");
    tab.onClick.Bind(tab.Owner().Add<ChangeSpawnIndex>(), &ChangeSpawnIndex::ChangeIndex);
    tab.onClick.Bind(tab.Owner().Add<SpawnContainerScalerTrigger>(), &SpawnContainerScalerTrigger::Send);
    // Choosing a page also brings a hidden drawer back into view.
    tab.onClick.Bind([] { DrawerSlide()->Close(); });
    // The tile is lit if its page is chosen and the drawer is in sight. The condition reads the
    // object that it is given, since this tile is a template and a captured reference would mean
    // the template itself.
    LightWhile(tab,
               [](const Object& own) { return own.Get<ChangeSpawnIndex>()->IsShown() && !DrawerSlide()->IsOpen(); });
    return tab.Owner();
}

void AddTabBar(Object& rail, SpawnMenuSorting& menu) {
    auto& tabs = ui::Place(AddBar(rail, "Tab Bar", true), ui::kTopLeft, {-kRailWidth, 0}).Add<ButtonsType>();
    tabs.preset = Shared(Tab);
    tabs.spawnContainer = menu.Owner();
    for (std::size_t i = 0; i < pages::InOrder.size(); ++i)
        tabs.typeButtons.push_back({std::string(pages::InOrder[i]), kPageGlyphs[i]});
}

void AddDrawerBar(Object& rail, const Ref<SpawnMenuSorting> menu, UISmoothSlide& slide) {
    Object& bar = ui::Place(AddBar(rail, "Drawer Bar", true), ui::kBottomLeft);
    ui::Button& mirror = AddTile(bar, "Mirror", "swap-horizontal");
    mirror.onClick.Bind(*menu, &SpawnMenuSorting::Revert);
    AddSound(mirror.onClick, "actions/flip");
    LightWhile(mirror, [menu](const Object&) { return menu->targetScale < 0; });

    ui::Button& hide = AddTile(bar, "Hide", "chevron-double-left");
    hide.onClick.Bind(slide, &UISmoothSlide::Toggle);
    LightWhile(hide, [](const Object&) { return DrawerSlide()->IsOpen(); });
}

} // namespace

void AddSpawnRegistry() {
    auto& registry = NewObject("SpawnButtons").Add<SpawnButtonsList>();
    for (const std::string_view page : pages::InOrder)
        registry.spawnButtonListPublic.push_back(page == pages::Saves ? PageOfSaves() : PageOfItems(page));
}

void AddSpawnDrawer(const Sandbox& sandbox) {
    ui::Image& drawer = ui::AddPanel(sandbox.hud, "Drawer");
    ui::Place(drawer, ui::kLeftEdge, {kDrawerLeft, kBarMargin}, {kDrawerWidth, ui::kKeep});
    auto& slide = drawer.Owner().Add<UISmoothSlide>();
    // The way out of sight is the left offset, the width and two margins: 142 + 432 + 32 = 606. It
    // takes the right edge from 574 to -32.
    slide.targetPos = {-kDrawerLeft - kDrawerWidth - 2 * kBarMargin, 0};
    SpawnMenuSorting& menu = AddPages(drawer);
    sandbox.registry.spawnMenuPublic = menu;

    // Added after the drawer, so that the rail is drawn over it while it slides past.
    Object& rail =
        ui::Place(ui::AddGroup(sandbox.hud, "Rail"), ui::kLeftEdge, Vec2(kBarMargin), {kRailWidth, ui::kKeep});
    AddTabBar(rail, menu);
    AddDrawerBar(rail, menu, slide);
}

} // namespace jovra
