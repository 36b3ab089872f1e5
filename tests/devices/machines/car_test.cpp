/*
 * Drives the car by switch and menu and checks its speed, tilt, lamps and motor state. Each test
 * runs once for either facing, and positions and speeds are taken relative to it, so one set of
 * expectations serves both. Orders pause the game, pick a menu row and resume, because the
 * measurements that follow need running time.
 */
#include "devices/machines/motor_wheel.h"
#include "devices/machines/workbench.h"

namespace jovra {
namespace {

class Cars : public Workbench {
protected:
    static constexpr float kRestingHeight = 0.42f;

    /// Pauses first, as a player would, to catch a moving car.
    void Order(const Ref<Object>& object, const char* row) {
        game.Tap("Pause");
        game.Wait(0.4f);
        Choose(object, row);
        game.Tap("Play");
    }
};
// The empty first argument leaves the suite's name without a prefix.
INSTANTIATE_TEST_SUITE_P(, Cars, testing::Values(1.f, -1.f), NameOfFacing);

TEST_P(Cars, DrivesBrakesAndReverses) {
    const Ref<Object> car = Put("Car", 0, kRestingHeight);
    const Ref<Object> key = Fix("Switch", 0, 3);
    Link("Wire", key, car->Find("Drive Wheel"));
    // The same row switches on and off. The car is brought above speed 7, let go, and measured
    // until it drops below 0.2, so both runs cover a similar range of speeds.
    const auto coastingDistance = [&] {
        Order(key, "Active");
        EXPECT_TRUE(game.WaitUntil([&] { return SpeedAhead(car) > 7; }, 2));
        Order(key, "Active");
        const Vec2 start = car->Position();
        EXPECT_TRUE(game.WaitUntil([&] { return SpeedAhead(car) < 0.2f; }, 10));
        return Distance(start, car->Position());
    };
    EXPECT_EQ(TimesPlayed("machines/brake_on"), 0u);
    const float braked = coastingDistance();
    Order(car, "Brake off");
    const float free = coastingDistance();
    // If the braked car needs 10 units to stop, the free one must roll more than 13.
    EXPECT_GT(free, braked * 1.3f);

    Order(car, "Reverse");
    Order(key, "Active");
    game.Wait(2);
    EXPECT_LT(SpeedAhead(car), -4);
    EXPECT_LT(TiltOf(car), 5);
    EXPECT_TRUE(car->Find("Reverse Lamp")->IsActive());
    EXPECT_FALSE(car->Find("Brake Lamp")->IsActive());
}

TEST_P(Cars, ClimbsTheHills) {
    // From a valley, to the top of the highest hill in the middle of the map.
    Open("Hills", Facing() > 0 ? Vec2(48, 0.4f) : Vec2(123, 0));
    const Ref<Object> car = Put("Car", 0, kRestingHeight + 0.1f);
    Order(car, "Active");
    // Multiplying by the facing turns "past 95" around: starting at 123 and facing -1 gives -28,
    // which becomes positive only once the car is left of 95.
    EXPECT_TRUE(game.WaitUntil([&] { return (car->Position().x - 95) * Facing() > 0; }, 15));
    EXPECT_GT(car->Position().y, 8);
    EXPECT_LT(TiltOf(car), 30);
}

TEST_P(Cars, WheelStopsAtItsTopSpeed) {
    // Held in the air, so the wheel turns without a load.
    const Ref<MotorWheel> wheel = MotorWheel::Of(*Fix("Car", 0, 2));
    wheel->inputData[MotorWheel::kTopSpeed] = {600};
    // A weak signal must still reach the full top speed: power does not scale it.
    wheel->activationInput = 0.1f;
    // The wheel turns clockwise, hence negative, when driving towards positive x. Reverse at the
    // end of the first pass gives the positive turn for the second.
    for (const float way : {-1.f, 1.f}) {
        game.Wait(1.5f);
        EXPECT_NEAR(wheel->wheelRigbody->AngularVelocity(), 600 * way * Facing(), 60);
        wheel->Reverse();
    }
}

TEST_P(Cars, MenuTreatsEachSelectedCarOnce) {
    std::vector<Ref<MotorWheel>> wheels;
    for (const float x : {0.f, 4.f, 8.f}) wheels.push_back(MotorWheel::Of(*Put("Car", x, kRestingHeight)));
    wheels[1]->SetBrake(false);
    wheels[1]->Reverse();
    const auto orderAll = [&](const char* row) {
        game.Camera(At(4, 1), 6);
        game.Wait(0.4f);
        // Selects only for the first order, so the later ones act on the same selection.
        if (Selection().empty()) Select(At(-2, 2), At(10, 0.05f));
        ASSERT_EQ(Selection().size(), 9u) << "each body with both its wheels";
        Choose(wheels[0]->Owner().Root(), row);
    };

    orderAll("EngageBreaks");
    orderAll("ReverseEngine");
    orderAll("Active");
    // The brake order brings all cars to the same state, while reversing flips each car from its
    // own: the middle one comes out of reverse as the others go in.
    for (const Ref<MotorWheel>& wheel : wheels) {
        EXPECT_FALSE(wheel->IsBrakeSet());
        EXPECT_EQ(wheel->IsInReverse(), wheel != wheels[1]);
        EXPECT_TRUE(wheel->IsOn());
    }
}

TEST_P(Cars, WeldingLeavesItWhole) {
    const Ref<Object> car = Put("Car", 0, kRestingHeight);
    const Ref<Object> crate = Fix("Crate", 0, 2);
    Select(At(-2, 3), At(2, 0.05f));
    ASSERT_TRUE(Contains(Selection(), car));
    Choose(crate, "Parent");
    game.Wait(0.2f);
    EXPECT_TRUE(MotorWheel::Of(*car));
}

TEST_P(Cars, MenuOfACarThatLostItsWheelJustCloses) {
    for (const char* row : {"EngageBreaks", "ReverseEngine"}) {
        Open("Default", {80, 0});
        const Ref<Object> car = Fix("Car", 0, 2);
        MotorWheel::Of(*car)->Active();
        game.DoubleTap(car);
        game.Wait(0.25f);
        // The menu is already open, so the chosen row meets a car whose motor has vanished. The
        // running light must go out too, although the motor was on.
        Destroy(car->Find("Drive Wheel"));
        game.Frames(2);
        game.Tap(row);
        game.Wait(0.3f);
        EXPECT_FALSE(game.Shows(row));
        EXPECT_FALSE(car->Find("Running")->IsActive());
    }
}

} // namespace
} // namespace jovra
