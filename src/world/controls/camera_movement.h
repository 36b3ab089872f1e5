#pragma once

#include "engine/core/object.h"

namespace jovra {

class TargetJoint;

/// A bare mouse controller for a main camera, for scenes without the sandbox's screen: the wheel zooms, and the left
/// button drags a body or pans.
class CameraMovement : public Component {
public:
    float scrollSensitivity = 0.5f;

    void OnFrame() override;

private:
    void Press();

    bool canDrag = false;
    Vec2 mousePos;
    Ref<TargetJoint> trgJoint;
};

} // namespace jovra
