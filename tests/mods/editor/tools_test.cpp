/*
 * Drives the mod editor through taps, drags and typed text, then checks the edited object, the
 * toast or the mod written to disk. The tests start from a starter or an installed mod, act
 * through the gestures of the fixture's base, and read the result back from the editor's shared
 * state, such as its selected object and camera. That state changes over frames, so waits stand
 * between an action and the checks that need a glide, a blink or a closing window to have ended.
 */
#include "living/pixel.h"
#include "mods/editor/pictures/textures.h"
#include "mods/editor/settings/breakable_settings.h"
#include "mods/editor/tabs.h"
#include "mods/mod_text.h"
#include "studio.h"
#include "world/objects/breakable.h"

namespace jovra {
namespace {

class Tools : public Studio {
protected:
    static Object& Part(std::string_view name) { return *ModEditor::selectedObjectRoot->Find(name); }
    static float AlphaOf(std::string_view name) { return Part(name).Get<SpriteRenderer>()->color.a; }
    static Pixel& Face() { return *Part("Head").Get<Pixel>(); }
    // The centre of a head pixel on the stage, counted from pixel (9, 11) at 50 pixels per metre.
    // Pixel (8, 8) becomes (8.5 - 9, 8.5 - 11) / 50 = (-0.01, -0.05) in the head's own space.
    static Vec2 AtHeadPixel(Vec2 pixel) { return Part("Head").PointToWorld((pixel + 0.5f - Vec2(9, 11)) / 50.f); }
    // Reads the first part back from disk, so it needs a tap on Save first, in a mod that still
    // has the name Untitled.
    static Bytes SavedHead() {
        return DecodePicture(mod_text::AsciiToBytes(Stored("Untitled").parts.at(0).mainTexture))->pixels;
    }

    // Only the second finger moves and lifts. The first stays down at (200, 200), so the caller
    // can test what it does alone and must end with Up(0).
    void Pinch(float from, float to) {
        Down(0, Pixels{{200, 200}});
        Down(1, Pixels{{200 + from, 200}});
        Move(1, Pixels{{200 + to, 200}});
        Up(1);
    }
};

TEST_F(Tools, APictureThatIsTooLargeOrBrokenGetsItsToastAndChangesNothing) {
    PutInGallery("wide.png", Texture(1025, 10));
    PutInGallery("high.png", Texture(10, 1025));
    PutInGallery("largest.png", Texture(1024, 4));
    ASSERT_TRUE(WriteText(Folders().pictures / "broken.png", "no picture"));
    Edit("Block");
    // The address is kept, not a copy, so even an equal sprite put in its place would count as a
    // change.
    const Sprite* before = &Shown();

    // Neighbouring cases expect different toasts. The broken picture stands between the two that
    // are too large, so a toast left over from the case before can't pass for a new one.
    const std::pair<const char*, std::string> cases[] = {
        {"Cancel", ""},
        {"wide.png", "Max texture size is 1024x1024"},
        {"broken.png", "Couldn't load texture from " + (Folders().pictures / "broken.png").string()},
        {"high.png", "Max texture size is 1024x1024"}};
    for (const auto& [choice, toast] : cases) {
        TapAll({"Choose a picture", choice});
        EXPECT_EQ(Toast(), toast);
        EXPECT_TRUE(&Shown() == before && !ModEditor::iconSprite) << choice;
    }
    TapAll({"Choose a picture", "largest.png"});
    EXPECT_EQ(Shown().texture->Width(), 1024);
}

TEST_F(Tools, AReadyPictureIsFoundByItsWordsAndDressesThePartWithoutBeingPaintedOn) {
    Edit("Human");
    Enter("Search", "ROBOT");
    EXPECT_FALSE(Shows("editor/bricks"));
    const Bytes robot = LoadTexture("editor/robot_head")->ToPicture().pixels;
    Tap("editor/robot_head");
    EXPECT_EQ(Shown().texture->ToPicture().pixels, robot);
    Enter("Search", "");
    EXPECT_TRUE(Shows("editor/bricks"));
    Enter("Pixels per metre", "40");

    // A blink paints the lid's colour over the eye, so texel (11, 12) taking that colour shows
    // that the eye is shut.
    const Rgba8 lid = ToBytes(Face().targetColor);
    ASSERT_TRUE(WaitUntil([&] { return Shown().texture->GetTexel(11, 12) == lid; }, 30));
    // Stopping time holds the eye shut during the save, which must still write the unpainted
    // picture.
    SetTimeScale(0);
    Tap("Save");
    EXPECT_EQ(SavedHead(), robot) << "saved in the middle of a blink";
    EXPECT_EQ(Stored("Untitled").parts[0].pixelsPerUnit, 40);
    SetTimeScale(1);
    EXPECT_TRUE(WaitUntil([&] { return Shown().texture->ToPicture().pixels == robot; }, 1));
}

TEST_F(Tools, ATapPicksAPartWhichGlidesToTheMiddleAndADragOnlyPans) {
    Edit("Human");
    Tap(Part("FootFront").Position() + Vec2(0.25f, 0));
    // The drag starts on a part, yet it must move the view by half a metre and leave the head
    // selected.
    Drag(Part("FootFront"), Part("FootFront").Position() + Vec2(-0.5f, 0));
    EXPECT_EQ(Edited().name, "Head");
    EXPECT_EQ(AlphaOf("FootFront"), 0.3f);
    const Vec2 panned = ModEditor::preview->Position();
    EXPECT_TRUE(Near(panned, {-0.5f, 0}, 0.01f));

    // The second has the root's own place, so its glide is to the zero point.
    Part("MiddleBody").SetPosition(ModEditor::selectedObjectRoot->Position());
    for (const char* name : {"FootFront", "MiddleBody"}) {
        Tap(Part(name));
        Wait(0.8f);
        EXPECT_EQ(Edited().name, name);
        // The middle is where the pan left it, (-0.5, 0), and not the zero point.
        EXPECT_TRUE(Near(Edited().Position(), panned, 0.002f));
        EXPECT_TRUE(AlphaOf(name) == 1 && AlphaOf("Head") == 0.3f);
    }
}

TEST_F(Tools, APinchZoomsWithinLimitsAndTheFingerLeftDoesNotPan) {
    Edit("Block");
    const auto& camera = *ModEditor::mainCamera;
    for (int turn = 0; turn < 2; ++turn) {
        Pinch(600, 20);
        // The finger left from the pinch moves by 100 pixels each way; the block's position at the
        // end shows that this panned nothing.
        Move(0, Pixels{{300, 300}});
        Up(0);
    }
    EXPECT_EQ(Vec2(camera.size, camera.Owner().Z()), Vec2(5, -20));
    for (int turn = 0; turn < 3; ++turn) {
        Pinch(20, 600);
        Up(0);
    }
    EXPECT_EQ(Vec2(camera.size, camera.Owner().Z()), Vec2(0.1f, -10));
    EXPECT_EQ(Edited().Position(), Vec2(0));
}

TEST_F(Tools, EachTouchTogglesOneEyePixelAndNothingElse) {
    Edit("Human");
    const Bytes skin = Face().firstTexture2D->ToPicture().pixels;
    std::vector<Vec2> eye = Face().targetPixels;
    Tap("Face");
    Choose("Pick eye pixels");
    EXPECT_EQ(TimeScale(), 0);

    // One touch counts once, for the pixel where it ends: (9, 10) joins the list and (8, 8) does
    // not.
    Drag(AtHeadPixel({8, 8}), AtHeadPixel({9, 10}));
    Tap(AtHeadPixel(eye.front()));
    Tap(AtHeadPixel({0, 0}));
    Tap(AtHeadPixel({8, -2})); // On the chest.
    eye.erase(eye.begin());
    eye.emplace_back(9, 10);
    EXPECT_EQ(Face().targetPixels, eye);
    EXPECT_EQ(Edited().name, "Head");
    // A picked pixel is shown inverted, so a red of 200 would read 55. Only the shown texture has
    // this; the first texture keeps the skin.
    EXPECT_EQ(Face().texture->GetTexel(9, 10).r, 255 - Face().firstTexture2D->GetTexel(9, 10).r);

    FindFirst<OpenBuilderPrefab>()->CloseAllTabs();
    Frames(1);
    EXPECT_EQ(TimeScale(), 1) << "a panel that goes ends its mode";
    EXPECT_EQ(Face().texture->ToPicture().pixels, skin);
    Tap("Save");
    EXPECT_EQ(SavedHead(), skin);
}

TEST_F(Tools, TheGrabPointCanBeSetOnAnOpenedModAndTakenAwayAgain) {
    Install("Buoy");
    Edit("Buoy");
    const Properties& properties = *Edited().Get<Properties>();
    // With no grab point at all, switching the grip on has to make one.
    Edited().Get<Properties>()->grabTransform = nullptr;
    TapAll({"Grip", "Humans can hold it"});
    Enter("X", "0.2");
    // Neither text is a number that can be used, so Y has to stay 0 while X keeps its 0.2.
    for (const char* text : {"nan", ""}) Enter("Y", text);
    EXPECT_TRUE(Near(properties.grabTransform->Position(), {0.2f, 0}));

    TapAll({"Info", "Grip"});
    EXPECT_TRUE(Near(ModEditor::worldCanvas->Child(0)->Position(), {0.2f, 0}));
    Tap("Humans can hold it");
    EXPECT_TRUE(properties.grabTransform == Edited() && !properties.canBeTaken);
    // Both counts must be 0 for the sum to be 0: no grab point stays under the part and no marker
    // on the canvas.
    EXPECT_EQ(Edited().ChildCount() + ModEditor::worldCanvas->ChildCount(), 0);
}

TEST_F(Tools, BreakableIsAddedOnceAndItsWindowKeepsTheChosenEffect) {
    Edit("Block");
    // Going to Info and back builds the Extras tab anew, which must no longer offer what the part
    // has.
    TapAll({"Extras", "Breakable", "Info", "Extras"});
    EXPECT_FALSE(Shows("Breakable"));
    EXPECT_EQ(Edited().GetAll<Breakable>().size(), 1u);

    TapAll({"Break effect", "Previous"});
    const Ref<EffectSelect> window = FindFirst<EffectSelect>();
    EXPECT_TRUE(window->thisEffect);
    PickColor("Effect colour", "00FF00");
    // The colour chooser had an Apply of its own, tapped in PickColor; this one belongs to the
    // effect window and closes it.
    Tap("Apply");
    Wait(0.4f);
    EXPECT_FALSE(window);

    Choose("Break effect");
    EXPECT_EQ(FindFirst<EffectSelect>()->effectName->text, "Smoke");
    EXPECT_EQ(FindFirst<EffectSelect>()->previewColor->color, Color::Hex(0x00ff00));
    // One step forward undoes the Previous from above and leads back to no effect.
    Tap("Next");
    EXPECT_TRUE(FindFirst<EffectSelect>()->noEffectsText->IsActive());
}

} // namespace
} // namespace jovra
