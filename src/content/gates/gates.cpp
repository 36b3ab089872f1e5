/*
 * Builds the templates of the four gates, the wire between them and the chip that carries a
 * network, and lists them for the editor. NewGate makes a body that can be dragged, the gate's own
 * function adds the component that does its work, and AddInputs and AddOutput give it pins.
 * Pointer events on the pins lead straight to GateInput and GateOutput. Sizes derive from a few
 * constants, so that pins fall in the middle of their rows.
 */
#include "content/gates/gates.h"

#include "content/workshop/props.h"
#include "devices/gates/chip.h"
#include "devices/gates/gate_dragging.h"
#include "devices/gates/gate_kinds.h"
#include "devices/gates/gate_pins.h"
#include "engine/ui/builders.h"

namespace jovra {

namespace {

/// What a gate is called and known by, on the board and in the catalogue.
struct Badge {
    // Also the name of the gate's object and of its catalogue entry.
    const char* name;
    const char* glyph;
    Color color;
};

constexpr Color kSourceColor = Color::Hex(0x2f7d57);
constexpr Badge kAdd{"Add", "plus", Color::Hex(0x2f62ad)};
constexpr Badge kDisplay{"Display", "monitor", Color::Hex(0x7046a8)};
constexpr Badge kConstant{"Constant", "pound", kSourceColor};
constexpr Badge kInputValue{"Input value", "import", kSourceColor};

// All in whole steps of the grid, so that wires can be made to run level.
constexpr float kGateWidth = 320;
constexpr float kHeaderHeight = 80;
// A gate is 80 high plus 120 for each row: 200 with one row, and 320 with two, as for the adder.
constexpr float kRowHeight = 120;

constexpr float kPinIconSize = 48;
constexpr float kRim = 8;
constexpr float kWireWidth = 10;
/// Keeps what is in a row clear of the reach of a pin.
constexpr float kPinClearance = ui::theme::kControlSize / 2;

Object& NewGate(const Badge& badge, int rows) {
    const ui::Shape body{Color::Hex(0x161c27), ui::theme::kControlRadius, 3, ui::theme::kTrack, 24};
    Object& gate =
        ui::AddShape(ui::kTemplate, badge.name, body, {kGateWidth, kHeaderHeight + kRowHeight * float(rows)}).Owner();
    // The pivot is the top left corner, so a gate's position is that of its corner, and its pins
    // lie at fixed distances from there.
    ui::RectOf(gate).SetPivot({0, 1});

    const ui::Shape plate{badge.color, ui::theme::kControlRadius - kRim / 2};
    // The header is 8 lower than its band and set in by 8, so it ends at 80, exactly where the
    // rows begin.
    ui::Image& header = ui::AddShape(gate, "Header", plate, {kGateWidth, kHeaderHeight - kRim});
    ui::MakeRow(ui::Place(header, ui::kTopEdge, Vec2(kRim)), {.spacing = 12, .padding = {ui::theme::kGap, 0}});
    ui::AddIcon(header, badge.glyph, 42);
    ui::AddLabel(header, badge.name, {.size = 32, .bold = true});

    auto& drag = gate.Add<GateDrag>();
    ui::PointerEvents& events = ui::EventsOf(gate);
    events.onBeginDrag.Bind(drag, &GateDrag::BeginDrag);
    events.onDrag.Bind(drag, &GateDrag::Drag, true);
    events.onEndDrag.Bind(drag, &GateDrag::EndDrag);
    return gate;
}

/// Its pins stand evenly spaced along one side of the gate, under the header.
Object& AddPinColumn(Object& gate, std::string name, ui::Anchor side) {
    // The spacing is a row less a pin, so pin centres are 120 apart whatever the size of a pin.
    // With two rows the column is 240 high, and centring puts the pins at 60 and 180, the middle
    // of each row. The negative offset of half a pin puts their centres on the gate's edge.
    const ui::StackStyle style{.spacing = kRowHeight - ui::theme::kControlSize, .along = ui::Align::Centre};
    const Vec2 size{ui::theme::kControlSize, ui::RectOf(gate).Height() - kHeaderHeight};
    return ui::Place(ui::AddColumn(gate, style, std::move(name)), side, {-kPinClearance, 0}, size);
}

template <class Pin>
Pin& AddPin(Object& column, std::string name, PinType type) {
    // The clear shape is as large as a control and takes the touches; the visible icon is just 48.
    auto& pin = ui::AddShape(column, std::move(name), {kClear}, Vec2(ui::theme::kControlSize)).Owner().Add<Pin>();
    pin.icon = ui::AddImage(pin, "Type", PinIcons().at(static_cast<std::size_t>(type)), Vec2(kPinIconSize));
    return pin;
}

void AddInputs(Object& gate, std::initializer_list<const char*> names, PinType type) {
    Object& column = AddPinColumn(gate, "Inputs", ui::kBottomLeft);
    for (const char* name : names) {
        auto& pin = AddPin<GateInput>(column, name, type);
        // The type is given twice, once for the icon and once for the pin itself, and both must
        // agree or the picture would mislead.
        pin.localInputType = type;
        // Disconnect is overloaded, and the cast picks the version without arguments. Without it
        // the compiler could not tell which one to bind.
        ui::EventsOf(pin).onClick.Bind(pin, static_cast<void (GateInput::*)()>(&GateInput::Disconnect));
    }
}

// The output has the number type whatever the gate. A drag that starts on it draws a wire, whereas
// an input answers to a click.
void AddOutput(Object& gate) {
    auto& pin = AddPin<GateOutput>(AddPinColumn(gate, "Outputs", ui::kBottomRight), "Out", PinType::value);
    ui::PointerEvents& events = ui::EventsOf(pin);
    events.onBeginDrag.Bind(pin, &GateOutput::BeginConnecting);
    events.onDrag.Bind(pin, &GateOutput::Connecting);
    events.onEndDrag.Bind(pin, &GateOutput::EndConnecting);
}

/// Fills a gate's only row, away from the side that has the pin.
template <class T>
T& PlaceInRow(T& thing, ui::Anchor farCorner) {
    // Half of what a row has over a control, so the thing stands in the middle of the row. The
    // width also leaves out the pin's clearance, so it ends where the pin's reach begins.
    constexpr float kInset = (kRowHeight - ui::theme::kControlSize) / 2;
    return ui::Place(thing, farCorner, Vec2(kInset), {kGateWidth - kPinClearance - kInset, ui::theme::kControlSize});
}

void AddPinCaption(Object& pin, const char* text, ui::Anchor side) {
    // Measured from the pin's own side, the text starts 8 short of the far side of its touch area.
    // The same offset works for both sides, as it counts inwards from either.
    ui::Place(ui::AddLabel(pin, text, {.size = 32}, ui::theme::kMutedText), side, {ui::theme::kControlSize - kRim, 0});
}

Object& Adder() {
    Object& gate = NewGate(kAdd, 2);
    gate.Add<AddGate>();
    AddInputs(gate, {"A", "B"}, PinType::value);
    AddOutput(gate);
    // Pins are found by name, so these must match the names given to AddInputs, and "Out" the one
    // in AddOutput. The results are dereferenced unchecked, so the pins must be added first.
    for (const char* input : {"A", "B"}) AddPinCaption(*gate.Find(input), input, ui::kLeft);
    AddPinCaption(*gate.Find("Out"), "A + B", ui::kRight);
    return gate;
}

Object& Display() {
    Object& gate = NewGate(kDisplay, 1);
    const ui::Shape glass{Color::Hex(0x040a07), 12, ui::theme::kOutlineWidth, ui::theme::kSuccess.WithAlpha(0.25f)};
    ui::Image& screen = PlaceInRow(ui::AddShape(gate, "Screen", glass, {}), ui::kBottomRight);
    ui::Label& reading =
        ui::AddLabel(screen, "", {.size = 48, .bold = true, .align = ui::Align::Centre}, ui::theme::kSuccess);
    gate.Add<DisplayGate>().text = ui::Place(reading, ui::kFill, Vec2(12));
    // This input has the automatic type, shown as "Any" in the editor's legend.
    AddInputs(gate, {"In"}, PinType::automatic);
    return gate;
}

Object& Constant() {
    Object& gate = NewGate(kConstant, 1);
    auto& constant = gate.Add<ConstantGate>();
    constant.inputField = PlaceInRow(ui::AddField(gate, "Value"), ui::kBottomLeft);
    // Both events lead to OnEdit, so the gate follows the text as it is typed and once more when
    // editing ends.
    constant.inputField->onChange.Bind(constant, &ConstantGate::OnEdit);
    constant.inputField->onEndEdit.Bind(constant, &ConstantGate::OnEdit);
    AddOutput(gate);
    return gate;
}

Object& InputValue() {
    Object& gate = NewGate(kInputValue, 1);
    ui::Label& label = ui::AddLabel(gate, "", {.size = 30, .align = ui::Align::Centre}, ui::theme::kMutedText);
    // The gate shows its text in a label, not a field, so the player cannot type into it here.
    gate.Add<InputValueGate>().text = PlaceInRow(label, ui::kBottomLeft);
    AddOutput(gate);
    return gate;
}

GateSpawn EntryOf(const Badge& badge, Blueprint gate) {
    return {badge.name, Shared(gate), badge.glyph};
}

} // namespace

Object& Chip() {
    Object& chip = NewProp("Chip", {.sprite = "gates/chip", .tag = tags::Mechanic, .grip = Vec2(4, 12)});
    // The network sits on a marker below the chip and points to the VPChip on the chip itself. The
    // right side of an assignment runs first, so the VPChip exists before the marker is made.
    AddMarker(chip, "Network", {}).Add<MainGate>().chip = chip.Add<VPChip>();
    return chip;
}

// Holds the same four gates as GateCatalogue. A new gate has to be added to both, since the editor
// reads this list and the menu the other.
std::vector<Ref<Object>> GateTemplates() {
    return {Shared(Adder), Shared(Display), Shared(Constant), Shared(InputValue)};
}

std::vector<GatesType> GateCatalogue() {
    return {{"Inputs", {EntryOf(kConstant, Constant), EntryOf(kInputValue, InputValue)}},
            {"Maths", {EntryOf(kAdd, Adder)}},
            {"Outputs", {EntryOf(kDisplay, Display)}}};
}

std::vector<SpritePtr> PinIcons() {
    std::vector<SpritePtr> icons;
    // The order must follow PinType, whose numbers index this list. The loop variable is a
    // std::string because two plain literals cannot be joined with +.
    for (const std::string type : {"value", "text", "entity", "vector", "auto"})
        icons.push_back(LoadSprite("gates/pin_" + type, {.smooth = true}));
    return icons;
}

Object& GateWire() {
    const ui::Shape cable{Color::Hex(0xe6ebf5), kWireWidth / 2};
    Object& wire = ui::AddShape(ui::kTemplate, "Wire", cable, {kWireWidth, 0}).Owner();
    // The pivot is the middle of the lower end and the height starts at 0, so a wire grows away
    // from its starting point as it is lengthened.
    ui::RectOf(wire).SetPivot({0.5f, 0});
    wire.Add<GateLine>();
    return wire;
}

} // namespace jovra
