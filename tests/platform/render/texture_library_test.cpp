/*
 * Checks a static image registry whose entries are either handed over ready or registered as a
 * drawing callback that runs at the first lookup. The tests count callback runs through a captured
 * local, so registering, finding, replacing and removing can be told apart by what they draw. The
 * registry outlives a test, so the fixture empties it after each one.
 */
#include "platform/render/texture_library.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TextureImage Square(int size) {
    TextureImage image;
    image.width = image.height = size;
    // Four bytes per pixel: Square(4) gets 64 bytes, all 255.
    image.rgba.assign(static_cast<size_t>(size * size * 4), 255);
    return image;
}

class TextureLibraryTest : public ::testing::Test {
protected:
    // Callbacks hold references to a test's locals, so none may stay registered for the next test
    // to run.
    void TearDown() override { TextureLibrary::Clear(); }
};

// Pictures the game draws itself are made at their first use: a run that never draws (headless)
// never holds their pixels.
TEST_F(TextureLibraryTest, ADrawnImageIsMadeOnceAtItsFirstUse) {
    int drawn = 0;
    TextureLibrary::RegisterDrawn("disc", [&drawn] {
        ++drawn;
        return Square(4);
    });
    EXPECT_TRUE(TextureLibrary::Has("disc"));
    EXPECT_EQ(drawn, 0);
    const TextureEntry* entry = TextureLibrary::Find("disc");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->image.width, 4);
    EXPECT_EQ(TextureLibrary::Find("disc"), entry);
    EXPECT_EQ(drawn, 1);
}

TEST_F(TextureLibraryTest, ReplacingOrRemovingADrawnImageBeforeItsUseNeverDrawsIt) {
    int drawn = 0;
    const auto draw = [&drawn] {
        ++drawn;
        return Square(4);
    };
    TextureLibrary::RegisterDrawn("replaced", draw);
    // The widths differ, 2 here against 4 when drawn, so the width found later tells which image
    // holds the name.
    ASSERT_TRUE(TextureLibrary::Register("replaced", Square(2)));
    ASSERT_NE(TextureLibrary::Find("replaced"), nullptr);
    EXPECT_EQ(TextureLibrary::Find("replaced")->image.width, 2);

    TextureLibrary::RegisterDrawn("removed", draw);
    TextureLibrary::Remove("removed");
    EXPECT_FALSE(TextureLibrary::Has("removed"));
    EXPECT_EQ(drawn, 0);

    // A drawn image that replaces a held one takes its place with a new version.
    const uint64_t before = TextureLibrary::Find("replaced")->version;
    TextureLibrary::RegisterDrawn("replaced", draw);
    ASSERT_NE(TextureLibrary::Find("replaced"), nullptr);
    EXPECT_EQ(TextureLibrary::Find("replaced")->image.width, 4);
    EXPECT_NE(TextureLibrary::Find("replaced")->version, before);
    EXPECT_EQ(drawn, 1);
}

TEST_F(TextureLibraryTest, ADrawingThatFailsLeavesTheNameUnresolved) {
    // An image without size or pixels counts as a failed drawing.
    TextureLibrary::RegisterDrawn("broken", [] { return TextureImage{}; });
    EXPECT_EQ(TextureLibrary::Find("broken"), nullptr);
    EXPECT_FALSE(TextureLibrary::Has("broken"));
    EXPECT_EQ(TextureLibrary::Find("broken"), nullptr);
}

}  // namespace
}  // namespace platform
