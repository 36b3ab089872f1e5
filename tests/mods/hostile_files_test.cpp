#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "loading_bench.h"
#include "mods/editor/choosers.h"
#include "mods/editor/installed_mods.h"
#include "mods/mod_files.h"
#include "playtest/hostile_files.h"
#include "shell/announcer.h"
#include "storage/file_gate.h"
#include "world/spawn/spawn_menu_sorting.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace jovra {
namespace {

/// Files that are refused before the rest of them is read: what the reading had got through when it stopped, at most.
/// The bounds of keys, numbers and depth are met within the first few hundred characters; the lexer looks at a token's
/// length only every few KiB.
constexpr std::size_t kEarlyCharacters = 256 << 10;
/// A text or list longer than any field needs is refused once it passes that length, which is short of the whole file.
constexpr double kEarlyShare = 0.5;
/// What a reason may repeat of the file at once.
constexpr std::size_t kLongestQuote = JsonFault::kLongestQuote;

/// How early the reading of a file should have stopped.
enum class Stop { Anywhere, Soon, Short };

Stop StopOf(std::string_view name) {
    for (std::string_view soon : {"LongKey", "LongNumber", "LongType", "Nested"})
        if (name.starts_with(soon)) return Stop::Soon;
    for (std::string_view shortly : {"ManyEmptyTexts", "Filler", "Padded", "TooLarge"})
        if (name.starts_with(shortly)) return Stop::Short;
    return Stop::Anywhere;
}

/// The good committed files beside every kind of hostile one, each of which every place that reads files must refuse
/// with a reason that a card can show, while the good ones keep working.
class HostileFiles : public LoadingBench {
protected:
    /// A file whose name begins so is deleted as its reading begins, after the game has listed it.
    static constexpr std::string_view kGone = "Gone.";

    HostileFiles() {
        FileGate::Instance().Reset([](const Path& file) {
            if (file.filename().string().starts_with(kGone)) {
                EXPECT_TRUE(RemoveFile(file));
            }
        });
    }

    ~HostileFiles() override {
        play.reset();
        FileGate::Instance().Reset(); // Its readings use this.
    }

    /// Writes the hostile files into the folder of the data folder, with one good file, a copy of `good`, that is
    /// deleted while it is read; and returns them. The large ones take a few seconds in all.
    std::vector<HostileFile> Put(const char* folder, std::vector<HostileFile> files, const char* good) {
        const std::string extension = Path(good).extension();
        files.push_back({std::string(kGone) + extension.substr(1), "deleted while it is read", "It is gone",
                         [from = data / folder / good](const Path& file) { ASSERT_TRUE(CopyFile(from, file)); }});
        for (const HostileFile& file : files) file.write(data / folder / file.name);
        return files;
    }

    static bool IsGone(const HostileFile& file) { return file.name.starts_with(kGone); }

    /// The reason in the first line `prefix` + file name + `separator` + reason of each file, by file name.
    static std::map<std::string, std::string> Reasons(const std::vector<std::string>& lines, std::string_view prefix,
                                                      std::string_view separator) {
        std::map<std::string, std::string> reasons;
        for (std::string_view line : lines) {
            if (!line.starts_with(prefix)) continue;
            line.remove_prefix(prefix.size());
            const std::size_t end = line.find(separator);
            if (end == std::string_view::npos) continue;
            reasons.emplace(line.substr(0, end), line.substr(end + separator.size()));
        }
        return reasons;
    }

    static std::vector<std::string> LoaderLines() {
        std::vector<std::string> lines;
        for (const Ref<LogMessage>& message : FindAll<LogMessage>()) lines.push_back(message->Get<ui::Label>()->text);
        return lines;
    }

    /// A reason is there, fits a card, and quotes no more than a few words of the file.
    static void ExpectClear(const HostileFile& hostile, const Path& file, const std::string& reason) {
        SCOPED_TRACE(hostile.name + " (" + hostile.about + "): " + reason);
        EXPECT_THAT(reason, testing::HasSubstr(hostile.told));
        EXPECT_LE(reason.size(), 120 + std::string_view("…").size());
        std::size_t run = 0;
        for (std::size_t at = 0; at < reason.size(); ++at) {
            run = at > 0 && reason[at] == reason[at - 1] ? run + 1 : 1;
            EXPECT_LE(run, kLongestQuote) << "a run of '" << reason[at] << "'";
            if (run > kLongestQuote) break;
        }
        if (hostile.isLarge || reason.size() <= kLongestQuote) return;
        const std::string text = ReadText(file).value_or("");
        // The marks that enclose a quote are no part of it.
        for (std::size_t at = 0; at + kLongestQuote < reason.size(); ++at) {
            const std::string_view piece = std::string_view(reason).substr(at, kLongestQuote + 1);
            if (piece.find('"') == std::string_view::npos && text.find(piece) != std::string::npos) {
                ADD_FAILURE() << "it quotes more than " << kLongestQuote << " characters of the file: " << piece;
                break;
            }
        }
    }

    /// The gate's reading stayed within the budget, and stopped as early as the file allows.
    static void ExpectWithinBudget(const HostileFile& hostile, const Path& file) {
        SCOPED_TRACE(hostile.name + " (" + hostile.about + ")");
        const std::shared_ptr<const FileFacts> facts = FileGate::Instance().Facts(file);
        ASSERT_FALSE(facts->IsReading());
        EXPECT_LE(facts->readingCost, kJsonBudget);
        const std::size_t size = StampOf(file).value_or(FileStamp{}).size; // None of a file that is gone.
        switch (StopOf(hostile.name)) {
        case Stop::Soon: EXPECT_LE(facts->charactersRead, kEarlyCharacters) << "of " << size; break;
        case Stop::Short: EXPECT_LE(facts->charactersRead, size * kEarlyShare) << "of " << size; break;
        case Stop::Anywhere: EXPECT_LE(facts->charactersRead, size); break;
        }
    }

    /// Each of the files in `folder` was told, with its words, and read within the budget.
    void ExpectEachTold(const std::vector<HostileFile>& hostile, const std::map<std::string, std::string>& said,
                        const char* folder) const {
        for (const HostileFile& file : hostile) {
            const auto line = said.find(file.name);
            if (line == said.end()) {
                ADD_FAILURE() << "nothing tells of " << file.name << " (" << file.about << ")";
                continue;
            }
            ExpectClear(file, data / folder / file.name, line->second);
            ExpectWithinBudget(file, data / folder / file.name);
        }
    }
};

TEST_F(HostileFiles, EachModIsRefusedWithItsReasonOnItsCardAndTheGoodOnesLoadAndSpawn) {
    InstallSwitchedOn();
    // A good mod whose name shares the anvil's up to its first dot, with an id of its own.
    ASSERT_TRUE(
        WriteText(data / "Mods/Anvil.v2.jovmod",
                  PatchJson(ReadText(data / "Mods/Anvil.jovmod").value(), "uniqueId", std::string("Anvil2")).value()));
    const std::vector<HostileFile> hostile = Put("Mods", HostileMods(JOVRA_TEST_DATA), "Anvil.jovmod");
    const std::vector<const char*> good = {"Anvil.jovmod", "Anvil.v2.jovmod", "Buoy.jovmod", "Robot.jovmod"};
    Launch();
    FinishLoading(120);

    const std::map<std::string, std::string> said = Reasons(LoaderLines(), "", " is corrupted! ");
    ExpectEachTold(hostile, said, "Mods");

    play->Tap("Mods");
    play->Frames(2);
    std::map<std::string, Ref<ModButtonLinks>> cards;
    for (const Ref<ModButtonLinks>& card : FindAll<ModButtonLinks>()) cards[card->fileName] = card;
    EXPECT_EQ(cards.size(), hostile.size() - 1 + good.size()) << "every file but the one gone has its card";
    for (const HostileFile& file : hostile) {
        SCOPED_TRACE(file.name);
        const Ref<ModButtonLinks> card = cards[file.name];
        if (IsGone(file)) {
            EXPECT_FALSE(card);
            continue;
        }
        ASSERT_TRUE(card);
        const auto line = said.find(file.name);
        if (line != said.end()) {
            EXPECT_THAT(card->refusal->text, testing::StartsWith(line->second));
        }
        EXPECT_TRUE(card->isRefused);
        EXPECT_FALSE(card->toggle->interactable);
        EXPECT_FALSE(card->toggle->IsOn());
    }
    for (const char* file : good) {
        ASSERT_TRUE(cards[file]) << file;
        EXPECT_EQ(cards[file]->refusal->text, "") << file;
        EXPECT_TRUE(cards[file]->toggle->interactable) << file;
    }

    play->Scene(scenes::ModEditor);
    for (int frame = 0; frame < 36; ++frame) play->Frames(1);
    std::set<std::string> offered;
    for (const Ref<SpawnModPrefabLoaded>& choice : FindAll<SpawnModPrefabLoaded>())
        if (!choice->fileName.empty()) offered.insert(choice->fileName);
    for (const char* file : good) EXPECT_TRUE(offered.contains(file)) << file;
    // What the loader refuses only once it builds the mod, an unknown type or a second id, the editor can open to mend.
    for (const HostileFile& file : hostile)
        EXPECT_TRUE(FileGate::Instance().Facts(data / "Mods" / file.name)->IsUsable() || !offered.contains(file.name))
            << file.name;

    play->Scene(scenes::Sandbox, "Default");
    FinishLoading(120);
    std::vector<std::string> loaded;
    for (const ModedObject& mod : Mods()) loaded.push_back(mod.name);
    EXPECT_THAT(loaded, testing::UnorderedElementsAre("Anvil", "Anvil", "Buoy", "Robot"));
    for (const std::string& name : loaded) EXPECT_FALSE(play->SpawnAll(name, kHere).empty()) << name;
}

TEST_F(HostileFiles, EachSaveIsRefusedAndToldAndSpawnsNothingAndTheGoodOnesSpawn) {
    Install("Mods"); // For the save that holds mods.
    Install("Saves");
    const std::vector<HostileFile> hostile = Put("Saves", HostileSaves(JOVRA_TEST_DATA), "Machines.jovsave");
    ClearLog();
    Enter();
    SetPaused(true);
    play->Frames(2);

    const std::vector<std::string> lines(LogLines().begin(), LogLines().end());
    const std::map<std::string, std::string> said = Reasons(lines, "Broken save: ", ": ");
    ExpectEachTold(hostile, said, "Saves");
    EXPECT_THAT(FindFirst<Announcer>()->Get<ui::Label>()->text, testing::HasSubstr("Broken save: "));

    std::vector<std::string> buttons;
    for (const SpawnButton& button : *SpawnButtonsList::SaveButtons()) buttons.push_back(button.name);
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("Copy", "Contraption", "Machines", "Mods", "Veteran"));
    play->Tap("Saves");
    for (const HostileFile& file : hostile)
        EXPECT_FALSE(play->Shows(Path(file.name).stem().string())) << file.name << " has a button";
    for (const char* good : {"Contraption", "Machines", "Mods", "Veteran"})
        EXPECT_FALSE(play->SpawnAll(good, kHere).empty()) << good;

    for (const HostileFile& file : hostile) {
        SCOPED_TRACE(file.name);
        const int before = TopObjects();
        ClearLog();
        EXPECT_FALSE(GlobalSetting::saveSystem->Load(file.name, false, Vec3(kThere, 0), false, false));
        play->Frames(1);
        EXPECT_EQ(TopObjects(), before);
        EXPECT_THAT(FindFirst<Announcer>()->Get<ui::Label>()->text,
                    IsGone(file) ? testing::Matcher<std::string>(testing::StrEq(file.name + " is gone"))
                                 : testing::StartsWith("Broken save: " + file.name + ": "));
    }
}

} // namespace
} // namespace jovra
