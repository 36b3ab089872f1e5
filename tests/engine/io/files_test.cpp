/*
 * Exercises writing, listing, copying, moving and zipping on real files inside a temporary folder
 * that each test gets for itself. `Put` lays down the starting files, and the two archive builders
 * turn them into `pack.zip`, with names and marks that an ordinary packing would not give. The
 * tests then check both the outcome and what is left on disk, since a failed step must leave older
 * files whole and no stray ones beside them.
 */
#include "engine/io/folders.h"
#include "engine/io/listing.h"
#include "engine/io/zip.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <csignal>

namespace jovra {
namespace {

class Files : public testing::Test {
protected:
    // The folders in `name` need not exist, as `WriteText` makes them. A failed write marks the
    // test as failed but still returns the path.
    Path Put(const Path& name, std::string_view text) {
        EXPECT_TRUE(WriteText(folder / name, text));
        return folder / name;
    }

    /// An archive of "good" and a second file whose name is then overwritten with `name`, which need not be one that
    /// a file can have.
    Path ArchiveNaming(std::string_view name) {
        // As long as `name`, so that the lengths and offsets stored in the archive still hold
        // after the overwriting.
        const std::string placeholder(name.size(), 'X');
        Put("in/good", "1");
        Put("in" / Path(placeholder), "2");
        // Packs by a list of names, so files that earlier calls in the same test left in "in" stay
        // out of the archive.
        EXPECT_TRUE(PackZip(*FolderHandle::Reach(folder / "in"), std::vector<std::string>{"good", placeholder},
                            *FolderHandle::Reach(folder.Root()), "pack.zip"));
        std::string bytes = ReadText(folder / "pack.zip").value();
        // A zip holds each name twice, beside the data and in its closing directory, hence the
        // loop. Each search starts from the front, so `name` must be neither empty nor all X, or
        // the loop would not end.
        for (auto at = bytes.find(placeholder); at != std::string::npos; at = bytes.find(placeholder))
            bytes.replace(at, name.size(), name);
        return Put("pack.zip", bytes);
    }

    /// The same, with the second file marked as a symbolic link, as a zip made on a Unix system marks one.
    Path ArchiveLinking(std::string_view name) {
        const Path archive = ArchiveNaming(name);
        zip_t* zip = zip_open(archive.c_str(), 0, nullptr);
        const zip_int64_t link = zip_name_locate(zip, std::string(name).c_str(), 0);
        // The upper 16 bits hold the Unix mode: 0xA000 for a link with 0x1FF for 0777 gives
        // 0xA1FF, stored as 0xA1FF0000. The value is made unsigned before the shift because it
        // would overflow an int.
        EXPECT_EQ(zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(link), 0, ZIP_OPSYS_UNIX,
                                                   zip_uint32_t{S_IFLNK | 0777} << 16),
                  0);
        // The changed mark reaches the file on closing, so this must come before the archive is
        // unpacked.
        EXPECT_EQ(zip_close(zip), 0);
        return archive;
    }

    // Hides the function of the same name, which is why the body calls that one with its
    // namespace.
    static Outcome UnpackZip(const Path& archive, const Path& into, ZipLimits limits = {}) {
        return jovra::UnpackZip(*FolderHandle::Reach(archive.parent_path()), archive.filename(),
                                *FolderHandle::Reach(into), limits);
    }

    TemporaryFolder folder;
};

TEST_F(Files, ReadsAreBoundedAndListingsSorted) {
    // Written before "a.save", so that the sorted listing differs from the order of creation. The
    // bound on reading is inclusive: 5 characters pass a bound of 5 and fail one of 4.
    const Path b = Put("new/b.save", "12345");
    const Path a = Put("new/a.save", "");
    Put("new/c.SAVE", "");
    Put("new/d.save/inner", "");

    EXPECT_EQ(ReadText(b, 5), "12345");
    EXPECT_EQ(ReadText(a), "");
    EXPECT_FALSE(ReadText(b, 4));
    EXPECT_FALSE(ReadText(folder / "new"));
    EXPECT_EQ(ListFiles(folder / "new", ".save"), (std::vector{a, b}));
    EXPECT_EQ(ListFolders(folder / "new"), std::vector{folder / "new/d.save"});
    EXPECT_TRUE(ListFiles(folder / "missing").empty());
}

TEST_F(Files, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const Path file = Put("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone, as an ordinary process could not raise a lowered hard limit
    // again.
    const rlimit tight{10, usual.rlim_max};
    // Going past the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    const Outcome outcome = WriteText(file, std::string(100, 'x'));
    // Restored before any check, so that the limit cannot cut off what the test itself writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(outcome);
    EXPECT_EQ(ReadText(file), "old");
    // One entry means that the half-written data has gone too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
}

TEST_F(Files, BeingKilledWhileWritingLeavesOneWholeVersion) {
    // The versions differ in letter and length, so a mixture or a cut-off text equals neither.
    const std::array versions{std::string(1'000'000, 'a'), std::string(2'000'000, 'b')};
    const Path file = Put("save", versions[0]);
    for (int round = 0; round < 20; ++round) {
        // The child gets 0 and stays in the loop below until it is killed; the parent gets the
        // child's id and skips the loop.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes until it is killed. NOLINTNEXTLINE(bugprone-infinite-loop)
        while (writer == 0)
            for (const std::string& version : versions) (void)WriteText(file, version);
        // The wait grows from 2000 to 15300 microseconds over the rounds, so the kill lands at
        // different points of a write.
        usleep(2000 + 700 * round);
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so that nothing is writing while the file is read.
        waitpid(writer, nullptr, 0);

        // An unreadable file becomes an empty text, which matches no version and gives a count of
        // 0.
        EXPECT_EQ(std::ranges::count(versions, ReadText(file).value_or("")), 1);
        EXPECT_EQ(ListFiles(folder.Root()), std::vector{file});
    }
}

TEST_F(Files, OnlyTheOldLeftoversOfCutOffWritesAreRemoved) {
    struct Leftover {
        const char* name;
        std::chrono::minutes age;
        bool removed;
    };
    // A leftover goes when it is a plain file, is named ".writing-" with nothing but digits after
    // it, and is older than a default age between 9 and 11 minutes.
    const Leftover leftovers[] = {
        {".writing-4242", std::chrono::minutes(11), true},
        {".writing-4243", std::chrono::minutes(9), false}, // Another copy of the program may be writing it.
        {".writing-", std::chrono::hours(2), false},
        {".writing-12a", std::chrono::hours(2), false},
        {"writing-12", std::chrono::hours(2), false},
        {".writing-12.jovsave", std::chrono::hours(2), false},
        {".writing-13/inner", std::chrono::hours(2), false},
    };
    for (const Leftover& each : leftovers) {
        Put(each.name, "half");
        // Takes the first part of the name, so for ".writing-13/inner" the folder itself is made
        // old.
        std::filesystem::last_write_time(folder / *Path(each.name).begin(),
                                         std::filesystem::file_time_type::clock::now() - each.age);
    }
    std::filesystem::create_symlink(folder / ".writing-4242", folder / ".writing-14");

    RemoveUnfinishedWrites(folder.Root());
    for (const Leftover& each : leftovers) EXPECT_EQ(FileExists(folder / each.name), !each.removed) << each.name;
    // Asks about the link itself, since the file that it points to has just been removed.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / ".writing-14"));

    RemoveUnfinishedWrites(folder.Root(), std::chrono::minutes(0));
    EXPECT_FALSE(FileExists(folder / ".writing-4243"));
}

TEST_F(Files, CopyingOrMovingOntoItselfLosesNothing) {
    const Path file = Put("save", "data");
    EXPECT_TRUE(CopyFile(file, file));
    EXPECT_TRUE(MoveFile(file, file));
    EXPECT_TRUE(MoveFile(file, folder / "elsewhere/save"));
    EXPECT_EQ(ReadText(folder / "elsewhere/save"), "data");
    // The move took the file away, so there is nothing to copy.
    EXPECT_FALSE(CopyFile(file, folder / "copy"));
}

TEST_F(Files, UserFoldersFollowTheXdgSettings) {
    Put("config/user-dirs.dirs", "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/My Files\"\n");
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    // The XDG rules ignore a relative path, so the data folder falls back to the one under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    // Cleared so that the settings of the machine running the test do not decide the result.
    // Downloads then comes from the file written above, and pictures, which that file does not
    // name, from the default.
    unsetenv("XDG_DOWNLOAD_DIR");
    unsetenv("XDG_PICTURES_DIR");

    const FolderSet folders = DefaultFolders();
    EXPECT_EQ(folders.data, "/home/ada/.local/share/jovra");
    EXPECT_EQ(folders.downloads, "/home/ada/My Files");
    EXPECT_EQ(folders.pictures, "/home/ada/Pictures");
}

TEST_F(Files, ZipsUnpackOverOlderFiles) {
    Put("out/good", "older");
    ASSERT_TRUE(UnpackZip(ArchiveNaming("sub/ok"), folder / "out"));
    EXPECT_EQ(ReadText(folder / "out/good"), "1");
    EXPECT_EQ(ReadText(folder / "out/sub/ok"), "2");
    const FolderHandle root = *FolderHandle::Reach(folder.Root());
    EXPECT_FALSE(PackZip(root, std::vector<std::string>{"missing"}, root, "other.zip"));
}

TEST_F(Files, HostileZipsWriteNothing) {
    const Path out = folder / "out";
    ASSERT_TRUE(MakeFolder(out));
    // Points back to the folder above `out`, so an entry written through "link/" would land
    // outside `out`.
    std::filesystem::create_directory_symlink(folder.Root(), out / "link");
    std::filesystem::create_directories(out / "inner");
    std::filesystem::create_directory_symlink(folder.Root(), out / "inner/link");

    // Each step may lead out, and a backslash is read as a separator too.
    for (const char* name : {"../bad", "..\\bad", "/tmp/x", "\\tmp\\x", "link/x", "inner/link/escaped",
                             "sub/../../escaped", "sub\\..\\..\\escaped"}) {
        EXPECT_FALSE(UnpackZip(ArchiveNaming(name), out)) << name;
        // The archive must remain the one file here; an entry that climbed out of `out` by one
        // step would appear beside it.
        EXPECT_EQ(ListFiles(folder.Root()), std::vector{folder / "pack.zip"}) << name;
    }
    EXPECT_FALSE(UnpackZip(ArchiveLinking("sublink"), out));
    EXPECT_FALSE(UnpackZip(ArchiveNaming("second"), out, {.maxEntries = 1}));
    // The two entries hold one byte each, so their total of 2 passes the bound although neither
    // does alone.
    EXPECT_FALSE(UnpackZip(ArchiveNaming("second"), out, {.maxTotalBytes = 1}));
    EXPECT_FALSE(UnpackZip(Put("text.zip", "not an archive"), out));
    // "good" is a harmless entry in each of these archives, so its absence shows that a refusal
    // covers the whole archive and not just the bad entry.
    EXPECT_TRUE(ListFiles(out).empty());
}

TEST_F(Files, AZipThatCannotBeUnpackedWholeReplacesNothing) {
    const Path out = folder / "out";
    Put("out/good", "older");
    Put("out/nested/file", "in a folder");

    // The first name is already a folder in `out`, the second needs the file "good" to be a
    // folder, and the third ends in a dot, which cannot name a file.
    for (const char* name : {"nested", "good/x", "zzzz/."}) {
        EXPECT_FALSE(UnpackZip(ArchiveNaming(name), out)) << name;
        EXPECT_EQ(ReadText(out / "good"), "older") << name;
        EXPECT_EQ(ListEntries(out).value().size(), 2u) << name;
    }
}

} // namespace
} // namespace jovra
