#pragma once

#include "devices/mechanic.h"

namespace jovra {

/// Where an input gets its data from.
struct GateConnection {
    int conId = -1; ///< The source gate's place in the chip's registry; -1 is none.
    int conOrd = 0; ///< Which of that gate's outputs.

    bool operator==(const GateConnection&) const = default;
};

/// All that the editor needs to show a gate again.
struct GateSave {
    int index = 0; ///< Of its template in `GlobalVSEditor::gateIDs`.
    Vec2 pos{};
    std::vector<std::string> gateDatas{}; ///< A constant's text.
    std::vector<GateConnection> conIns{}; ///< One for each input.

    bool operator==(const GateSave&) const = default;
};

/// The logic chip. Its network runs under the `MainGate` on a child, and is no part of a save.
class VPChip : public Mechanic {
public:
    std::vector<GateSave> gatesSave; ///< The network as it was when the editor last closed, in registry order.
};

/// The clock and the registry of a chip's network. Its children are the running gates, in registry order.
class MainGate : public Component {
public:
    struct ConnectedGate {
        int spawnIndex;
        Ref<Object> gate;
    };

    Ref<VPChip> chip;
    Event<> onUpdateData;   ///< Second in a tick: the gates without inputs fire, and all else follows from them.
    Event<> onUpdateValues; ///< First in a tick: everything forgets the last one.
    std::vector<ConnectedGate> gatesInContainer;

    void Tick() {
        onUpdateValues.Raise();
        onUpdateData.Raise();
    }

    void OnStep() override { Tick(); }
};

} // namespace jovra
