/*
 * Plays three spawn-menu parts in a built scene: the spacer that lengthens a short page, the
 * container that carries pasted copies, and the spawner that shows a preview. The tests drive the
 * game through its input or call the widgets directly, then read the result back from the object
 * tree. The page and paste tests go through the shared GlobalSetting::spawnMenu.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/anchored_rect.h"
#include "shell/global_setting.h"
#include "support/building_site.h"
#include "world/spawn/ghost.h"
#include "world/spawn/menu_widgets.h"
#include "world/spawn/spawn_menu_sorting.h"
#include "world/spawn/spawner.h"

namespace jovra {
namespace {

// The second visit matters: a spacer added at each opening would make four children, while the
// count has to stay at three.
TEST_F(BuildingSite, AShortPageIsLengthenedToItsViewByOneSpacerHoweverOftenItIsOpened) {
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("Saves");
        game.Wait(0.1f);
        Object& page = *GlobalSetting::spawnMenu->Owner().ChildList().back();
        const Ref<Object> content = page.Child(0);
        EXPECT_NEAR(ui::RectOf(*content).Height(), ui::RectOf(page).Height(), 0.01f);
        EXPECT_EQ(content->ChildCount(), 3);
        EXPECT_EQ(content->Child(2), content->Get<SpawnContainerScaler>()->thisEmpty);
    }
}

TEST_F(BuildingSite, APasteContainerReleasesWhatItHoldsAndGoes) {
    const Ref<Object> original = Floating("Crate", {48, 3});
    Object& container = NewTemplate("CopyContainer");
    container.Add<CopyContainerRemover>();
    Object& held = container.AddChild("Held");
    held.SetActive(false);
    Clone(original, Vec2(1, 0), 0, held).name = "Pasted";
    GlobalSetting::spawnMenu->copy = container;
    GlobalSetting::spawnMenu->GetCopy();

    game.SpawnAll("Copy", {51, 3});
    const Ref<Object> pasted = FindObject("Pasted");
    ASSERT_TRUE(pasted);
    EXPECT_FALSE(pasted->Parent() || FindObject("CopyContainer(Clone)"));
    // The copy was made one unit to the right of its container, so a container dropped at x 51
    // leaves it at 51 + 1 = 52.
    EXPECT_TRUE(Near(pasted->Position(), {52, 3}, 0.02f));
}

TEST_F(BuildingSite, AGhostSpawnerPutsItsPreviewUnderTheFingerFacingAsItsParentAndTakesItAway) {
    Object& preview = NewTemplate("Preview");
    preview.tag = tags::Ghost;
    preview.Add<SpriteRenderer>().sprite = LoadSprite("props/crate");
    const SpritePtr icon = LoadSprite("props/plank");
    Object& holder = NewObject("Holder");
    GhostSpawner& spawner = holder.AddChild("Spawner").Add<GhostSpawner>();
    spawner.GO = preview;
    // This differs from the preview's own sprite, so the check below proves that the icon replaced
    // it.
    spawner.ghostIcon = icon;

    for (const float facing : {1.f, -1.f}) {
        holder.SetLocalScale(Vec3(facing, 1, 1));
        // The finger has to be down before Spawn, since the preview is expected at its place.
        game.Down(0, Vec2(50, 3));
        spawner.Spawn();
        const Ref<Object> shown = spawner.lastGO;
        ASSERT_TRUE(shown);
        EXPECT_TRUE(Near(shown->Position(), {50, 3}, 0.02f));
        EXPECT_EQ(shown->LocalScale().x, facing);
        EXPECT_EQ(shown->Get<SpriteRenderer>()->sprite, icon);
        spawner.DestroyLast();
        game.Up(0);
        // The test never resets this reference, so it reads as empty only once the preview itself
        // is gone.
        EXPECT_FALSE(shown);
    }

    Object& loose = NewObject("Loose");
    GhostSpawner& orphan = loose.Add<GhostSpawner>();
    orphan.GO = preview;
    orphan.Spawn();
    ASSERT_TRUE(orphan.lastGO) << "a spawner without a parent faces right";
    EXPECT_EQ(orphan.lastGO->LocalScale().x, 1);
}

} // namespace
} // namespace jovra
