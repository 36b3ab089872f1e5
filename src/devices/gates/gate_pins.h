#pragma once

#include "devices/mechanic.h"

namespace jovra {

namespace ui {
class Image;
} // namespace ui

class GateBehaviour;
class GateOutput;

/// What inputs and outputs have in common. A pin's place among its siblings is its number on its gate.
class GatePin : public Component {
public:
    Ref<GateBehaviour> gateBehaviour;
    Ref<Object> line;    ///< In the editor: the wire that ends at an input, or is being drawn from an output.
    GateData gateData;   ///< What an input has received in this tick, or what an output sends.
    Ref<ui::Image> icon; ///< Shows its type. A running copy has none.

    /// Joins its gate, once.
    void GetStartData();

    void OnStart() override { GetStartData(); }

private:
    virtual void Subscribe() = 0;

    bool startApply = true;
};

/// Takes data from one output at most, whatever the types of the two.
class GateInput : public GatePin {
public:
    Ref<GateOutput> gateOutput;
    inputType localInputType = PinType::value;

    /// On an editor copy, these three do the same to the running copies.
    void Connect(GateOutput& source);
    void Disconnect(GateOutput& source);
    void Disconnect();

    void UpdateData() { gateData = {}; }
    void RecieveData(const GateData& data);
    void OnOutputDestroy();

    void OnDestroy() override;

private:
    void Subscribe() override;
    /// The same pin of the running copy; none on a running copy.
    Ref<GateInput> RunningTwin() const;
};

/// Sends its data to any number of inputs. In the editor, wires are dragged out of it.
class GateOutput : public GatePin {
public:
    outputType localOutputType = PinType::value;
    Event<const GateData&> onSendData;
    Event<> onDestroy;

    void SendData() { onSendData.Raise(gateData); }
    void SetType(outputType type);

    void BeginConnecting() { line = nullptr; }
    void Connecting();
    /// Plugs the wire into the input under the pointer, or drops it.
    void EndConnecting();

    void OnDestroy() override { onDestroy.Raise(); }

private:
    void Subscribe() override;
    Ref<GateInput> InputUnderPointer() const;
};

/// A wire in the editor: an image with its pivot at the middle of its lower edge.
class GateLine : public Component {
public:
    Ref<GateInput> gateInput; ///< None while it is being drawn.
    Ref<GateOutput> gateOutput;

    /// A new wire in the editor, not yet plugged in.
    static GateLine& From(GateOutput& source);

    void PlugInto(GateInput& input);
    /// Lays it from its output to that pixel.
    void StretchTo(Vec2 end);

    void OnFrame() override;
};

} // namespace jovra
