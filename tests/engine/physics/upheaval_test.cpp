/*
 * Changes the world at random between steps and, through Meddler, from inside callbacks as well,
 * and still expects an end for each beginning that a Witness noted. Meddle makes one change to an
 * object tagged "Thing"; Meddler calls it now and then when a contact, trigger or joint reports.
 * The Witnesses sit on the ground and the zone, which Meddle does not pick.
 */
#include "engine/core/random.h"
#include "physics_fixture.h"

namespace jovra {
namespace {

/// Makes one random change to a random object.
void Meddle() {
    const std::vector<Ref<Object>> things = FindTagged("Thing");
    if (things.size() < 2) return;
    Object& thing = *RandomItem(things);
    Object& other = *RandomItem(things);
    // The body may be missing, as some changes remove it, while no change removes the collider
    // alone; that is why only the body is tested below.
    const Ref<Body> body = thing.Get<Body>();
    const Ref<Collider> collider = thing.Get<Collider>();
    const std::function<void()> changes[] = {
        [&] { thing.SetPosition(RandomInUnitCircle() * 2.f + Vec2(0, 2)); },
        [&] { thing.SetLocalScale(Vec2(RandomInt(0, 2) ? 1 : -1, 1) * RandomFloat(0.7f, 1.3f)); },
        [&] { thing.SetParent(RandomInt(0, 3) ? Ref<Object>() : other); },
        [&] { thing.SetLayer(RandomInt(0, 4) ? 0 : 31); },
        [&] { thing.SetActive(false), thing.SetActive(true); },
        [&] { RandomInt(0, 2) ? Destroy(thing) : DestroyNow(thing); },
        [&] { body ? DestroyNow(body) : void(thing.Add<Body>()); },
        [&] { thing.GetOrAdd<Body>().SetType(static_cast<BodyType>(RandomInt(0, 3))); },
        [&] { thing.GetOrAdd<Body>().SetVelocity(RandomDirection() * 30.f); },
        [&] { collider->SetTrigger(!collider->IsTrigger()); },
        [&] { collider->SetEnabled(!collider->IsEnabled()); },
        [&] { IgnoreCollision(*collider, *other.Get<Collider>(), RandomInt(0, 2) == 0); },
        [&] { thing.Add<HingeJoint>().SetConnectedBody(other.Get<Body>()); },
        [&] { thing.Add<DistanceJoint>().SetBreakForce(20); },
        [&] { DestroyNow(thing.Get<Joint>()); },
        [&] { OverlapCollider(*collider); },
    };
    RandomItem(changes)();
}

struct Meddler : Component {
    // Acts on just a share of the callbacks, since a change can set off further callbacks that
    // come here again.
    static void Maybe() {
        if (RandomInt(0, 8) == 0) Meddle();
    }
    void OnContactBegin(const Contact&) override { Maybe(); }
    void OnContactEnd(const Contact&) override { Maybe(); }
    void OnTriggerEnter(Collider&) override { Maybe(); }
    void OnTriggerExit(Collider&) override { Maybe(); }
    void OnJointBreak(Joint&) override { Maybe(); }
};

using Upheaval = PhysicsTest;

TEST_F(Upheaval, BeginsAndEndsStayPairedWhateverCallbacksDo) {
    SetLayersCollide(31, kAllLayers, false);
    Witness& ground = Ground().Add<Witness>();
    Witness& zone = Zone({0, 1}, {3, 2}).Add<Witness>();
    Object& thing = NewTemplate("Thing");
    thing.tag = "Thing";
    thing.Add<CapsuleCollider>(Vec2(0.5f, 1));
    thing.Add<Body>().SetContinuous(true);
    thing.Add<Meddler>();

    for (int step = 0; step < 1500; ++step) {
        // The step number gives each clone a name of its own, which the pairing by name below
        // depends on.
        if (FindTagged("Thing").size() < 20) Clone(thing, Vec2(RandomFloat(-2, 2), 1)).name = std::to_string(step);
        Meddle();
        Step();
    }
    // Things still touching have to go, and one more step has to run, before beginnings and ends
    // can balance.
    for (const Ref<Object>& left : FindTagged("Thing")) Destroy(left);
    Step();

    for (const Witness* witness : {&ground, &zone}) {
        std::map<std::string, int> open;
        for (const std::string& event : witness->events) {
            const bool begins = event.starts_with("begin") || event.starts_with("enter");
            // The key is the name with its leading space, so "begin 17" and "end 17" share " 17".
            // A count below 0 is an end without a beginning; the check for 0 afterwards finds
            // beginnings without an end.
            ASSERT_GE(open[event.substr(event.find(' '))] += begins ? 1 : -1, 0) << event;
        }
        EXPECT_GT(open.size(), 50);
        for (const auto& [name, count] : open) EXPECT_EQ(count, 0) << name;
    }
}

} // namespace
} // namespace jovra
