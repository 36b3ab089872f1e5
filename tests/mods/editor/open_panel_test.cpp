#include "engine/core/worker.h"
#include "engine/io/json.h"
#include "engine/io/picture.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "mods/editor/choosers.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/mod_files.h"
#include "playtest/large_mods.h"
#include "playtest/playtest.h"
#include "shell/names.h"
#include "storage/file_gate.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace jovra {
namespace {

/// The mod editor with frames going on beside the gate's readings, as for a player. It can hold the readings of one
/// file until they are let go; for a few seconds at most, so that an editor which reads on its frames stalls instead of
/// hanging.
class OpenPanel : public testing::Test {
protected:
    OpenPanel() {
        FileGate::Instance().Reset([this](const Path& file) {
            std::unique_lock lock(mutex_);
            if (file.filename() == held_)
                letGo_.wait_for(lock, std::chrono::seconds(3), [this] { return held_.empty(); });
        });
        play.emplace(PlaytestOptions{.folders = {.data = data.Root()}, .waitForWorkers = false});
    }

    ~OpenPanel() override {
        LetGo();
        play.reset();
        FileGate::Instance().Reset();
    }

    void Hold(const std::string& fileName) {
        const std::scoped_lock lock(mutex_);
        held_ = fileName;
    }

    void LetGo() {
        {
            const std::scoped_lock lock(mutex_);
            held_.clear();
        }
        letGo_.notify_all();
    }

    /// The editor, once the files that it lists have been read.
    void EnterEditor() {
        play->Scene(scenes::ModEditor);
        Settle();
    }

    /// Frames, each once the work beside them is done, until the view has settled.
    void Settle() {
        for (int frame = 0; frame < 36; ++frame) {
            WaitForWorkers();
            play->Frames(1);
        }
    }

    static void Install(const std::string& name, const std::string& as) {
        ASSERT_TRUE(CopyFile(Path(JOVRA_TEST_DATA) / "Mods" / (name + kModExtension), ModFile(as)));
    }

    /// Gives the file a new stamp, so that the gate reads it again when it is next asked for.
    static void Touch(const std::string& name, std::string_view key = "category", const char* value = "Touched") {
        const std::string text = ReadText(ModFile(name)).value();
        ASSERT_TRUE(WriteText(ModFile(name), PatchJson(text, key, std::string(value)).value()));
    }

    /// The face of the choice of a file, which carries its button.
    static Object* Choice(const std::string& name) {
        for (const Ref<SpawnModPrefabLoaded>& choice : FindAll<SpawnModPrefabLoaded>())
            if (choice->fileName == name + kModExtension && !choice->Owner().IsDoomed()) return &choice->Owner();
        return nullptr;
    }
    static bool ShowsReading(const Object& choice) {
        const Ref<Object> note = choice.Find("Reading");
        return note && note->IsActive();
    }
    static bool CanBeChosen(const Object& choice) { return choice.Get<ui::Button>()->interactable; }

    TemporaryFolder data;
    std::optional<Playtest> play;

private:
    std::mutex mutex_;
    std::condition_variable letGo_;
    std::string held_;
};

TEST_F(OpenPanel, OffersWhatCanBeOpenedAndShowsAFileBeingReadUntilItIsRead) {
    Install("Robot", "Robot");
    const std::size_t justTooLong = kMostPictureBytes + (1 << 16);
    WriteFillerMod(Path(JOVRA_TEST_DATA) / "Mods/Anvil.jovmod", ModFile("Filler"), 2 * justTooLong,
                   Filler::PictureText);
    const std::string longName(200, 'w');
    Install("Buoy", longName);
    EnterEditor();

    EXPECT_FALSE(Choice("Filler")) << "the game refuses it";
    ASSERT_TRUE(Choice("Robot"));
    EXPECT_FALSE(ShowsReading(*Choice("Robot")));
    EXPECT_TRUE(CanBeChosen(*Choice("Robot")));
    ASSERT_TRUE(Choice(longName));
    const std::string shown = Choice(longName)->GetBelow<ui::Label>()->text;
    EXPECT_LE(shown.size(), 30u) << "cut before it is laid out";
    EXPECT_TRUE(shown.starts_with("www") && shown.ends_with("…")) << shown;

    Hold("Robot.jovmod");
    Touch("Robot");
    play->Scene(scenes::ModEditor);
    ASSERT_TRUE(Choice("Robot"));
    EXPECT_TRUE(ShowsReading(*Choice("Robot")));
    EXPECT_FALSE(CanBeChosen(*Choice("Robot")));
    play->Tap(*Choice("Robot"));
    play->Frames(2);
    EXPECT_FALSE(ModEditor::StagedObject());

    LetGo();
    Settle();
    ASSERT_TRUE(Choice("Robot"));
    EXPECT_FALSE(ShowsReading(*Choice("Robot"))) << "it shows the reading's end";
    EXPECT_TRUE(CanBeChosen(*Choice("Robot")));
}

TEST_F(OpenPanel, OpeningAndReplacingWaitForTheReadingOfTheFile) {
    Install("Robot", "Robot");
    const std::string id = ReadRecord<ModHeader>(ModFile("Robot")).value().uniqueId;
    EnterEditor();
    ASSERT_TRUE(Choice("Robot"));

    // Changed since it was listed: the choice is read again as it is opened.
    Hold("Robot.jovmod");
    Touch("Robot", "category", "Opened");
    play->Tap(*Choice("Robot"));
    play->Frames(2);
    EXPECT_FALSE(ModEditor::StagedObject()) << "nothing is put on the stage while its file is read";
    ASSERT_TRUE(Choice("Robot"));
    EXPECT_TRUE(ShowsReading(*Choice("Robot")));
    LetGo();
    Settle();
    ASSERT_TRUE(ModEditor::StagedObject());
    EXPECT_TRUE(ModEditor::IsLiving());
    EXPECT_EQ(ModEditor::category, "Opened");

    Hold("Robot.jovmod");
    Touch("Robot", "uniqueId", "Elsewhere");
    const std::string before = ReadText(ModFile("Robot")).value();
    play->Tap("Save");
    play->Tap("Replace");
    play->Frames(2);
    EXPECT_TRUE(ReadText(ModFile("Robot")) == before) << "written only once the file that it replaces is read";
    LetGo();
    Settle();
    EXPECT_EQ(ReadRecord<ModHeader>(ModFile("Robot")).value().uniqueId, "Elsewhere") << "its id is kept";
    EXPECT_NE(id, "Elsewhere");
}

} // namespace
} // namespace jovra
