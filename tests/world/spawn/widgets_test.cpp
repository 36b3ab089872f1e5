#include "engine/ui/anchored_rect.h"
#include "shell/global_setting.h"
#include "support/building_site.h"
#include "world/spawn/menu_widgets.h"
#include "world/spawn/spawn_menu_sorting.h"
#include "world/spawn/spawner.h"

namespace jovra {
namespace {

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
    EXPECT_TRUE(Near(pasted->Position(), {52, 3}, 0.02f));
}

} // namespace
} // namespace jovra
