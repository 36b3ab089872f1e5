/*
 * Builds the gate editor's screen: a board that can be dragged about, and over it a legend, a
 * trash, a catalogue of gates and a toolbar. One GlobalVSEditor on the panel ties them together;
 * it receives the templates, the containers for wires and gates, and the trash, and the toolbar
 * calls it. The trash is also passed to the catalogue, whose list and search bar act as further
 * places to drop a gate for deletion. The trash must therefore be made before the catalogue.
 */
#include "content/gates/gate_editor_screen.h"

#include "content/gates/gates.h"
#include "content/sandbox/tiles.h"
#include "content/workshop/workshop.h"
#include "devices/gates/gate_dragging.h"
#include "devices/gates/gate_editor.h"
#include "devices/mechanic.h"
#include "engine/render/material.h"
#include "shell/layout_helpers.h"
#include "shell/settings_widgets.h"
#include "shell/tweens.h"

namespace jovra {

namespace {

constexpr int kOverTheSandbox = 10;
constexpr Color kBeyondTheBoard = Color::Hex(0x10141c);
// One repeat of the grid picture spans ten grid steps, so the picture follows if the step changes.
constexpr float kGridTileSize = 10 * GateDrag::kGridStep;
constexpr float kCatalogueWidth = 440;
constexpr Vec2 kTrashSize{220, 170};

void AddBoard(Object& screen, GlobalVSEditor& editor) {
    // The ground fills the screen and catches drags that start on the empty board. It passes them
    // to the GateContainerMove on Zoom, which is given Content, the parent of the grid, the wires
    // and the gates, so these move as one.
    Object& ground = ui::Place(ui::AddShape(screen, "Board", {kBeyondTheBoard}, {}), ui::kFill).Owner();
    auto& move = ui::AddGroup(ground, "Zoom").Add<GateContainerMove>();
    ui::EventsOf(ground).onBeginDrag.Bind(move, &GateContainerMove::BeginDrag);
    ui::EventsOf(ground).onDrag.Bind(move, &GateContainerMove::Drag);

    // The side is twice the reach and the square is centred, so the board extends by kBoardReach
    // each way from its middle.
    Object& content = ui::Place(ui::AddGroup(move, "Content"), ui::kCentre, {}, Vec2(2 * GateDrag::kBoardReach));
    move.content = content;
    ui::Image& grid =
        ui::Place(ui::AddImage(content, "Grid", LoadSprite("gates/grid", {.smooth = true}), {}), ui::kFill);
    grid.keepAspect = false;
    grid.material = MakeUnlitMaterial();
    // The tiling is the inverse of the tile size, in repeats per unit of length: a stretch of
    // kGridTileSize units holds exactly one tile.
    grid.Owner().Add<BackGroundScaler>().backGroundTiling = 1 / kGridTileSize;
    // Wires come before gates, so that a wire passes behind the gates it crosses.
    editor.lineContainerPublic = ui::AddGroup(content, "Wires");
    editor.chipContainerPublic = ui::AddGroup(content, "Gates");
}

// Several zones may share one trash: entering any of them tells it that a drop deletes, and
// leaving tells it the opposite.
void DeleteWhatIsDroppedOn(Object& zone, GateDelete& trash) {
    ui::EventsOf(zone).onEnter.Bind(trash, &GateDelete::CanDelete, true);
    ui::EventsOf(zone).onExit.Bind(trash, &GateDelete::CanDelete, false);
}

/// It swells and reddens under a finger.
GateDelete& AddTrash(Object& screen) {
    Object& zone = ui::Place(ui::AddPanel(screen, "Trash"), ui::kBottomRight, Vec2(kBarMargin), kTrashSize).Owner();
    auto& trash = zone.Add<GateDelete>();
    DeleteWhatIsDroppedOn(zone, trash);

    const ui::Shape alarm{ui::theme::kDanger, ui::theme::kPanelRadius};
    ui::Image& glow = ui::Place(ui::AddShape(zone, "Glow", alarm, {}), ui::kFill);
    // The shape already has the danger colour, and this colour tints it. White at 0.16 leaves a
    // faint red, and the tween's target of full white brings out the whole of it.
    glow.color = kWhite.WithAlpha(0.16f);
    auto& redden = glow.Owner().Add<UISmoothColor>();
    redden.targetColor = kWhite;
    auto& swell = zone.Add<SmoothOpen>();
    // A fifth of the trash's size: 220 by 170 gives 44 by 34.
    swell.targetSize = kTrashSize / 5.f;
    // Both tweens follow the same events, so the colour and the size change together. They also
    // close on onFingersGone, so as not to depend on an exit event alone.
    for (Tween* tween : std::initializer_list<Tween*>{&redden, &swell}) {
        ui::EventsOf(zone).onEnter.Bind(*tween, &Tween::Open);
        ui::EventsOf(zone).onExit.Bind(*tween, &Tween::Close);
        trash.onFingersGone.Bind(*tween, &Tween::Close);
    }

    // Added after the glow, so that the icon and the words stay readable on top of the red.
    Object& face = ui::Place(ui::AddGroup(zone, "Face"), ui::kCentre, {}, kTrashSize - 2 * ui::theme::kGap);
    face.Add<ChangeChildrenWidth>();
    ui::Place(ui::AddIcon(face, "delete", 84), ui::kTop, {0, 4});
    ui::Place(ui::AddLabel(face, "Drop to delete", {.size = 24, .align = ui::Align::Centre}), ui::kBottom, {}, {0, 40});
    return trash;
}

Object& GateButton() {
    Object& button = ui::AddBlankButton(ui::kTemplate, "Gate", {kCatalogueWidth, 104}, ui::Tone::Bare).Owner();
    ui::Place(ui::AddLabel(button, ""), ui::kLeft, {112, 0});
    ui::Place(ui::AddIcon(button, "", 48, ui::theme::kAccent), ui::kLeft, {48, 0});

    // The grip slides in from beyond the edge when the button first shows.
    ui::Icon& grip = ui::Place(ui::AddIcon(button, "drag", 56, ui::theme::kMutedText), ui::kRight);
    // With its pivot on the left side and its anchor on the button's right edge, the grip starts
    // just outside the button.
    ui::RectOf(grip).SetPivot({0, 0.5f});
    grip.Owner().Add<BackShifter>();

    // Bound to the press and not to a click, which would come only when the finger lifts, too late
    // to drag the new gate out.
    ui::EventsOf(button).onDown.Bind(button.Add<GateSpawner>(), &GateSpawner::Spawn);
    return button;
}

// The header doubles as the toggle for the buttons below it. GateMenuType gets the arrow, the
// toggle and the container, and Change is called when the toggle flips.
Object& CategoryEntry() {
    Object& entry = ui::AddColumn(ui::kTemplate, {.spacing = 0, .padding = {0, 4}}, "Category");
    auto& type = entry.Add<GateMenuType>();
    type.gatePrefab = Shared(GateButton);

    Object& header = ui::MakeRow(ui::AddCard(entry, "Header"), {.spacing = 8, .padding = {ui::theme::kGap, 0}});
    type.dropImage = ui::AddIcon(header, "chevron-down", 48, ui::theme::kMutedText).Owner();
    ui::AddLabel(header, "", {.bold = true});
    type.toggle = header.Add<ui::Toggle>();
    // The toggle draws no mark of its own; the header already has an arrow, which GateMenuType
    // holds.
    type.toggle->look = ui::ToggleLook::None;
    type.toggle->onChange.Bind(type, &GateMenuType::Change);

    type.container = ui::AddColumn(entry, {}, "Buttons");
    type.container->Add<VerticalLayoutGroupUpdate>();
    return entry;
}

/// The list hangs under the search bar, no longer than it needs, and rolls up out of the way.
void AddCatalogue(Object& screen, GateDelete& trash) {
    Object& column = ui::AddColumn(screen, {.spacing = 8}, "Catalogue");
    ui::Place(column, ui::kLeftEdge, Vec2(kBarMargin), {kCatalogueWidth, ui::kKeep});
    Object& bar = ui::MakeRow(ui::Sized(ui::AddPanel(column, "Search Bar"), ui::kKeep, kBarHeight),
                              {.spacing = kBarPadding, .padding = kBarPadding});
    // The room has no height of its own and takes what the column has left under the bar. The list
    // inside starts at height 0, and its fitter measures against this room, so a long list scrolls
    // and does not run off the screen.
    Object& room = ui::Flex(ui::Sized(ui::AddGroup(column, "Room"), ui::kKeep, 0));

    ui::ScrollView& list = ui::AddScrollColumn(room, "Gate List", {.spacing = 0, .padding = {12, 8}});
    ui::RectOf(ui::Place(list, ui::kTop, {}, {kCatalogueWidth, 0})).SetPivot(Vec2(0.5f));
    list.Owner().Add<ui::Image>().shape = {ui::theme::kWindow, ui::theme::kPanelRadius, ui::theme::kOutlineWidth,
                                           ui::theme::kOutline};
    auto& fitter = list.Owner().Add<SizeFitterClamped>();
    fitter.viewPort = ui::RectOf(room);
    // The width stays at kCatalogueWidth; just the height is fitted.
    fitter.horizontalSize = false;
    // Or a gate that is let go too early would be lost behind the list.
    DeleteWhatIsDroppedOn(list.Owner(), trash);
    DeleteWhatIsDroppedOn(bar, trash);

    auto& menu = column.Add<GateMenu>();
    // The menu gets plain data here, and makes its entries from the category template, inside the
    // scrolling content.
    menu.gatesList = GateCatalogue();
    menu.typePrefab = Shared(CategoryEntry);
    menu.container = list.content->Owner();

    auto& rollUp = column.Add<UISmoothLayout>();
    rollUp.element = room.Get<ui::LayoutElement>();
    // The target is minus the room's flexible share, which cancels that share: 1 - 1 = 0 leaves
    // the room no height. The share must be set before this line reads it, as ui::Flex does above.
    rollUp.targetPos = -rollUp.element->flexible;

    ui::TextField& search = ui::Flex(ui::AddField(bar, "Gate Search", "Search gates"));
    search.onChange.Bind(menu, &GateMenu::Search);
    // For this tween, open means rolled up. Typing therefore closes it, which brings the list back
    // so that the results can be seen.
    search.onChange.Bind(rollUp, &Tween::Close);
    ui::Button& fold = AddTile(bar, "Gates", "format-list-bulleted");
    fold.onClick.Bind(rollUp, &Tween::Toggle);
    // The tile is lit while the list shows, hence the negation. The closure holds a Ref of its
    // own, since `rollUp` is a local name that ends with this function.
    LightWhile(fold, [rolled = Ref<Tween>(rollUp)](const Object&) { return !rolled->IsOpen(); });
}

void AddToolbar(Object& screen, GlobalVSEditor& editor) {
    Object& bar = ui::Place(AddBar(screen, "Editor Bar"), ui::kTopRight, Vec2(kBarMargin));
    Object& title = ui::AddRow(bar, {.padding = {ui::theme::kMargin, 0}}, "Title");
    ui::AddIcon(title, "chip", ui::theme::kIconSize, ui::theme::kAccent);
    ui::AddLabel(title, "Gate editor", {.bold = true});
    ui::Sized(title, ui::kFit, 64);
    ui::Place(ui::AddDivider(title), ui::kRight, {4, 0}, {ui::theme::kOutlineWidth, 0}).Owner().Add<UseParentScale>();

    AddTile(bar, "Step", "step-forward").onClick.Bind(editor, &GlobalVSEditor::Step);
    AddTile(bar, "Done", "check").onClick.Bind(editor, &GlobalVSEditor::SaveAndClose);
}

/// Says how to work the board, and what the shapes of the pins mean. It takes no touches.
void AddLegend(Object& screen) {
    const ui::Shape plate{ui::theme::kPanel.WithAlpha(0.75f), ui::theme::kPanelRadius};
    Object& legend = ui::MakeColumn(ui::AddShape(screen, "Legend", plate, Vec2(ui::kFit)),
                                    {.spacing = 8, .padding = {ui::theme::kMargin, ui::theme::kGap}});
    ui::Place(legend, ui::kBottomEdge, Vec2(kBarMargin));
    // Keeps the legend clear of its neighbours: on the left by the catalogue's 440 and two bar
    // margins, on the right by the trash's 220 and two more. Change either size and the legend
    // follows.
    ui::RectOf(legend).SetSideMargins(kCatalogueWidth + 2 * kBarMargin, kTrashSize.x + 2 * kBarMargin);

    Object& key = ui::AddRow(legend, {.spacing = 8, .along = ui::Align::Centre}, "Pin Types");
    for (const auto& [type, name] : {std::pair{PinType::value, "Number"},
                                     {PinType::text, "Text"},
                                     {PinType::vector, "Vector"},
                                     {PinType::automatic, "Any"}}) {
        Object& entry = ui::AddRow(key, {.spacing = 8, .padding = {ui::theme::kGap, 0}}, name);
        // The pin type's number is the index into PinIcons(), so the two must keep the same order.
        // The `at` call throws if a type has no icon.
        ui::AddImage(entry, "Type", PinIcons().at(static_cast<std::size_t>(type)), Vec2(32));
        ui::AddCaption(entry, name);
    }
    ui::AddCaption(legend, "Drag out gates and wire their pins. Tap an input to unplug it. Step shows the result.",
                   ui::Align::Centre);
}

} // namespace

void AddGateEditor() {
    Object& canvas = ui::AddScreenCanvas({}, "Gate Editor Canvas", kOverTheSandbox);
    canvas.Add<UIScaler>();
    Object& panel = ui::AddGroup(canvas, "Gate Editor");
    Object& screen = ui::AddGroup(panel, "Screen");
    // The board can be larger than the screen and is dragged about, so whatever leaves the
    // screen's bounds is cut off.
    screen.Add<ui::Clip>();

    auto& editor = panel.Add<GlobalVSEditor>();
    editor.typeSpritePublic = PinIcons();
    editor.linePrefabPublic = Shared(GateWire);
    editor.gateIDsPublic = GateTemplates();
    // The editor sits on the panel, one level above the screen listed here, so deactivating the
    // screen does not switch off the editor itself.
    editor.deactivateList = {screen};
    editor.sounds = {.open = "gates/open",
                     .close = "gates/close",
                     .pickUp = "gates/pick_up",
                     .putDown = "gates/put_down",
                     .remove = "actions/remove",
                     .plug = "gates/plug",
                     .unplug = "gates/unplug"};

    // The board goes in first so that the legend, the trash, the catalogue and the toolbar lie
    // over it and get touches before it does.
    AddBoard(screen, editor);
    AddLegend(screen);
    editor.gateDeletePublic = AddTrash(screen);
    AddCatalogue(screen, *editor.gateDeletePublic);
    AddToolbar(screen, editor);
    // Closed means scaled to nothing, not inactive, so the editor's component is still there to be
    // asked to open.
    panel.SetLocalScale(Vec3(0));
}

} // namespace jovra
