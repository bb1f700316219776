/*
 * Checks that WriteFileAtomic replaces a file as a whole and keeps the version before it under the
 * .bak name. The tests look at the folder directly after normal writes, next to a leftover
 * temporary file, after writes that cannot succeed, and after a writing process has been killed.
 * In each case the file must hold complete content, and a failed write must leave what was there
 * before.
 */
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/storage_test_folder.h"
#include "platform/storage/text_file.h"

namespace {

using storage_test::EntryNames;
using storage_test::ReadRaw;
using storage_test::ScopedDataFolder;
using storage_test::WriteRaw;

TEST(AtomicFileTest, EachWriteReplacesTheFileAndKeepsThePreviousVersionAsBak) {
    ScopedDataFolder folder;
    // Neither parent folder exists yet, so the first write has to create both.
    const auto file = folder / "nested" / "deeper" / "SaveFile.tavlo";

    ASSERT_TRUE(platform::WriteFileAtomic(file, "first"));
    EXPECT_EQ(ReadRaw(file), "first");
    // The first write had no earlier version to keep, so there is no backup yet.
    EXPECT_FALSE(std::filesystem::exists(platform::BackupPathFor(file)));

    ASSERT_TRUE(platform::WriteFileAtomic(file, "second"));
    // Empty text is valid content and replaces the file like any other. It is the third write, so
    // the backup moves on from "first" to "second": one earlier version is kept, not a history.
    ASSERT_TRUE(platform::WriteFileAtomic(file, ""));
    EXPECT_EQ(ReadRaw(file), "");
    EXPECT_EQ(ReadRaw(platform::BackupPathFor(file)), "second");
    EXPECT_EQ(platform::BackupPathFor(file).filename(), "SaveFile.tavlo.bak");

    const std::vector<std::string> expected{"SaveFile.tavlo", "SaveFile.tavlo.bak"};
    EXPECT_EQ(EntryNames(file.parent_path()), expected) << "no temporary file may stay behind";
}

TEST(AtomicFileTest, TemporaryFileLeftByAKilledWriteIsIgnored) {
    ScopedDataFolder folder;
    const auto file = folder / "SaveFile.tavlo";
    ASSERT_TRUE(platform::WriteFileAtomic(file, "good old"));
    // What a write killed before its rename leaves: a torn temporary next to the intact file.
    const auto stale = folder / "SaveFile.tavlo.tmp.4242.1";
    // Incomplete JSON, easy to tell from the real content if a read or a later write picked up the
    // leftover.
    WriteRaw(stale, "{\"torn");

    EXPECT_EQ(*platform::ReadTextFile(file), "good old");
    ASSERT_TRUE(platform::WriteFileAtomic(file, "new"));
    EXPECT_EQ(ReadRaw(file), "new");
    EXPECT_EQ(ReadRaw(platform::BackupPathFor(file)), "good old");
}

TEST(AtomicFileTest, AFailedWriteReturnsTheReasonAndChangesNothing) {
    ScopedDataFolder folder;
    // The target name is taken by a folder: the final rename cannot happen.
    const auto blocked = folder / "SaveFile.tavlo";
    // A folder with something in it cannot be replaced by renaming a file onto it, so the write
    // fails at its last step, after the new content was prepared.
    std::filesystem::create_directory(blocked);
    WriteRaw(blocked / "inside", "keep");
    const auto status = platform::WriteFileAtomic(blocked, "new");
    EXPECT_FALSE(status);
    // The error text must contain the path, so that a message shown on its own still tells which
    // file failed.
    EXPECT_NE(status.error().find(blocked.string()), std::string::npos) << status.error();
    EXPECT_EQ(ReadRaw(blocked / "inside"), "keep");
    // Neither a temporary file nor a .bak may remain after the failure.
    EXPECT_EQ(EntryNames(folder.path()), std::vector<std::string>{"SaveFile.tavlo"});

    // The folder cannot be created because a file has its name.
    WriteRaw(folder / "plain", "x");
    EXPECT_FALSE(platform::WriteFileAtomic(folder / "plain" / "SaveFile.tavlo", "new"));
    EXPECT_EQ(ReadRaw(folder / "plain"), "x");
}

// Kills a process that keeps rewriting the file at many different instants; every time, the
// file and its .bak must each be one of the two complete versions.
TEST(AtomicFileTest, AKillAtAnyInstantLeavesOneCompleteVersion) {
    ScopedDataFolder folder;
    const auto file = folder / "SaveFile.tavlo";
    // Different letters and lengths make damage visible: a cut-off file or a mix of both versions
    // equals neither string. The size also makes a write last long enough for a kill to land
    // inside it.
    const std::string versionA(300 * 1024, 'a');
    const std::string versionB(200 * 1024, 'b');
    ASSERT_TRUE(platform::WriteFileAtomic(file, versionA));

    for (int round = 0; round < 25; ++round) {
        // The pipe lets the child report that its first write is done, so the kill does not come
        // before there is a backup to check.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(ready[0]);
            // Runs until killed. Even rounds write versionB and odd ones versionA, so the content
            // keeps changing.
            for (int i = 0;; ++i) {
                // Sent once, after the write for i = 0 has finished. The negation and cast only
                // silence the warning about an unused result.
                if (i == 1) (void)!::write(ready[1], "x", 1);
                platform::WriteFileAtomic(file, i % 2 == 0 ? versionB : versionA);
            }
        }
        ::close(ready[1]);
        char signal = 0;
        // Blocks until the child reports. The parent has closed its own write end, so a child that
        // died early gives end of file and a failed assertion instead of an endless wait.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        // Volatile keeps the compiler from removing the empty loop. The delay grows from 0 to
        // 1,200,000 turns over the 25 rounds, which moves the kill to different moments of the
        // writing.
        volatile int sink = 0;
        for (int spin = 0; spin < round * 50000; ++spin) sink = spin;
        (void)sink;
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        // The child has been waited for by now, so nothing is still writing while the two files
        // are read.
        const std::string now = ReadRaw(file);
        EXPECT_TRUE(now == versionA || now == versionB)
            << "round " << round << ": " << now.size() << " bytes";
        const std::string backup = ReadRaw(platform::BackupPathFor(file));
        EXPECT_TRUE(backup == versionA || backup == versionB) << "round " << round;
    }
}

}  // namespace
