#pragma once

#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "support/building_site.h"

namespace jovra {

class ControlSite : public BuildingSite {
protected:
    static CameraMovementForPhone& Controller() { return *CameraMovementForPhone::Main(); }
    static Vec2 View() { return Controller().Owner().Position(); }
    static float Zoom() { return Camera::Main()->size; }

    /// How far the object's angle is from `degrees`, the short way round.
    static float AngleOff(const Ref<Object>& object, float degrees) {
        return std::abs(AngleBetween(object->Angle(), degrees));
    }

    /// Lands the second finger to the right of `centre`, takes it round by `degrees`, and lifts it.
    void Circle(Vec2 centre, float degrees) {
        constexpr int kSteps = 8;
        game.Down(1, centre + Vec2(2, 0));
        for (int step = 1; step <= kSteps; ++step)
            game.Move(1, centre + 2.f * Direction(degrees * static_cast<float>(step) / kSteps), 0.04f);
        game.Wait(0.1f);
        game.Up(1);
    }
};

/// Each test is played with time running, and again paused.
class RunningOrPaused : public ControlSite, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) SetTime("Pause");
    }

public:
    static std::string Name(const testing::TestParamInfo<bool>& info) { return info.param ? "Paused" : "Running"; }
};

} // namespace jovra
