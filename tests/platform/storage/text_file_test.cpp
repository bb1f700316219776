/*
 * Plants files byte for byte and reads them back through the platform calls, comparing the text
 * form with the raw form. A failed read must carry a message holding the full path. Every test
 * builds its own temporary folder, so the short file names never collide.
 */
#include "platform/storage/text_file.h"

#include <gtest/gtest.h>

#include "platform/storage/storage_test_folder.h"

namespace {

using storage_test::ScopedDataFolder;
using storage_test::WriteRaw;

// The bytes EF BB BF are dropped just once and just at the start: a file opening with two marks
// keeps the second, and a mark at the end stays in the text.
TEST(TextFileTest, ReadSkipsOneLeadingByteOrderMarkOnly) {
    ScopedDataFolder folder;
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
        {"{\"a\":1}", "{\"a\":1}"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
        {"\xEF\xBB\xBF", ""},
        {"", ""},
        {"caf\xC3\xA9 \xEF\xBB\xBF", "caf\xC3\xA9 \xEF\xBB\xBF"},
    };
    for (const auto& c : cases) {
        WriteRaw(folder / "f", c.bytes);
        const auto text = platform::ReadTextFile(folder / "f");
        ASSERT_TRUE(text) << text.error();
        EXPECT_EQ(*text, c.text);
        EXPECT_EQ(*platform::ReadFileBytes(folder / "f"), c.bytes);
    }
}

TEST(TextFileTest, MissingFilesAndFoldersAreErrorsNamingThePath) {
    ScopedDataFolder folder;
    std::filesystem::create_directory(folder / "sub");
    // "sub" exists on disk but is a directory, and is expected to fail in the same way as a name
    // that was never created.
    for (const std::string name : {"absent.json", "sub"}) {
        const auto text = platform::ReadTextFile(folder / name);
        EXPECT_FALSE(text);
        EXPECT_NE(text.error().find((folder / name).string()), std::string::npos) << text.error();
        EXPECT_FALSE(platform::FileExists(folder / name));
    }
    WriteRaw(folder / "present", "x");
    EXPECT_TRUE(platform::FileExists(folder / "present"));
}

}  // namespace
