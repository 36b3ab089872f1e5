/*
 * These tests check when mod files are read, how often, and what the player is told meanwhile. A
 * hook in the file gate counts readings by file name and can stop one of them midway, so that a
 * test can run frames, open the list or delete the file while the loader waits. Tests that hold a
 * file launch the game with waitForWorkers off and set the hold before the launch. The hook and
 * the test share their state under one mutex.
 */
#include "engine/core/clock.h"
#include "engine/io/picture.h"
#include "engine/ui/label.h"
#include "loading_bench.h"
#include "mods/editor/installed_mods.h"
#include "mods/mod_files.h"
#include "mods/mod_memory.h"
#include "mods/mod_text.h"
#include "playtest/large_mods.h"
#include "storage/file_gate.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

namespace jovra {
namespace {

/// Counts the file gate's readings of each file, and can hold those of one of them until it is let go. A reading is
/// held for a few seconds at most, so that a game which reads on its frames stalls instead of hanging.
class ModReading : public LoadingBench {
protected:
    ModReading() {
        FileGate::Instance().Reset([this](const Path& file) {
            // Held from the count until the wait begins. Whoever sees the count of a held file go
            // up therefore also sees isHolding_ set.
            std::unique_lock lock(mutex_);
            ++readings_[file.filename()];
            if (file.filename() != held_) return;
            isHolding_ = true;
            // The wait gives up the mutex, so the test can still ask for counts and let go. The
            // predicate guards against waking without cause.
            letGo_.wait_for(lock, std::chrono::seconds(3), [this] { return held_.empty(); });
            isHolding_ = false;
        });
    }

    ~ModReading() override {
        // A reading still held is released first, or ending the game could wait for it. The game
        // then ends here, not in the base class, while the mutex and the counts that the hook uses
        // still exist.
        LetGo();
        play.reset();
        FileGate::Instance().Reset(); // Its readings use this.
    }

    int Readings(const std::string& fileName) {
        const std::scoped_lock lock(mutex_);
        // A file that was never read gets an entry of 0.
        return readings_[fileName];
    }

    void ForgetReadings() {
        const std::scoped_lock lock(mutex_);
        readings_.clear();
    }

    // Holds one name at a time. It must be set before the game reaches the file, as a reading that
    // has already passed the gate is not stopped.
    void Hold(const std::string& fileName) {
        const std::scoped_lock lock(mutex_);
        held_ = fileName;
    }

    bool IsHolding() {
        const std::scoped_lock lock(mutex_);
        return isHolding_;
    }

    void LetGo() {
        {
            // The lock ends before the notification, so the woken reading can take the mutex at
            // once. Later readings pass too, because no file name is empty.
            const std::scoped_lock lock(mutex_);
            held_.clear();
        }
        letGo_.notify_all();
    }

    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const Ref<LogMessage>& message : FindAll<LogMessage>()) shown.push_back(message->Get<ui::Label>()->text);
        return shown;
    }

    static Path Committed(const char* name) { return Path(JOVRA_TEST_DATA) / "Mods" / name; }

private:
    std::mutex mutex_;
    std::condition_variable letGo_;
    std::map<std::string, int> readings_;
    std::string held_;
    bool isHolding_ = false;
};

TEST_F(ModReading, AModFileIsReadAndParsedOnceByTheLoaderAndByTheList) {
    for (const char* name : {"Anvil.jovmod", "Buoy.jovmod", "Robot.jovmod"}) {
        JsonTally tally;
        ASSERT_TRUE(ReadModFile(Committed(name), {.tally = &tally}).record);
        // Equal to the file's size only if each character is parsed once. A second pass over the
        // text, for the header say, would raise the tally.
        EXPECT_EQ(tally.characters, std::filesystem::file_size(Committed(name))) << name;
    }

    InstallSwitchedOn();
    // A file that cannot be parsed must not be read a second time either. It loads no mod but
    // still gets a card, hence 3 mods and 4 cards.
    ASSERT_TRUE(WriteText(data / "Mods/Broken.jovmod", "{"));
    // Drops whatever the setup itself read, so that only the game's readings count.
    ForgetReadings();
    const std::vector<std::string> files{"Anvil.jovmod", "Broken.jovmod", "Buoy.jovmod", "Robot.jovmod"};
    Launch();
    FinishLoading();
    ASSERT_EQ(Mods().size(), 3u);
    for (const std::string& file : files) EXPECT_EQ(Readings(file), 1) << "by the loader: " << file;

    ForgetReadings();
    play->Tap("Mods");
    EXPECT_EQ(FindAll<ModButtonLinks>().size(), 4u);
    for (const std::string& file : files) EXPECT_EQ(Readings(file), 0) << "by the list: " << file;
}

TEST_F(ModReading, ASwitchedOffModIsReadOnceUntilItIsSwitchedOn) {
    Install("Mods"); // The committed buoy is off in its file.
    ForgetReadings();
    Launch();
    FinishLoading();
    // Opening a map makes the loader go through the folder again. The buoy's file has not changed,
    // so the count stays at 1.
    play->Scene(scenes::Sandbox, "Default");
    FinishLoading();
    EXPECT_EQ(Readings("Buoy.jovmod"), 1);
    EXPECT_EQ(std::ranges::count(Mods(), "Buoy", &ModedObject::name), 0);
}

TEST_F(ModReading, TheFramesGoOnWhileAFileIsReadAndItsModLoadsWhenTheReadingEnds) {
    InstallSwitchedOn();
    const std::string anvil = ReadText(Committed("Anvil.jovmod")).value();
    // A copy of the anvil under its own id, or it would be refused as a duplicate instead of
    // loading as the fourth mod.
    ASSERT_TRUE(WriteText(data / "Mods/Held.jovmod", PatchJson(anvil, "uniqueId", std::string("Held1")).value()));
    Hold("Held.jovmod");
    // The frames must not wait for the workers here, since the worker is the one being held.
    play.emplace(PlaytestOptions{.folders = {.data = data.Root()}, .waitForWorkers = false});
    ASSERT_TRUE(play->WaitUntil([this] { return Readings("Held.jovmod") > 0; }, 10));

    constexpr int kFrames = 30;
    int framesWhileHeld = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        play->Frames(1);
        // If the reading ran on a frame, that frame would stall until the hold timed out, and
        // IsHolding would be false after it. The sum would then fall short of 30.
        framesWhileHeld += IsHolding();
    }
    EXPECT_EQ(framesWhileHeld, kFrames);
    EXPECT_TRUE(Loader().IsLoading());
    EXPECT_EQ(std::ranges::count(Mods(), "Held", &ModedObject::name), 0);

    LetGo();
    FinishLoading();
    EXPECT_EQ(std::ranges::count(Mods(), "Held", &ModedObject::name), 1);
    EXPECT_EQ(Mods().size(), 4u);
    // The held reading was carried on to its end, not given up and begun anew.
    EXPECT_EQ(Readings("Held.jovmod"), 1);
}

TEST_F(ModReading, ACardSaysItsFileIsBeingReadAndAModSwitchedOffBeforeItIsBuiltIsNotLoaded) {
    WriteLargeLivingMods(Committed("Robot.jovmod"), data / "Mods", 1);
    Hold("Large0.jovmod");
    play.emplace(PlaytestOptions{.folders = {.data = data.Root()}, .waitForWorkers = false});
    ASSERT_TRUE(play->WaitUntil([this] { return IsHolding(); }, 10));
    play->Tap("Mods");
    const Ref<ModButtonLinks> card = FindFirst<ModButtonLinks>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->refusal->text, "Reading…");
    // Until the reading ends the card does not know the file's state, so there is nothing to
    // switch yet.
    EXPECT_FALSE(card->toggle->interactable);

    // Its pictures take far longer to decode than the frame in which the card learns what the reading found.
    LetGo();
    ASSERT_TRUE(play->WaitUntil([&] { return card->toggle->interactable; }, 10));
    EXPECT_TRUE(card->toggle->IsOn());
    // Makes sure that the switch below comes in time: the header is known, but the mod is not
    // built.
    EXPECT_TRUE(Loader().IsLoading());
    card->toggle->SetOn(false);
    // The frames run on a virtual clock, far faster than the work beside them.
    FinishLoading(3600);
    // Saving also runs beside the frames. The file is read back only after it ends.
    ASSERT_TRUE(play->WaitUntil([&] { return !card->IsSaving(); }, 3600));
    EXPECT_TRUE(Mods().empty());
    // The room set aside for the mod must be given back as well, though it never came to be
    // registered.
    EXPECT_EQ(LoadedModsMemory(), 0u);
    EXPECT_FALSE(ReadRecord<ModHeader>(data / "Mods/Large0.jovmod")->isActivated);
    EXPECT_EQ(card->refusal->text, "");
}

TEST_F(ModReading, TheCardsOfAListOpenedWhileTheLoaderIsAtWorkFollowWhatItLoadsAndRefuses) {
    ASSERT_TRUE(CopyFile(Committed("Anvil.jovmod"), data / "Mods/Anvil.jovmod"));
    ASSERT_TRUE(CopyFile(Committed("Anvil.jovmod"), data / "Mods/Anvil.v2.jovmod")); // The same id.
    // Holding the first file means that the list opens before the loader has settled which of the
    // two gets the id.
    Hold("Anvil.jovmod");
    play.emplace(PlaytestOptions{.folders = {.data = data.Root()}, .waitForWorkers = false});
    ASSERT_TRUE(play->WaitUntil([this] { return IsHolding(); }, 10));
    play->Tap("Mods");
    LetGo();
    FinishLoading();
    // Gives the cards time to pick up what the loader found.
    play->Frames(2);

    // The notes are told again whenever anything changes in the list, a switch flipped on another card, say.
    for (int told = 0; told < 2; ++told) {
        SCOPED_TRACE(told);
        std::map<std::string, Ref<ModButtonLinks>> cards;
        for (const Ref<ModButtonLinks>& card : FindAll<ModButtonLinks>()) cards[card->fileName] = card;
        EXPECT_EQ(cards["Anvil.jovmod"]->refusal->text, "");
        EXPECT_EQ(cards["Anvil.v2.jovmod"]->refusal->text, "It has the id of Anvil.jovmod");
        // Switching it could not help while Anvil.jovmod has the id, so the switch is locked,
        // unlike that of a mod refused for want of room.
        EXPECT_FALSE(cards["Anvil.v2.jovmod"]->toggle->interactable);
        // The second round checks that telling the notes again gives the same result, instead of
        // clearing the refusal.
        FindAll<GetModsList>().front()->UpdateNotes();
    }
}

TEST_F(ModReading, AFileDeletedWhileItIsReadIsToldSoAndReadAgainWhenItIsBack) {
    InstallSwitchedOn();
    Hold("Anvil.jovmod");
    play.emplace(PlaytestOptions{.folders = {.data = data.Root()}, .waitForWorkers = false});
    ASSERT_TRUE(play->WaitUntil([this] { return IsHolding(); }, 10));
    // The loader has already listed the file and begun on it, so the loss comes out as a failed
    // reading with a message.
    ASSERT_TRUE(RemoveFile(data / "Mods/Anvil.jovmod"));
    LetGo();
    FinishLoading();
    EXPECT_THAT(Shown(), testing::ElementsAre("Anvil.jovmod is corrupted! It is gone"));
    EXPECT_EQ(std::ranges::count(Mods(), "Anvil", &ModedObject::name), 0);

    ASSERT_TRUE(CopyFile(Committed("Anvil.jovmod"), data / "Mods/Anvil.jovmod"));
    // The earlier failure must not stick to the name: with the file back, opening a map is enough
    // to load it.
    play->Scene(scenes::Sandbox, "Default");
    FinishLoading();
    EXPECT_EQ(std::ranges::count(Mods(), "Anvil", &ModedObject::name), 1);
}

TEST_F(ModReading, WhatNoFieldNeedsIsRefusedWithItsReason) {
    // Just past the limit, so that the refusal is tested close to where it starts.
    const std::size_t justTooLong = kMostPictureBytes + (1 << 16); // The file's other fields take room too.
    WriteFillerMod(Committed("Anvil.jovmod"), data / "Mods/Picture.jovmod", 2 * justTooLong, Filler::PictureText);
    WriteFillerMod(Committed("Anvil.jovmod"), data / "Mods/Icon.jovmod", 4 * justTooLong, Filler::IconList);
    std::string text = ReadText(Committed("Anvil.jovmod")).value();
    // Position 1 is right behind the opening brace, and the trailing comma joins the new field to
    // those that follow. The id is still the anvil's, yet the length is the reason given.
    text.insert(1, R"("notes":")" + std::string(2 * justTooLong, 'x') + R"(",)");
    ASSERT_TRUE(WriteText(data / "Mods/Notes.jovmod", text));
    InstallSwitchedOn();

    Launch();
    FinishLoading(60);
    const std::string side = fmt::format("{} x {} pixels", kMaxPictureSide, kMaxPictureSide);
    EXPECT_THAT(
        Shown(),
        testing::UnorderedElementsAre(
            "Icon.jovmod is corrupted! \"icon\" is a list longer than any picture of " + side + " needs",
            "Notes.jovmod is corrupted! \"notes\" is a text longer than any picture of " + side + " needs",
            "Picture.jovmod is corrupted! \"mainTexture\" is a text longer than any picture of " + side + " needs"));
    // The three refused files do not keep the three good ones from loading.
    EXPECT_EQ(Mods().size(), 3u);

    ForgetReadings();
    play->Tap("Mods");
    std::map<std::string, std::string> cards;
    for (const Ref<ModButtonLinks>& card : FindAll<ModButtonLinks>()) cards[card->fileName] = card->refusal->text;
    // Refused files keep their cards. The note on a card gives the bare reason, without the file
    // name and the words that the message puts before it.
    EXPECT_EQ(cards.size(), 6u);
    EXPECT_EQ(cards["Notes.jovmod"], "\"notes\" is a text longer than any picture of " + side + " needs");
    EXPECT_EQ(cards["Icon.jovmod"], "\"icon\" is a list longer than any picture of " + side + " needs");
    EXPECT_EQ(cards["Anvil.jovmod"], "");
    // The list takes the reasons from what the loader remembers, which spares it going through
    // these long files again.
    for (const char* refused : {"Icon.jovmod", "Notes.jovmod", "Picture.jovmod"})
        EXPECT_EQ(Readings(refused), 0) << refused << " was read again, unchanged";
}

} // namespace
} // namespace jovra
