/*
 * Checks sizes and positions of interface elements as numbers, without drawing. Offsets and sizes
 * are set in canvas units while world positions are in pixels; at the fixture's 960 by 540 screen
 * one pixel is two units, which explains the halved figures. Some tests run a frame first, others
 * read at once and so require layout to be brought up to date on demand. The text tests cover
 * wrapping, shrinking, cutting short and the cost of long texts.
 */
#include "engine/render/glyphs.h"
#include "screen_fixture.h"

namespace jovra::ui {
namespace {

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, AScreenCanvasIsInPixelsWhateverItsParentAndTheScreenDo) {
    Object& camera = NewObject("Camera");
    canvas.SetParent(camera);
    camera.SetPosition(Vec2(40, 7));
    camera.SetAngle(30);
    Image& corner = Place(AddPanel(canvas, "Corner"), kTopRight, {20, 40}, {200, 100});
    // The corner's right edge is 20 units, or 10 pixels, from the screen's, and it is 100 pixels
    // wide: 960 - 10 - 100 = 850. The camera's shift and turn must not show.
    EXPECT_TRUE(Near(RectOf(corner).WorldBounds().min, {850, 470}));

    // The width now allows a scale of 1.25 and the height 1; the result is 1. With the smaller
    // reference below they allow 2.5 and 2, and the result is 2.
    Use<Screen>().size = {2400, 1080};
    Frame();
    EXPECT_TRUE(Near(RectOf(canvas).Size(), {2400, 1080}));
    EXPECT_TRUE(Near(RectOf(corner).WorldBounds().max, {2380, 1040}));

    canvas.Get<Canvas>()->referenceResolution = {960, 540};
    Frame();
    EXPECT_TRUE(Near(RectOf(corner).WorldBounds().Size(), {400, 200}));
}

TEST_F(LayoutTest, AnchoredAndWorldPositionsAgreeAtOnce) {
    AnchoredRect& box = RectOf(Sized(AddPanel(canvas, "Box"), 200, 100));
    Object& handle = Place(AddShape(box, "Handle", {}, Vec2(10)), kTopRight).Owner();

    // The canvas centre is at (480, 270), so 100 pixels to the right make 200 units. No frame runs
    // in this test, so each getter must reflect the setter before it.
    box.Owner().SetPosition(Vec2(580, 270));
    EXPECT_TRUE(Near(box.AnchoredPosition(), {200, 0}));
    box.SetSize({400, 100});
    EXPECT_TRUE(Near(handle.Position(), {680, 295}));
    // The anchored position stays while the pivot moves to the lower left corner, so the box now
    // spans (580, 270) to (780, 320) and carries the handle along.
    box.SetPivot({0, 0});
    EXPECT_TRUE(Near(handle.Position(), {780, 320}));

    handle.SetPosition(Vec2(790, 320));
    // The handle keeps its 20 units beyond the box's right edge, which moves to 680, so it lands
    // at 690.
    box.SetWidth(200);
    EXPECT_TRUE(Near(RectOf(handle).AnchoredPosition(), {20, 0}));
    EXPECT_TRUE(Near(handle.Position(), {690, 320}));

    // Changing the parent keeps the world position and recomputes the anchored one from the
    // canvas's top right corner: (690 - 960) * 2 = -540.
    handle.SetParent(canvas);
    EXPECT_TRUE(Near(handle.Position(), {690, 320}));
    EXPECT_TRUE(Near(RectOf(handle).AnchoredPosition(), {-540, -440}));
}

TEST_F(LayoutTest, ACopyOfATemplateKeepsItsAnchorsUnderItsNewParent) {
    Image& bar = Place(AddPanel(kTemplate, "Bar"), kBottomEdge, {20, 10}, {0, 100});
    Place(AddShape(bar, "End", {}, Vec2(10)), kRight);
    Object& copy = Clone(bar.Owner(), canvas);
    EXPECT_TRUE(Near(RectOf(copy).WorldBounds().min, {10, 5}));
    // Along a stretched edge the offset of 20 is a margin on both sides, so the bar runs from 10
    // to 950 pixels. Its middle is at 5 + 50 / 2 = 30.
    EXPECT_TRUE(Near(copy.Child(0)->Position(), {950, 30}));
}

TEST_F(LayoutTest, ARowSharesItsFreeRoomAndSkipsHiddenChildren) {
    Object& row = Sized(AddRow(canvas, {.spacing = 10, .padding = 20}), 660);
    AddShape(row, "Fixed", {}, {200, 80});
    AddShape(row, "Hidden", {}, {500, 500}).Owner().SetActive(false);
    Image& narrow = Flex(AddShape(row, "Narrow", {}, {999, 40}));
    Image& wide = Flex(AddShape(row, "Wide", {}, {0, 40}), 3);
    Frame();
    EXPECT_EQ(RectOf(row).Height(), 120);
    // Of 660, padding takes 40, two gaps 20 and the fixed child 200. The remaining 400 is shared 1
    // to 3, so the narrow child gets 100 whatever its own width of 999. The hidden child takes
    // neither room nor a gap.
    EXPECT_EQ(RectOf(narrow).Size(), Vec2(100, 40));
    EXPECT_TRUE(Near(wide.Owner().LocalPosition(), {160, 0}));
}

TEST_F(LayoutTest, AWindowGrowsWithItsWrappedTextBeforeStartCallbacks) {
    struct Reader : Component {
        float height = 0;
        void OnStart() override { height = RectOf(*this).Height(); }
    };
    Object& window = AddWindow(canvas, "", 400);
    Label& text = AddParagraph(window, "Drag an item out of the list and let go of it over the ground.");
    const Reader& reader = window.Add<Reader>();
    // Starts run here without a frame, so the wrapped height must be settled before OnStart reads
    // it.
    world.RunStarts();
    EXPECT_GE(text.ShownLines().size(), 4u);
    EXPECT_EQ(text.ShownSize(), theme::kTextSize);
    EXPECT_EQ(reader.height, text.NaturalHeight() + 80);
}

TEST_F(LayoutTest, ALabelShrinksAndThenIsCutShortToStayInItsButton) {
    Button& button = AddButton(canvas, "Regeneration Syringe");
    const Label& label = *button.Owner().GetBelow<Label>();
    Frame();
    EXPECT_EQ(label.ShownSize(), theme::kTextSize);

    Sized(button, 380);
    Frame();
    EXPECT_LT(label.ShownSize(), theme::kTextSize);
    EXPECT_EQ(label.ShownLines().at(0), label.text);

    // Shrinking has a limit; at this width the text no longer fits even so, and it ends in an
    // ellipsis.
    Sized(button, 200);
    Frame();
    EXPECT_TRUE(label.ShownLines().at(0).ends_with("…"));
}

TEST_F(LayoutTest, AWrappedLabelShrinksRatherThanBreakAWord) {
    Label& label = AddLabel(canvas, "Big Flamethrower", {.wrap = true});
    Place(label, kCentre, {}, {180, 200});
    Frame();
    EXPECT_EQ(label.ShownLines(), (std::vector<std::string>{"Big", "Flamethrower"}));
    EXPECT_LT(label.ShownSize(), theme::kTextSize);
}

TEST_F(LayoutTest, OfAHugeTextALabelLaysOutOnlyItsStartAndTellsOfTheRest) {
    struct Typeset {
        std::size_t lookups;
        std::string shown;
    };
    const auto typeset = [&](const std::string& text) {
        Label& label = AddLabel(canvas, text, {.wrap = true, .shrink = false});
        // The enormous height keeps the box from limiting the text, so only the cap on characters
        // can cut it.
        Place(label, kCentre, {}, {400, 1e7f});
        const std::size_t before = GlyphLookups();
        Typeset result{0, {}};
        // Wrapping drops the blank at a line break; joining the lines with one blank restores the
        // original text for comparison.
        for (const std::string& line : label.ShownLines()) result.shown += (result.shown.empty() ? "" : " ") + line;
        result.lookups = GlyphLookups() - before;
        Destroy(label.Owner());
        return result;
    };
    const auto words = [](std::size_t length) {
        std::string text;
        while (text.size() < length) text += "Drag an item out of the list and let go of it over the ground. ";
        text.resize(length);
        // A trailing blank could vanish in wrapping and spoil that comparison.
        if (text.back() == ' ') text.back() = '.';
        return text;
    };

    const std::string longest = words(kMostLaidOutCharacters);
    const Typeset whole = typeset(longest);
    EXPECT_TRUE(whole.shown == longest) << "a text as long as any of the game's own is laid out whole";

    const std::string huge = words(18'000'000);
    const Typeset cut = typeset(huge);
    // The ellipsis counts towards the cap, so one character fewer of the text is shown. Comparing
    // inside EXPECT_TRUE keeps the long strings out of a failure message.
    EXPECT_TRUE(cut.shown == longest.substr(0, kMostLaidOutCharacters - 1) + "…")
        << cut.shown.size() << " bytes shown, ending \"" << cut.shown.substr(cut.shown.size() - 12) << '"';
    EXPECT_EQ(cut.lookups, typeset(words(kMostLaidOutCharacters + 1)).lookups) << "whatever the length beyond";
    EXPECT_LT(cut.lookups, whole.lookups * 11 / 10);

    const std::size_t half = typeset(words(kMostLaidOutCharacters / 2)).lookups;
    // Twice the text may cost at most 2.2 times the lookups; quadratic wrapping would come near 4.
    EXPECT_LT(static_cast<double>(whole.lookups) / static_cast<double>(half), 2.2) << "wrapping grows with the text";
}

} // namespace
} // namespace jovra::ui
