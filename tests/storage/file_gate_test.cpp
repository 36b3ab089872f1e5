/*
 * Checks the shared file gate on real sample files and counts how often each one is read. The
 * fixture resets the gate with a callback that tallies readings by file name, the tests copy
 * samples into a temporary folder and ask for facts, and WaitForWorkers lets the reading finish
 * before results are compared. The callback and the tests share the tally, so both take the mutex.
 */
#include "engine/core/worker.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "storage/file_gate.h"
#include "storage/save_records.h"

#include <gmock/gmock.h>

#include <map>
#include <mutex>

namespace jovra {
namespace {

/// The gate, counting its readings of each file.
class Gate : public testing::Test {
protected:
    Gate() {
        gate.Reset([this](const Path& file) {
            const std::scoped_lock lock(mutex_);
            ++readings_[file.filename()];
        });
    }
    // The gate outlives the fixture and its callback captures this, so it is reset before the
    // tally and the mutex are destroyed.
    ~Gate() override { gate.Reset(); }

    int Readings(const std::string& fileName) {
        const std::scoped_lock lock(mutex_);
        return readings_[fileName];
    }

    /// The facts once the file has been read.
    std::shared_ptr<const FileFacts> Read(const Path& file) {
        // The first call starts the reading, the second fetches what it found.
        gate.Facts(file);
        WaitForWorkers();
        return gate.Facts(file);
    }

    Path Installed(const char* folder, const char* name) {
        const Path file = data / name;
        EXPECT_TRUE(CopyFile(Path(JOVRA_TEST_DATA) / folder / name, file));
        return file;
    }

    FileGate& gate = FileGate::Instance();
    TemporaryFolder data;

private:
    std::mutex mutex_;
    std::map<std::string, int> readings_;
};

TEST_F(Gate, AFileIsReadOnceBesideTheFramesUntilItChanges) {
    const Path mod = Installed("Mods", "Robot.jovmod");
    const Path save = Installed("Saves", "Veteran.jovsave");

    for (const Path& file : {mod, save}) {
        // A first request returns at once with facts that are marked as being read, not with a
        // null pointer.
        EXPECT_TRUE(gate.Facts(file)->IsReading()) << file;
        WaitForWorkers();
        const std::shared_ptr<const FileFacts> facts = gate.Facts(file);
        EXPECT_TRUE(facts->IsUsable()) << file << ": " << facts->refusal;
        EXPECT_TRUE(facts->icon) << file;
    }
    EXPECT_EQ(gate.Facts(mod)->modType, kLivingMod);
    EXPECT_TRUE(gate.Mod(mod));
    EXPECT_TRUE(gate.Save(save));
    EXPECT_FALSE(gate.Save(save)->saveObjectContainers.empty());
    EXPECT_EQ(Readings("Robot.jovmod"), 1);
    EXPECT_EQ(Readings("Veteran.jovsave"), 1);

    // An unfinished document is read again and refused, which brings the count to 2. Until then
    // Save gives nothing, not the old document.
    ASSERT_TRUE(WriteText(save, "{"));
    EXPECT_TRUE(gate.Facts(save)->IsReading());
    EXPECT_FALSE(gate.Save(save));
    WaitForWorkers();
    EXPECT_EQ(gate.Facts(save)->state, FileFacts::State::Refused);
    EXPECT_EQ(Readings("Veteran.jovsave"), 2);

    ASSERT_TRUE(RemoveFile(save));
    EXPECT_EQ(gate.Facts(save)->refusal, "It is gone");
}

TEST_F(Gate, SmallDocumentsThatNothingWantsAreKeptForTheirNextUse) {
    const Path first = Installed("Saves", "Veteran.jovsave");
    const Path second = Installed("Saves", "Machines.jovsave");
    ASSERT_TRUE(Read(first)->IsUsable());
    ASSERT_TRUE(Read(second)->IsUsable());
    gate.Release(first);
    gate.Release(second);
    EXPECT_TRUE(gate.Save(first)) << "small documents are kept";
    EXPECT_TRUE(gate.Save(second));
    EXPECT_EQ(Readings("Veteran.jovsave"), 1);
    EXPECT_EQ(Readings("Machines.jovsave"), 1);
}

TEST_F(Gate, TheGamesOwnWriteIsTakenAsReadWithItsChange) {
    const Path mod = Installed("Mods", "Buoy.jovmod");
    ASSERT_FALSE(Read(mod)->header.isActivated);
    // The file changes on disk, and Rewritten makes the same change to the held facts, so the
    // count stays at 1.
    const std::optional<std::string> switchedOn = PatchJson(*ReadText(mod), "isActivated", true);
    ASSERT_TRUE(switchedOn && WriteText(mod, *switchedOn));
    gate.Rewritten(mod, [](FileFacts& facts) { facts.header.isActivated = true; });
    EXPECT_TRUE(gate.Facts(mod)->header.isActivated);
    EXPECT_FALSE(gate.Facts(mod)->IsReading());
    // A reading begun by mistake would run beside the test, so the workers finish before the count
    // is taken.
    WaitForWorkers();
    EXPECT_EQ(Readings("Buoy.jovmod"), 1);
}

} // namespace
} // namespace jovra
