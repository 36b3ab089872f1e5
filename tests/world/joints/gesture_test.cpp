/*
 * Plays finger gestures with the joint tools and checks which object a touch picks, what is shown
 * during the drag and what remains afterwards. Targets include ground, screen controls, water,
 * clothing and open air. Several tests look for state carried over from one gesture or tool to the
 * next, so the order of their gestures matters.
 */
#include "devices/mechanic.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "joint_site.h"
#include "living/wear.h"
#include "world/joints/constraint_line_renderer.h"
#include "world/joints/tool_buttons.h"

namespace jovra {

namespace {

Color TintOf(const Ref<Object>& object) {
    return object->Get<SpriteRenderer>()->color;
}

TEST_F(JointSite, ChoosingAToolShutsThePanelAndShowsItsIcon) {
    const Ref<ui::Image> icon = FindFirst<IconConstraint>()->Get<ui::Image>();
    const SpritePtr before = icon->sprite;
    ChooseTool("Spring");
    EXPECT_EQ(Tool().selectedID, ConstraintToolId::Spring);
    EXPECT_NE(icon->sprite, before);
    // Another row of the tool panel stands in for the panel as a whole.
    EXPECT_FALSE(game.Shows("Breakable rope"));
}

TEST_F(JointSite, DrawingShowsALineAndASecondFingerCommitsIt) {
    const Ref<Object> a = Floating("Crate", {48, 4});
    const Ref<Object> b = Floating("Crate", {52, 4});
    ChooseTool("Rope");
    game.Down(0, a);
    EXPECT_EQ(TintOf(a), Color(0, 1, 1, 1));
    game.Move(0, b, 0.5f);
    game.Frames(1);
    // The highlight follows the finger: the start object gives it up once the drag is over another
    // one.
    EXPECT_EQ(TintOf(a), kWhite);
    EXPECT_EQ(TintOf(b), Color(0, 1, 1, 1));
    EXPECT_TRUE(Near(FindFirst<RopePreviewRender>()->Point3->Position(), {52, 4}, 0.01f));

    game.Down(1, Vec2(50, 2));
    EXPECT_FALSE(FindFirst<RopePreviewRender>());
    EXPECT_EQ(TintOf(b), kWhite);
    // The joint was already made when the second finger landed, so lifting both must not add a
    // second record.
    game.Up(1);
    game.Up(0);
    ASSERT_EQ(RecordsOf(a).size(), 1u);
    EXPECT_EQ(RecordsOf(a)[0].endObject, b);
}

TEST_F(JointSite, NothingIsDrawnFromTheGroundOrThroughAControl) {
    const Ref<Object> crate = Floating("Crate", {50, 3});
    Join("Rope", Vec2(50, -0.3f), crate);
    // Puts the crate behind the button in world space, so the next drag starts over both and the
    // button must win.
    crate->SetPosition(GlobalSetting::mainCamera->ScreenToWorld(game.PixelOf("Magnify")));
    game.Drag("Magnify", Vec2(50, 3));
    EXPECT_EQ(VisualCount(), 0u);
}

TEST_F(JointSite, ToolsReachThroughWaterAndClothes) {
    OpenMap("Water", {50, 5});
    SetTime("Pause");
    const Ref<Object> a = Floating("Crate", {48, 6});
    const Ref<Object> head = game.Spawn("Human", {52, 6}).Find("Head");
    game.SpawnAll("Helmet", head->Position());
    const Ref<Wear> helmet = head->GetBelow<Wear>();
    ASSERT_TRUE(helmet);
    Join("Rod", a, helmet->Owner());
    ASSERT_EQ(RecordsOf(a).size(), 1u);
    // The drag ends on the helmet, yet the joint must belong to the head that wears it.
    EXPECT_EQ(RecordsOf(a)[0].endObject, head);
}

TEST_F(JointSite, DeleteTakesAWholeHumanButNoSceneryAndNothingUnderTwoFingers) {
    SetTime("Pause");
    const Ref<Object> human = game.Spawn("Human", {50, 3});
    const Ref<Object> chest = human->Find("UpperBody");
    ChooseTool("Delete");
    game.Tap(Vec2(50, -0.3f));
    // Two fingers are down together, so neither lift may count as a delete tap, even though the
    // first one was on the human.
    game.Down(0, chest);
    game.Down(1, Vec2(53, 3));
    game.Up(0);
    game.Up(1);
    EXPECT_TRUE(human);
    EXPECT_EQ(TimesPlayed("actions/remove"), 0u);

    game.Wait(0.5f);
    game.Tap(chest);
    EXPECT_FALSE(human);
    // The whole human goes by a tap on one part, with a single sound rather than one for each
    // part.
    EXPECT_EQ(TimesPlayed("actions/remove"), 1u);
}

TEST_F(JointSite, ActivateSwitchesWhatTheTouchBeganOn) {
    const Ref<Mechanic> first = Floating("Crate", {48, 4})->Add<Mechanic>();
    const Ref<Mechanic> second = Floating("Crate", {52, 4})->Add<Mechanic>();
    Join("Activate", first->Owner(), second->Owner());
    EXPECT_TRUE(first->IsOn());
    EXPECT_FALSE(second->IsOn());
}

TEST_F(JointSite, LevitateHoldsOneObjectWhichTurnsWithItsHandle) {
    const Ref<Object> plank = game.Spawn("Plank", {49, 0.2f});
    const Ref<Object> crate = game.Spawn("Crate", {53, 0.5f});
    ChooseTool("Levitate");
    game.Tap(plank);
    game.Wait(0.6f);
    game.Drag(plank, Vec2(49, 4));
    game.Wait(0.5f);
    EXPECT_TRUE(Near(plank->Position(), {49, 4}, 0.5f));

    // The handle is dragged to a point up and right of the plank by equal amounts, a direction of
    // 45 degrees, and the plank turns to match.
    game.Drag(Tool().thisBall, plank->Position() + Vec2(1.5f, 1.5f));
    EXPECT_NEAR(plank->Angle(), 45, 1);

    game.Tap(crate);
    game.Wait(1);
    // Taking hold of the crate lets go of the plank, which falls back from about 4.
    EXPECT_LT(plank->Position().y, 1.5f);
    EXPECT_TRUE(StateOf(crate).levitate);

    ChooseTool("Move");
    EXPECT_FALSE(Tool().thisBall);
    EXPECT_FALSE(StateOf(crate).levitate);
}

TEST_F(JointSite, TheObjectOfAnEarlierToolIsForgotten) {
    const Ref<Object> crate = Floating("Crate", {48, 4});
    const Mechanic& device = crate->Add<Mechanic>();
    for (const char* next : {"Rope", "Activate"}) {
        // This drag begins on the crate and ends in open air, so it deletes nothing but may leave
        // the crate remembered as the touched object. The next tool then starts in open air and
        // must not act on it. Levitate sets up the same trap.
        Join("Delete", crate, Vec2(50, 4));
        Join(next, Vec2(52, 4), Vec2(52, 4));
        Join("Levitate", crate, crate);
        Join(next, Vec2(52, 4), Vec2(52, 4));
        EXPECT_TRUE(IsUnjoined(crate));
        EXPECT_FALSE(device.IsOn());
    }
}

TEST_F(JointSite, TheSelectRectangleCatchesPinsWhateverElseBearsTheToolsName) {
    Tool().Owner().name = "Renamed";
    // A decoy with this name, together with the renamed tool, would mislead a lookup by object
    // name.
    NewObject("ConstraintButton");
    const Ref<Object> plank = Floating("Plank", {50, 4});
    Join("Pin", Vec2(50.6f, 4), Vec2(50.6f, 4));
    ChooseTool("Move");
    const Ref<Object> pick = plank->GetBelow<PinCollider>()->coll;
    EXPECT_FALSE(pick->IsActive());
    // The rectangle starts at 50.3, between the plank's centre at 50 and the pin at 50.6, and the
    // pin's collider object must be the sole catch. That object is inactive beforehand, so
    // selecting has to find it regardless.
    Select({50.3f, 5}, {52, 3});
    EXPECT_EQ(Selection(), std::vector{pick});
}

} // namespace

} // namespace jovra
