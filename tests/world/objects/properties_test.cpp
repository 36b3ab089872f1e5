/*
 * Checks the bookkeeping that Properties does for an object: freezing, levitation, layers, joints,
 * contacts, collider sizes, ignored pairs and mass. Some tests spawn catalogue items, while those
 * about exact sizes and masses build bare shapes with Floating, so that the expected numbers can
 * be worked out by hand. Much of this state is brought up to date as frames run, so a test changes
 * something, advances the world and then reads the result.
 */
#include "engine/physics/joint.h"
#include "support/near.h"
#include "support/prop_scene.h"
#include "world/controls/rotate_object.h"
#include "world/joints/constraint_controller.h"
#include "world/objects/auto_mass.h"

namespace jovra {
namespace {

class PropertiesTest : public PropScene {
protected:
    /// A weightless object of that one collider, high above the ground.
    template <class Kind, class... Shape>
    static Object& Floating(const char* material, Vec2 scale, Shape... shape) {
        Object& draft = NewTemplate("Thing");
        draft.SetLocalScale(scale);
        draft.Add<Body>();
        Collider& collider = draft.Add<Kind>(shape...);
        // A null material leaves the collider with whatever it has by default.
        if (material) collider.SetMaterial(MakePhysicsMaterial({material}));
        draft.Add<Properties>().gravity = false;
        draft.Add<AutoMass>();
        // The object returned is the copy and not the draft, so sizes and masses are read from
        // something that went through cloning like any spawned item.
        return Clone(draft, Vec2(20, 20));
    }
};

TEST_F(PropertiesTest, FreezingStopsTheBodyAndReachesTheRootFromAPartWithoutOne) {
    const Ref<Object> crate = Spawn("Crate", {20, 20}, {3, 0});
    Properties& part = crate->AddChild("Part").Add<Properties>();
    world.RunFor(0.1f);
    // The part has no body of its own, and its velocity is the distance covered in one step: 3
    // units a second give 3 * kStepSeconds. The frozen root further down keeps the plain 3 units a
    // second instead.
    EXPECT_NEAR(part.velocity.x, 3 * kStepSeconds, 1e-4f);

    // Freeze is called on the part, yet it is the root that must stop, because the body is there.
    part.Freeze();
    const Vec2 frozenAt = crate->Position();
    world.RunFor(0.2f);
    EXPECT_TRUE(StateOf(crate).freezed);
    EXPECT_EQ(crate->Position(), frozenAt);
    EXPECT_FLOAT_EQ(StateOf(crate).velocity.x, 3);

    part.Unfreeze();
    world.RunFor(0.2f);
    EXPECT_LT(crate->Position().y, frozenAt.y - 0.1f);
}

TEST_F(PropertiesTest, LevitationLastsWhileTheHandleHoldsThisObject) {
    const Ref<Object> crate = Spawn("Crate", {20, 20});
    RotateObject& handle = NewTemplate("Handle").Add<RotateObject>();
    handle.trg = crate;
    // The handle counts as in use through this shared controller, whose thisBall leads to the
    // RotateObject and so to its trg. All of it has to be in place before levitate is set and time
    // runs.
    GlobalSetting::defaultConstraintController = NewTemplate("Tool").Add<ConstraintController>();
    GlobalSetting::defaultConstraintController->thisBall = handle.Owner();
    StateOf(crate).levitate = true;
    world.RunFor(0.5f);
    EXPECT_NEAR(crate->Position().y, 20, 0.01f);

    // Nobody clears levitate by hand. Pointing the handle at another crate must be enough for the
    // first to drop the flag and fall.
    handle.trg = Spawn("Crate", {30, 20});
    world.RunFor(0.5f);
    EXPECT_FALSE(StateOf(crate).levitate);
    EXPECT_LT(crate->Position().y, 19.5f);
}

TEST_F(PropertiesTest, PasteCollisionsLeavesAndReturnsToTheStartLayer) {
    const Ref<Object> plank = Spawn("Plank", {20, 20});
    StateOf(plank).PasteCollisions();
    // Just one frame is run, because the change is brief: 0.05 seconds later the plank and its
    // child are back on their own layer, and a longer wait would miss it.
    world.RunFrame(kStepSeconds);
    EXPECT_EQ(plank->Layer(), layers::NoCollide);
    EXPECT_EQ(plank->Child(0)->Layer(), layers::NoCollide);
    world.RunFor(0.05f);
    EXPECT_EQ(plank->Layer(), layers::Floating);
    EXPECT_EQ(plank->Child(0)->Layer(), layers::Floating);
}

TEST_F(PropertiesTest, JointToolJointsAreNotItsOwnAndLoseTheirRecordWhenTheyBreak) {
    const Ref<Object> beam = Spawn("Steel Beam", {20, 20});
    Joint& own = beam->Add<FrictionJoint>();
    Joint& pin = beam->Add<HingeJoint>();
    // The record is what marks the pin as the tool's joint, so it has to be there before GetJoints
    // gathers the list. Without it the pin would be counted as the beam's own.
    StateOf(beam).constraints.push_back({.constraintId = 11, .joint = pin});
    StateOf(beam).GetJoints();
    EXPECT_EQ(StateOf(beam).joints, std::vector<Ref<Joint>>{own});

    // The limit is so low that the load on the pin breaks it within a few steps, and the record
    // must then go without any further call.
    pin.SetBreakForce(1);
    world.RunFor(0.1f);
    EXPECT_TRUE(StateOf(beam).constraints.empty());
}

TEST_F(PropertiesTest, AWeldedPartIsNoLongerInContactOnceItHasLeft) {
    const Ref<Object> beam = Spawn("Steel Beam", {20, 0.14f});
    const Ref<Object> carrier = Spawn("Crate", {20, 3});
    const Ref<Object> part = Spawn("Crate", {20, 0.7f});
    // Without a body, the part's collider moves with the carrier. The beam must still list the
    // part that touches it and not the carrier.
    DestroyNow(part->Get<Body>());
    part->SetParent(carrier);
    world.RunFor(0.3f);
    // The contact has to be proved first, or the empty list at the end would mean nothing.
    ASSERT_EQ(StateOf(beam).propertiesInCollision, std::vector<Ref<Properties>>{StateOf(part)});

    carrier->SetPosition(Vec2(40, 10));
    world.RunFor(0.1f);
    EXPECT_TRUE(StateOf(beam).propertiesInCollision.empty());
}

TEST_F(PropertiesTest, TheSkinIsTheSameThicknessAtAnyScale) {
    Object& thing = Floating<BoxCollider>(nullptr, {1, 1}, Vec2(0.01f, 1));
    const Ref<BoxCollider> box = thing.Get<BoxCollider>();
    // The skin takes 0.02 off a side, so 1 becomes 0.98. The thin side has just 0.01 to give and
    // ends at 0.003 rather than below zero.
    EXPECT_TRUE(Near(box->Size(), {0.003f, 0.98f}));

    thing.SetLocalScale(Vec2(-1, 2));
    RunFrame();
    // The skin is measured in the world, so at a scale of 2 it takes 0.02 / 2 = 0.01 off the local
    // size, leaving 0.99. The negative scale counts by its magnitude.
    EXPECT_TRUE(Near(box->Size(), {0.003f, 0.99f}));

    // Taking the sizes again from a collider that has already been shrunk must not take the skin
    // off twice.
    StateOf(thing).SetOriginalColliderSize();
    StateOf(thing).ResizeColliders();
    EXPECT_TRUE(Near(box->Size(), {0.003f, 0.99f}));

    StateOf(thing).Freeze();
    // At a scale of 4 the height would become 0.995, but a frozen object keeps the size it had.
    thing.SetLocalScale(Vec2(1, 4));
    RunFrame();
    EXPECT_TRUE(Near(box->Size(), {0.003f, 0.99f}));

    const std::vector<Vec2> square{{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    const Object& polygon = Floating<PolygonCollider>(nullptr, {1, 1}, square);
    // A corner moves 0.02 along its diagonal, which is 0.02 / 1.41421 = 0.01414 on each axis: 0.5
    // - 0.01414 = 0.48586.
    EXPECT_TRUE(Near(polygon.Get<PolygonCollider>()->Points()[1], {-0.48586f, 0.48586f}));
}

TEST_F(PropertiesTest, IgnoredPairsComeBackOnEnableUntilTheyAreRemoved) {
    const Ref<Object> first = Spawn("Crate", {20, 20});
    const Ref<Object> second = Spawn("Crate", {30, 20});
    Collider& a = *first->Get<Collider>();
    Collider& b = *second->Get<Collider>();
    // Switching the object off and on makes it apply its recorded pairs afresh, so the answer
    // shows what is in the record and not just what was last told to the physics.
    const auto ignoredAfterSwitching = [&] {
        first->SetActive(false);
        first->SetActive(true);
        return IsCollisionIgnored(a, b);
    };

    StateOf(first).AddCollidersIgnore(a, b);
    EXPECT_TRUE(ignoredAfterSwitching());
    StateOf(first).RemoveCollidersIgnore(a, b);
    EXPECT_FALSE(ignoredAfterSwitching());

    StateOf(first).AddCollidersIgnore(a, b);
    // From here on b no longer names a living collider, so neither it nor the lambda may be used
    // below.
    DestroyNow(second);
    StateOf(first).UpdateIgnores();
    EXPECT_TRUE(StateOf(first).collidersPairs.empty());
}

TEST_F(PropertiesTest, MassFollowsAreaMaterialAndScale) {
    const std::vector<Vec2> triangle{{-1, 0}, {0, -1}, {1, 0}};
    // Mass is area times a factor of the material. The capsule has none and weighs its bare area:
    // a 1 by 2 middle plus a circle of radius 0.5, 2 + 0.785 = 2.785. The full shape counts,
    // without the skin taken off. The second box has a scale of -2 and so an area of 2, and the
    // triangle an area of 1.
    const std::pair<Object&, float> cases[] = {
        {Floating<BoxCollider>("DL", {1, 1}, Vec2(1)), 12.779f},
        {Floating<BoxCollider>("8G", {-2, 1}, Vec2(1)), 62.324f},
        {Floating<CircleCollider>("3F", {1, 1}, 0.5f), 0.785f},
        {Floating<CapsuleCollider>(nullptr, {1, 1}, Vec2(1, 3)), 2.785f},
        {Floating<PolygonCollider>("FM", {1, 1}, triangle), 24.01f},
    };
    world.RunStarts();
    for (const auto& [thing, mass] : cases) EXPECT_NEAR(thing.Get<Body>()->Mass(), mass, 0.002f);
}

TEST_F(PropertiesTest, TenCratesRestOnEachOtherForAMinute) {
    Ref<Object> top;
    for (int i = 0; i < 10; ++i)
        top = Spawn("Crate", {20 + 0.01f * static_cast<float>(i % 3), 0.4f + 0.81f * static_cast<float>(i)});
    world.RunFor(4);
    const Vec2 settled = top->Position();
    // Crates 0.8 high put the tenth centre at 0.4 + 9 * 0.8 = 7.6. They are spawned 0.81 apart, so
    // they start with small gaps and close up while settling.
    EXPECT_TRUE(Near(settled, {20, 7.6f}, 0.1f));
    world.RunFor(60);
    EXPECT_TRUE(Near(top->Position(), settled, 0.002f));
}

} // namespace
} // namespace jovra
