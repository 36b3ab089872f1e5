/*
 * Works two interface services through what they show and report. Adverts write their callbacks
 * into a shared string of notes, while the gallery is driven by tapping names on the screen. The
 * gallery's fixture points the global picture folder at a temporary one before it opens the
 * gallery, because the listing is read from there, and its destructor puts the default folders
 * back for the tests that follow.
 */
#include "engine/io/folders.h"
#include "engine/render/sprite.h"
#include "engine/ui/adverts.h"
#include "engine/ui/gallery.h"
#include "screen_fixture.h"

namespace jovra::ui {
namespace {

using AdvertTest = ScreenTest;

// An empty unit makes Load report the failure, and the Show after it must add no "opening" to the
// notes.
TEST_F(AdvertTest, NothingLoadsWithoutAnAdUnit) {
    const auto advert = Use<Adverts>().service->CreateInterstitial("");
    Note(advert->onFailedToLoad, "failed");
    Note(advert->onOpening, "opening");
    advert->Load();
    advert->Show();
    EXPECT_EQ(notes, "failed ");
}

TEST_F(AdvertTest, OneReleasedOnScreenStillReportsItsClosing) {
    auto advert = Use<Adverts>().service->CreateInterstitial("unit");
    Note(advert->onOpening, "opening");
    Note(advert->onClosed, "closed");
    advert->Load();
    advert->Show();
    // The caller's handle goes while the advert is still up, yet the tap on Close must reach the
    // onClosed callback.
    advert.reset();
    Frame();
    EXPECT_TRUE(Use<Interface>().IsOverInterface({5, 5}));
    Tap("Close");
    EXPECT_EQ(notes, "opening closed ");
    EXPECT_FALSE(Use<Interface>().IsOverInterface({5, 5}));
}

class GalleryTest : public ScreenTest {
protected:
    GalleryTest() {
        Folders().pictures = pictures.Root();
        // The capital ending checks that the extension is matched whatever its case. The width of
        // 600 gives the preview something to shrink: it is expected at 200.
        EXPECT_TRUE(WriteBytes(pictures / "trip/Wide.PNG", EncodePng(Texture(600, 2))));
        EXPECT_TRUE(WriteText(pictures / "broken.jpg", "no picture"));
        EXPECT_TRUE(WriteText(pictures / "notes.txt", "no picture"));
        PickPicture(asker, [this](const Path& file) { picked.push_back(file); });
        world.RunFor(0.1f);
    }
    ~GalleryTest() override { Folders() = DefaultFolders(); }

    TemporaryFolder pictures;
    Component& asker = NewObject("Asker").Add<Component>();
    std::vector<Path> picked;
};

TEST_F(GalleryTest, BrowsesFoldersAndHandsBackThePickedPath) {
    EXPECT_FALSE(FindReachable("notes.txt"));
    Tap("trip");
    Tap("Up");
    Tap("trip");
    world.RunFor(0.1f);
    EXPECT_EQ(FindObject("Preview")->Get<Image>()->sprite->rect.width, 200);
    Tap("Wide.PNG");
    EXPECT_EQ(picked, std::vector{pictures / "trip/Wide.PNG"});
    EXPECT_FALSE(FindObject("Gallery"));
}

TEST_F(GalleryTest, SaysNothingOnCancelOrToAnAskerThatIsGone) {
    Tap("Cancel");
    PickPicture(asker, [this](const Path& file) { picked.push_back(file); });
    // The asker goes while its gallery is still open, so the tap below must close the gallery
    // without calling back.
    Destroy(asker);
    Frame();
    Tap("broken.jpg");
    EXPECT_TRUE(picked.empty());
    EXPECT_FALSE(FindObject("Gallery"));
}

} // namespace
} // namespace jovra::ui
