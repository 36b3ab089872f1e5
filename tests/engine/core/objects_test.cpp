/*
 * Checks how objects and components are created, die, refer to one another and move. Witness
 * components write their callbacks into the shared `calls` list, which the setup empties before a
 * test, so a test can compare the order of creation, start, frame and destruction. Starts and
 * pending destructions happen when a frame is run, so tests that look for them run one first. The
 * last two tests are about poses under unusual parents.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/near.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

struct Witness : Component {
    Ref<Object> inside;
    Ref<Object> outside;
    Event<> event;
    int pokes = 0;

    void Note(const char* what) { calls.push_back(Owner().name + " " + what); }
    void Poke() { ++pokes; }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDestroy() override { Note(Owner().Parent() ? "destroy, parent readable" : "destroy"); }
    // Adds the number in the message whatever the message is called; one without a float adds 0.
    void OnMessage(const Message& message) override { pokes += static_cast<int>(message.As<float>().value_or(0)); }
};

struct Registry : Witness {
    static constexpr bool kCreatedFirst = true;
};

struct Objects : testing::Test {
    World world;
    void SetUp() override { calls.clear(); }
};

TEST_F(Objects, CloneRemapsWhatPointsInsideAndKeepsTheRest) {
    Object& elsewhere = NewObject("elsewhere");
    Object& model = NewTemplate("model");
    auto& part = model.AddChild("part").Add<Witness>();
    auto& witness = model.Add<Witness>();
    witness.inside = part.Owner();
    witness.outside = elsewhere;
    // Three links lead to the part, yet raising the copy's event pokes the copied part twice. Both
    // bindings are cloned and redirected, even the reference captured in the lambda, while the
    // subscription stays with the original.
    witness.event.Bind(part, &Witness::Poke);
    witness.event.Bind([captured = Ref<Witness>(part)] { captured->Poke(); });
    witness.event.Subscribe(part, &Witness::Poke);
    EXPECT_TRUE(calls.empty());

    Object& copy = Clone(model, Vec2(3, 4));
    EXPECT_THAT(calls, ElementsAre("model(Clone) create", "part create"));
    EXPECT_EQ(copy.Get<Witness>()->inside, copy.Child(0));
    EXPECT_TRUE(copy.Get<Witness>()->outside == elsewhere);
    copy.Get<Witness>()->event.Raise();
    EXPECT_EQ(copy.Child(0)->Get<Witness>()->pokes, 2);
    EXPECT_EQ(part.pokes, 0);
    EXPECT_TRUE(Near(copy.Child(0)->Position(), {3, 4}));
}

TEST_F(Objects, WhatIsDestroyedOrSwitchedOffInTimeNeverStarts) {
    NewObject("kept").Add<Witness>();
    Destroy(NewObject("doomed").Add<Witness>().Owner());
    NewObject("off").Add<Witness>().Owner().SetActive(false);
    // Drops the create entries, so that the list holds just what the frame does.
    calls.clear();
    world.RunFrame(0.01f);
    EXPECT_THAT(calls, ElementsAre("kept start", "kept frame", "doomed destroy"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndSparesAChildMovedOut) {
    Object& parent = NewObject("parent");
    const Ref<Object> dying = parent.AddChild("dying").Add<Witness>().Owner();
    const Ref<Object> spared = parent.AddChild("spared");
    const Ref<Object> copy = dying; // NOLINT(performance-unnecessary-copy-initialization): a second reference is tested
    Destroy(parent);
    Destroy(parent);
    spared->SetParent({});
    EXPECT_TRUE(dying && FindObject("dying"));

    world.RunFrame(0.01f);
    EXPECT_EQ(calls.back(), "dying destroy, parent readable");
    EXPECT_TRUE(spared);
    NewObject("reuses the slot");
    EXPECT_FALSE(dying);
    // A dead reference equals null and equals other references to the same object, but differs
    // from one that never pointed at anything, so equality is not transitive here.
    EXPECT_TRUE(dying == nullptr && dying == copy && dying != Ref<Object>());
}

TEST_F(Objects, UsingADeadReferenceEndsOnlyThatCallback) {
    struct Careless : Component {
        Ref<Object> gone;
        // The reference was never set, so this call fails. The fault names the component and its
        // owner, and the callback of the second object still runs.
        void OnFrame() override { gone->SetActive(false); }
    };
    NewObject("first").Add<Careless>();
    NewObject("second").Add<Witness>();
    world.RunFrame(0.01f);
    EXPECT_EQ(calls.back(), "second frame");
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Careless of \"first\"")));
}

TEST_F(Objects, SearchesMatchBasesInPreOrderAndSkipInactiveObjects) {
    struct Derived : Witness {};
    Object& root = NewObject("root");
    Object& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    hidden.Add<Witness>();
    auto& deep = root.AddChild("a").AddChild("deep").Add<Derived>();
    auto& late = root.AddChild("b").Add<Witness>();
    EXPECT_THAT(root.GetAllBelow<Witness>(), ElementsAre(Ref<Witness>(deep), Ref<Witness>(late)));
    EXPECT_EQ(root.GetAllBelow<Witness>(Search::All).size(), 3u);

    deep.Owner().Send("Poke", 2.f);
    hidden.Send("Poke", 2.f);
    EXPECT_EQ(deep.pokes, 2);
    EXPECT_EQ(hidden.Get<Witness>()->pokes, 0);
}

TEST_F(Objects, EventsSurviveChangesAndReentryWhileRaised) {
    auto& a = NewObject("a").Add<Witness>();
    auto& b = NewObject("b").Add<Witness>();
    auto& c = NewObject("c").Add<Witness>();
    Event<int> event;
    // Runs ahead of the other two: b must be skipped although it was subscribed when the raise
    // began. The depth check stops after one nested raise, so c is poked twice, once by each
    // raise.
    event.Subscribe(a, [&](int depth) {
        event.Unsubscribe(b);
        if (depth == 0) event.Raise(1);
    });
    event.Subscribe(b, &Witness::Poke);
    event.Subscribe(c, &Witness::Poke);
    event.Raise(0);
    EXPECT_EQ(b.pokes, 0);
    EXPECT_EQ(c.pokes, 2);
    DestroyNow(c);
    event.Raise(1);
    EXPECT_EQ(c.pokes, 2);
}

TEST_F(Objects, ASceneWakesTogetherRegistryFirstAndKeptObjectsOutliveIt) {
    world.DefineScene("one", [] {
        NewObject("user").Add<Witness>();
        KeepAcrossScenes(NewObject("registry").Add<Registry>().Owner());
    });
    world.DefineScene("two", [] {});
    world.OpenScene("one");
    // The scene makes the user first, but kCreatedFirst puts the registry ahead of it, and no
    // start comes until both are created.
    EXPECT_THAT(calls, ElementsAre("registry create", "user create", "registry start", "user start"));

    SetTimeScale(0);
    LoadScene("two");
    // The scene changes in this frame although time is stopped, and the time scale goes back to 1
    // with it.
    world.RunFrame(0.01f);
    EXPECT_FALSE(FindObject("user"));
    EXPECT_TRUE(FindObject("registry"));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Objects, MirroredAndSquashedParentsKeepPosesSound) {
    Object& parent = NewObject("parent");
    parent.SetAngle(30);
    parent.SetLocalScale(Vec3(-2, 2, 0));
    Object& child = NewObject("child");
    child.SetPosition(Vec2(1, 2));
    child.SetAngle(50);

    child.SetParent(parent);
    // The parent mirrors x, so the child's own turn counts backwards: 30 - 340 = -310, which is
    // the 50 it had. Its scale becomes 1 / -2 and 1 / 2 to keep its size.
    EXPECT_NEAR(child.LocalAngle(), 340, 1e-3);
    EXPECT_TRUE(Near(Vec2(child.LocalScale()), {-0.5f, 0.5f}));
    parent.SetPosition(Vec2(1, 0));
    EXPECT_TRUE(Near(child.Position(), {2, 2}));
    EXPECT_NEAR(child.Angle(), 50, 1e-3);

    // A scale of 0 has no inverse, so the world pose cannot be turned into a true local one. The
    // results only have to stay finite.
    parent.SetLocalScale(Vec3(0));
    child.SetPosition(Vec2(5, 5));
    child.SetParent({});
    EXPECT_TRUE(IsFinite(child.Position3()) && IsFinite(child.LocalScale()));
}

TEST_F(Objects, SimulatedChildrenMoveOnTheirOwnButFollowAWrite) {
    Object& parent = NewObject("parent");
    Object& body = parent.AddChild("body", {1, 0});
    Object& rider = parent.AddChild("rider", {0, 1});
    parent.SetSimulated(true);
    body.SetSimulated(true);

    // The body is simulated itself and stays where it is, while the rider is carried from (0, 1)
    // to (10, 1). The plain write further down moves the parent by 5 in y and takes the body
    // along, to (1, 5).
    parent.SetSimulatedPose({10, 0}, 0, {1, 0});
    EXPECT_TRUE(Near(body.Position(), {1, 0}));
    EXPECT_TRUE(Near(rider.Position(), {10, 1}));
    parent.SetPosition(Vec2(10, 5));
    EXPECT_TRUE(Near(body.Position(), {1, 5}));
}

} // namespace
} // namespace jovra
