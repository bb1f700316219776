#include "platform/render/render_registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Listed : RenderListed {};

// Nothing draws a headless run, so nothing asks for All() there: a component switched on and
// off every frame of a long run must not grow the list by an entry each time.
TEST(RenderRegistryTest, SwitchingOnAndOffWithoutAReaderKeepsTheListBoundedAndInOrder) {
    using Registry = RenderRegistry<Listed>;
    Listed steady, blinking, late;
    Registry::Add(&steady);
    for (int frame = 0; frame < 10000; ++frame) {
        Registry::Add(&blinking);
        Registry::Remove(&blinking);
    }
    EXPECT_LE(Registry::SlotCount(), 4u);
    Registry::Add(&late);
    Registry::Add(&blinking);
    EXPECT_EQ(Registry::All(), (std::vector<Listed*>{&steady, &late, &blinking}));
    for (Listed* listed : {&steady, &late, &blinking}) Registry::Remove(listed);
    EXPECT_TRUE(Registry::All().empty());
}

}  // namespace
}  // namespace platform
