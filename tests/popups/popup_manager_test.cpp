// The popup manager and the popup base: instances per type (persistent reuse, a second
// instance otherwise), the opening animation on frame time, the delayed close button, the
// queue, and a type without a template.

#include "popups/framework/popup_manager.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "popups/framework/popup_fit.h"
#include "popups/framework/popup_journal.h"

namespace {

using Game::PopupBase;
using Game::PopupManager;
using Game::PopupType;

// Opens, reuses, queues and closes popups through a manager filled with test templates, and checks
// the fit of a panel apart from it. The templates count how often each type is built, which is how
// the tests tell a reused popup from a new one. Opening and closing are followed through the
// manager's list, the popup's flags and the scale and alpha of its parts. Time passes only when a
// test steps the runtime.
class PopupManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::BuildScope scope(runtime.scene());
        auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "PopupCanvas", nullptr, 60);
        manager = &canvas.gameObject().AddComponent<PopupManager>();
        // Three kinds to test with: one built anew for each request, one persistent, and one whose
        // close button waits 2 seconds.
        manager->popupBaseList.push_back({PopupType::OfferCentered, Template(PopupType::OfferCentered, false)});
        manager->popupBaseList.push_back({PopupType::OfferChoice, Template(PopupType::OfferChoice, true)});
        manager->popupBaseList.push_back({PopupType::MiniOffer, Template(PopupType::MiniOffer, false, 2.0f)});
        // A second template of a type is an authoring error: the first one stays.
        manager->popupBaseList.push_back({PopupType::OfferCentered, Template(PopupType::OfferCentered, true)});
    }

    Game::PopupTemplate Template(PopupType type, bool persistent, float closeDelay = 0.0f) {
        // The settings are captured by copy, since the manager calls this long after Template has
        // returned. The fixture is captured for the build count and has to outlive the manager's
        // use of it.
        return [this, type, persistent, closeDelay](platform::Transform& parent) -> PopupBase& {
            ++built[type];
            auto& root = platform::ui::CreateElement("Popup", parent, platform::ui::ElementLayout::Stretch());
            auto& popup = root.gameObject().AddComponent<PopupBase>();
            popup.popupType = type;
            popup.isPersistent = persistent;
            // Half a second leaves room to look at the popup in the middle of its opening.
            popup.openingDuration = 0.5f;
            popup.fillBackgroundImageAlphaDuration = 0.25f;
            popup.closeButtonDuration = closeDelay;
            auto& dim = platform::ui::CreateElement("Dim", root.transform(), platform::ui::ElementLayout::Stretch());
            // The 0.5 is the dim's own alpha, the value the background has to come back to after
            // its fade.
            popup.backgroundImage.Reset(&platform::ui::AddImage(dim, glm::vec4(0, 0, 0, 0.5f)));
            auto& panel = platform::ui::CreateElement("Panel", root.transform(), platform::ui::ElementLayout::Stretch(100));
            panel.transform().SetLocalScale(glm::vec3(1.0f));
            popup.midGroundImage.Reset(&panel.gameObject());
            auto& close = platform::ui::CreateElement("CloseButton", panel.transform(),
                                                      platform::ui::ElementLayout::Stretch(300));
            platform::ui::AddImage(close, glm::vec4(1));
            popup.closeButton.Reset(&close.gameObject().AddComponent<platform::ui::Button>());
            return popup;
        };
    }

    platform::Runtime runtime;
    PopupManager* manager = nullptr;
    // A type that was never built reads as 0, because the map adds a missing entry with a zero
    // count.
    std::map<PopupType, int> built;
};

TEST_F(PopupManagerTest, ANonPersistentTypeOpensTwiceAndClosingOneLeavesTheOther) {
    PopupBase* first = manager->LoadPopup(PopupType::OfferCentered);
    PopupBase* second = manager->LoadPopup(PopupType::OfferCentered);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Had the later, persistent template won, the second request would have returned the first
    // popup and the count would be 1.
    EXPECT_EQ(built[PopupType::OfferCentered], 2) << "the first template of the type is used, not persistent";
    int closed = 0;
    first->OnClosed.Subscribe([&] { ++closed; });
    first->closeButton->Click();
    runtime.Step();
    EXPECT_EQ(closed, 1);
    // Closing takes out the one popup it was pressed on, though both have the same type.
    EXPECT_EQ(manager->OpenPopups(), std::vector<PopupBase*>{second});
    EXPECT_TRUE(second->IsOpen());
}

TEST_F(PopupManagerTest, APersistentPopupIsReusedNotRebuiltAndAReopenKeepsTheRunningOpening) {
    int builtEvents = 0;
    PopupBase* popup = manager->LoadPopup(PopupType::OfferChoice, [&] { ++builtEvents; });
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsLoading());
    runtime.Step(0.1);
    // Kept by value: 0.1 s into a 0.5 s opening the panel must be strictly between nothing and
    // full size.
    const glm::vec3 midway = popup->midGroundImage->transform().localScale();
    EXPECT_GT(midway.x, 0.0f);
    EXPECT_LT(midway.x, 1.0f);
    // Asked for again while still opening: the same popup comes back, and this second callback
    // must not run.
    EXPECT_EQ(manager->LoadPopup(PopupType::OfferChoice, [&] { ++builtEvents; }), popup);
    runtime.Step(0.1);
    // An opening restarted by the second request would only be back at about the midway size after
    // its own 0.1 s.
    EXPECT_GT(popup->midGroundImage->transform().localScale().x, midway.x) << "the opening went on, not restarted";
    // 1.5 s more, well past the half second of the opening and the quarter second of the fade.
    runtime.StepFrames(30, 0.05);
    EXPECT_FALSE(popup->IsLoading());
    EXPECT_EQ(popup->midGroundImage->transform().localScale(), glm::vec3(1.0f)) << "the scale-in ends exactly";
    EXPECT_FLOAT_EQ(popup->backgroundImage->color().a, 0.5f) << "the dim fades back to its own alpha";

    // Closing a persistent popup only switches it off, so the pointer stays good for the checks
    // after it.
    popup->OnPopupClosed();
    runtime.Step();
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden, kept";
    EXPECT_EQ(manager->LoadPopup(PopupType::OfferChoice), popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(built[PopupType::OfferChoice], 1);
    EXPECT_EQ(builtEvents, 1) << "built once; a reuse attaches no callbacks";
}

TEST_F(PopupManagerTest, ADelayedCloseButtonShowsAfterItsSecondsAndEveryPopupLogsOnceShown) {
    // The journal is shared by the whole process, so entries of earlier tests are counted off.
    const size_t shownBefore = Game::PopupJournal::Process().shown().size();
    PopupBase* popup = manager->LoadPopup(PopupType::MiniOffer);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->closeButton->gameObject().activeSelf());
    // The two checks stand one frame either side of the 2 seconds, so rounding in the summed frame
    // times cannot decide them.
    runtime.StepFrames(19, 0.1);
    EXPECT_FALSE(popup->closeButton->gameObject().activeSelf()) << "1.9 s";
    runtime.StepFrames(2, 0.1);
    EXPECT_TRUE(popup->closeButton->gameObject().activeSelf()) << "2.1 s";
    const auto& shown = Game::PopupJournal::Process().shown();
    // Exactly one new entry after 21 frames: staying open does not log the popup again.
    ASSERT_EQ(shown.size(), shownBefore + 1);
    EXPECT_EQ(shown.back(), "MiniOffer");
}

TEST_F(PopupManagerTest, TheQueueServesOneTypeAtATimeAsPopupsClose) {
    manager->QueuePopup(PopupType::MiniOffer);
    manager->QueuePopup(PopupType::OfferCentered);
    // Two types are waiting, but one call opens just the first; the other waits for it to close.
    manager->OpenPopup();
    ASSERT_EQ(manager->OpenPopups().size(), 1u);
    PopupBase* first = manager->OpenPopups().front();
    EXPECT_EQ(first->popupType, PopupType::MiniOffer);
    // The next type opens within this call, with no frame stepped. The closed popup's pointer is
    // not used again after it.
    first->OnPopupClosed();
    ASSERT_EQ(manager->OpenPopups().size(), 1u);
    EXPECT_EQ(manager->OpenPopups().front()->popupType, PopupType::OfferCentered);
    // The queue is empty by now, so this closing opens nothing.
    manager->OpenPopups().front()->OnPopupClosed();
    EXPECT_TRUE(manager->OpenPopups().empty());
}

TEST_F(PopupManagerTest, ATypeWithoutATemplateOpensNothing) {
    // A type without a template gives null rather than a failure, so callers have to check the
    // result.
    EXPECT_EQ(manager->LoadPopup(PopupType::CooldownPopup), nullptr);
    EXPECT_EQ(manager->OpenOfferPopupCentered2(nullptr), nullptr);
    EXPECT_FALSE(manager->AnyModalOpen());
    manager->LoadPopup(PopupType::MiniOffer);
    EXPECT_FALSE(manager->AnyModalOpen()) << "the mini offer leaves the screen to the level";
    // The mini offer is still open here, so one modal popup among others is enough for a true
    // answer.
    manager->LoadPopup(PopupType::OfferCentered);
    EXPECT_TRUE(manager->AnyModalOpen());
    manager->CloseAllPopups();
    EXPECT_TRUE(manager->OpenPopups().empty());
}

// A panel's holder shrinks it to what the view leaves, never grows it, and stops at its floor.
TEST(PopupFitTest, ThePanelShrinksToTheSpaceLeftButNeverGrows) {
    struct Case {
        glm::vec2 available, size, reserved;
        float minScale, scale;
    };
    // The scale is the smaller of free width over panel width and free height over panel height,
    // held between the floor and 1. With 600 high and 370 reserved, 230 are free for a panel of
    // 420, which gives 0.548. In the tiny view 100 / 1380 is about 0.07, so the floor of 0.4 takes
    // over.
    const Case cases[] = {
        {{1080, 1920}, {980, 1380}, {0, 0}, 0.4f, 1.0f},        // the reference portrait view: as authored
        {{1080, 2400}, {980, 1380}, {0, 0}, 0.4f, 1.0f},        // a taller phone: no growth
        {{1080, 1080}, {980, 1380}, {0, 0}, 0.4f, 1080.0f / 1380.0f},  // short: the height decides
        {{700, 1920}, {980, 1380}, {0, 0}, 0.4f, 700.0f / 980.0f},     // narrow: the width decides
        {{1080, 1000}, {400, 420}, {60, 370}, 0.4f, 1.0f},       // room below the offset: as authored
        {{1080, 600}, {400, 420}, {60, 370}, 0.4f, 230.0f / 420.0f},   // what stays below the offset
        {{100, 100}, {980, 1380}, {0, 0}, 0.4f, 0.4f},          // a tiny view: the floor
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Game::PopupFit::FitScale(c.available, c.size, c.reserved, c.minScale), c.scale, 1e-5f)
            << c.available.x << "x" << c.available.y;
    }
}

}  // namespace
