// The bot's reading of a screen: only what a player could press is seen, the popup on top
// comes first, labels are read from the texts on a button, and a press clicks through the
// same touches a finger makes.

#include "bot/screen/screen_reader.h"

#include "ads/banner.h"

#include <gtest/gtest.h>

#include "bot/screen/bot_finger.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "platform/input/input_system.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"

namespace {

using platform::ui::Button;

// Runs a bare runtime with only the input and UI systems, so a test builds exactly the screens it
// reads. Changes to the screen are followed by a step before they are read.
class ScreenReaderTest : public ::testing::Test {
protected:
    // A panel (child of a canvas of `order`) filling the screen, so everything below is covered.
    platform::ui::RectTransform& Panel(const std::string& name, int order, bool blocking) {
        // Each panel gets a canvas of its own, whose order decides what lies on top. The reader is
        // expected to name a screen after the panel, not after this canvas.
        auto& canvas = platform::ui::CreateCanvas(runtime.scene(), name + "Canvas", nullptr, order);
        auto& panel = platform::ui::CreateElement(name, canvas.transform(), platform::ui::ElementLayout::Stretch());
        // The image is what makes the panel cover things: without it, buttons on lower canvases
        // remain pressable.
        if (blocking) platform::ui::AddImage(panel, glm::vec4(0, 0, 0, 0.5f));
        return panel;
    }
    Button& MakeButton(const std::string& name, platform::Transform& parent, glm::vec2 position,
                       const std::string& text = "") {
        platform::ui::ElementLayout layout;
        layout.position = position;
        // At 300 wide, buttons placed at -200 and 200 are 400 apart and leave a gap of 100, so
        // neither covers the other.
        layout.size = {300, 150};
        auto& rect = platform::ui::CreateElement(name, parent, layout);
        platform::ui::AddImage(rect, glm::vec4(1.0f));
        if (!text.empty()) {
            // The text sits on a child element, so the reader has to look below the button to find
            // its label.
            auto& label = platform::ui::CreateElement(name + "Text", rect.transform(),
                                                      platform::ui::ElementLayout::Stretch());
            platform::ui::AddText(label, text, 40, glm::vec4(0, 0, 0, 1));
        }
        return rect.gameObject().AddComponent<Button>();
    }

    // Must stay ahead of the two references: members are initialised in declaration order, and
    // both systems are added to this runtime.
    platform::Runtime runtime;
    platform::InputSystem& input = runtime.AddSystem<platform::InputSystem>();
    platform::ui::UiSystem& ui = runtime.AddSystem<platform::ui::UiSystem>();
};

TEST_F(ScreenReaderTest, SeesOnlyPressableButtonsTopScreenFirstWithTheirLabels) {
    auto& start = Panel("StartUpgrades", 0, false);
    Button& income = MakeButton("UpgradeIncome", start.transform(), {-200, 0}, "120$");
    MakeButton("UpgradeLevel", start.transform(), {200, 0}, "80$");
    // Two different reasons to be left out: this button's object is inactive, while the next one
    // is active but not interactable. Of the four buttons made, two remain.
    MakeButton("Hidden", start.transform(), {0, 400}).gameObject().SetActive(false);
    MakeButton("Locked", start.transform(), {0, -400}).SetInteractable(false);
    runtime.Step();

    {
        const Game::ScreenReader screen;
        ASSERT_EQ(screen.Buttons().size(), 2u);
        EXPECT_EQ(screen.TopScreen(), "StartUpgrades");
        const auto found = screen.Find("UpgradeIncome");
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->label, "120$");
        EXPECT_EQ(Game::NumberIn(found->label), 120);
        // Compares addresses: the reader hands back the scene's own button, not a stand-alone
        // description of it.
        EXPECT_EQ(found->button.get(), &income);
        EXPECT_FALSE(screen.Shows("Hidden"));
        EXPECT_FALSE(screen.Shows("Locked"));
    }

    // A popup over the whole screen: the panel below can no longer be pressed.
    auto& popup = Panel("Popup", 10, true);
    MakeButton("Close", popup.transform(), {0, -300}, "X");
    runtime.Step();
    {
        const Game::ScreenReader screen;
        EXPECT_EQ(screen.TopScreen(), "Popup");
        ASSERT_EQ(screen.TopScreenButtons().size(), 1u);
        EXPECT_FALSE(screen.Shows("UpgradeIncome")) << "covered by the popup";
        EXPECT_TRUE(screen.ButtonsOn("StartUpgrades").empty());
        EXPECT_TRUE(screen.Find("Close", "Popup").has_value());
        // The screen name narrows the search, so a button is not found under another screen's
        // name.
        EXPECT_FALSE(screen.Find("Close", "StartUpgrades").has_value());
    }
    // The popup is only deactivated, not destroyed, so the reader must also disregard the cover of
    // an inactive panel.
    popup.gameObject().SetActive(false);
    runtime.Step();
    EXPECT_TRUE(Game::ScreenReader{}.Shows("UpgradeIncome")) << "seen again once the popup closed";
}

TEST_F(ScreenReaderTest, TheBannersSafeAreaIsNotAScreen) {
    auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "LevelScreensCanvas", nullptr, 0);
    // The panel hangs one level deeper than usual, under the safe area. A reader that took the
    // canvas's direct child as the screen would answer with the safe area's name; using the
    // constant keeps the test in step with the banner.
    auto& safeArea = platform::ui::CreateElement(Game::Banner::kSafeAreaName, canvas.transform(),
                                                 platform::ui::ElementLayout::Stretch());
    auto& win = platform::ui::CreateElement("WinPanel", safeArea.transform(), platform::ui::ElementLayout::Stretch());
    MakeButton("NextButton", win.transform(), {0, -300}, "NEXT");
    runtime.Step();
    const Game::ScreenReader screen;
    EXPECT_EQ(screen.TopScreen(), "WinPanel");
    EXPECT_TRUE(screen.Find("NextButton", "WinPanel").has_value());
}

TEST_F(ScreenReaderTest, PressClicksTheButtonThroughTheFingerOnTheNextFrames) {
    auto& panel = Panel("WinPanel", 0, false);
    Button& next = MakeButton("NextButton", panel.transform(), {0, -300}, "NEXT");
    int clicks = 0;
    next.OnClick.Subscribe([&] { ++clicks; });
    runtime.Step();

    Game::BotFinger finger;
    finger.Attach(input);
    const auto button = Game::ScreenReader{}.Find("NextButton");
    ASSERT_TRUE(button.has_value());
    // Only sets the finger's touches going; the click comes when later frames carry them through
    // the input system, hence the count of 0 just below and the three steps after it.
    Game::Press(finger, *button);
    EXPECT_EQ(clicks, 0) << "the touches reach the game on the next frames";
    runtime.StepFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST(ScreenReaderNumbers, ReadsTheFirstNumberOfAText) {
    struct Case {
        const char* text;
        std::optional<long long> number;
    };
    // "$ 45 x2" gives 45: reading stops at the end of the first run of digits, so the later 2 is
    // neither returned nor appended. Characters ahead of the digits are skipped, and a text
    // without digits gives no value, which differs from 0.
    for (const Case& c : {Case{"120$", 120}, Case{"等级3", 3}, Case{"$ 45 x2", 45}, Case{"FREE", std::nullopt},
                          Case{"", std::nullopt}}) {
        EXPECT_EQ(Game::NumberIn(c.text), c.number) << c.text;
    }
}

TEST(ScreenReaderWithoutUi, SeesNothing) {
    // A runtime without a UI system, which is why this test does not use the fixture. The reader
    // must then answer with empty results instead of failing.
    platform::Runtime runtime;
    const Game::ScreenReader screen;
    EXPECT_TRUE(screen.Buttons().empty());
    EXPECT_EQ(screen.TopScreen(), "");
    EXPECT_TRUE(screen.TopScreenButtons().empty());
}

}  // namespace
