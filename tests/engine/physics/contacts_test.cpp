/*
 * Checks which contact and trigger events reach a Witness, in what order and with what data. A
 * Witness logs an event as a word and the other object's name, and its Take hands over the log and
 * empties it, so that a test can look at one phase at a time. Handlers that are set on it act in
 * the middle of the event, which is how tests change velocities, ignore pairs or destroy bodies
 * while events are being sent.
 */
#include "physics_fixture.h"

namespace jovra {
namespace {

class Contacts : public PhysicsTest {
protected:
    // A tiny continuous body without gravity. At a speed of 80 it covers 1.6 units a step, 160
    // times the thickness of the walls that it meets, so positions at the ends of steps alone
    // would miss them.
    static Body& Bullet(Vec2 position, float speed) {
        Body& bullet = Crate(position, {0.05f, 0.02f});
        bullet.Owner().name = "Bullet";
        bullet.SetMass(0.01f);
        bullet.SetGravityScale(0);
        bullet.SetContinuous(true);
        bullet.SetVelocity({speed, 0});
        return bullet;
    }
};

TEST_F(Contacts, ALandingCarriesTheSpeedFromBeforeAndTheImpulseFromAfter) {
    SetGravity({});
    Witness& ground = Ground().Add<Witness>();
    Object& root = NewObject("Root");
    root.SetPosition(Vec2(0, 1));
    Body& body = root.Add<Body>();
    body.SetMass(2);
    // The collider sits on a child of the body's object: both of them hear of the landing, while
    // the ground is told the name of the collider's object.
    Object& part = root.AddChild("Part");
    part.Add<BoxCollider>(Vec2(1, 1));
    Witness& onBody = root.Add<Witness>();
    Witness& onPart = part.Add<Witness>();

    float impulse = 0;
    onBody.onBegin = [&](const Contact& contact) {
        // The speed is the ground's as seen from the body, before the landing stopped it. The
        // impulse summed over the points is what it took to stop it: 2 * 12 = 24.
        EXPECT_TRUE(Near(contact.relativeVelocity, {0, 12}));
        EXPECT_TRUE(Near(contact.normal, {0, 1}));
        for (const ContactPoint& point : contact.points) {
            EXPECT_NEAR(point.position.y, 0, 0.02);
            impulse += point.normalImpulse;
        }
    };
    body.SetVelocity({0, -12});
    Step(5);
    EXPECT_NEAR(impulse, 24, 0.1);
    EXPECT_THAT(onBody.events, ElementsAre("begin Ground"));
    EXPECT_THAT(onPart.events, ElementsAre("begin Ground"));
    EXPECT_THAT(ground.events, ElementsAre("begin Part"));
}

TEST_F(Contacts, ACompositeGivesOneEventThatOutlastsSleepRebuildsAndFreezing) {
    Ground();
    Zone({0, 0}, {5, 5});
    Object& object = NewObject("Capsule");
    object.SetPosition(Vec2(0, 0.3f));
    auto& capsule = object.Add<CapsuleCollider>(Vec2(2, 0.5f), CapsuleAxis::Horizontal);
    Body& body = object.Add<Body>();
    Witness& witness = object.Add<Witness>();
    Step(60);
    ASSERT_FALSE(body.IsAwake());
    EXPECT_THAT(witness.Take(), ElementsAre("enter Zone", "begin Ground"));

    // Five stretches of five steps follow, so 25 stays mean one for each step, whether the body is
    // asleep, rebuilt, mirrored or static.
    witness.contactStays = witness.triggerStays = 0;
    Step(5);
    capsule.SetSize({2.5f, 0.5f});
    Step(5);
    object.SetLocalScale(Vec2(-1, 1));
    Step(5);
    body.SetType(BodyType::Static);
    Step(5);
    body.SetType(BodyType::Dynamic);
    Step(5);
    EXPECT_THAT(witness.Take(), IsEmpty());
    EXPECT_EQ(witness.contactStays, 25);
    EXPECT_EQ(witness.triggerStays, 25);

    // Even a static body that is moved away has to send the ends.
    body.SetType(BodyType::Static);
    object.SetPosition(Vec2(0, 10));
    Step();
    EXPECT_THAT(witness.Take(), ElementsAre("exit Zone", "end Ground"));
}

TEST_F(Contacts, EveryWayOfLeavingSendsTheEnds) {
    // Layer 31 collides with nothing from here on, so the last way of leaving is a mere change of
    // layer.
    SetLayersCollide(31, kAllLayers, false);
    Witness& ground = Ground().Add<Witness>();
    Witness& zone = Zone({0, 0}, {5, 5}).Add<Witness>();
    const std::function<void(Object&)> ways[] = {
        [](Object& crate) { Destroy(crate); },         [](Object& crate) { Destroy(crate.Get<Collider>()); },
        [](Object& crate) { crate.SetActive(false); }, [](Object& crate) { crate.Get<Collider>()->SetEnabled(false); },
        [](Object& crate) { crate.SetLayer(31); },
    };
    for (const auto& leave : ways) {
        // A Ref, because some of the ways destroy the crate, and the checks below still have to
        // ask whether it exists.
        const Ref<Object> crate = Crate({0, 0.51f}).Owner();
        Step(40);
        leave(*crate);
        Step();
        EXPECT_THAT(ground.Take(), ElementsAre("begin Crate", "end Crate"));
        EXPECT_THAT(zone.Take(), ElementsAre("enter Crate", "exit Crate"));
        DestroyNow(crate);
        EXPECT_FALSE(crate);
    }
    // Ground and zone do not count as bodies here, so zero means that the crates left none behind.
    EXPECT_EQ(GetPhysicsStats().bodies, 0);
}

TEST_F(Contacts, AFastBulletReportsEntryAndExitOfThinWallsAndTriggers) {
    SetGravity({});
    Zone({3.1f, 0}, {0.01f, 2});
    Block("Wall", {6.1f, 0}, {0.01f, 2});
    Crate({9.1f, 0}, {0.01f, 2});
    Body& bullet = Bullet({0, 0}, 80);
    Witness& witness = bullet.Owner().Add<Witness>();
    // Hitting a solid would stop the bullet. Ignoring the pair and giving the speed back lets it
    // go on through, so that there is an end to report.
    witness.onBegin = [&](const Contact& contact) {
        IgnoreCollision(contact.own, contact.other);
        bullet.SetVelocity({80, 0});
    };
    witness.onEnd = [&](const Contact& contact) {
        EXPECT_GT(bullet.Position().x, contact.other.WorldBounds().max.x) << "the end comes after it has moved on";
    };
    Step(12);
    EXPECT_THAT(witness.events,
                ElementsAre("enter Zone", "exit Zone", "begin Wall", "end Wall", "begin Crate", "end Crate"));
}

TEST_F(Contacts, ATipTriggerComesBeforeTheSolidBehindItAndSeesTheOldVelocity) {
    SetGravity({});
    Object& wall = Block("Wall", {3, 0}, {1, 4});
    for (const float bounciness : {0.f, 0.9f}) {
        wall.Get<Collider>()->SetMaterial(MakePhysicsMaterial({.bounciness = bounciness}));
        Body& knife = Crate({0, 0}, {0.4f, 0.05f});
        // The tip reaches to 0.19 + 0.02 = 0.21, just 0.01 ahead of the blade, yet both arrive
        // within the same step of 0.8 units.
        Object& tip = knife.Owner().AddChild("Tip", {0.19f, 0});
        tip.Add<BoxCollider>(Vec2(0.04f, 0.04f)).SetTrigger(true);
        Witness& witness = knife.Owner().Add<Witness>();
        // The velocity must still be the one from before the hit, also with a bouncy wall that
        // would throw the knife back.
        witness.onEnter = [&](Collider&) { EXPECT_TRUE(Near(knife.Velocity(), {40, 0})); };
        knife.SetVelocity({40, 0});
        Step(3);
        EXPECT_THAT(witness.events, ElementsAre("enter Wall", "begin Wall"));
        EXPECT_LT(knife.Velocity().x, 1);
        DestroyNow(knife.Owner());
    }
}

TEST_F(Contacts, WhatAppearsAmongSleepersIsNoticed) {
    Ground();
    Body& crate = Crate({0, 0.51f});
    Step(50);
    ASSERT_FALSE(crate.IsAwake());
    // Added only once the crate sleeps, so the landing on the ground is not in its log.
    Witness& witness = crate.Owner().Add<Witness>();
    Zone({0, 1}, {0.5f, 0.5f});
    Step();
    Block("Wall", {0.95f, 0.6f});
    Step();
    EXPECT_THAT(witness.events, ElementsAre("enter Zone", "begin Wall"));
}

TEST_F(Contacts, IgnoredPairsSilenceTriggersButNotQueriesAndAreForgottenOnDisable) {
    Collider& zone = *Zone({0, 0}, {4, 4}).Get<Collider>();
    Body& crate = Crate({0, 0});
    Witness& witness = crate.Owner().Add<Witness>();
    IgnoreCollision(zone, ColliderOf(crate));
    // The new scale changes the collider's shape, and the pair has to stay ignored all the same.
    crate.Owner().SetLocalScale(Vec2(2, 2));
    Step(2);
    EXPECT_THAT(witness.events, IsEmpty());
    EXPECT_THAT(OverlapCollider(zone), ElementsAre(Ref<Collider>(ColliderOf(crate))));

    crate.Owner().SetActive(false);
    crate.Owner().SetActive(true);
    Step();
    EXPECT_THAT(witness.events, ElementsAre("enter Zone"));
}

TEST_F(Contacts, AHandlerMayRemoveEitherSideAtOnce) {
    Witness& ground = Ground().Add<Witness>();
    for (int i = 0; i < 3; ++i) Crate({static_cast<float>(i), 0.5f});
    // The first landing destroys all three crates while the other two may still have events to
    // come. Only the first one's begin and end may arrive.
    ground.onBegin = [](const Contact&) {
        for (const Ref<Body>& body : FindAll<Body>()) DestroyNow(body->Owner());
    };
    Step(2);
    EXPECT_THAT(ground.events, ElementsAre("begin Crate", "end Crate"));
}

} // namespace
} // namespace jovra
