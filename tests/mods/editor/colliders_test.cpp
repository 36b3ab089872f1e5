/*
 * Drives the Colliders tab of the mod editor with simulated fingers and typed text, then compares
 * the colliders of the edited part with what was done. Open brings up a starter part and its tab;
 * handles are looked up by name on the world canvas, and fields and buttons by the row of their
 * collider. Results are read back from the part itself or, after a save, from the stored file. The
 * last test needs no editor and checks the outline points of a capsule and a circle directly.
 */
#include "content/workshop/stuff.h"
#include "engine/input/input.h"
#include "mods/editor/colliders/outlines.h"
#include "mods/editor/colliders/polygon_editor.h"
#include "mods/editor/colliders/shape_editors.h"
#include "studio.h"

namespace jovra {
namespace {

class Colliders : public Studio {
protected:
    void Open(const std::string& starter) {
        Edit(starter);
        Tap("Colliders");
    }
    static Object& Handle(const std::string& side) { return *ModEditor::worldCanvas->Find(side + " Handle"); }
    static std::vector<Vec2> Points() { return Edited().Get<PolygonCollider>()->Points(); }
    // The centre comes from the collider and the size from the first ShapeResizer found, so this
    // describes one shape only while the part has a single collider.
    static Bounds Outline() {
        return Bounds::Around(Edited().Get<Collider>()->Offset(), FindFirst<ShapeResizer>()->Size());
    }
    void AddPointMode() { Choose("Add point"); }
};

TEST_F(Colliders, EachHandleMovesItsOwnSidesWithTheFinger) {
    const std::pair<const char*, Vec2> corners[] = {
        {"Top Right", {1, 1}}, {"Top Left", {-1, 1}}, {"Bottom Left", {-1, -1}}, {"Bottom Right", {1, -1}}};
    const std::pair<const char*, Vec2> edges[] = {
        {"Right", {1, 0}}, {"Left", {-1, 0}}, {"Bottom", {0, -1}}, {"Top", {0, 1}}};
    constexpr Vec2 kPull{-0.04f, 0.03f};

    Open("Block");
    for (const std::string shape : {"Box", "Capsule", "Circle"}) {
        // The Block starter begins with a box, so there is nothing to choose in the first round.
        if (shape != "Box") ChooseInRow(0, "Shape", shape.c_str());
        // Both arrays hold four entries of one type, which lets the conditional yield an array.
        // With different lengths it would yield a pointer, and the loop would not compile.
        for (const auto& [name, side] : shape == "Box" ? corners : edges) {
            SCOPED_TRACE(shape + " " + name);
            const Bounds before = Outline();
            Drag(Handle(name), Handle(name).Position() + kPull, 0.1f);
            // For Top Left, side {-1, 1}, the pull {-0.04, 0.03} adds {0.04, 0.03} to the size. A
            // circle keeps equal width and height, so it takes the pull along the handle's
            // direction for both: Right gives -0.04 twice.
            const Vec2 growth = shape == "Circle" ? Vec2(Dot(kPull, side)) : kPull * side;
            EXPECT_TRUE(Near(Outline().Size(), before.Size() + growth, 0.002f));
            // The opposite side stays where it is, so the centre moves by half the pull along the
            // axes that the handle governs. Squaring side drops its sign: Top Left moves the
            // centre by {-0.02, 0.015}.
            EXPECT_TRUE(Near(Outline().Centre(), before.Centre() + kPull * side * side / 2.f, 0.002f));
        }
    }
}

TEST_F(Colliders, ASaveWhileAHandleIsHeldWritesTheBoxThatIsShown) {
    Open("Block");
    const BoxCollider& box = *Edited().Get<BoxCollider>();
    Object& preview = FindFirst<ShapeResizer>()->Owner();
    Down(0, Handle("Top Right"));
    Move(0, Handle("Top Right").Position() + Vec2(0.2f, 0.1f));
    EXPECT_TRUE(
        Near(preview.PointToWorld(ui::RectOf(preview).LocalBounds().Centre()), Edited().PointToWorld(box.Offset())));
    // Finger 0 still holds the corner while finger 1 presses Save, so the file has to hold the
    // size in the middle of the drag.
    Down(1, "Save");
    Up(1);
    Up(0);
    // The later lines read the file, so the test stops here if it was not written.
    ASSERT_EQ(Toast(), "Saved");
    const ColliderData written = FromJson<ColliderData>(Stored("Untitled").parts.at(0).collidersJson.at(0)).value();
    EXPECT_TRUE(Near(written.position, box.Offset()));
    EXPECT_TRUE(Near(written.size, box.Size()));
}

TEST_F(Colliders, AFingerFindsTheNearestHandleAtAnyZoom) {
    Open("Block");
    for (const float zoom : {5.f, 0.1f}) {
        ModEditor::mainCamera->size = zoom;
        // The box is fitted to the zoom, 0.3 in the wide view and 0.08 in the close one, and
        // centred on 0.
        Enter("Width", zoom > 1 ? "0.3" : "0.08");
        Enter("Height", zoom > 1 ? "0.3" : "0.08");
        Enter("X", "0");
        Enter("Y", "0");
        // Zoomed out, the four handles lie within one finger's breadth.
        const Vec2 beside = PixelOf(Handle("Top Right")) + Vec2(zoom > 1 ? -3 : 26);
        // The touch begins 3 pixels inside the corner in the wide view, towards the other handles,
        // and 26 pixels outside it in the close one. In both cases the top right handle is the
        // nearest.
        const Bounds before = Outline();
        Drag(Pixels{beside}, Pixels{beside + Vec2(20, 10)});
        // The finger's path is in pixels, so PixelLength turns it into world units; the tolerance
        // is one pixel. Had another handle been caught, the lower left corner would have moved as
        // well.
        EXPECT_TRUE(Near(Outline().max, before.max + Vec2(20, 10) * PixelLength(), PixelLength()));
        EXPECT_TRUE(Near(Outline().min, before.min, 0.001f));
    }
    Tap("Lock");
    EXPECT_FALSE(Shows("Top Right Handle"));
}

TEST_F(Colliders, OfTwoHandlesOnOneSpotTheOneDrawnOnTopTakesTheDrag) {
    Open("Block");
    Tap("Add collider");
    ChooseInRow(1, "Shape", "Polygon");
    Wait(0.1f);
    // A new polygon goes round the picture, as the box does, and its handles are drawn over the box's.
    const Vec2 corner = Handle("Top Right").Position();
    const std::vector<Vec2> before = Points();
    // Makes sure that the polygon's handle really coincides with the box's; otherwise the drag
    // below would prove nothing about which is on top.
    ASSERT_TRUE(Near(Edited().PointToWorld(before[2]), corner));
    const Vec2 size = Edited().Get<BoxCollider>()->Size();
    Drag(corner, corner + Vec2(0.1f, 0.1f));
    EXPECT_EQ(Edited().Get<BoxCollider>()->Size(), size);
    EXPECT_TRUE(Near(Points()[2], before[2] + Vec2(0.1f, 0.1f), 0.01f));
}

TEST_F(Colliders, TextThatIsNoNumberChangesNothingAndSizesHaveAFloor) {
    Open("Ball");
    const CircleCollider& circle = *Edited().Get<CircleCollider>();
    // "nan" and "inf" can be parsed as numbers without being finite, and 1e99 is beyond the range
    // of a float, so these must be refused just as a word is.
    for (const char* text : {"wide", "nan", "inf", "1e99"}) {
        Enter("Radius", text);
        Enter("X", text);
        EXPECT_TRUE(circle.Radius() == 0.36f && circle.Offset() == Vec2(0)) << text;
    }
    // A negative number is still a number: it is taken and raised to the smallest radius, 0.02.
    Enter("Radius", "-1");
    EXPECT_FLOAT_EQ(circle.Radius(), 0.02f);

    ChooseInRow(0, "Shape", "Capsule");
    // The axis follows the longer side, so a width of 2 lays the capsule down.
    Enter("Width", "2");
    EXPECT_EQ(Edited().Get<CapsuleCollider>()->Axis(), CapsuleAxis::Horizontal);
    // Empty text counts as 0, unlike a word, which is ignored. The width rises to its floor of
    // 0.04, twice the smallest radius, and the capsule stands up again.
    Enter("Width", "");
    EXPECT_EQ(Edited().Get<CapsuleCollider>()->Axis(), CapsuleAxis::Vertical);
    EXPECT_FLOAT_EQ(Edited().Get<CapsuleCollider>()->Size().x, 0.04f);
}

TEST_F(Colliders, ARowActsOnItsOwnColliderWhateverHappenedToTheOthers) {
    Open("Bat");
    ChooseInRow(0, "Shape", "Circle");
    Tap("Add collider");
    // The bat begins with two colliders, so the one just added is in row 2. Removing row 1 moves
    // it up to row 1, and the next one added takes row 2, which is the row that gets the glass.
    Tap(InRow(1, "Remove"));
    Tap("Add collider");
    ChooseInRow(2, "Material", "Glass");
    ChooseInRow(0, "Shape", "Polygon");

    const std::vector<Ref<BoxCollider>> boxes = Edited().GetAll<BoxCollider>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetMaterial(), ModEditor::physicMaterials[0]) << "a new one takes the first material";
    EXPECT_EQ(boxes[1]->GetMaterial(), MaterialOf(Stuff::Glass));
    // Row 0 has been a circle and then a polygon, a new collider each time, and still has the
    // material that the bat came with.
    EXPECT_EQ(Edited().Get<PolygonCollider>()->GetMaterial(), MaterialOf(Stuff::WeaponWood));
    EXPECT_EQ(Edited().GetAll<Collider>().size(), 3u);
    EXPECT_EQ(ModEditor::worldCanvas->ChildCount(), 3);
}

TEST_F(Colliders, APointGoesIntoTheNearestEdgeAndThreeAlwaysStay) {
    Open("Ramp");
    const std::vector<Vec2> triangle = Points();
    // A triangle is the least a polygon may have, so this tap must do nothing.
    Tap("Remove point");
    EXPECT_EQ(Points(), triangle);

    // Leaving by the button adds nothing, neither then nor when the mode is entered again.
    AddPointMode();
    Tap("Done");
    AddPointMode();
    EXPECT_EQ(Points(), triangle);

    // The quickest of taps.
    Use<Input>().FingerDown(0, PixelOf(Vec2(0.8f, 0)));
    // Press and release arrive with no frame between them, so the editor must place the point
    // without ever seeing the finger held.
    Use<Input>().FingerUp(0);
    Wait(0.5f);
    ASSERT_EQ(Points().size(), 4u);
    // The tap at x = 0.8 lies outside the shape; the new point lands on the nearest edge, at x =
    // 0.64, between the second and the third corner.
    EXPECT_TRUE(Near(Points()[2], {0.64f, 0}, 0.015f));
    // Labels count from 1, so the fourth entry, child 3, reads 4.
    EXPECT_EQ(InRow(0, "Points").Child(3)->GetBelow<ui::Label>()->text, "Point:4");
    EXPECT_EQ(ModEditor::worldCanvas->ChildCount(), 1) << "the marker is gone";

    // Two equal points at the closing edge.
    Drag(triangle[2], triangle[0]);
    // The fourth point equals the first, so the closing edge has no length and no direction. The
    // tap that follows must still find the edge from the second point to the third, and its point
    // becomes index 2.
    Edited().Get<PolygonCollider>()->SetPoints({triangle[0], triangle[1], Points()[2], triangle[0]});
    AddPointMode();
    Tap(Vec2(0.8f, 0.16f));
    EXPECT_TRUE(Near(Points().at(2), {0.64f, 0.16f}, 0.015f));

    Wait(0.4f);
    // There are five points now, so one may go. With the first removed, the second corner leads
    // the list.
    Tap(InRow(0, "Points").Child(0)->Find("Remove point"));
    EXPECT_EQ(Points().front(), triangle[1]);
}

TEST_F(Colliders, ACanceledTouchKeepsTheMarkerForTheNextTouch) {
    Open("Ramp");
    const std::size_t corners = Points().size();
    AddPointMode();
    const Ref<SetPolygonColliderSettings> panel = FindFirst<SetPolygonColliderSettings>();
    Use<Input>().FingerDown(0, PixelOf(Vec2(0.8f, 0)));
    Wait(0.1f);
    // This Ref watches the marker, so that the checks below can tell the same marker from a new
    // one put in its place.
    const Ref<Object> marker = panel->thisAddPoint;
    ASSERT_TRUE(marker);

    // A cancelled touch is no release: it must not add a point.
    Use<Input>().CancelTouches();
    Wait(0.1f);
    EXPECT_TRUE(marker);
    EXPECT_EQ(Points().size(), corners);

    Use<Input>().FingerDown(0, PixelOf(Vec2(0.8f, 0.16f)));
    Wait(0.1f);
    EXPECT_EQ(panel->thisAddPoint, marker);
    // Lifting the finger adds the point and removes the marker.
    Use<Input>().FingerUp(0);
    Wait(0.1f);
    EXPECT_EQ(Points().size(), corners + 1);
    EXPECT_FALSE(marker);
}

TEST_F(Colliders, APolygonsFieldsAreInTheWorldAndItsPointsStayLocal) {
    Open("Ramp");
    const std::vector<Vec2> triangle = Points();
    // The drag begins away from the handles and moves the whole part by -0.5, which leaves its
    // local points as they were.
    Drag(Vec2(-1, 0.5f), Vec2(-1.5f, 0.5f));
    ASSERT_TRUE(Near(Edited().Position(), {-0.5f, 0}, 0.01f));
    EXPECT_EQ(Points(), triangle);
    // Empty text is 0, here in world units. The part stands at -0.5, so the point's local x
    // becomes 0 - (-0.5) = 0.5.
    Enter(InRow(0, "X"), "");
    EXPECT_TRUE(Near(Points()[0], {0.5f, triangle[0].y}, 0.01f));
}

TEST_F(Colliders, APolygonWithoutAreaIsNotSavedAndItsRowIsNamed) {
    Open("Ramp");
    Tap("Add collider");
    ChooseInRow(1, "Shape", "Polygon");
    Wait(0.1f);
    // The last point typed onto the first leaves a line.
    Object& points = InRow(1, "Points");
    for (const char* axis : {"X", "Y"})
        Enter(*points.Child(2)->Find(axis), points.Child(0)->Find(axis)->Get<ui::TextField>()->Text());
    Tap("Save");
    // The message counts rows from 1, so the polygon in row 1 is Collider 2.
    EXPECT_EQ(Toast(), "Not saved: Collider 2 has no area");
    EXPECT_TRUE(ListFiles(ModsFolder()).empty());
}

TEST(ColliderOutlines, ACapsuleHasStraightSidesAndACircleCloses) {
    Capsule capsule;
    capsule.xradius = 50;
    capsule.yradius = 20;
    const std::vector<Vec2> stadium = capsule.CreatePoints();
    // The round ends are centred at 50 - 20 = 30 from the middle. From index 9 to 10, and from 30
    // to 31, the height stays at 17.4 below or above it while x crosses to the other end: those
    // are the straight sides. The right tip is at 30 + 17.4 = 47.4.
    const std::pair<std::size_t, Vec2> expected[] = {
        {0, {47.4f, 0}}, {9, {32.72f, -17.4f}}, {10, {-30, -17.4f}}, {30, {-30, 17.4f}}, {31, {32.72f, 17.4f}}};
    for (const auto& [index, point] : expected) EXPECT_TRUE(Near(stadium.at(index), point, 0.01f)) << index;

    Circle circle;
    // 36 segments give 37 points, the last equal to the first. The start lies one degree from the
    // top of a circle of radius 100: 100 sin 1° = 1.745 and 100 cos 1° = 99.985.
    circle.segments = 36;
    circle.xradius = circle.yradius = 101.04f;
    EXPECT_TRUE(Near(circle.CreatePoints().at(0), {1.745f, 99.985f}, 0.01f));
    EXPECT_TRUE(Near(circle.CreatePoints().at(36), {1.745f, 99.985f}, 0.01f));
}

} // namespace
} // namespace jovra
