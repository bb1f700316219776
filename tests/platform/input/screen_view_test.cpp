#include "platform/input/screen_view.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenViewTest, TheViewIsTheWindowWhileItsShapeIsAllowedElseCentredWithBars) {
    struct Case {
        glm::ivec2 window;
        platform::ViewAspectRange range;
        glm::vec2 offset;
        glm::vec2 size;
    };
    const platform::ViewAspectRange portrait{0.5f, 0.5625f};
    const Case cases[] = {
        {{540, 960}, portrait, {0, 0}, {540, 960}},        // 9:16: the whole window
        {{500, 1000}, portrait, {0, 0}, {500, 1000}},      // 9:18: still allowed
        {{1000, 700}, portrait, {303, 0}, {394, 700}},     // landscape: bars left and right
        {{1920, 1080}, portrait, {656, 0}, {608, 1080}},
        {{360, 900}, portrait, {0, 90}, {360, 720}},       // taller than 9:18: bars above and below
        {{1000, 700}, {}, {0, 0}, {1000, 700}},            // no range: the whole window
        {{1000, 700}, {0.8f, 0.5f}, {0, 0}, {1000, 700}},  // a range with min > max: likewise
        {{0, 700}, portrait, {0, 0}, {0, 700}},            // no area: nothing to fit
    };
    for (const Case& c : cases) {
        const platform::ScreenView view = platform::FitScreenView(c.window, c.range);
        EXPECT_EQ(view.offset, c.offset) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(view.size, c.size) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(view.windowSize, glm::vec2(c.window));
    }
}

}  // namespace
