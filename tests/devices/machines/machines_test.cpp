/*
 * Plays the machines in the sandbox as a player would and checks what the physics makes of them:
 * lift, thrust, burning, chopping, levelling and sound. A test places items through the Workbench
 * helpers, switches a machine on by its menu or by an Active message, lets game time pass, then
 * reads positions, speeds, particles or sound counts. The expected numbers belong to those waits,
 * so changing a wait can change the right answer. A Ref turns false once its object is destroyed,
 * which is how the tests see that something broke.
 */
#include "devices/machines/cutting_machines.h"
#include "devices/machines/workbench.h"
#include "engine/particles/particle_system.h"
#include "living/human_controller.h"
#include "world/objects/auto_mass.h"

namespace jovra {
namespace {

class Machines : public Workbench {
protected:
    // Searches the whole scene by name, not one saw, so a test that asks more than once has to
    // reload the map in between.
    static bool Juices() { return static_cast<bool>(FindObject("Saw Juice(Clone)")); }
};
// The facing is 1 or -1, so a test body runs twice, and NameOfFacing gives the runs their
// suffixes. The empty first argument leaves out a prefix.
INSTANTIATE_TEST_SUITE_P(, Machines, testing::Values(1.f, -1.f), NameOfFacing);

TEST_P(Machines, ThrusterLiftsACrate) {
    const Ref<Object> thruster = Put("Thruster", 0, 0.47f);
    const Ref<Object> crate = Put("Crate", 0, 1.34f);
    game.Wait(0.5f);
    Link("Weld", thruster, crate);
    Choose(thruster, "Active");
    game.Wait(1);
    EXPECT_GT(crate->Position().y, 6);
    // The weld must keep the gap that the two had when it was made: they were put 1.34 - 0.47 =
    // 0.87 apart.
    EXPECT_NEAR(Distance(crate->Position(), thruster->Position()), 0.86f, 0.05f);
}

TEST_P(Machines, ThrusterScorchesOnlyWhatIsBehindIt) {
    const Ref<Object> thruster = Fix("Thruster", 0, 2);
    const Ref<Object> behind = Put("Crate", 0, 0.41f);
    const Ref<Object> ahead = Fix("Crate", 0, 3);
    game.Wait(0.3f);
    EXPECT_EQ(behind->Get<Properties>()->BurnLevel(), 0);
    Choose(thruster, "Active");
    game.Wait(1);
    EXPECT_NEAR(behind->Get<Properties>()->BurnLevel(), 0.25f, 0.03f);
    EXPECT_GT(behind->Get<Properties>()->temperature, ahead->Get<Properties>()->temperature + 8);
    EXPECT_EQ(ahead->Get<Properties>()->BurnLevel(), 0);
}

TEST_P(Machines, ThrustFollowsPowerAndArea) {
    const Ref<Object> thruster = Hang("Thruster", 0, 3);
    // Ahead keeps the sign of the facing in x, so the thruster stays mirrored while its height
    // doubles.
    thruster->SetLocalScale(Ahead(1, 2));
    thruster->Get<Body>()->SetDrag(0);
    game.Frames(3);
    const float before = VelocityOf(thruster).y;
    thruster->Get<Mechanic>()->activationInput = 0.25f;
    game.Wait(0.5f);
    // Without drag, the gain in speed times the mass is force times time. 150 over 0.5 s is a mean
    // force of 300, here at a quarter of the power and twice the area.
    EXPECT_NEAR((VelocityOf(thruster).y - before) * thruster->Get<Body>()->Mass(), 150, 7);
    // The thruster's own x scale is -1 in the mirrored run, yet the flame's must still come out as
    // 1.
    EXPECT_EQ(Vec2(thruster->Find("Flame")->WorldScale()), Vec2(1, 2));
}

TEST_P(Machines, PropellerPushes) {
    const Ref<Object> propeller = Put("Propeller", 0, 0.63f);
    Choose(propeller, "Active");
    game.Wait(0.6f);
    EXPECT_GT(SpeedAhead(propeller), 5);
    EXPECT_LT(TiltOf(propeller), 10);
}

TEST_P(Machines, PropellerBlowsAndChopsUnlessItsCollisionsAreOff) {
    const Ref<Object> propeller = Fix("Propeller", 0, 2);
    Choose(propeller, "Active");
    game.Wait(1.1f);
    EXPECT_EQ(propeller->Get<Mechanic>()->inputData[Propeller::kSpin].value, 5);

    const Ref<Object> blown = Hang("Wheel", 0.35f, 2.8f);
    game.Wait(0.1f);
    // Negative means against the facing: the wheel is blown opposite to the way the propeller
    // pushes itself.
    EXPECT_LT(SpeedAhead(blown), -5);
    const Ref<Object> chopped = Fix("Crate", 0.75f, 2.6f);
    game.Wait(0.1f);
    EXPECT_FALSE(chopped);

    const Ref<Object> metal = Fix("Gyroscope", 0.6f, 1.4f);
    game.Wait(0.5f);
    EXPECT_TRUE(propeller->Get<Propeller>()->downParticleSystem->IsEmitting());
    Destroy(metal);

    Choose(propeller, "NoCollide");
    // The crate hangs 0.2 below the spot where the wheel was blown away, and now must be neither
    // broken nor pushed.
    const Ref<Object> spared = Hang("Crate", 0.35f, 2.6f);
    game.Wait(0.2f);
    ASSERT_TRUE(spared);
    EXPECT_NEAR(SpeedAhead(spared), 0, 0.5f);
    EXPECT_FALSE(propeller->Get<Propeller>()->downParticleSystem->IsEmitting());
}

TEST_P(Machines, PistonLiftsALoadByItsStrokeAndLowersIt) {
    for (const float scale : {1.f, 2.f}) {
        // The place grows with the scale: the pistons stand at 2 and 4, so the second pass is
        // clear of the block that the first leaves behind.
        const Ref<Object> piston = Put("Piston", 2 * scale, 0.27f * scale);
        piston->SetLocalScale(Ahead(scale, scale));
        piston->Get<AutoMass>()->CalculateMass();
        const Ref<Object> load = Put("Concrete Block", 2 * scale, 0.7f * scale + 0.4f);
        game.Wait(1.5f);
        const float low = load->Position().y;
        // The same menu row raises and lowers. The first press must lift the load by the stroke,
        // 0.24 or 0.48, and the second must bring it back to where it rested.
        for (const float lift : {0.24f * scale, 0.f}) {
            Choose(piston, "Active");
            game.Wait(1);
            EXPECT_NEAR(load->Position().y - low, lift, 0.02f) << scale;
        }
        // Losing the ram must take the whole piston with it within a few frames.
        Destroy(piston->Find("Ram"));
        game.Frames(3);
        EXPECT_FALSE(piston);
    }
}

TEST_P(Machines, GyroscopeLevelsWhatItIsWeldedTo) {
    const Ref<Object> plank = Hang("Plank", 0, 3);
    const Ref<Object> gyroscope = Hang("Gyroscope", 0, 3.4f);
    Link("Weld", gyroscope, plank);
    for (const Ref<Object>& part : {plank, gyroscope}) part->Get<Body>()->SetAngularVelocity(90);
    // Levelling proves something only from a real tilt, so the test stops here if the plank has
    // not passed 40 within 3 s.
    ASSERT_TRUE(game.WaitUntil([&] { return TiltOf(plank) > 40; }, 3));
    Choose(gyroscope, "Active");
    game.Wait(3);
    EXPECT_LT(TiltOf(plank), 3);
}

TEST_P(Machines, ShrunkenGyroscopeSettles) {
    const Ref<Object> gyroscope = Hang("Gyroscope", 0, 3);
    gyroscope->SetLocalScale(Ahead(0.3f, 0.3f));
    gyroscope->Get<AutoMass>()->CalculateMass();
    // 200 lies 160 from level by the shorter way, so the gyroscope has nearly half a turn to make
    // and must be at rest after 0.5 s.
    gyroscope->SetAngle(200);
    gyroscope->Send(messages::Active);
    game.Wait(0.5f);
    EXPECT_LT(TiltOf(gyroscope), 1);
}

TEST_P(Machines, ThoseOfSeveralPartsHoldTogetherAtAnySize) {
    for (const char* item : {"Push Button", "Lever", "Piston", "Car", "Turret"}) {
        for (const float scale : {0.3f, 30.f}) {
            SCOPED_TRACE(fmt::format("{} at {}", item, scale));
            const Ref<Object> machine = Put(item, 0, 2);
            const Ref<Object> part = machine->GetAllBelow<Body>().back()->Owner();
            const Vec2 place = part->LocalPosition();
            machine->SetLocalScale(Ahead(scale, scale));
            machine->SetPosition(At(0, 0.42f * scale));
            machine->Get<AutoMass>()->CalculateMass();
            game.Wait(2.5f);
            // LocalPosition is in the parent's units, so the tolerance grows with the machine:
            // 0.03 is 0.9 in the world at scale 30 and 0.009 at 0.3.
            EXPECT_LT(Distance(part->LocalPosition(), place), 0.03f);
            EXPECT_LT(TiltOf(machine), 5);
            // The next pass puts its machine at the same place, so this one has to be gone by
            // then.
            DestroyNow(machine);
        }
    }
}

TEST_P(Machines, RotationLockHoldsUntilItIsActivatedAgain) {
    const Ref<Object> lock = Hang("Rotation Lock", 0, 3);
    for (const bool locked : {true, false}) {
        // The first press locks and the second unlocks. The same impulse follows both, so the lock
        // alone accounts for the difference in tilt.
        Choose(lock, "Active");
        lock->Get<Body>()->AddAngularImpulse(0.3f);
        game.Wait(0.4f);
        EXPECT_EQ(TiltOf(lock) < 1, locked);
    }
}

TEST_P(Machines, SawSparksOnMetalAndBreaksWood) {
    const Ref<Object> saw = Fix("Circular Saw", 0, 2);
    const Ref<Object> metal = Fix("Gyroscope", 0.95f, 2);
    const ParticleSystem& sparks = *saw->Get<CircularSaw>()->sawParticles;
    Choose(saw, "Active");
    game.Wait(0.3f);
    EXPECT_GT(sparks.Particles().size(), 10u);
    EXPECT_FALSE(Juices());
    // There is no zing while the blade is on the metal. It comes when they part, as the count of 1
    // below shows.
    EXPECT_EQ(TimesPlayed("machines/zing"), 0u);

    metal->SetPosition(At(3, 2));
    game.Wait(0.1f);
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_EQ(TimesPlayed("machines/zing"), 1u);

    // This press turns the saw off, so the crate must survive 0.4 s beside the blade until the
    // next press turns it on again.
    Choose(saw, "Active");
    const Ref<Object> crate = Fix("Crate", 1, 2);
    game.Wait(0.4f);
    ASSERT_TRUE(crate) << "a saw that is off cuts nothing";
    Choose(saw, "Active");
    game.Wait(0.2f);
    EXPECT_FALSE(crate);
}

TEST_P(Machines, SawDrawsJuiceOnlyFromWarmMortalFlesh) {
    enum Victim { kPlain, kFrozen, kBloodless, kImmortal };
    for (const Victim victim : {kPlain, kFrozen, kBloodless, kImmortal}) {
        SCOPED_TRACE(victim);
        // Reloading the map removes the juice of an earlier victim, which Juices would otherwise
        // still find.
        Open("Default", {80, 0});
        const Ref<Object> human = Put("Human", 0, 2);
        for (const Ref<HumanController>& part : human->GetAllBelow<HumanController>()) {
            // Freeze holds the parts in place, as in Fix, and is done to all four victims. The
            // cold one is made by the temperature of -50.
            part->Get<Properties>()->Freeze();
            if (victim == kFrozen) part->Get<Properties>()->temperature = -50;
            if (victim == kBloodless) part->blood = 0;
            part->isImmortal = victim == kImmortal;
        }
        const Ref<Object> head = human->Find("Head");
        const Ref<Object> saw = Fix("Circular Saw", -3, 2);
        saw->SetPosition(head->Position() + Ahead(-0.8f, 0.15f));
        saw->Send(messages::Active);
        game.Frames(4);

        ASSERT_EQ(Juices(), victim == kPlain);
        // Plain flesh gives juice, immortal flesh gives sparks as metal does, and cold or
        // bloodless flesh gives neither.
        EXPECT_EQ(saw->Get<CircularSaw>()->sawParticles->IsEmitting(), victim == kImmortal);
        if (victim != kPlain) continue;
        EXPECT_LT(head->Get<HumanController>()->health, kFullHealth);
        EXPECT_EQ(saw->Get<CircularSaw>()->localJuiceParticles->settings.color,
                  head->Get<HumanController>()->BloodColor());
    }
}

} // namespace
} // namespace jovra
