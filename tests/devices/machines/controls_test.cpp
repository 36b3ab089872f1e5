/*
 * Operates switches, push buttons, levers, range finders and a turret by menu, finger or load, for
 * both facings. Most tests wire the control to a gyroscope, give the physics time to settle and
 * read the power that arrives there. One saves a wired group, loads it into a new scene and works
 * it again, to show that wires and settings survive.
 */
#include "devices/machines/workbench.h"

namespace jovra {
namespace {

class Controls : public Workbench {
protected:
    // The control must be in place first, since the wire starts at a point given in the control's
    // own coordinates, a little off its origin.
    Ref<Object> WiredDevice(const Ref<Object>& control) {
        Ref<Object> device = Fix("Gyroscope", -2, 2);
        game.Wait(0.3f);
        Link("Wire", control->PointToWorld({0.05f, -0.06f}), device);
        return device;
    }
};
INSTANTIATE_TEST_SUITE_P(, Controls, testing::Values(1.f, -1.f), NameOfFacing);

TEST_P(Controls, SwitchLatchesAndHoldsItsDevice) {
    const Ref<Object> control = Put("Switch", 0, 0.25f);
    const Ref<Object> device = WiredDevice(control);
    // The device is turned on by its own menu, yet the wire's zero wins.
    Choose(device, "Active");
    game.Wait(0.3f);
    EXPECT_EQ(PowerOf(device), 0) << "a switch that is off holds it off";

    for (const float power : {1.f, 0.f}) {
        Choose(control, "Active");
        game.Wait(0.4f);
        EXPECT_EQ(PowerOf(device), power);
        EXPECT_EQ(control->Find("Indicator")->IsActive(), power > 0);
    }
    EXPECT_EQ(TimesPlayed("machines/switch_on"), 1u);
    EXPECT_EQ(TimesPlayed("machines/switch_off"), 1u);
}

TEST_P(Controls, PushButtonIsOnWhileAFingerOrALoadPressesIt) {
    const Ref<Object> button = Put("Push Button", 0, 0.13f);
    const Ref<Object> device = WiredDevice(button);
    EXPECT_EQ(TimesPlayed("machines/button_on"), 0u);

    const Vec2 cap = button->PointToWorld({0, 0.24f});
    // The finger holds the cap 0.2 below its resting place, and letting go must bring it back up.
    game.Down(0, cap);
    game.Move(0, cap - Vec2(0, 0.2f));
    game.Wait(0.1f);
    EXPECT_EQ(PowerOf(device), 1);
    game.Up(0);
    game.Wait(0.4f);
    EXPECT_EQ(PowerOf(device), 0);

    Put("Crate", 0, 0.9f);
    game.Wait(1);
    EXPECT_EQ(PowerOf(device), 1);
    // One sound from the finger and one from the crate. A crate that bounces on the cap must not
    // add more.
    EXPECT_EQ(TimesPlayed("machines/button_on"), 2u) << "it must not chatter";

    // Losing the cap takes the whole button with it, and the device must not keep the last power
    // it got.
    Destroy(button->Find("Cap"));
    game.Frames(4);
    EXPECT_FALSE(button);
    EXPECT_EQ(PowerOf(device), 0);
}

TEST_P(Controls, PushButtonWorksAtAnySize) {
    for (const float scale : {0.3f, 4.f}) {
        const Ref<Object> button = Fix("Push Button", scale, 0.13f * scale);
        button->SetLocalScale(Ahead(scale, scale));
        game.Wait(0.5f);
        // Checked before loading, so that a large cap does not press the button by its own weight.
        EXPECT_EQ(PowerOf(button), 0) << scale;
        Put("Concrete Block", scale, 0.4f * scale + 0.5f);
        game.Wait(1);
        EXPECT_EQ(PowerOf(button), 1) << scale;
    }
}

TEST_P(Controls, LeverStaysWhereItIsPut) {
    const Ref<Object> lever = Put("Lever", 0, 0.21f);
    const Ref<Object> handle = lever->Find("Handle");
    const Ref<Object> device = WiredDevice(lever);
    EXPECT_EQ(PowerOf(device), 0);

    // The order alternates on and off, so each step has to change the power and none can pass on a
    // leftover state.
    for (const float lean : {25.f, 0.f, 35.f, -25.f}) {
        constexpr float kToKnob = 0.56f;
        // Upright is 90 degrees. A lean of 25 points at 65, which puts the knob about 0.24 ahead
        // of the pivot and 0.51 above it.
        const Vec2 wanted = Direction(90 - lean) * kToKnob;
        game.Down(0, handle->PointToWorld({0, kToKnob}));
        game.Move(0, handle->Position() + Ahead(wanted.x, wanted.y), 0.4f);
        game.Wait(0.2f);
        game.Up(0);
        game.Wait(1.5f);
        // Measured 1.5 seconds after release, when a handle that sags or springs back would have
        // moved more than 4 degrees.
        EXPECT_NEAR(AngleBetween(handle->LocalAngle(), 0), lean, 4);
        EXPECT_EQ(PowerOf(device), lean > 10 ? 1 : 0) << lean;
    }

    Destroy(handle);
    game.Frames(3);
    EXPECT_FALSE(lever);
}

TEST_P(Controls, LeverIsThrownByWhatRunsIntoIt) {
    const Ref<Object> lever = Fix("Lever", 0, 1);
    // Starts 0.6 above the lever's origin, level with the upper end of the handle.
    Hang("Rubber Ball", -1.2f, 1.6f)->Get<Body>()->SetVelocity(Ahead(5, 0));
    game.Wait(1);
    EXPECT_EQ(PowerOf(lever), 1);
}

TEST_P(Controls, RangeFinderPowersWithTheDistance) {
    const Ref<Object> finder = Fix("Range Finder", 0, 2);
    const Ref<Object> device = WiredDevice(finder);
    const Ref<Object> crate = Fix("Crate", 1.18f, 2);
    Choose(finder, "Active");
    game.Wait(0.3f);
    EXPECT_NEAR(PowerOf(device), 0.5f, 0.03f);

    crate->SetPosition(At(3.75f, 2));
    game.Frames(3);
    EXPECT_EQ(PowerOf(device), 0) << "out of reach";

    // The crate has not moved: a finder three times as long reaches farther. The reading is a
    // distance and not a share of the reach, so it can exceed 1.
    finder->SetLocalScale(Ahead(3, 1));
    game.Frames(3);
    EXPECT_NEAR(PowerOf(device), 2.5f, 0.03f);

    Choose(finder, "Active");
    game.Frames(3);
    // Turning it off cuts the power sent along the wire but leaves the reading in outputData.
    EXPECT_EQ(PowerOf(device), 0);
    EXPECT_NEAR(finder->Get<Mechanic>()->outputData[0].value, 2.5f, 0.03f) << "it keeps its last reading";
}

TEST_P(Controls, AWiredMachineStillWorksAfterSavingAndLoading) {
    const Ref<Object> lever = Fix("Lever", -1, 2);
    const Ref<Object> control = Fix("Switch", 1, 2);
    const Ref<Object> car = Put("Car", -1, 0.42f);
    const Ref<Object> piston = Put("Piston", 1.5f, 0.27f);
    Link("Wire", control, car->Find("Drive Wheel"));
    Link("Wire", lever->PointToWorld({0, -0.1f}), piston);
    Choose(car, "Reverse");
    game.Wait(0.3f);

    game.Camera(At(0, 1), 4);
    Select(At(-3, 3), At(3, 0.05f));
    Choose(control, "SaveContext");
    game.Tap("Name");
    game.Type("Rig");
    game.Tap("Save");
    game.Wait(0.4f);

    Open("Default", {80, 0});
    game.SpawnAll("Rig", At(0, 1.25f));
    game.Wait(1);
    const Ref<Object> loadedCar = FindObject("Car(Clone)");
    const Ref<Object> ram = FindObject("Ram");
    ASSERT_TRUE(loadedCar && ram);
    // Loaded with its switch off, the car must not start by itself.
    EXPECT_NEAR(SpeedAhead(loadedCar), 0, 0.1f);

    const float low = ram->Position().y;
    // The lever is wired to the piston, so pushing its knob ahead must raise the ram.
    const Vec2 knob = FindObject("Handle")->PointToWorld({0, 0.56f});
    game.Drag(knob, knob + Ahead(0.65f, 0));
    game.Wait(0.6f);
    EXPECT_NEAR(ram->Position().y - low, 0.24f, 0.02f);

    Choose(FindObject("Switch(Clone)"), "Active");
    game.Wait(1);
    // Moving backwards shows that the reverse chosen before saving came back along with the wire.
    EXPECT_LT(SpeedAhead(loadedCar), -3);
}

TEST_P(Controls, TurretFiresOnGameTimeWhileItIsOnAndKeepsItsAim) {
    const Ref<Object> turret = Put("Turret", 0, 0.33f);
    const Ref<Object> gun = turret->Find("Gun");
    const Ref<Object> pane = Fix("Glass Pane", 4, 0.6f);
    // Time spent switched off must not produce a shot.
    game.Wait(1.3f);
    Choose(turret, "Active");
    EXPECT_EQ(TimesPlayed("machines/turret"), 0u);
    ASSERT_TRUE(game.WaitUntil([&] { return TimesPlayed("machines/turret") == 2; }, 1.7f));
    EXPECT_FALSE(pane);
    // Recoil may neither turn the gun nor push the turret away.
    EXPECT_LT(TiltOf(gun), 2);
    EXPECT_NEAR(turret->Position().x, At(0, 0).x, 0.1f);

    game.Tap("Pause");
    game.Wait(2);
    EXPECT_EQ(TimesPlayed("machines/turret"), 2u);
    game.Tap("Play");
    Choose(turret, "Active");
    // Counted after switching off, because a shot may still fall between resuming and the menu
    // choice.
    const std::size_t shots = TimesPlayed("machines/turret");
    game.Wait(2);
    EXPECT_EQ(TimesPlayed("machines/turret"), shots);
}

} // namespace
} // namespace jovra
