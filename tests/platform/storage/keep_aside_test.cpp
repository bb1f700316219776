/*
 * Checks that KeepAside moves a bad file to a numbered .corrupt name, skips numbers already in
 * use, and reports a missing file as an error.
 */
#include "platform/storage/keep_aside.h"

#include <gtest/gtest.h>

#include "platform/storage/storage_test_folder.h"

namespace {

using storage_test::EntryNames;
using storage_test::ReadRaw;
using storage_test::ScopedDataFolder;
using storage_test::WriteRaw;

TEST(KeepAsideTest, MovesToTheFirstUnusedNameAndNeverReplacesAKeptFile) {
    ScopedDataFolder folder;
    const auto file = folder / "SaveFile.tavlo";
    // Number 2 is taken in advance, so two calls must give 1 and then 3.
    WriteRaw(folder / "SaveFile.tavlo.corrupt-2", "kept by hand");

    WriteRaw(file, "bad one");
    const auto first = platform::KeepAside(file);
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(*first, folder / "SaveFile.tavlo.corrupt-1");

    // The first call moved the file away, so the same name is free to be written again.
    WriteRaw(file, "bad two");
    const auto second = platform::KeepAside(file);
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(*second, folder / "SaveFile.tavlo.corrupt-3");

    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-1"), "bad one");
    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-2"), "kept by hand");
    EXPECT_EQ(ReadRaw(folder / "SaveFile.tavlo.corrupt-3"), "bad two");
    // The file is moved, not copied: its old name must be gone after the call.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(KeepAsideTest, AMissingFileIsAnError) {
    ScopedDataFolder folder;
    const auto kept = platform::KeepAside(folder / "absent");
    EXPECT_FALSE(kept);
    // A failed call must not leave an empty .corrupt file behind.
    EXPECT_TRUE(EntryNames(folder.path()).empty());
}

}  // namespace
