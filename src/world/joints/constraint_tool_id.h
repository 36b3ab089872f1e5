#pragma once

namespace jovra {

/// The tools of the joint tool. Saves store these numbers, as `Constraint::constraintId`.
enum class ConstraintToolId {
    None,
    Delete,
    Rope,
    BreakableRope,
    Rod,
    BreakableRod,
    Weld,
    BreakableWeld,
    Activate,
    Spring,
    Pin,
    BreakablePin,
    Levitate,
    ActivationWire,
};

} // namespace jovra
