/*
 * Drives the interface's controls through simulated keys, mouse and touches, and through their
 * setters. Handlers bound to a control's events append words to the fixture's notes, so one string
 * comparison checks which events came, how often and in what order. Input takes effect when a
 * frame runs, which the fixture's helpers do after passing it on. Clones of templates check that a
 * copy keeps its own bindings and materials.
 */
#include "engine/render/material.h"
#include "screen_fixture.h"

namespace jovra::ui {
namespace {

class ControlsTest : public ScreenTest {
protected:
    // Sends the whole list in order before running a single frame, so several keystrokes must work
    // correctly within one frame.
    void Type(std::initializer_list<Keystroke> keystrokes) {
        for (const Keystroke& keystroke : keystrokes) {
            if (const auto* press = std::get_if<KeyPress>(&keystroke))
                input.PressKey(press->key, press->shift);
            else
                input.TypeText(std::get<std::string>(keystroke));
        }
        Frame();
    }
};

TEST_F(ControlsTest, SettersRaiseOnlyRealChangesAndNeverRecurse) {
    Slider& slider = AddSlider(canvas, "Slider", 0, 10, 10);
    Toggle& toggle = AddSwitch(canvas, "Switch");
    TextField& field = AddField(canvas, "Field");
    Dropdown& dropdown = AddDropdown(canvas, "Dropdown", {"a", "b"});
    Note(slider.onChange, "slider");
    Note(toggle.onChange, "toggle");
    Note(field.onChange, "field");
    Note(dropdown.onChange, "dropdown");

    // None of these four is a change: 99 clamps to the 10 that the slider already holds, and the
    // others leave their control as it was. The silent setters below do change values, so that the
    // second round has something to change back.
    slider.SetValue(99);
    toggle.SetOn(false);
    field.SetText("");
    dropdown.SetValue(-1);
    slider.SetValueSilently(3);
    toggle.SetOnSilently(true);
    field.SetTextSilently("x");
    dropdown.SetValueSilently(1);
    EXPECT_EQ(notes, "");

    // This handler sets the text from within the change event. If that raised the event again, it
    // would add "!" without end; instead "y" becomes "y!" and "field" is noted once.
    field.onChange.Bind([&] { field.SetText(field.Text() + "!"); });
    slider.SetValue(4);
    toggle.SetOn(false);
    field.SetText("y");
    dropdown.SetValue(0);
    EXPECT_EQ(notes, "slider toggle field dropdown ");
    EXPECT_EQ(field.label->text, "y!");
}

TEST_F(ControlsTest, ACopysControlsDriveTheCopy) {
    Object& window = AddWindow(kTemplate, "Window");
    Toggle& original = AddSwitch(window, "Switch");
    // The click is bound to the original toggle. Cloning the window has to redirect that binding
    // to the toggle inside the copy, or the tap would switch the original.
    AddButton(window, "Turn on").onClick.Bind(original, &Toggle::SetOn, true);
    Object& copy = Clone(window, canvas);
    Frame();
    Tap("Turn on");
    EXPECT_TRUE(copy.GetBelow<Toggle>()->IsOn());
    EXPECT_FALSE(original.IsOn());
}

TEST_F(ControlsTest, AFieldEditsWholeCharacters) {
    TextField& field = AddField(canvas, "Field", "", "old");
    // Without focus, typing has no effect. The tap that starts the edit selects the old text, so
    // the next characters replace it.
    Type({"ignored"});
    Tap(On(field));
    // Backspace removes the emoji whole, though it takes four bytes in UTF-8. Shift and Left then
    // select "ñ", and Cut moves it to the clipboard, leaving "az".
    Type({"añ😀z", KeyPress{Key::Left}, KeyPress{Key::Backspace}, KeyPress{Key::Left, true}, KeyPress{Key::Cut}});
    EXPECT_EQ(field.label->text, "az");
    Type({KeyPress{Key::End}, KeyPress{Key::Paste}, KeyPress{Key::Home}, KeyPress{Key::Delete}});
    EXPECT_EQ(field.Text(), "zñ");

    input.SetClipboard("two\nlines");
    // A tap near the right end of a field already being edited puts the caret at the end, and the
    // paste drops the line break.
    Tap(On(field, {0.95f, 0.5f}));
    Type({KeyPress{Key::Paste}});
    EXPECT_EQ(field.Text(), "zñtwolines");
    Drag(On(field, {0.95f, 0.5f}), {-300, 0});
    Type({"new"});
    EXPECT_EQ(field.Text(), "new");
}

TEST_F(ControlsTest, AFilterLeavesTheCaretWhereItWas) {
    TextField& field = AddField(canvas, "Field", "", "ad");
    field.onChange.Bind([&](std::string text) {
        // After "?" the text is "ab?d" with the caret at 3. Filtering gives "abd", where 3 would
        // be the end and "c" would make "abdc", so the caret must step back with the text.
        std::erase(text, '?');
        field.SetText(text);
    });
    Tap(On(field));
    Type({KeyPress{Key::End}, KeyPress{Key::Left}, "b", "?", "c"});
    EXPECT_EQ(field.Text(), "abcd");
}

TEST_F(ControlsTest, AnEditEndsOnceAndBeforeTheClickThatEndsIt) {
    input.hooks.beginTyping = [&](const Bounds&) { notes += "keyboard "; };
    input.hooks.endTyping = [&] { notes += "away "; };
    Object& column = AddColumn(canvas);
    TextField& field = AddField(column, "Field");
    Note(field.onEndEdit, "edited");
    Note(AddButton(column, "Save").onClick, "save");

    Tap(On(field));
    Tap("Save");
    // The press on Save ends the edit, and the click follows on release, so a save handler finds
    // the edit finished.
    EXPECT_EQ(TakeNotes(), "keyboard away edited save ");
    Tap(On(field));
    Type({KeyPress{Key::Enter}, KeyPress{Key::Enter}});
    EXPECT_EQ(TakeNotes(), "keyboard away edited ");
    Tap(On(field));
    // Destroying a field during an edit still runs the endTyping hook, but raises no onEndEdit.
    Destroy(column);
    Frame();
    EXPECT_EQ(notes, "keyboard away ");
}

TEST_F(ControlsTest, AFingerTypesOnTheGamesOwnKeyboardWhereTheSystemShowsNone) {
    input.hooks.lacksScreenKeyboard = [] { return true; };
    Object& column = Place(AddColumn(canvas), kTop, {0, 40});
    TextField& field = AddField(column, "Name", "", "");
    Note(field.onEndEdit, "edited");
    Object& low = Place(AddColumn(canvas), kBottom, {0, 40});
    TextField& lowField = AddField(low, "Low", "", "");

    input.MouseMove(On(field));
    input.MouseDown(MouseButton::Left);
    Frame();
    input.MouseUp(MouseButton::Left);
    Frame();
    EXPECT_TRUE(field.IsEditing());
    EXPECT_FALSE(Use<Interface>().Keyboard()) << "the mouse has a keyboard beside it";
    Tap(On(canvas, {0.02f, 0.5f}));
    Tap(On(field));
    // Drops the "edited" left by the mouse's edit, which the tap at the canvas's left edge ended.
    TakeNotes();
    ASSERT_TRUE(Use<Interface>().Keyboard()) << "a finger asks for it";
    EXPECT_LT(On(*Use<Interface>().Keyboard()->GetBelow<Image>()).y, On(field).y) << "it keeps clear of the field";

    // Shift holds for one letter, giving "J" and then "o". "123" and "abc" switch between digits
    // and letters, and Backspace takes back the "x".
    for (const char* key : {"Shift", "j", "o", "123", "7", "abc", "Space", "x", "Backspace", "y"}) Tap(key);
    input.SetClipboard("한");
    Tap("Paste");
    EXPECT_EQ(field.Text(), "Jo7 y한");
    EXPECT_EQ(TakeNotes(), "") << "keys do not end the edit";
    Tap("Done");
    EXPECT_EQ(TakeNotes(), "edited ");
    EXPECT_FALSE(Use<Interface>().Keyboard());

    Tap(On(lowField));
    ASSERT_TRUE(Use<Interface>().Keyboard());
    EXPECT_GT(On(*Use<Interface>().Keyboard()->GetBelow<Image>()).y, On(lowField).y);
    Tap(On(canvas, {0.02f, 0.5f}));
    EXPECT_FALSE(Use<Interface>().Keyboard()) << "a press elsewhere ends the edit";
    EXPECT_FALSE(Use<Interface>().FocusedField());
}

TEST_F(ControlsTest, ADropdownOffersItsOptionsOverEverythingElse) {
    std::vector<std::string> options;
    options.reserve(15);
    for (int i = 0; i < 15; ++i) options.push_back("Option " + std::to_string(i));
    Dropdown& dropdown = Place(AddDropdown(canvas, "Dropdown", options), kBottom);
    Button& other = Place(AddButton(canvas, "Other"), kTopLeft);
    Note(dropdown.onChange, "chosen");
    Note(other.onClick, "other");

    Tap(On(dropdown));
    Tap("Option 12");
    EXPECT_EQ(dropdown.caption->text, "Option 12");
    Tap(On(dropdown));
    EXPECT_TRUE(dropdown.IsOpen());
    // While the list is open, a press outside closes it and does not reach the button there.
    // Closing without a choice adds no second "chosen".
    Tap(On(other));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(notes, "chosen ");
}

TEST_F(ControlsTest, EachColorFieldYieldsItsOwnColour) {
    Object& original = AddColorField(kTemplate, "Colour").Owner();
    ColorField& other = *Clone(original, canvas).Get<ColorField>();
    ColorField& field = *Clone(original, canvas).Get<ColorField>();
    // This colour has the hue of pure green, so the drag to the upper right corner yields full
    // green and keeps the alpha of 0.5.
    field.SetValue({0.1f, 0.5f, 0.1f, 0.5f});

    Drag(On(field), {150, 200});
    EXPECT_TRUE(Same(field.Value(), {0, 1, 0, 0.5f}));
    // The strip at the right edge sets the hue, and its lower end is red. The other clone's swatch
    // must stay white, so the two may not share a material.
    Drag(On(field, {0.95f, 0.5f}), {0, -200});
    EXPECT_TRUE(Same(field.swatch->material->GetColor("_Color1"), {1, 0, 0, 0.5f}));
    EXPECT_EQ(other.swatch->material->GetColor("_Color1"), kWhite);
}

} // namespace
} // namespace jovra::ui
