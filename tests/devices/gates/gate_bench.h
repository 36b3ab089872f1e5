#pragma once

#include "devices/gates/chip.h"
#include "devices/gates/gate_editor.h"
#include "devices/gates/gate_kinds.h"
#include "devices/gates/gate_pins.h"
#include "engine/ui/interface.h"
#include "engine/ui/text_field.h"
#include "playtest/playtest.h"

#include <gtest/gtest.h>

namespace jovra {

/// A chip with its editor open, on a screen where a pixel is a canvas unit. Everything is done by touch.
class GateBench : public testing::Test {
protected:
    using Gate = Ref<GateBehaviour>;

    /// Two constants, wired through an adder to a display.
    struct Sum {
        Gate first, second, adder, display;
    };

    GateBench() {
        game.Scene("Sandbox", "Default");
        game.Camera({80, 1}, 3);
        chip = game.Spawn("Chip", {80, 0.3f});
        Edit(chip);
    }

    void Edit(const Ref<Object>& target) {
        game.DoubleTap(target);
        game.Tap("Edit gates");
        game.Wait(0.4f);
    }

    void Close() {
        game.Tap("Done");
        game.Wait(0.4f);
    }

    void Enter(const Place& field, const std::string& text) {
        game.Tap(field);
        game.Type(text);
        Use<Input>().PressKey(Key::Enter);
        game.Frames(1);
    }

    /// Searches for a gate, and returns its button.
    Ref<Object> Find(const std::string& name) {
        Enter("Gate Search", name);
        for (const Ref<ui::Label>& label : game.Lookup("Gate List").GetAllBelow<ui::Label>())
            if (label->text == name) return label->Owner();
        return {};
    }

    Gate DragOut(const std::string& name, Vec2 pixel) {
        game.Drag(Find(name), Pixels{pixel}, 0.1f);
        return Shown(GlobalVSEditor::chipContainer->ChildCount() - 1);
    }

    void SetConstant(const Gate& gate, const std::string& text) {
        Enter(gate.As<ConstantGate>()->inputField->Owner(), text);
    }

    void Wire(const Gate& from, const Gate& to, std::size_t input = 0) {
        game.Drag(from->outputs.at(0)->Owner(), to->inputs.at(input)->Owner(), 0.1f);
    }

    Sum BuildSum() {
        Sum sum{DragOut("Constant", {520, 900}), DragOut("Constant", {520, 560}), DragOut("Add", {1020, 800}),
                DragOut("Display", {1500, 740})};
        SetConstant(sum.first, "2");
        SetConstant(sum.second, "3");
        Wire(sum.first, sum.adder, 0);
        Wire(sum.second, sum.adder, 1);
        Wire(sum.adder, sum.display);
        return sum;
    }

    /// What a display shows after a step. Its running copy must agree.
    std::string Result(const Gate& display) {
        game.Tap("Step");
        EXPECT_EQ(TextOf(display), TextOf(display->connectedScript));
        return TextOf(display);
    }

    static std::string TextOf(const Gate& display) { return display.As<DisplayGate>()->text->text; }
    static Gate Shown(int index) { return GlobalVSEditor::chipContainer->Child(index)->Get<GateBehaviour>(); }
    static Object& HandleOf(const Gate& gate) { return *gate->Owner().Find("Header"); }
    static int WireCount() { return GlobalVSEditor::lineContainer->ChildCount(); }

    /// The editor copies, the running copies and the registry must agree on it.
    static int GateCount() {
        const int shown = GlobalVSEditor::chipContainer->ChildCount();
        EXPECT_EQ(GlobalVSEditor::mainGate->Owner().ChildCount(), shown);
        EXPECT_EQ(std::ssize(GlobalVSEditor::mainGate->gatesInContainer), shown);
        return shown;
    }

    std::vector<GateSave> Record() const { return chip->Get<VPChip>()->gatesSave; }

    Playtest game{{.size = {1920, 1080}}};
    Ref<Object> chip;
};

} // namespace jovra
