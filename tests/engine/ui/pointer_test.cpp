/*
 * Follows touches, mouse and wheel from the input to the elements that react to them. The
 * fixture's helpers send each step and run a frame, in which the interface picks the element under
 * the pointer and raises its events. A pressed element keeps its finger until release, unless a
 * scroll view takes the drag over or the element is destroyed. Noted words make the order of
 * events part of what is checked.
 */
#include "engine/render/camera.h"
#include "screen_fixture.h"

namespace jovra::ui {
namespace {

class PointerTest : public ScreenTest {
protected:
    // Leaves out onDrag, onEnter and onExit, which a test notes itself where it needs them.
    void NoteAll(Node element) {
        PointerEvents& events = EventsOf(*element);
        Note(events.onDown, "down");
        Note(events.onUp, "up");
        Note(events.onClick, "click");
        Note(events.onBeginDrag, "begin");
        Note(events.onEndDrag, "end");
    }

    ScrollView& AddList() {
        ScrollView& view = Place(AddScrollColumn(canvas, "List", {.spacing = 0}), kLeft, Vec2(0), {400, 480});
        for (int i = 0; i < 20; ++i) AddButton(view.content, "Item " + std::to_string(i));
        // The buttons are laid out only now; together they are taller than the 480 units of the
        // view, so there is something to scroll.
        Frame();
        return view;
    }
};

TEST_F(PointerTest, ARaycastListsWhatTakesTouchesFrontFirst) {
    Image& back = AddPanel(canvas, "Back");
    Button& button = AddButton(back, "Button");
    Image& front = AddPanel(AddScreenCanvas({}, "Overlay", 1), "Front");
    // The picture covers the whole screen but takes no touches, so the point (900, 500) does not
    // count as over the interface. The panel scaled to zero and the one outside its clip must not
    // be hit either.
    AddImage(AddGroup(canvas, "Group"), "Picture", nullptr, Vec2(2000));
    AddPanel(canvas, "Closed").Owner().SetLocalScale(Vec2(0));
    Place(AddPanel(Place(AddGroup(canvas, "Clip"), kLeft).Add<Clip>(), "Clipped"), kLeft, Vec2(0), Vec2(2000));

    const std::vector<Ref<Object>> expected{front.Owner(), button.Owner(), back.Owner()};
    EXPECT_EQ(Use<Interface>().Raycast(On(button)), expected);
    EXPECT_FALSE(Use<Interface>().IsOverInterface({900, 500}));
}

TEST_F(PointerTest, AClickNeedsAReleaseOnThePressedButton) {
    Button& button = AddButton(canvas, "Button");
    Note(button.onClick, "click");
    Down(On(button));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(notes, "");
    Up();
    EXPECT_EQ(TakeNotes(), "click ");

    // Three ways to get no click: releasing away from the button, having the touch cancelled, and
    // tapping while it is not interactable.
    Drag(On(button), {0, 200});
    Down(On(button));
    input.CancelTouches();
    Frame();
    button.interactable = false;
    Tap(On(button));
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerTest, TwoFingersWorkControlsAtOnce) {
    Slider& slider = Place(AddSlider(canvas, "Slider", 0, 10, 0), kLeft);
    Toggle& toggle = Place(AddSwitch(canvas, "Switch"), kRight);
    Vec2 pointer(0);
    // During the handler the pointer must be that of the second finger, which caused the change,
    // and not the one still on the slider.
    toggle.onChange.Bind([&] { pointer = input.Pointer(); });

    Down(On(slider, {0.1f, 0.5f}));
    Down(On(toggle), 1);
    Move(On(slider));
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    Up(1);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(pointer, On(toggle));
    // The finger has left the slider but still holds it, and the value clamps to 10.
    Move({900, 10});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(PointerTest, ADragStaysWithItsElementWhileOthersHearItPass) {
    Image& handle = Place(AddPanel(canvas, "Handle"), kLeft);
    Image& bin = Place(AddPanel(canvas, "Bin"), kRight);
    NoteAll(handle);
    Note(EventsOf(handle).onDrag, "drag");
    Note(EventsOf(bin).onEnter, "enter");
    Note(EventsOf(bin).onExit, "exit");

    Down(On(handle));
    Move(On(bin));
    // The bin hears the finger enter before the handle hears the drag, although the handle keeps
    // the touch. Having become a drag, the touch ends without a click.
    EXPECT_EQ(TakeNotes(), "down enter begin drag ");
    Move(On(canvas));
    Move(On(bin));
    Up();
    EXPECT_EQ(notes, "exit drag enter drag up end ");
}

TEST_F(PointerTest, ADragAlongAListScrollsAndOneAcrossGoesToTheItem) {
    ScrollView& view = AddList();
    Object& item = *view.content->Owner().Child(2);
    NoteAll(item);

    // The first step already goes further across than along the list, so the item gets the drag
    // and the content stays put.
    Drag(On(item), {200, 120});
    EXPECT_EQ(TakeNotes(), "down begin up end ");
    EXPECT_EQ(view.content->AnchoredPosition(), Vec2(0));

    // Mostly upwards, this drag goes to the list: the item hears its press end, with neither a
    // drag nor a click.
    Drag(On(item), {10, 100});
    EXPECT_EQ(notes, "down up ");
    const float dragged = view.content->AnchoredPosition().y;
    // 100 pixels are 200 units. The upper bound leaves room for movement in the frame that handles
    // the release.
    EXPECT_GE(dragged, 200);
    EXPECT_LT(dragged, 260);
    world.RunFor(0.3f);
    EXPECT_GT(view.content->AnchoredPosition().y, dragged + 150) << "it flings on";

    for (Object& other : view.content->Owner().Children()) Note(other.Get<Button>()->onClick, "chosen");
    // The list is still moving from the fling, so this tap only stops it.
    Tap(On(view));
    EXPECT_EQ(view.velocity, Vec2(0));
    EXPECT_EQ(notes, "down up ") << "catching the list chooses nothing";
}

TEST_F(PointerTest, AListStopsAtItsEndsAndTakesTheWheel) {
    ScrollView& view = AddList();
    Drag(On(view), {0, -200});
    EXPECT_EQ(view.content->AnchoredPosition().y, 0);

    input.MouseMove(On(view));
    input.Wheel(-40);
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    world.RunFor(1);
    // The far end is the content's height less the view's 480 units.
    EXPECT_NEAR(view.content->AnchoredPosition().y, 20 * theme::kControlSize - 480, 0.1f);

    Note(view.content->Owner().Child(1)->Get<Button>()->onClick, "click");
    // Item 1 is above the visible part by now, so the tap by name works only if it is brought back
    // into view first.
    Tap("Item 1");
    EXPECT_EQ(notes, "click ");
}

TEST_F(PointerTest, AWorldCanvasTakesTouchesAtAnyZoom) {
    auto& camera = NewObject("Camera").Add<Camera>();
    camera.isMain = true;
    Object& board = AddWorldCanvas({}, "Board", Vec2(400), 0.01f);
    Note(Place(AddIconButton(board, "Button", "close"), kTopRight).onClick, "click");
    for (const float size : {2.f, 20.f}) {
        camera.size = size;
        // The board spans -2 to 2 in the world. The first point is on the button and the second
        // just left of it, so each zoom must give exactly one click.
        Tap(camera.WorldToScreen({1.5f, 1.5f}));
        Tap(camera.WorldToScreen({0.9f, 1.5f}));
        EXPECT_EQ(TakeNotes(), "click ");
    }
}

TEST_F(PointerTest, TheMousesSecondFingerPressesWhatItSlidesOnto) {
    Button& fire = Place(AddButton(canvas, "Fire"), kRight);
    NoteAll(fire);
    input.MouseMove({100, 100});
    input.MouseDown(MouseButton::Left);
    input.MouseDown(MouseButton::Right);
    // The left button is the first finger and presses nothing it slides onto. The right one is the
    // second: it presses on arrival and lets go on leaving, and only the release over the button
    // clicks.
    for (const Vec2& at : {Vec2(200, 100), On(fire), Vec2(200, 100), On(fire)}) {
        input.MouseMove(at);
        Frame();
    }
    input.MouseUp(MouseButton::Right);
    Frame();
    EXPECT_EQ(notes, "down up down up click ");
}

TEST_F(PointerTest, AnElementMayVanishUnderTheFinger) {
    Image& panel = AddPanel(canvas, "Panel");
    NoteAll(panel);
    Down(On(panel));
    Move(On(panel) + 50.f);
    // The finger is still down and dragging. Later moves and the release must cope with the
    // missing element, and neither "up" nor "end" is noted.
    Destroy(panel.Owner());
    Frame();
    Move({10, 10});
    Up();
    EXPECT_EQ(notes, "down begin ");
}

} // namespace
} // namespace jovra::ui
