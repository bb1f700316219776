// The banner's safe area: the level screens move up by the banner's height while it shows.

#include "ads/banner.h"
#include "ads_test_fixture.h"
#include "platform/ui/ui_factory.h"

namespace Game::testing_ads {
namespace {

class BannerTest : public AdsTest {
protected:
    // A screens object with its canvas and one button-sized element, and the banner on it.
    Banner& Screens() {
        auto& screens = runtime.scene().CreateGameObject("UIManager");
        auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "LevelScreensCanvas", &screens.transform());
        element = &platform::ui::CreateElement("NextButton", canvas.transform(),
                                              platform::ui::ElementLayout::Pinned({0.5f, 0.0f}, {0, 60}, {600, 180}));
        // The banner is added last, so the canvas and the button are already in place when it
        // starts and looks for what to move.
        return screens.AddComponent<Banner>();
    }
    // The lower edge of the button on screen; y grows upwards, so a larger value means the button
    // was raised.
    float ElementBottom() const { return element->ScreenFrame().rect.min.y; }

    platform::ui::RectTransform* element = nullptr;
};

TEST_F(BannerTest, TheScreensMakeRoomForTheBannerWhileItShows) {
    CreateManager();
    Banner& banner = Screens();
    runtime.StepFrames(2);
    ASSERT_NE(banner.root(), nullptr);
    EXPECT_EQ(element->transform().parent(), &banner.root()->transform()) << "moved into the safe area";
    EXPECT_TRUE(banner.isInit());
    // The scripted height is 0 by default, which makes this the resting position that the last
    // check returns to.
    const float without = ElementBottom();
    network.bannerHeight = 150.0f;
    runtime.StepFrames(1);
    const float with = ElementBottom();
    EXPECT_GT(with, without) << "raised above the strip";
    network.bannerHeight = 0.0f;
    // One frame is enough both to raise and to lower the screens, so the banner follows the height
    // while running, not just at its start.
    runtime.StepFrames(1);
    EXPECT_FLOAT_EQ(ElementBottom(), without);
}

TEST_F(BannerTest, WithTheBannerCanvasSwitchedOffTheScreensKeepTheWholeScreen) {
    Remote("mt_enable_banner_canvas", "false");
    CreateManager();
    Banner& banner = Screens();
    // A height is set although the canvas is off, so that a banner still at work would have
    // something to make room for.
    network.bannerHeight = 150.0f;
    runtime.StepFrames(2);
    EXPECT_EQ(banner.root(), nullptr);
    EXPECT_FALSE(banner.enabled());
    // The button keeps its first parent: no safe area was put between it and the canvas.
    EXPECT_EQ(element->transform().parent()->gameObject().name(), "LevelScreensCanvas");
}

}  // namespace
}  // namespace Game::testing_ads
