#pragma once

#include "world/joints/constraint_line_renderer.h"

namespace jovra {

/// The wire from a device (`parent1`) to one that it drives (`parent3`). The link and its record end with the wire, and
/// the wire ends with either device.
class ActivationRope : public ConstraintLineRenderer {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Unlink() const;
    void RemoveRecord() const;
};

} // namespace jovra
