/*
 * Checks the settings from the file on disk through the panel's controls to the mixer, canvas and
 * picture effects they steer. Each test has a temporary data folder of its own, and a second
 * Playtest on the same options stands for a restart. The running game's settings are reached
 * through the statics of GlobalSetting, so a game must be alive whenever they are read.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/render/lighting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "playtest/playtest.h"
#include "shell/global_setting.h"
#include "shell/settings_data.h"

#include <gtest/gtest.h>

namespace jovra {
namespace {

// Compared as exact text, so the order of the fields and the way numbers are written count as much
// as the values.
const std::string kFirstRunFile =
    R"({"UIVolume":100.0,"AmbientVolume":100.0,"EffectsVolume":100.0,"slowMotionScale":0.1,"UIScale":50.0,)"
    R"("ZoomSensitivity":4.0,"Gore":true,"Bloom":true,"Vignette":true,"Mute":false,"ExplosionChainReaction":true,)"
    R"("CameraShake":true,"ContextTutorial":false,"SelectTutorial":false,"WeaponTutorial":false,)"
    R"("RotationTutorial":false,"KillCount":0})";

// The folder must stay declared before the options, whose initializer reads its root.
struct Settings : testing::Test {
    TemporaryFolder data;
    PlaytestOptions options{.folders = {.data = data.Root()}};
};

// The last tap lands in a corner of the screen, off the field, to end the typing.
void Enter(Playtest& game, const std::string& setting, const std::string& text) {
    game.Tap(setting + " field");
    game.Type(text);
    game.Tap(Pixels{{5, 5}});
}

// Run both before and after the restart, so one list proves that a change acts at once and that it
// was saved.
void ExpectChangedSettings() {
    const SettingsData& settings = *GlobalSetting::settings;
    const auto& mixer = Use<AudioMixer>();
    // Volumes of 0 to 100 map onto -80 to 0: the typed 25 gives 25 * 0.8 - 80 = -60, and -40
    // belongs to 50, the middle of the slider.
    EXPECT_FLOAT_EQ(mixer.Get("EffectsVolume"), -40);
    EXPECT_FLOAT_EQ(mixer.Get("AmbientVolume"), -80);
    EXPECT_FLOAT_EQ(mixer.Get("UIVolume"), -60);
    EXPECT_FLOAT_EQ(mixer.Get("MasterVolume"), -80);
    EXPECT_EQ(GlobalSetting::ScreenCanvas().Get<ui::Canvas>()->referenceResolution, Vec2(16, 9) * 130.f);
    EXPECT_EQ(GlobalSetting::volume->StrengthOf(PostVolume::kBloom), 0);
    EXPECT_EQ(GlobalSetting::volume->StrengthOf(PostVolume::kVignette), 0);
    EXPECT_FLOAT_EQ(settings.slowMotionScale, 0.25f);
    EXPECT_FLOAT_EQ(settings.ZoomSensitivity, 10);
    EXPECT_FALSE(settings.Gore || settings.CameraShake || settings.ExplosionChainReaction);
}

TEST_F(Settings, TheFirstRunWritesTheDefaults) {
    const Playtest game(options);
    EXPECT_EQ(ReadText(data / "setting.txt"), kFirstRunFile);
}

TEST_F(Settings, EveryControlActsAtOnceAndSurvivesARestart) {
    {
        // The block ends this game before another starts on the same folder.
        Playtest game(options);
        game.Tap("Settings");
        game.Tap("Effects slider");
        game.Drag("Ambience slider", Pixels{game.PixelOf("Ambience slider") - Vec2(400, 0)});
        Enter(game, "Interface", "25");
        game.Tap("Mute");
        game.Tap("Game");
        Enter(game, "Slow motion", "0.25");
        // 150 must end up as 10, and the word typed next must leave that 10 alone.
        Enter(game, "Zoom speed", "150");
        Enter(game, "Zoom speed", "fast");
        for (const char* control :
             {"Gore", "Explosions set off explosives", "Picture", "Bloom", "Vignette", "Camera shake"})
            game.Tap(control);
        Enter(game, "Interface size", "40");
        ExpectChangedSettings();
        game.Tap("Done");
    }
    const Playtest restarted(options);
    ExpectChangedSettings();
}

TEST_F(Settings, ADamagedFileIsKeptAsideAndTheDefaultsAreUsed) {
    // The closing brace is missing. The 3 could still be made out, but it must not be used: the
    // new file holds nothing but defaults.
    ASSERT_TRUE(WriteText(data / "setting.txt", R"({"UIVolume":3)"));
    Playtest game(options);
    EXPECT_TRUE(WasLogged("damaged"));
    EXPECT_EQ(ReadText(data / "setting.txt.bad"), R"({"UIVolume":3)");
    EXPECT_EQ(ReadText(data / "setting.txt"), kFirstRunFile);
    game.Tap("Settings");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Effects slider"));
    EXPECT_FALSE(game.Shows("Gore")) << "the panel opens on its first page";
}

TEST_F(Settings, ResettingTheTutorialsSavesAndSaysSo) {
    Playtest game(options);
    GlobalSetting::settings->weaponTutorial = true;
    // Saving first makes the file differ from the first-run text, so the comparison below can pass
    // only if the reset writes it again.
    GlobalSetting::settings->SaveVolume();
    game.Tap("Settings");
    game.Tap("Reset tutorials");
    EXPECT_EQ(ReadText(data / "setting.txt"), kFirstRunFile);
    game.Tap("OK");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("OK"));
}

} // namespace
} // namespace jovra
