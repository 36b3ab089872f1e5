/*
 * Works the rows of the context menu in the real sandbox and checks what they do to their target
 * and to the selection. The central rule is that a row works on the whole selection if that holds
 * the target, and otherwise on the target alone. Two suites driven by tables check this for
 * switches and for other rows. The remaining tests take up effects, welding, flipping, resizing,
 * orders to humans, clothing and saving. Many of them pause time first, so that objects stay where
 * the touches expect them.
 */
#include "devices/mechanic.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "living/animation_controller.h"
#include "living/wear.h"
#include "menu_site.h"
#include "shell/global_setting.h"
#include "shell/settings_data.h"
#include "world/controls/pointer.h"
#include "world/objects/auto_mass.h"
#include "world/objects/breakable.h"

namespace jovra {

namespace {

/// Three crates in a row, which `SelectTwo` splits into two that are selected and one that is not.
class Crates : public MenuSite {
protected:
    // The rectangle spans x from 47 to 51, which takes in the crates at 48 and 50 but not the one
    // at 54. A failed assertion leaves only this function, and the test that called it goes on.
    void SelectTwo() {
        Select({47, 5}, {51, 3});
        ASSERT_EQ(Selection().size(), 2u);
    }

    // The crates are spawned after the base class is constructed, so the map is already open.
    Ref<Object> left = Floating("Crate", {48, 4});
    Ref<Object> middle = Floating("Crate", {50, 4});
    Ref<Object> right = Floating("Crate", {54, 4});
};

/// The three crates after each press of `EachSwitch`.
using States = std::array<const char*, 5>;
// The digits are left, middle and right. The presses are left on, middle on, right on, middle off
// and right off, with left and middle selected from the second press onwards. Middle on therefore
// turns 100 into 110, and middle off turns 111 into 001.
constexpr States kSetAlike{"100", "110", "111", "001", "000"};
/// Every device answers the message by switching itself over.
constexpr States kEachSwitchedOver{"100", "010", "011", "101", "100"};

// A row with a label for each direction, and a way to read its effect from a crate. `states` is a
// reference, so it must name a table that outlives the case, as the constants above do.
struct SwitchCase {
    const char* name;
    const char* on;
    const char* off;
    bool (*isOn)(const Object&);
    const States& states = kSetAlike;
};

// A crate must start with `isOn` false in each case; for gravity, `Floating` sees to that.
// "Collisions off" is an `on` label because the state being read is the layer without collisions.
// "Activate" keeps one label both ways, so it needs the other table of states.
const SwitchCase kSwitches[] = {
    {"Freeze", "Freeze", "Unfreeze", [](const Object& o) { return o.Get<Body>()->IsStatic(); }},
    {"Gravity", "Gravity on", "Gravity off", [](const Object& o) { return o.Get<Body>()->GravityScale() > 0; }},
    {"NoCollide", "Collisions off", "Collisions on", [](const Object& o) { return o.Layer() == layers::NoCollide; }},
    {"Ignite", "Ignite", "Extinguish", [](const Object& o) { return o.Get<Properties>()->isOnFire; }},
    {"Active", "Activate", "Activate", [](const Object& o) { return o.Get<Mechanic>()->IsOn(); }, kEachSwitchedOver},
};

class EachSwitch : public Crates, public testing::WithParamInterface<SwitchCase> {};

TEST_P(EachSwitch, WorksOnTheSelectionIfThatHoldsTheTargetAndElseOnTheTarget) {
    const SwitchCase& row = GetParam();
    // Only the "Active" case reads this part, but adding it throughout lets one test body serve
    // the whole table.
    for (const Ref<Object>& crate : {left, middle, right}) crate->Add<Mechanic>();
    const auto states = [&] {
        return fmt::format("{:d}{:d}{:d}", row.isOn(*left), row.isOn(*middle), row.isOn(*right));
    };
    // Without the pause, crates whose gravity comes on would fall out of the rectangle that
    // `SelectTwo` draws.
    SetTime("Pause");
    Do(left, row.on);
    EXPECT_EQ(states(), row.states[0]);
    // The selection now holds one crate that is on and one that is off, and the menu is not the first one's.
    SelectTwo();
    // Middle is off, so its menu offers `on`. A switch that sets alike turns both on, while
    // "Active" turns left off and middle on, from 100 to 010.
    Do(middle, row.on);
    EXPECT_EQ(states(), row.states[1]);
    // Right is outside the selection, so only the third digit may change.
    Do(right, row.on);
    EXPECT_EQ(states(), row.states[2]);
    Do(middle, row.off);
    EXPECT_EQ(states(), row.states[3]);
    Do(right, row.off);
    EXPECT_EQ(states(), row.states[4]);
    EXPECT_EQ(Selection(), (std::vector{left, middle}));
}

INSTANTIATE_TEST_SUITE_P(Rows, EachSwitch, testing::ValuesIn(kSwitches),
                         [](const auto& test) { return test.param.name; });

struct OutsideCase {
    const char* row;
    /// Whether the row did its work on the crate whose menu it was.
    bool (*done)(const Ref<Object>& target, Playtest& game);
};

// The weld is checked the other way round from the rest: with its target outside the selection, it
// must leave that target without children.
const OutsideCase kRowsOutsideTheSelection[] = {
    {"Remove", [](const Ref<Object>& target, Playtest&) { return !target; }},
    {"Flip", [](const Ref<Object>& target, Playtest&) { return target->LocalScale().x == -1; }},
    {"Copy",
     [](const Ref<Object>&, Playtest& game) {
         // One spawned object means that the two selected crates were not copied along.
         return game.SpawnAll("Copy", {52, 6}).size() == 1;
     }},
    {"Save",
     [](const Ref<Object>&, Playtest& game) {
         return game.SpawnAll("Lone", {52, 6}).size() == 1;
     }},
    {"Weld selection", [](const Ref<Object>& target, Playtest&) { return target->ChildCount() == 0; }},
};

class EachRowOutsideTheSelection : public Crates, public testing::WithParamInterface<OutsideCase> {};

TEST_P(EachRowOutsideTheSelection, WorksOnTheTargetAloneAndKeepsTheSelection) {
    const OutsideCase& row = GetParam();
    SelectTwo();
    // Saving asks for a name, so it takes more than one press on a row.
    if (row.row == std::string_view("Save")) {
        Open(right);
        game.Tap("SaveContext");
        game.Tap("Name");
        game.Type("Lone");
        game.Tap("Save");
        game.Wait(0.5f);
    } else {
        Do(right, row.row);
    }
    EXPECT_TRUE(row.done(right, game));
    ASSERT_TRUE(left && middle);
    EXPECT_EQ(Selection(), (std::vector{left, middle}));
    // Signs that a row reached the selection after all: a weld would cost a crate its body or give
    // it a parent, and a flip would make its x scale -1.
    for (const Ref<Object>& crate : {left, middle}) {
        EXPECT_TRUE(crate->Has<Body>() && !crate->Parent());
        EXPECT_EQ(crate->LocalScale().x, 1);
    }
    EXPECT_TRUE(Near(left->Position(), {48, 4}, 0.01f) && Near(middle->Position(), {50, 4}, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Rows, EachRowOutsideTheSelection, testing::ValuesIn(kRowsOutsideTheSelection),
                         [](const auto& test) {
                             // A test's name may not hold a space, so "Weld selection" becomes
                             // "Weld". Without a space, `find` returns `npos` and the whole word
                             // is kept.
                             const std::string_view row = test.param.row;
                             return std::string(row.substr(0, row.find(' ')));
                         });

TEST_F(Crates, AnEffectPlaysOnceForASelectionAndClearsItselfAway) {
    SetTime("Pause");
    SelectTwo();
    Do(left, "Freeze");
    const Ref<Object> effect = game.Lookup("Freeze Effect(Clone)");
    EXPECT_TRUE(Near(effect->Position(), left->Position()));
    EXPECT_EQ(TimesPlayed("actions/freeze"), 1u);
    // The reference turns false once the effect is destroyed, which has to happen although the
    // game is paused.
    EXPECT_TRUE(game.WaitUntil([&] { return !effect; }, 3));
}

TEST_F(Crates, RemoveTakesTheTargetAWholeHumanOrTheSelection) {
    Do(right, "Remove");
    EXPECT_FALSE(right);
    const Ref<Object> human = game.Spawn("Human", {53, 1});
    game.Wait(1);
    // The menu is that of a single body part, yet the whole human has to go.
    Do(human->Find("UpperBody"), "Remove");
    EXPECT_FALSE(human);

    SelectTwo();
    Do(left, "Remove");
    EXPECT_FALSE(left || middle);
    // One for the crate, one for the human and one for the pair together.
    EXPECT_EQ(TimesPlayed("actions/remove"), 3u);
}

TEST_F(Crates, FlipMirrorsOneInPlaceAndASelectionAboutTheFinger) {
    Do(right, "Flip");
    EXPECT_EQ(right->LocalScale().x, -1);
    EXPECT_TRUE(Near(right->Position(), {54, 4}, 0.01f));

    SelectTwo();
    Do(left, "Flip");
    const float axis = PointerInWorld().x;
    // Mirroring about the axis takes x to 2 * axis - x: with the finger at 48, left would stay at
    // 48 and middle would go to 46.
    EXPECT_TRUE(Near(left->Position(), {2 * axis - 48, 4}, 0.01f));
    EXPECT_TRUE(Near(middle->Position(), {2 * axis - 50, 4}, 0.01f));
    EXPECT_EQ(middle->LocalScale().x, -1);
    EXPECT_FALSE(left->Parent() || middle->Parent());
}

TEST_F(Crates, AFlippedContraptionKeepsItsShape) {
    SetTime("Pause");
    // The tilt gives the flip an angle to preserve as well as positions.
    middle->SetAngle(30);
    const Ref<Object> wheel = Floating("Wheel", {49, 5.6f});
    const Ref<Object> plank = Floating("Plank", {49.8f, 5.6f});
    ChooseTool("Pin");
    game.Tap(Vec2(49.1f, 5.6f));
    ChooseTool("Weld");
    game.Drag(middle, plank);
    ChooseTool("Rod");
    game.Drag(Vec2(48.2f, 4.1f), Vec2(49.9f, 3.9f));
    ChooseTool("Move");
    SetTime("Play");
    Select({47, 6.4f}, {51, 3});

    // Measured in middle's own space, so that moving or mirroring the whole leaves the figures
    // alike. The plank is sampled away from its origin, so that its angle counts too.
    const auto shape = [&] {
        return std::vector{middle->PointToLocal(left->Position()), middle->PointToLocal(wheel->Position()),
                           middle->PointToLocal(plank->PointToWorld({1, 0}))};
    };
    const std::vector<Vec2> before = shape();
    Do(left, "Flip");
    // Gives the joints time to pull the parts out of place if their anchors were mirrored wrongly.
    game.Wait(0.5f);
    // Left began on the other side of middle; without this check, a flip that did nothing would
    // pass as keeping the shape.
    EXPECT_GT(left->Position().x, middle->Position().x);
    // One each from the pin, the weld and the rod, so none was lost or doubled.
    EXPECT_EQ(FindAll<Joint>().size(), 3u);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(Near(shape()[i], before[i], 0.02f)) << i;
}

TEST_F(Crates, AWeldedPartMovesWithItsHostAndComesBackWhole) {
    // A mass set by hand shows later whether the body came back with its own values.
    middle->Get<Body>()->SetMass(7);
    SelectTwo();
    Do(left, "Weld selection");
    // Pulls the rectangle over an empty patch to drop the selection, so that the rows below work
    // on their target alone.
    Select({52, 6}, {52.5f, 5.5f});
    ASSERT_EQ(middle->Parent(), left);
    EXPECT_FALSE(middle->Has<Body>());
    EXPECT_EQ(TimesPlayed("joints/weld"), 1u);
    game.Drag(left, Vec2(48, 5), 1);
    // The crates began at 48 and 50, hence the offset of 2, which must survive the drag.
    EXPECT_TRUE(Near(left->PointToLocal(middle->Position()), {2, 0}, 0.01f));

    SetTime("Pause");
    Do(middle, "Unweld");
    EXPECT_FALSE(middle->Parent() || middle->Has<RigidBodyData>());
    EXPECT_EQ(middle->Get<Body>()->Mass(), 7);
    Do(middle, "Freeze");
    EXPECT_TRUE(middle->Get<Body>()->IsStatic());
    EXPECT_FALSE(left->Get<Body>()->IsStatic());
}

TEST_F(Crates, UnweldingASelectionFreesEveryPartOfIt) {
    Select({47, 5}, {55, 3});
    Do(left, "Weld selection");
    ASSERT_EQ(right->Parent(), left);
    // Right is freed as well, though the menu was middle's, because both are selected.
    Do(middle, "Unweld");
    EXPECT_TRUE(middle->Has<Body>() && right->Has<Body>());
}

TEST_F(Crates, WeldingSkipsDevicesHumansAndTheTargetsOwnRoot) {
    SetTime("Pause");
    const Ref<Object> wheel = game.Spawn("Wheel", {48, 2});
    // Left is now the root above the target. Welding it to the wheel would make it a child of its
    // own child.
    wheel->SetParent(left);
    // This part is what makes the crate count as a device.
    right->Add<Mechanic>();
    const Ref<Object> human = game.Spawn("Human", {52, 3});
    Select({46.5f, 6}, {55, 1});
    Do(wheel, "Weld selection");
    EXPECT_EQ(middle->Parent(), wheel);
    EXPECT_TRUE(left->Has<Body>());
    EXPECT_FALSE(left->Parent() || right->Parent() || human->Parent());
}

TEST_F(Crates, ResizeStretchesByItsHandlesAndMovesOnToAnotherTarget) {
    const float mass = middle->Get<Body>()->Mass();
    // Drags a handle, found by its name, by an offset in pixels.
    const auto pull = [&](const char* handle, Vec2 by) {
        const Vec2 from = game.PixelOf(handle);
        game.Drag(Pixels{from}, Pixels{from + by});
    };
    Do(middle, "Resize");
    pull("Resize Width", {40, 0});
    EXPECT_GT(middle->LocalScale().x, 1.5f);
    EXPECT_EQ(middle->LocalScale().y, 1);
    pull("Resize Height", {0, -20});
    EXPECT_LT(middle->LocalScale().y, 0.8f);
    pull("Resize Evenly", {20, 0});
    const Vec3 scale = middle->LocalScale();
    // The earlier pulls left the sides unequal, and this handle brings them to one scale.
    EXPECT_EQ(scale.x, scale.y);
    // Mass follows area: a scale of 1.2 both ways would give 1.44 times the mass.
    EXPECT_NEAR(middle->Get<Body>()->Mass() / mass, scale.x * scale.y, 0.1f);

    // Keeps hold of the first cross, since the second "Resize" has to destroy it.
    const Ref<Object> firstCross = GlobalSetting::resizer;
    Do(right, "Resize");
    EXPECT_FALSE(firstCross);
    Do(right, "Stop resizing");
    EXPECT_FALSE(game.Shows("Resize Width"));
}

TEST_F(Crates, FollowAndBreakableSwitchBackAndForth) {
    Do(left, "Make unbreakable");
    EXPECT_FALSE(left->Get<Breakable>()->breakable);
    Do(left, "Make breakable");
    EXPECT_TRUE(left->Get<Breakable>()->breakable);

    Do(right, "Follow");
    game.Wait(2);
    EXPECT_NEAR(CameraMovementForPhone::Main()->Owner().Position().x, 54, 0.2f);
    Do(right, "Unfollow");
    EXPECT_FALSE(CameraMovementForPhone::Main()->follow);
}

TEST_F(Crates, EveryActionFinishesOnABareBodyWithNoFingerDown) {
    using M = ContextMenu;
    // The actions are called directly instead of through their rows, so no finger is down while
    // they run.
    for (const auto action : {&M::Freeze, &M::Gravity, &M::NoCollide, &M::Ignite, &M::Breakable, &M::Active, &M::Sit,
                              &M::TakeOff, &M::Mirror, &M::Remove}) {
        const Ref<Object> bare = Floating("Wheel", {52, 2});
        DestroyNow(bare->Get<SpriteRenderer>());
        bare->SetLayer(layers::NoCollide);
        const Ref<ContextMenu> menu = Open(bare);
        // Taken away only once the menu is open, so that the action itself meets an object without
        // them.
        DestroyNow(bare->Get<Properties>());
        // The target is in the selection, so the actions take the path for a selection.
        Selection() = {bare};
        ((*menu).*action)();
        game.Wait(0.3f);
        EXPECT_FALSE(menu);
        Destroy(bare);
    }
}

TEST_F(MenuSite, OrdersReachEverySelectedHumanPastOtherAnimatedThings) {
    SetTime("Pause");
    // This crate has an animator but is no human, and the wide rectangle below takes it in.
    game.Spawn("Crate", {47, 1}).Add<Animator>();
    const Ref<Object> humans[] = {game.Spawn("Human", {49, 1.2f}), game.Spawn("Human", {53, 1.2f})};
    const auto orders = [&] {
        return std::pair(humans[0]->Get<AnimationController>()->animationIndex,
                         humans[1]->Get<AnimationController>()->animationIndex);
    };
    Do(humans[0]->Find("Head"), "Walk");
    // The index is 2 for "Walk", 1 for "Sit" and 0 for "Stand". Nothing is selected yet, so only
    // the first human obeys.
    EXPECT_EQ(orders(), std::pair(2, 0));
    Select({46, 4}, {55, 0.1f});
    Do(humans[0]->Find("Head"), "Sit");
    EXPECT_EQ(orders(), std::pair(1, 1));
    Do(humans[1]->Find("Head"), "Stand");
    EXPECT_EQ(orders(), std::pair(0, 0));
    // Only the second human is selected now, so an order to the first must not reach it.
    Select({52, 4}, {55, 0.1f});
    Do(humans[0]->Find("Head"), "Walk");
    EXPECT_EQ(orders(), std::pair(2, 0));
}

TEST_F(MenuSite, AFlippedHumanStaysOnItsFeetAndWalksTheOtherWay) {
    const Ref<Object> head = game.Spawn("Human", {50, 1}).Find("Head");
    game.Wait(1.5f);
    const float facing = head->WorldScale().x;
    Do(head, "Flip");
    Do(head, "Walk");
    game.Wait(3);
    // With a facing of 1, the head has to end left of 49.5; with -1, right of 50.5.
    EXPECT_LT((head->Position().x - 50) * facing, -0.5f);
    // A human that had fallen over would have its head lower than this.
    EXPECT_GT(head->Position().y, 1.4f);
}

TEST_F(MenuSite, FlipTurnsTheHumanOfASelectionAboutItsHeadAndTheRestAboutTheFinger) {
    SetTime("Pause");
    const Ref<Object> crate = Floating("Crate", {54, 4});
    const Ref<Object> head = game.Spawn("Human", {50, 1.2f}).Find("Head");
    Select({46, 5}, {55.5f, 0.1f});
    ASSERT_TRUE(Contains(Selection(), crate) && Contains(Selection(), head));
    const Vec2 headAt = head->Position();
    const float facing = head->WorldScale().x;

    Do(crate, "Flip");
    const float axis = PointerInWorld().x;
    EXPECT_EQ(crate->LocalScale().x, -1);
    EXPECT_TRUE(Near(crate->Position(), {2 * axis - 54, 4}, 0.01f));
    EXPECT_EQ(head->WorldScale().x, -facing);
    EXPECT_TRUE(Near(head->Position(), headAt, 0.01f));
    // No temporary parent may be left behind by the flip.
    EXPECT_FALSE(crate->Parent() || FindObject("SelectedContainer(Clone)"));
}

TEST_F(MenuSite, TakeOffWorksOnAPieceOnTheLimbUnderItAndOnASelection) {
    SetTime("Pause");
    const Ref<Object> head = game.Spawn("Human", {50, 3}).Find("Head");
    // Takes a function instead of a point, because the place may depend on the helmet, which is
    // spawned only inside.
    const auto takeOff = [&](const std::function<Vec2()>& where) {
        game.SpawnAll("Helmet", head->Position());
        ASSERT_TRUE(head->GetBelow<Wear>());
        Do(where(), "TakeOff");
        EXPECT_FALSE(head->GetBelow<Wear>());
    };
    // The point of the helmet nearest to one far above is its top edge; a hundredth lower lies
    // just within it.
    takeOff([&] { return head->GetBelow<Wear>()->Get<Collider>()->ClosestPoint({50, 9}) - Vec2(0, 0.01f); });
    takeOff([&] { return head->Position(); });
    Select({48, 6}, {52, 1});
    takeOff([&] { return head->Find("LowerBody")->Position(); });

    // The stranger stands outside the selection made above, so only its own helmet may come off.
    const Ref<Object> stranger = game.Spawn("Human", {54, 3}).Find("Head");
    game.SpawnAll("Helmet", head->Position());
    game.SpawnAll("Helmet", stranger->Position());
    Do(stranger->Position(), "TakeOff");
    EXPECT_TRUE(head->GetBelow<Wear>());
    EXPECT_FALSE(stranger->GetBelow<Wear>());
}

TEST_F(Crates, CopyAndSaveWriteTheTargetOrTheSelection) {
    Do(right, "Copy");
    EXPECT_EQ(game.SpawnAll("Copy", {52, 2}).size(), 1u);
    EXPECT_TRUE(Selection().empty());

    SelectTwo();
    Open(left);
    game.Tap("SaveContext");
    game.Tap("Name");
    // The save is named after a menu row, and the last two lines check that this row can still be
    // pressed.
    game.Type("Freeze");
    game.Tap("Save");
    game.Wait(0.5f);
    EXPECT_EQ(game.SpawnAll("Freeze", {52, 6}).size(), 2u);

    Do(right, "Freeze");
    Do(right, "Unfreeze");
}

TEST_F(MenuSite, KeepFiringHoldsATriggerUntilItIsStopped) {
    const Ref<Object> rifle = Floating("Rifle", {50, 4});
    StateOf(rifle).Freeze();
    // A shaking view could shift the rifle on the screen between the two presses.
    GlobalSetting::settings->CameraShake = false;
    Do(rifle, "Keep firing");
    EXPECT_TRUE(rifle->Get<Mechanic>()->IsOn());
    Do(rifle, "Stop firing");
    EXPECT_FALSE(rifle->Get<Mechanic>()->IsOn());
}

} // namespace

} // namespace jovra
