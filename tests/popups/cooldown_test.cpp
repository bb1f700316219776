// Countdowns on the game's clock (simulated frames): the timer button's counter, fill and
// single finish, and the cooldown popup that counts down, shrinks away and closes.

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "popups/cards/timer_popup_button.h"
#include "popups/framework/popup_manager.h"
#include "popups/offers/cooldown_popup.h"

namespace {

// Steps a timer button and a cooldown popup through simulated frames and reads back their texts,
// fill and finish callbacks. The fixture puts a popup manager with one template, and a button
// beside it, on a canvas of a single runtime, so both count on that runtime's clock. The stub
// target supplies the name the popup shows, while the popup tests pass the running time in through
// a chronometer they create themselves.
struct Target : Game::ICooldownTarget {
    std::string GetName() const override { return "Magnet"; }
    std::string GetSprite() const override { return ""; }
    int32_t GetDuration() const override { return 3; }
};

class CooldownTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::BuildScope scope(runtime.scene());
        auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "PopupCanvas", nullptr, 60);
        manager = &canvas.gameObject().AddComponent<Game::PopupManager>();
        // The manager runs this template when the popup is asked for. It captures nothing, so it
        // stays valid after SetUp returns.
        manager->popupBaseList.push_back({Game::PopupType::CooldownPopup, [](platform::Transform& parent) -> Game::PopupBase& {
            auto& root = platform::ui::CreateElement("CooldownPopup", parent, platform::ui::ElementLayout::Stretch());
            auto& popup = root.gameObject().AddComponent<Game::CooldownPopupBase>();
            // With no opening time, the frames a test steps go to the countdown alone.
            popup.openingDuration = 0.0f;
            auto& panel = platform::ui::CreateElement("Panel", root.transform(), platform::ui::ElementLayout::Stretch());
            popup.midGroundImage.Reset(&panel.gameObject());
            popup.counterTextField.Reset(&platform::ui::AddText(panel, "", 20, glm::vec4(1)));
            auto& name = platform::ui::CreateElement("Name", panel.transform(), platform::ui::ElementLayout::Stretch());
            popup.cooldownName.Reset(&platform::ui::AddText(name, "", 20, glm::vec4(1)));
            return popup;
        }});
        auto& buttonRoot = platform::ui::CreateElement("TimerButton", canvas.transform(), platform::ui::ElementLayout::Stretch());
        button = &buttonRoot.gameObject().AddComponent<Game::DefaultTimerButton>();
        button->timerCounterTextField.Reset(&platform::ui::AddText(buttonRoot, "", 20, glm::vec4(1)));
    }

    // Declared first and so destroyed last; the two pointers below are only good while its scene
    // lives.
    platform::Runtime runtime;
    Game::PopupManager* manager = nullptr;
    Game::DefaultTimerButton* button = nullptr;
};

TEST_F(CooldownTest, ATimerButtonCountsDownOnGameTimeAndFinishesOnce) {
    int started = 0, finished = 0;
    button->OnTimerStartedAction = [&] { ++started; };
    button->OnTimerFinishedAction = [&] { ++finished; };
    // Moves the clock to 0.3 s before the start. A timer counting from the clock's zero would then
    // show a fill of 1.7 / 3 = 0.57 further down, outside the tolerance.
    runtime.StepFrames(3, 0.1);
    button->StartTimer(3);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(button->EnableTimer());
    EXPECT_EQ(button->timerCounterTextField->text(), "0:03");
    // Ten frames of 0.1 s take one second off the three, leaving 2 of 3. The fill's tolerance of
    // 0.05 is 0.15 s of this timer, so one frame more or less still passes.
    runtime.StepFrames(10, 0.1);
    EXPECT_EQ(button->timerCounterTextField->text(), "0:02");
    EXPECT_NEAR(button->FillAmount(), 2.0f / 3.0f, 0.05f);
    // 3.5 s since the start, past the end by several frames.
    runtime.StepFrames(25, 0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(button->EnableTimer());
    EXPECT_EQ(button->TargetDuration(), 0);
    EXPECT_EQ(button->FillAmount(), 0.0f);
    EXPECT_EQ(button->CurrentChronometer(), nullptr) << "dropped once finished";
    runtime.StepFrames(20, 0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(CooldownTest, AReportedTimeAtTheTargetEmptiesTheFillAndFinishesOnce) {
    int finished = 0;
    button->OnTimerFinishedAction = [&] { ++finished; };
    // No frame is stepped in this test: the reported 5.0 of 5 seconds must finish the timer within
    // the call, and the same report again must not finish it twice.
    button->StartTimer(5);
    button->CountTimerWithChronometer(5.0f);
    button->CountTimerWithChronometer(5.0f);
    EXPECT_EQ(button->FillAmount(), 0.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(CooldownTest, TheCooldownPopupCountsDownThenShrinksAwayAndCloses) {
    Target target;
    auto chronometer = std::make_shared<Game::Chronometer>(*manager, 3.0f);
    Game::CooldownPopupBase* popup = manager->OpenCooldownPopup(&target, chronometer);
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->OnClosed.Subscribe([&] { ++closed; });
    EXPECT_EQ(popup->cooldownName->text(), "Magnet");
    // 1.2 s are gone and 1.8 s left, shown as 0:02, so the part second is not cut off.
    runtime.StepFrames(12, 0.1);
    EXPECT_EQ(popup->counterTextField->text(), "0:02");
    // 3.2 s in total, just past the end. The popup may still be shrinking or may have closed
    // already, and the check accepts either.
    runtime.StepFrames(20, 0.1);
    EXPECT_TRUE(popup->IsClosing() || closed == 1);
    runtime.StepFrames(5, 0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(manager->OpenPopups().empty());
}

TEST_F(CooldownTest, AGameTimeStoppedHoldsTheCooldown) {
    Target target;
    auto chronometer = std::make_shared<Game::Chronometer>(*manager, 3.0f);
    Game::CooldownPopupBase* popup = manager->OpenCooldownPopup(&target, chronometer);
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    popup->OnClosed.Subscribe([&] { ++closed; });
    runtime.StepFrames(5, 0.1);
    // A copy, so the later comparison is with the text as it was at 0.5 s.
    const std::string shown = popup->counterTextField->text();
    runtime.clock().SetTimeScale(0.0f);  // an advertisement stops game time
    // Six seconds of frames, twice the whole cooldown: a countdown on unscaled frame time would
    // have closed the popup.
    runtime.StepFrames(60, 0.1);
    EXPECT_EQ(popup->counterTextField->text(), shown);
    EXPECT_TRUE(popup->IsOpen());
    runtime.clock().SetTimeScale(1.0f);
    // Four seconds cover the 2.5 s still to run and the shrinking after them.
    runtime.StepFrames(40, 0.1);
    // Closed and destroyed: only what it said and the manager's list can be looked at now.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(manager->OpenPopups().empty());
}

}  // namespace
