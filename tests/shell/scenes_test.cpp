/*
 * Drives the running game by taps and passing time, and checks how scenes follow one another, what
 * the menu backdrops leave behind and when adverts interrupt play. A Playtest opens on the main
 * menu, and outcomes are read from the current World, the static map name, the time scale and the
 * log. A tap only starts a transition, so time has to pass before the next scene is looked at.
 */
#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/ui/controls.h"
#include "playtest/playtest.h"
#include "shell/ads_manager.h"
#include "shell/menu_backdrop.h"
#include "shell/names.h"
#include "shell/scene_change.h"
#include "world/controls/map_loader.h"

#include <gtest/gtest.h>

#include <set>

namespace jovra {
namespace {

TEST(MainMenu, AMapButtonLeadsToItsMapAndAPausedSandboxLeadsBack) {
    Playtest game;
    game.Tap("Hills");
    // Two waits of 0.8 s bracket the transition: after the first the menu is still current but
    // takes no taps, after both the sandbox has replaced it.
    game.Wait(0.8f);
    EXPECT_EQ(World::Current().SceneName(), scenes::MainMenu);
    EXPECT_FALSE(game.Shows("Water")) << "the transition stops fingers";
    game.Wait(0.8f);
    EXPECT_EQ(World::Current().SceneName(), scenes::Sandbox);
    EXPECT_EQ(ScenesTransitionVariables::mapName, "Hills");

    game.Tap("Pause");
    game.Wait(1.2f);
    ASSERT_EQ(TimeScale(), 0);
    game.Tap("Exit");
    game.Tap("Leave");
    game.Wait(2);
    EXPECT_EQ(World::Current().SceneName(), scenes::MainMenu);
    EXPECT_TRUE(FindFirst<ChangeMenuSkins>()->thisScene);
}

TEST(MainMenu, EveryMapButtonLeadsIntoItsOwnMap) {
    Playtest game;
    std::vector<std::string> maps;
    for (const Ref<ui::Button>& button : FindObject("Maps")->GetAllBelow<ui::Button>())
        maps.push_back(button->Owner().name);
    ASSERT_EQ(maps.size(), 9u);

    // Holds the names of the maps really built, so two buttons leading to one map would leave the
    // set smaller than the list.
    std::set<std::string> loaded;
    for (const std::string& map : maps) {
        SCOPED_TRACE(map);
        game.Scene(scenes::MainMenu);
        game.Tap(map);
        game.Wait(1.6f);
        ASSERT_EQ(World::Current().SceneName(), scenes::Sandbox);
        EXPECT_EQ(ScenesTransitionVariables::mapName, map);
        const Ref<Object> built = FindFirst<MapLoader>()->lastLoadedMap;
        ASSERT_TRUE(built);
        loaded.insert(built->name);
    }
    EXPECT_FALSE(WasLogged("There is no map"));
    EXPECT_EQ(loaded.size(), maps.size()) << "each button has a map of its own";
}

TEST(MainMenu, EachBackdropShowsOnceInACycleAndLeavesNothingBehind) {
    Playtest game;
    const ChangeMenuSkins& skins = *FindFirst<ChangeMenuSkins>();
    std::set<std::string> shown;
    // One second in, then 3.9 + 1.1 = 5 s a turn, keeps the samples in step with the cycle: the
    // first backdrop still stands at 4.9 s and is gone by 6 s.
    game.Wait(1);
    for (std::size_t turn = 0; turn < skins.scenes.size(); ++turn) {
        const Ref<Object> backdrop = skins.thisScene;
        shown.insert(backdrop->name);
        game.Wait(3.9f);
        std::vector<Ref<Object>> loose = FindTagged(tags::Gib);
        const bool wrecks = backdrop->name.starts_with("Demolition") || backdrop->name.starts_with("Smash");
        // Checked both ways: a wrecking backdrop must make more than 16 gibs, and the others must
        // not.
        EXPECT_EQ(loose.size() > 16, wrecks) << backdrop->name;
        for (const Ref<Object>& human : FindTagged(tags::Ragdoll)) loose.push_back(human);
        game.Wait(1.1f);
        Prune(loose);
        EXPECT_TRUE(!backdrop && loose.empty());
    }
    EXPECT_EQ(shown.size(), skins.scenes.size());
}

TEST(MainMenu, LinkAndQuitWork) {
    // This temporary game has no link set, and it ends with the statement, before the next game is
    // built.
    EXPECT_FALSE(Playtest().Shows("Website"));

    Playtest game({.game = {.link = "https://example.org/"}});
    std::string opened;
    Use<Links>().opener = [&opened](const std::string& url) { return !(opened = url).empty(); };
    game.Tap("Website");
    EXPECT_EQ(opened, "https://example.org/");
    game.Tap("Quit");
    EXPECT_TRUE(World::Current().WantsToQuit());
}

/// Real time passes in long frames, so that minutes cost little.
void PassRealSeconds(int seconds) {
    for (int frame = 0; frame < seconds * 10; ++frame) World::Current().RunFrame(0.1f);
}

TEST(Adverts, OneShowsAtMostEveryTwoHundredSecondsAndPausesTheGame) {
    Playtest game({.game = {.adUnit = "unit"}});
    game.Scene(scenes::Sandbox);
    AdsManager& ads = *FindFirst<AdsManager>();
    // The second round shows that the wait starts again after an ad. In the first, 195 s is too
    // early for ShowAd, while 195 + 0.2 + 6 = 201.2 s is past the limit.
    for (int round = 0; round < 2; ++round) {
        PassRealSeconds(195);
        ads.ShowAd();
        game.Wait(0.2f);
        ASSERT_FALSE(ads.paused);

        PassRealSeconds(6);
        for (const float x : {3.f, 5.f, 7.f}) game.Spawn("Crate", {x, 1});
        PassRealSeconds(30);
        ASSERT_TRUE(ads.paused);
        EXPECT_EQ(TimeScale(), 0);
        game.Tap("Close");
        game.Wait(1.5f);
        EXPECT_EQ(TimeScale(), 1);
    }
}

TEST(Adverts, WithoutAnAdUnitNoneShows) {
    Playtest game;
    game.Scene(scenes::Sandbox);
    // Past the 200 seconds, so the wait cannot be what holds the ad back.
    PassRealSeconds(201);
    FindFirst<AdsManager>()->ShowAd();
    game.Wait(0.2f);
    EXPECT_TRUE(WasLogged("No Ads"));
    EXPECT_EQ(TimeScale(), 1);
}

} // namespace
} // namespace jovra
