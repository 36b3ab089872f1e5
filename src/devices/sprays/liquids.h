#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace jovra {

class Breakable;
class Splash;

/// A liquid's surface that sloshes when its container is jolted sideways, and sways back to level.
class FluidRenderer : public Component {
public:
    Ref<Object> liquidTransform;
    float fullness = 0.5f;
    float fluidity = 3;
    float differenceAcceleration = 0; ///< Degrees that the surface turns in a step.

    void OnStart() override { lastPosition_ = Owner().Position(); }
    void OnStep() override;

private:
    Vec2 lastPosition_;
    Vec2 lastVelocity_; ///< In units a step.
    bool leaningLeft_ = false;
};

/// A cup that colours the pool it breaks in, a little.
class Tea : public Component {
public:
    Color teaColor;
    Ref<Breakable> breakable;
    Ref<Splash> splash;

    void Paint() const;

    void OnCreate() override;
};

} // namespace jovra
