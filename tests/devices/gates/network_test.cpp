/*
 * Builds small networks in the editor and checks what reaches the display: rewiring, loops, value
 * types, number formats, and saving and restoring with the chip. Each edited gate is linked to a
 * running copy through connectedScript, and Result steps the network and compares the two. Closing
 * the editor writes the network to the chip's gatesSave, and opening it again builds new edited
 * gates from that. BuildSum adds first, second, adder and display in this order, which the tests
 * use as indices 0 to 3 after reopening.
 */
#include "devices/gates/gate_bench.h"
#include "engine/ui/image.h"

#include <locale>

namespace jovra {
namespace {

using GateNetwork = GateBench;

TEST_F(GateNetwork, AddsAndFollowsRewiring) {
    const Sum sum = BuildSum();
    EXPECT_EQ(TextOf(sum.display), "") << "nothing ticks while the editor is open";
    EXPECT_EQ(Result(sum.display), "5");

    // Input 1 held the wire from the second constant. The new wire replaces it, giving 2 + 2 = 4
    // with the count still at 3.
    Wire(sum.first, sum.adder, 1);
    EXPECT_EQ(Result(sum.display), "4") << "one output feeds both inputs, and the old source is not heard";
    EXPECT_EQ(WireCount(), 3);

    Wire(sum.adder, sum.adder, 0);
    game.Drag(sum.second->outputs[0]->Owner(), Pixels{{1200, 300}});
    EXPECT_EQ(Result(sum.display), "4") << "wires to its own gate and to nowhere are dropped";
    EXPECT_EQ(WireCount(), 3);

    // A tap on an input pin removes its wire.
    game.Tap(sum.adder->inputs[1]->Owner());
    EXPECT_EQ(Result(sum.display), "") << "an open input blocks all behind it";
    EXPECT_EQ(WireCount(), 2);
}

TEST_F(GateNetwork, ALoopNeverFires) {
    const Sum sum = BuildSum();
    const Gate other = DragOut("Add", {1020, 440});
    Wire(sum.second, other, 0);
    Wire(sum.adder, other, 1);
    // Replaces the wire from the second constant, so the count stays at 5. Each adder now waits
    // for the other's output, and neither has both inputs.
    Wire(other, sum.adder, 1);
    EXPECT_EQ(WireCount(), 5);
    EXPECT_EQ(Result(sum.display), "");
}

TEST_F(GateNetwork, AConstantTakesItsTypeFromItsText) {
    const Sum sum = BuildSum();
    // Feeds the display directly, while the first constant stays wired to the adder as well. One
    // output thus has a wire to an input that wants numbers and one to an input that takes all the
    // types tried here.
    Wire(sum.first, sum.display);
    // Spaces around a number and exponents are accepted. Exactly three numeric parts make a
    // vector, so two parts, four parts or a part that is no number leave plain text. An empty
    // entry becomes 0.
    const struct {
        const char* typed;
        PinType type;
        const char* shown;
    } cases[] = {
        {" -1.50e1 ", PinType::value, "-15"},  {"1,2.5, 3", PinType::vector, "1, 2.5, 3"},
        {"1,x,3", PinType::text, "1,x,3"},     {"1,000", PinType::text, "1,000"},
        {"1,2,3,4", PinType::text, "1,2,3,4"}, {"", PinType::value, "0"},
    };
    for (const auto& [typed, type, shown] : cases) {
        SCOPED_TRACE(typed);
        SetConstant(sum.first, typed);
        EXPECT_EQ(Result(sum.display), shown);
        EXPECT_EQ(sum.first->outputs[0]->icon->sprite, GlobalVSEditor::typeSprite[static_cast<std::size_t>(type)]);
        // Checks both directions: the adder's wire is white for a number and must have another
        // colour for a vector or text.
        EXPECT_EQ(sum.adder->inputs[0]->line->Get<ui::Image>()->color == kWhite, type == PinType::value);
        EXPECT_EQ(sum.display->inputs[0]->line->Get<ui::Image>()->color, kWhite);
    }
    EXPECT_EQ(sum.first.As<ConstantGate>()->inputField->Text(), "0");

    // No Enter follows the emptying, so the field is still being edited. Were 0 put back at once,
    // it would mix with the typed letters.
    game.Tap(sum.first.As<ConstantGate>()->inputField->Owner());
    game.Type("");
    Use<Input>().TypeText("hi");
    EXPECT_EQ(Result(sum.display), "hi") << "an emptied field stays empty while it is being edited";
}

/// How numbers are written where a comma marks the fraction and points group the thousands.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: groups of three, so this locale would print
    // 1000 as 1.000.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(GateNetwork, NumbersReadAndShowTheSameInEveryLocale) {
    // The locale takes ownership of the facet and deletes it. The returned previous locale is put
    // back at the end, since the global one would otherwise leak into later tests.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const Sum sum = BuildSum();
    // In the last case "1.000" must read as 1 and not as a grouped 1000, and the text "1,5" adds
    // nothing to the sum.
    const struct {
        const char* first;
        const char* second;
        const char* shown;
    } cases[] = {{"2.5", "1000", "1002.5"}, {"1.5e3", "-0.25", "1499.75"}, {"1.000", "1,5", "1"}};
    for (const auto& [first, second, shown] : cases) {
        SCOPED_TRACE(first);
        SetConstant(sum.first, first);
        SetConstant(sum.second, second);
        EXPECT_EQ(Result(sum.display), shown);
    }
    EXPECT_EQ(sum.second->outputs[0]->localOutputType, PinType::text) << "a decimal comma is no number";
    std::locale::global(before);
}

TEST_F(GateNetwork, AnInputValueReadsItsDevice) {
    const Gate input = DragOut("Input value", {600, 700});
    const Gate display = DragOut("Display", {1200, 700});
    Wire(input, display);
    EXPECT_EQ(Result(display), "0");

    chip->Get<VPChip>()->outputData = {{.value = 2.5f}};
    // Both copies get the device by hand, because Result demands that the edited and the running
    // display agree.
    for (const Gate& copy : {input, input->connectedScript})
        copy.As<InputValueGate>()->connectedMechanic = chip->Get<VPChip>();
    EXPECT_EQ(Result(display), "2.5");

    for (const Gate& copy : {input, input->connectedScript}) copy->outputs[0]->SetType(PinType::entity);
    EXPECT_EQ(Result(display), "Type mismatch");
}

TEST_F(GateNetwork, RunsOnAfterClosingAndComesBackAsItWas) {
    // Dragged out first and deleted later, so the remaining gates no longer sit where they were
    // created.
    const Gate spare = DragOut("Input value", {1020, 400});
    const Sum sum = BuildSum();
    const Gate running = sum.display->connectedScript;
    SetConstant(DragOut("Constant", {1500, 440}), "a word");
    game.Drag(HandleOf(spare), "Trash");
    const Vec2 place = sum.adder->Owner().Position();
    EXPECT_EQ(TimeScale(), 0);

    Close();
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(game.Shows("Step"));
    EXPECT_EQ(TextOf(running), "5");
    EXPECT_EQ(WireCount(), 0);
    const std::vector<GateSave> record = Record();
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record[0].index, 2);
    // The adder's inputs name gates 0 and 1 of the record, each with its output 0. Had the deleted
    // spare still been counted, they would be 1 and 2.
    EXPECT_EQ(record[2].conIns, (std::vector<GateConnection>{{0, 0}, {1, 0}}));

    Edit(game.Spawn("Chip", {81.5f, 0.3f}));
    EXPECT_EQ(GateCount(), 0) << "each chip has a network of its own";
    DragOut("Add", {900, 600});
    Close();

    Edit(chip);
    ASSERT_EQ(GateCount(), 5);
    EXPECT_EQ(WireCount(), 3);
    EXPECT_EQ(Shown(2)->Owner().Position(), place);
    EXPECT_EQ(Shown(4)->outputs[0]->localOutputType, PinType::text);
    EXPECT_EQ(Result(Shown(3)), "5");
    Close();
    EXPECT_EQ(Record(), record);

    Edit(chip);
    SetConstant(Shown(0), "10");
    EXPECT_EQ(Result(Shown(3)), "13") << "the new copies are linked to the running ones";
    // A second wire left in the running copy would keep feeding the adder, and the result would
    // not go blank.
    game.Tap(Shown(2)->inputs[1]->Owner());
    EXPECT_EQ(Result(Shown(3)), "") << "and those were not wired twice";
}

TEST_F(GateNetwork, APastedChipIsEmpty) {
    BuildSum();
    Close();
    game.DoubleTap(chip);
    game.Tap("Copy");
    game.Wait(0.4f);
    Object& pasted = game.Spawn("Copy", {82, 0.3f});
    Edit(pasted);
    EXPECT_EQ(GlobalVSEditor::mainGate->chip, pasted.Get<VPChip>());
    EXPECT_EQ(GateCount(), 0);
}

TEST_F(GateNetwork, TapsOnTheShrinkingPanelChangeNothing) {
    BuildSum();
    // Fetched before closing starts, as the search field can't be used once the panel shrinks.
    const Ref<Object> button = Find("Add")->Parent();
    game.Tap("Done");
    const std::vector<GateSave> record = Record();
    ASSERT_EQ(record.size(), 4u);

    // A second close and a press in the catalogue both arrive during the closing animation.
    // Neither may overwrite the record or add a fifth gate.
    GlobalVSEditor::globalVSEditor->Close();
    ui::EventsOf(*button).onDown.Raise({});
    game.Wait(0.4f);
    EXPECT_EQ(Record(), record);
    Edit(chip);
    EXPECT_EQ(GateCount(), 4);
}

TEST_F(GateNetwork, TheEditorClosesWithoutItsChip) {
    BuildSum();
    // The editor is still open here, so stepping, dragging and closing all have to cope with a
    // chip that is gone.
    Destroy(chip);
    game.Frames(1);
    game.Tap("Step");
    game.Drag(Find("Add"), Pixels{{1000, 400}});
    Close();
    EXPECT_EQ(GlobalVSEditor::chipContainer->ChildCount(), 0);
    EXPECT_EQ(TimeScale(), 1);
}

} // namespace
} // namespace jovra
