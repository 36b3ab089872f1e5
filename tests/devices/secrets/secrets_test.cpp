/*
 * Plays through the hidden objects of the maps as a player would: codes typed into fields, keys
 * tapped, a jar shaken, a canister slammed down. Visit loads a map and brings the camera to a
 * secret; the test then acts on it by touches, messages or direct calls and reads the component's
 * state, the log, the sounds played and the scene name. Some secrets change gravity, time or the
 * camera, so those are checked after the secret has run its course.
 */
#include "devices/secrets/code_checker.h"
#include "devices/secrets/code_keys.h"
#include "devices/secrets/containers.h"
#include "devices/secrets/plates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "shell/global_setting.h"
#include "storage/save_system.h"
#include "support/building_site.h"

#include <gmock/gmock.h>

namespace jovra {
namespace {

class Secrets : public BuildingSite {
protected:
    Object& Visit(const std::string& map, const std::string& secret) {
        game.Scene(scenes::Sandbox, map);
        return LookAt(secret);
    }

    /// The camera is held within the pan limits, so this fails for what a player could not get to.
    Object& LookAt(const std::string& secret) {
        Object& found = game.Lookup(secret);
        game.Camera(found.Position() + Vec2(0, 1), 3);
        game.Wait(0.4f);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. A failure is recorded and the caller goes on.
        EXPECT_TRUE(Camera::Main()->WorldBounds().Contains(found.Position()));
        return found;
    }

    void Enter(const std::string& field, const std::string& text) {
        game.Tap(field);
        game.Type(text);
        // A tap away from the field ends the edit. The spot is given in pixels, so it does not
        // depend on where the camera looks.
        game.Tap(Pixels{{1000, 550}});
    }

    void TapKeys(std::string_view digits) {
        for (const char digit : digits) game.Tap(std::string("Key ") + digit);
    }

    static const std::string& SceneName() { return World::Current().SceneName(); }
};

TEST_F(Secrets, TheMagicWordServesACakeBreaksTheSkyAndLeavesTheWorldWeightless) {
    CodeChecker& checker = *Visit("Default", "Monument").Get<CodeChecker>();
    const std::string word = "\uBBDA\uAFC7\uAFE2\uCA40\uCB22\uD096\uC890\uC797\uC6B4\uC68B";
    Enter("Magic Word", "please \U0001F382");
    EXPECT_FALSE(checker.unlocked);
    EXPECT_TRUE(checker.plates->plates.empty());

    // The world is paused before the word is entered, so the sequence has to run in spite of that
    // and leave the time scale at 1, as checked further down.
    FindFirst<SlowMotion>()->Pause();
    game.Wait(1);
    Enter("Magic Word", word);
    EXPECT_TRUE(WasLogged("Unlocked"));
    // With the log cleared, the second entry is judged alone: the word must not unlock anything
    // again while the sequence is running.
    ClearLog();
    Enter("Magic Word", word);
    EXPECT_FALSE(WasLogged("Unlocked"));

    const Camera& camera = *Camera::Main();
    // A finger is dragged during the sequence, and the camera must still keep its fixed place and
    // size.
    game.Down(0, Pixels{{1000, 550}});
    game.Move(0, Pixels{{1100, 400}});
    EXPECT_EQ(camera.Owner().Position3(), Vec3(155.67f, 1, -10));
    EXPECT_EQ(camera.size, 1);
    EXPECT_FALSE(CameraMovementForPhone::Main()->canZoom);
    game.Up(0);

    const auto& plates = checker.plates->plates;
    // A plate may be gone, or be there and no longer run. The test for a missing one has to come
    // first, since it cannot be asked whether it runs.
    const auto shown = [&] { return std::ranges::count_if(plates, [](auto& p) { return p && p->IsRunning(); }); };
    ASSERT_TRUE(game.WaitUntil([&] { return shown() == 600; }, 6));
    EXPECT_EQ(TimesPlayed("secrets/sparkle"), 2u);
    EXPECT_EQ(TimesPlayed("secrets/fanfare"), 1u);
    EXPECT_FALSE(game.Shows("Magic Word"));
    EXPECT_NEAR(game.Lookup("Cake(Clone)").Position().y, 0.9f, 0.1f);
    game.Wait(1.1f);
    // A draw can hit a plate that is already taken, so fewer vanish than are drawn: 600 times
    // (599/600) to the power of 400 is about 308. After the first wave the count must be below 500
    // and still more than 50 above the last one.
    const auto afterFirstWave = shown();
    game.Wait(1);
    // 400 draws among 600 leave 308 on average.
    EXPECT_NEAR(static_cast<double>(shown()), 308, 30);
    EXPECT_GT(afterFirstWave, shown() + 50);
    EXPECT_LT(afterFirstWave, 500);

    ASSERT_TRUE(game.WaitUntil([&] { return !checker.unlocked; }, 2));
    game.Frames(5);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(Gravity(), Vec2(0));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(GlobalLight::First()->intensity, 0.35f);
    EXPECT_EQ(checker.backGround->color, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(CameraMovementForPhone::Main()->canZoom);
    // Dragging to the right pulls the world along, so the camera moves left from the 155.67 where
    // it was held.
    game.Drag(Pixels{{900, 500}}, Pixels{{1150, 500}});
    EXPECT_LT(camera.Owner().Position().x, 155.2f);
    EXPECT_TRUE(game.Shows("Exit"));

    // Gravity was left at zero, and loading another map must bring it back.
    game.Scene(scenes::Sandbox, "Tiny");
    EXPECT_LT(Gravity().y, 0);
}

TEST_F(Secrets, TheKeypadGivesThePasswordOfTheLabWhichIsPlayableAndHasAWayBack) {
    Numpad& numpad = *Visit("Blade", "Locker").Get<Numpad>();
    // Three digits are shown with a dash for the fourth. The code is judged at the fourth digit:
    // 1204 is wrong, so the entry is cleared and the error sounds once.
    TapKeys("120");
    EXPECT_EQ(numpad.display->text, "120-");
    EXPECT_FLOAT_EQ(numpad.audioSource->pitch, 0.95f);
    EXPECT_EQ(TimesPlayed("secrets/key_error"), 0u);
    TapKeys("4");
    EXPECT_EQ(numpad.code, "");
    EXPECT_EQ(TimesPlayed("secrets/key_error"), 1u);
    EXPECT_FALSE(numpad.reward->IsActive());
    // 8563 is accepted at its fourth digit, and the 7 after it must be ignored instead of starting
    // a new entry.
    TapKeys("85637");
    EXPECT_EQ(numpad.code, "8563");
    EXPECT_FLOAT_EQ(numpad.audioSource->pitch, 0.6f);
    ASSERT_TRUE(numpad.reward->IsActive());
    // The password is read from the locker's reward, so the test follows whatever the map holds.
    const std::string password = numpad.reward->Child(1)->Get<ui::Label>()->text;

    LookAt("Lab Door");
    // Leaving out the first character makes a near miss, which must be refused.
    Enter("Password", password.substr(1));
    EXPECT_FALSE(WasLogged("Unlocked"));
    Enter("Password", password);
    ASSERT_TRUE(game.WaitUntil([] { return SceneName() == scenes::Lab; }, 1.1f));

    game.Wait(0.5f);
    EXPECT_EQ(TimesPlayed("ambience/lab"), 1u);
    Object& crate = game.Spawn("Crate", {8, 6});
    game.Wait(1);
    // Dropped from 6, the crate is about 1.5 lower after a second, so something in the lab holds
    // it up.
    EXPECT_NEAR(crate.Position().y, 4.5f, 0.3f);
    game.Drag(crate, Vec2(5, 6));
    EXPECT_LT(crate.Position().x, 6);

    game.Tap("Way Out");
    game.Wait(0.4f);
    game.Tap("Leave");
    ASSERT_TRUE(game.WaitUntil([] { return SceneName() == scenes::Sandbox; }, 2));
    EXPECT_TRUE(FindObject("Lab Door"));
}

TEST_F(Secrets, TheLabDoorShowsThePasswordWholeWhileItIsTypedAndAfter) {
    Visit("Blade", "Lab Door");
    game.Tap("Password");
    const ui::TextField& field = *game.Lookup("Password").Get<ui::TextField>();
    const ui::Label& label = *field.label;
    // The font takes the label's own size and weight, so that the widths measured here are those
    // of the text shown.
    const Font font{label.style.size, label.style.bold ? FontWeight::Bold : FontWeight::Regular};
    // The text is laid out a margin inside the field's rim.
    Bounds area = ui::RectOf(field).LocalBounds();
    area.min.x += ui::theme::kMargin;
    area.max.x -= ui::theme::kMargin;
    // The text starts at the label's position plus the left edge of its rect. During the edit just
    // the right end is checked, so a long text may slide out on the left; after the edit both ends
    // must fit.
    const auto expectShown = [&](const std::string& when) {
        const float start = label.Owner().LocalPosition().x + ui::RectOf(label).LocalBounds().min.x;
        EXPECT_LE(start + font.Width(field.Text()), area.max.x + 0.01f) << when;
        if (!field.IsEditing()) {
            EXPECT_GE(start, area.min.x - 0.01f) << when;
        }
    };
    // The reward's label can be read while the reward is still hidden, so the locker need not be
    // opened first.
    const std::string password = game.Lookup("Locker").Get<Numpad>()->reward->Child(1)->Get<ui::Label>()->text;
    for (std::size_t typed = 1; typed <= password.size(); ++typed) {
        // One character goes in per frame, so the layout is checked at each length and not just
        // for the full password.
        Use<Input>().TypeText(password.substr(typed - 1, 1));
        game.Frames(1);
        expectShown(password.substr(0, typed));
    }
    game.Tap(Pixels{{1000, 550}});
    ASSERT_FALSE(field.IsEditing());
    expectShown("after the edit");
}

TEST_F(Secrets, ACodeIsWhateverTheMapSets) {
    CodeChecker2& checker = *Visit("Blade", "Lab Door").Get<CodeChecker2>();
    // An empty code must not be opened by an empty entry, although the two are equal.
    checker.code = "";
    Enter("Password", "");
    EXPECT_FALSE(checker.unlocked);
    // 'a', and the two units of a character beyond the first plane: 0061 D83C DF82.
    checker.code = "55389"
                   "1982"
                   "57218";
    Enter("Password", "a\U0001F382");
    EXPECT_TRUE(checker.unlocked);
}

TEST_F(Secrets, TheRadioAnswersThePatternsItKnows) {
    MorzeReader& reader = *Visit("Water", "Radio").Get<MorzeReader>();
    // These presses are real touches, 0.1 s for a short one and 0.7 s for a long one, with two
    // frames between them so that the release is noticed.
    for (const char press : std::string("ppplllppp")) {
        game.Down(0, "Morse Key");
        game.Wait(press == 'p' ? 0.1f : 0.7f);
        game.Up(0);
        game.Frames(2);
    }
    EXPECT_EQ(reader.source->PlayingName(), "secrets/radio_rescue");
    EXPECT_TRUE(reader.Owner().Find("Lamp")->IsActive());

    // Step by step, at the very limit between short and long.
    const std::string dashes(24, 'l');
    // The last two patterns have 1 + 24 + 2 = 27 presses and differ only in the final one, so the
    // answer must depend on the whole pattern.
    for (const auto& [pattern, answer] : {std::pair{dashes, "secrets/radio_whale"},
                                          {"p" + dashes + "lp", "secrets/radio_tune"},
                                          {"p" + dashes + "ll", "secrets/radio_static"}}) {
        for (const char press : pattern) {
            reader.OnDown();
            // 29 steps still count as short and 30 as long. The reader is stepped by hand to meet
            // that limit exactly.
            for (int step = 0; step < (press == 'p' ? 29 : 30); ++step) reader.OnStep();
            reader.OnUp();
            reader.OnStep();
        }
        EXPECT_EQ(reader.source->PlayingName(), answer);
        // If the code were not emptied after an answer, the next pattern would be added to the old
        // one.
        EXPECT_EQ(reader.localCode, "");
    }
}

TEST_F(Secrets, AShakenJarThrowsOutItsSweetsWhichFallOutOfTheWorld) {
    Object& jar = Visit("Hills", "Sweet Jar");
    const Object& contents = *jar.Find("Contents");
    // The list is taken beforehand, because the sweets leave Contents when they are thrown out.
    const std::vector<Ref<Object>> sweets = contents.ChildList();
    const Vec2 rest = jar.Position();

    game.Down(0, jar);
    int strokes = 0;
    // The finger goes to 2 and 1 above the resting place in turn, 0.12 s for each stroke, until
    // the jar is empty. The cap of 80 ends the loop if it never empties, and the count then fails
    // the check below.
    for (; contents.ChildCount() > 0 && strokes < 80; ++strokes)
        game.Move(0, rest + Vec2(0, strokes % 2 ? 1 : 2), 0.12f);
    game.Up(0);
    EXPECT_NEAR(strokes, 60, 10);
    EXPECT_EQ(TimesPlayed("secrets/pop"), 1u);
    for (const Ref<Object>& sweet : sweets) EXPECT_FALSE(sweet->Parent());
    game.Wait(0.2f);
    EXPECT_GT(sweets.front()->Position().y, rest.y + 3);
    game.Wait(2);
    for (const Ref<Object>& sweet : sweets) EXPECT_FALSE(sweet);
}

TEST_F(Secrets, ShakesCountAlsoWhenFramesComeFasterThanPhysicsSteps) {
    Object& jar = Visit("Hills", "Sweet Jar");
    for (int stroke = 0; stroke < 64; ++stroke) {
        jar.Get<Body>()->SetVelocity({0, stroke % 2 ? -2 : 4});
        // Six frames of 1/144 s make a stroke of about 0.042 s. Some of these frames pass without
        // a physics step, and the strokes must be counted all the same.
        for (int frame = 0; frame < 6; ++frame) World::Current().RunFrame(1 / 144.f);
    }
    EXPECT_EQ(jar.Find("Contents")->ChildCount(), 0);
}

TEST_F(Secrets, ALaserMakesTheDishReceive) {
    Object& dish = Visit("Stairs", "SSTV");
    // The number serves twice: as the count of sounds expected and, when above zero, as the sign
    // that the picture runs. The pistol goes first, while the count is still 0.
    for (const auto& [weapon, signals] : {std::pair{"Pistol", 0u}, {"Laser Gun", 1u}}) {
        Object& gun = game.Spawn(weapon, dish.Position() + Vec2(-3, 2));
        gun.Send(messages::Active);
        game.Wait(0.3f);
        EXPECT_EQ(TimesPlayed("secrets/slow_scan"), signals) << weapon;
        EXPECT_EQ(dish.Find("Picture")->IsRunning(), signals > 0);
    }
}

TEST_F(Secrets, TheCanisterBurstsOnlyOnAHardImpactAndEndsTheGameNineSecondsLater) {
    Object& canister = Visit("Mountain", "Bio-Hazard");
    const Vec2 rest = canister.Position();
    canister.SetPosition(rest + Vec2(0, 0.3f));
    // A drop started at a speed of 24 must not burst it. The drag below covers 4.5 in 0.1 s, a
    // speed of 45, and aims 1.5 under the resting place, so the canister is driven into the
    // ground.
    canister.Get<Body>()->SetVelocity({0, -24});
    game.Wait(1);
    EXPECT_EQ(TimesPlayed("secrets/alarm"), 0u);

    game.Down(0, canister);
    game.Move(0, rest + Vec2(0, 3), 0.3f);
    // The shake is set high beforehand, to see that it is 1 or less after the burst.
    CameraMovementForPhone::Main()->shakeIntensity = 3;
    game.Move(0, rest - Vec2(0, 1.5f), 0.1f);
    game.Up(0);
    ASSERT_TRUE(game.WaitUntil([] { return TimesPlayed("secrets/alarm") > 0; }, 0.2f));
    EXPECT_EQ(TimesPlayed("secrets/burst"), 1u);
    EXPECT_LE(CameraMovementForPhone::Main()->shakeIntensity, 1);
    EXPECT_EQ(GlobalLight::First()->color, (Color{0.8f, 0.2f, 0.2f, 1}));
    // The canister is hidden and held still but not destroyed, so its components can still be
    // read.
    EXPECT_TRUE(canister.Get<Body>()->IsStatic());
    EXPECT_EQ(canister.Get<SpriteRenderer>()->color.a, 0);
    EXPECT_FALSE(canister.Get<BioHazard>()->text->IsActive());
    EXPECT_EQ(FindTagged(tags::Decal).size(), 1u);

    // The countdown must go on in a paused world. The waits close in on nine seconds: after 2 +
    // 6.6 = 8.6 the sandbox is still there, and after 9.1 the main menu is.
    FindFirst<SlowMotion>()->Pause();
    game.Wait(2);
    EXPECT_LT(game.Lookup("Curtain").Get<ui::Image>()->color.a, 0.5f) << "the alarm is to be seen";
    game.Wait(6.6f);
    EXPECT_EQ(SceneName(), scenes::Sandbox);
    game.Wait(0.5f);
    EXPECT_EQ(SceneName(), scenes::MainMenu);
}

TEST_F(Secrets, LooseOnesRestOpenNoMenuAndOutlastClearing) {
    for (const auto& [map, name] : {std::pair{"Hills", "Sweet Jar"}, {"Mountain", "Bio-Hazard"}}) {
        const Ref<Object> secret = Visit(map, name);
        // The crate is there for comparison: clearing must remove it and spare the secret.
        const Ref<Object> crate = game.Spawn("Crate", secret->Position() + Vec2(-1.5f, 0.3f));
        game.Wait(1);
        EXPECT_FALSE(secret->Get<Body>()->IsAwake());
        game.DoubleTap(secret);
        game.Wait(0.5f);
        EXPECT_TRUE(FindTagged(tags::ContextMenu).empty());

        game.Tap("Clear");
        game.Wait(0.5f);
        game.Tap("Clear everything");
        EXPECT_FALSE(crate);
        EXPECT_TRUE(secret);
    }
}

TEST_F(Secrets, TheyAreNeitherDeletedNorSavedWithWhatIsTiedToThem) {
    for (const auto& [map, name] : {std::pair{"Hills", "Sweet Jar"}, {"Stairs", "SSTV"}}) {
        SCOPED_TRACE(name);
        const Ref<Object> secret = Visit(map, name);
        const Vec2 middle = secret->Get<Collider>()->WorldBounds().Centre();
        const Ref<Object> crate = Floating("Crate", middle + Vec2(1.8f, 0.5f));
        ChooseTool("Rope");
        game.Drag(crate, middle);
        ChooseTool("Delete");
        game.Tap(middle);
        game.Frames(2);
        ASSERT_TRUE(secret);

        ChooseTool("Move");
        // The rectangle takes in both the secret's middle and the crate at (1.8, 0.5) from it, yet
        // only the crate may be selected.
        Select(middle + Vec2(-1.5f, 1.3f), middle + Vec2(2.6f, -2.4f));
        EXPECT_THAT(Selection(), testing::ElementsAre(crate));
        GlobalSetting::saveSystem->Save("Tied", 1);
        const Ref<Object> loaded = GlobalSetting::saveSystem->Load("Tied.jovsave", false, {}, false, false);
        ASSERT_TRUE(loaded);
        // The one Properties is the crate's: the secret roped to it must not have been saved
        // along.
        EXPECT_EQ(loaded->GetAllBelow<Properties>().size(), 1u);
    }
}

} // namespace
} // namespace jovra
