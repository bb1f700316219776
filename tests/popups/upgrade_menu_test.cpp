// The upgrade framework's popups as the game builds them (their templates in the popup layer),
// on simulated frames: the upgrade cards (price, purchase, cap, several views, timed upgrades),
// the menus with and without tabs, the reminder, the claim popup and the close path of each.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/popups/upgrade_menu_content.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/analytics/publisher_analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "popups/cards/popup_button_names.h"
#include "popups/framework/popup_journal.h"
#include "popups/framework/popup_manager.h"
#include "popups/menus/upgrade_popup_menu.h"
#include "popups/menus/upgrade_reminder_popup.h"
#include "popups/offers/claim_popup.h"
#include "popups/offers/upgrade_popup_offer.h"
#include "popups/offers/special_offer_popup.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "support/recording_game_manager.h"
#include "upgrades/framework/upgrade_manager.h"

namespace {

using Game::PopupType;
using Game::UpgradeCard;
using Game::UpgradeSettings;
using Game::UpgradeType;
namespace Names = Game::PopupButtonNames;

class RecordingPublisher final : public platform::PublisherAnalytics {
public:
    void LevelStarted(int, const platform::EventParameters&) override {}
    void LevelCompleted(int, const platform::EventParameters&) override {}
    void LevelFailed(int, const platform::EventParameters&) override {}
    void CustomEvent(std::string_view name, int, const platform::EventParameters& p) override {
        // Keeps the name, a space and the parameters as text, so a test can compare a whole event
        // in one string, the order of its fields included.
        events.push_back(std::string(name) + " " + p.dump());
    }
    std::vector<std::string> events;
};

// An upgrade whose card sells it with views or for a while.
class ScriptedUpgrade final : public Game::UpgradeBase {
public:
    ScriptedUpgrade(UpgradeSettings settings, int purchaseType, int views, float seconds)
        : UpgradeBase(std::move(settings)), _purchaseType(purchaseType), _views(views), _seconds(seconds) {}
    // Copies the scripted answers along with the base, so the clones that the upgrade manager
    // works with still report the same purchase type, views and duration.
    std::unique_ptr<UpgradeBase> Clone() const override { return std::make_unique<ScriptedUpgrade>(*this); }
    int RewardedPopupPurchaseType() const override { return _purchaseType; }
    int RewardedCountToUnlock() const override { return _views; }
    float UpgradeDuration() const override { return _seconds; }
    // Follows from the duration: Magnet with its 3 seconds answers 1, an upgrade without a
    // duration answers 0.
    int PopupButtonInteractionType() const override { return _seconds > 0.0f ? 1 : 0; }
    void RevertUpgrade() override { ++reverts; }
    // Shared by all instances because it is a clone that gets reverted, not the object the test
    // made. Being static it outlives a test, so SetUp sets it back to 0.
    static inline int reverts = 0;

private:
    int _purchaseType;
    int _views;
    float _seconds;
};

// Builds one entry for the manager's list. The defaults describe an ordinary upgrade: a cap of 99,
// not started by hand, sold for money, no views to count and no time limit.
std::shared_ptr<const Game::UpgradeBase> Upgrade(const std::string& key, UpgradeType type, float start, int perLevel,
                                                 int maxLevel = 99, bool manual = false, int purchaseType = 2,
                                                 int views = 0, float seconds = 0.0f, bool onlyViews = false) {
    UpgradeSettings settings;
    settings.upgradeKeyName = key;
    settings.upgradeText = key;
    settings.upgradeType = type;
    settings.startCost = start;
    // Despite its name this amount is added per level: 100 with 25 costs 100 and then 125, and 50
    // with 10 costs 50 and then 60.
    settings.costMultiplier = perLevel;
    settings.maxReachableLevel = maxLevel;
    settings.manuelStart = manual;
    settings.purchaseByOnlyRewarded = onlyViews;
    return std::make_shared<ScriptedUpgrade>(settings, purchaseType, views, seconds);
}

// Builds the managers by hand in an empty scene, without the game's own scene, so a test controls
// the money and the upgrades and can read back the saved record.
class UpgradeMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops the singletons of an earlier test before this one creates its own managers.
        TavloCore::Singleton::RemoveAll();
        platform::PublisherAnalytics::SetCurrent(&publisher);
        ScriptedUpgrade::reverts = 0;
        platform::Scene::BuildScope scope(runtime.scene());
        gm = &runtime.scene().CreateGameObject("GameManager").AddComponent<testing_support::RecordingGameManager>();
        score = &runtime.scene().CreateGameObject("ScoreManager").AddComponent<Game::ScoreManager>();
        upgrades = &runtime.scene().CreateGameObject("UpgradeManager").AddComponent<Game::UpgradeManager>();
        // One upgrade for each situation tested: Speed is plain, Crew stops at level 2, Hidden is
        // started by hand, Boost is sold for two views and never for money, and Magnet lasts 3
        // seconds. The tests rely on these prices and on the five different keys.
        upgrades->allUpgradesList = {
            Upgrade("Speed", UpgradeType::Player, 100, 25),
            Upgrade("Crew", UpgradeType::Department, 50, 10, 2),
            Upgrade("Hidden", UpgradeType::Player, 10, 1, 99, true),
            Upgrade("Boost", UpgradeType::Vehicle, 30, 0, 99, false, 1, 2, 0.0f, true),
            Upgrade("Magnet", UpgradeType::Water, 20, 0, 99, false, 2, 0, 3.0f),
        };
        // Comes after the list is filled, since the clones and cards used in the tests are made
        // from it.
        upgrades->Initialize();
        auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "PopupCanvas", nullptr, 60);
        manager = &canvas.gameObject().AddComponent<Game::PopupManager>();
        Game::Content::AddUpgradeMenuTemplates(manager->popupBaseList);
    }
    void TearDown() override {
        // The publisher is a member declared after the runtime, so it is destroyed first, while
        // the scene still exists. Clearing the pointer here keeps anything that reports during
        // that time from reaching a dead object.
        platform::PublisherAnalytics::SetCurrent(nullptr);
        TavloCore::Singleton::RemoveAll();
    }

    void Money(int amount) { score->SetScore(amount); }
    // Finds a card by the key of its upgrade, so tests do not depend on card order. It returns
    // null when the menu has no such card.
    UpgradeCard* CardOf(Game::UpgradePopupMenuBase& menu, const std::string& key) {
        for (UpgradeCard* card : menu.Cards()) {
            if (card->MyUpgradeBase()->UpgradeKeyName() == key) return card;
        }
        return nullptr;
    }
    // A card need not have every kind of button; a missing one counts as not shown.
    static bool Shown(const Game::PopupButtonBase* button) { return button && button->IsShown(); }
    // Reads the saved record, not the card, so it proves that a purchase was stored. The answer -1
    // means there is no entry at all, which is different from a saved level of 0.
    int SavedLevel(const std::string& key) const {
        for (const auto& entry : gm->record.allUpgradeSaveDataList) {
            if (entry.upgradeKeyName == key) return entry.upgradeLevel;
        }
        return -1;
    }
    // Clicks the inner button whether or not it is interactable, which lets tests prove that a
    // press on a blocked button changes nothing.
    static void Press(Game::PopupButtonBase* button) { button->button->Click(); }

    platform::Runtime runtime;
    RecordingPublisher publisher;
    // These point at components owned by the runtime's scene and are filled anew in SetUp.
    testing_support::RecordingGameManager* gm = nullptr;
    Game::ScoreManager* score = nullptr;
    Game::UpgradeManager* upgrades = nullptr;
    Game::PopupManager* manager = nullptr;
};

TEST_F(UpgradeMenuTest, TheTabbedMenuPutsEachCardUnderThePageOfItsTypeAndTabsSwapThePages) {
    // A title made of blanks counts as none, so the menu falls back to "Upgrades".
    Game::UpgradePopupMenuBase* menu = manager->OpenUpgradePopupTabs("  ");
    ASSERT_NE(menu, nullptr);
    runtime.StepFrames(2);
    EXPECT_EQ(menu->titleTextField->text(), "Upgrades");
    // All five upgrades get a card, the hand-started one too: its card exists but is inactive.
    ASSERT_EQ(menu->Cards().size(), 5u);
    struct Case {
        const char* key;
        const char* page;
        bool shown;
    };
    // The player type goes to the first page; department, vehicle and water all share the crew
    // page.
    for (const Case& c : {Case{"Speed", "PlayerPage", true}, Case{"Crew", "CrewPage", true},
                          Case{"Hidden", "PlayerPage", false}, Case{"Boost", "CrewPage", true},
                          Case{"Magnet", "CrewPage", true}}) {
        UpgradeCard* card = CardOf(*menu, c.key);
        ASSERT_NE(card, nullptr) << c.key;
        EXPECT_EQ(card->transform().parent()->gameObject().name(), c.page) << c.key;
        // Asks for the card's own flag. The crew page is still inactive at this point, so a check
        // through the parents would report its cards as hidden too.
        EXPECT_EQ(card->gameObject().activeSelf(), c.shown) << c.key << ": a hand-started upgrade stays hidden";
    }
    Game::TabGroupBase& tabs = *menu->tabGroup;
    EXPECT_TRUE(menu->tabPages[0]->gameObject().activeSelf());
    EXPECT_FALSE(menu->tabPages[1]->gameObject().activeSelf());
    // One click has to change three things together: the active page, the selected state of both
    // tabs and the mark drawn on them.
    tabs.tabButtons[1]->button->Click();
    EXPECT_FALSE(menu->tabPages[0]->gameObject().activeSelf());
    EXPECT_TRUE(menu->tabPages[1]->gameObject().activeSelf());
    EXPECT_TRUE(tabs.tabButtons[1]->Selected());
    EXPECT_FALSE(tabs.tabButtons[0]->Selected());
    EXPECT_TRUE(tabs.tabButtons[1]->selectedMark->activeSelf());
    EXPECT_FALSE(tabs.tabButtons[0]->selectedMark->activeSelf());
}

TEST_F(UpgradeMenuTest, TheSingleMenuShowsOnlyTheAskedTypesStackedFromTheTop) {
    Game::UpgradePopupMenuBase* menu = manager->OpenUpgradePopupSingle({UpgradeType::Department, UpgradeType::Water});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->titleTextField->text(), "Upgrades");
    std::vector<std::string> shown;
    for (UpgradeCard* card : menu->Cards()) {
        if (card->gameObject().activeSelf()) shown.push_back(card->MyUpgradeBase()->UpgradeKeyName());
    }
    // Speed, Hidden and Boost are of other types, so their cards must be inactive here.
    EXPECT_EQ(shown, (std::vector<std::string>{"Crew", "Magnet"}));
    // Rows start at 0 and go down into negative values. Speed comes before Crew in the list, yet
    // Crew sits at the very top, so a filtered card leaves no gap.
    EXPECT_EQ(CardOf(*menu, "Crew")->gameObject().GetComponent<platform::ui::RectTransform>()->anchoredPosition().y, 0.0f);
    EXPECT_LT(CardOf(*menu, "Magnet")->gameObject().GetComponent<platform::ui::RectTransform>()->anchoredPosition().y,
              -100.0f) << "the second shown card sits a row below the first";
    EXPECT_FALSE(menu->emptyLabel->gameObject().activeSelf());
    // No upgrade in SetUp is of this type, so the filter leaves no card and the label has to
    // appear.
    menu->SetByType(UpgradeType::Volunteer);
    EXPECT_TRUE(menu->emptyLabel->gameObject().activeSelf()) << "no card of that type: the menu says so";
    Game::UpgradePopupMenuBase* titled = manager->OpenUpgradePopupSingle("Crew room");
    EXPECT_EQ(titled->titleTextField->text(), "Crew room");
}

TEST_F(UpgradeMenuTest, AMoneyPurchaseTakesThePriceOnceRaisesTheLevelAndSavesIt) {
    // Enough for the first level at 100, but the 30 left over is less than the 125 asked for the
    // second.
    Money(130);
    Game::UpgradePopupMenuBase* menu = manager->OpenUpgradePopupSingle();
    UpgradeCard* card = CardOf(*menu, "Speed");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CurrentUpgradePrice(), 100);
    EXPECT_TRUE(Shown(card->priceButton.get()));
    EXPECT_EQ(card->priceButton->buttonText->text(), "100$");
    Press(card->priceButton.get());
    EXPECT_EQ(score->GameScore(), 30);
    EXPECT_EQ(SavedLevel("Speed"), 1);
    EXPECT_EQ(card->CurrentUpgradePrice(), 125) << "the next level's price";
    EXPECT_EQ(card->upgradeLevelTextField->text(), "LV 1");
    EXPECT_FALSE(card->priceButton->button->interactable()) << "30 does not cover 125";
    // Pressed although the button is blocked: the money and the saved level must both stay as they
    // were.
    Press(card->priceButton.get());
    EXPECT_EQ(score->GameScore(), 30) << "a press without the money takes nothing";
    EXPECT_EQ(SavedLevel("Speed"), 1);
    // 30 + 170 = 200 covers the 125, and the button must wake up without the menu being opened
    // again.
    score->IncreaseScore(170);
    EXPECT_TRUE(card->priceButton->button->interactable()) << "the open menu follows the money";
    ASSERT_FALSE(publisher.events.empty());
    EXPECT_EQ(publisher.events.front(),
              R"(upgrade_purchased_with_money {"new_upgrade_level":1,"upgrade_name":"Speed"})");
    // The button was pressed twice but one purchase went through, so exactly one event may be
    // recorded.
    EXPECT_EQ(std::count_if(publisher.events.begin(), publisher.events.end(),
                            [](const std::string& e) { return e.starts_with("upgrade_purchased_with_money"); }),
              1);
}

TEST_F(UpgradeMenuTest, AtItsCapACardSellsNothingMoreAndShowsItsFinishedMark) {
    Money(1000);
    Game::UpgradePopupMenuBase* menu = manager->OpenUpgradePopupSingle();
    UpgradeCard* card = CardOf(*menu, "Crew");
    // Two purchases at 50 and 60 bring Crew to its cap of 2 and leave 890 of the 1000.
    Press(card->priceButton.get());
    Press(card->priceButton.get());
    EXPECT_EQ(SavedLevel("Crew"), 2);
    EXPECT_EQ(score->GameScore(), 1000 - 50 - 60);
    EXPECT_TRUE(card->finishProgressImage->activeSelf());
    EXPECT_FALSE(card->priceButton->button->interactable());
    Press(card->priceButton.get());
    // Called directly, as if a view had just been watched, because the cap must stop that way to a
    // level as well as the money one.
    card->OnRewardedFinished();
    EXPECT_EQ(score->GameScore(), 1000 - 50 - 60) << "nothing is taken past the cap";
    EXPECT_EQ(SavedLevel("Crew"), 2);
    // Crew is at its own cap of 2, but the bar is measured against 99 and so is only about 0.02
    // full.
    EXPECT_NEAR(card->FillAmount(), 2.0f / 99.0f, 1e-4f) << "the fill counts against the money limit";
}

TEST_F(UpgradeMenuTest, AnUpgradeSoldForSeveralViewsCountsThemAndLevelsOnTheLast) {
    Money(1000);
    Game::UpgradePopupMenuBase* menu = manager->OpenUpgradePopupSingle();
    UpgradeCard* card = CardOf(*menu, "Boost");
    EXPECT_FALSE(Shown(card->priceButton.get())) << "sold only for views";
    EXPECT_FALSE(Shown(card->directButton.get()));
    ASSERT_TRUE(Shown(card->unlockRewardButton.get()));
    EXPECT_EQ(card->unlockRewardButton->counterTextField->text(), "0/2");
    Press(card->unlockRewardButton.get());  // no ads manager: each press is a watched view
    EXPECT_EQ(card->unlockRewardButton->counterTextField->text(), "1/2");
    // The first view changes the counter and nothing in the record, so there is still no entry for
    // Boost.
    EXPECT_EQ(SavedLevel("Boost"), -1) << "no level before the last view";
    Press(card->unlockRewardButton.get());
    EXPECT_EQ(SavedLevel("Boost"), 1);
    // Reaching the level starts the count again for the next one.
    EXPECT_EQ(card->unlockRewardButton->counterTextField->text(), "0/2");
    EXPECT_EQ(score->GameScore(), 1000) << "views cost no money";
    const auto unlocks = std::count_if(publisher.events.begin(), publisher.events.end(),
                                       [](const std::string& e) { return e.starts_with("rw_upgrade_unlock"); });
    EXPECT_EQ(unlocks, 2);
    // Every view reports how many are left after it. The first leaves 2 - 1 = 1 and still names
    // level 0; the second leaves 0 and names the level just gained.
    EXPECT_NE(std::find(publisher.events.begin(), publisher.events.end(),
                        R"(rw_upgrade_unlock {"remaining_count":1,"new_upgrade_level":0,"upgrade_name":"Boost"})"),
              publisher.events.end());
    EXPECT_NE(std::find(publisher.events.begin(), publisher.events.end(),
                        R"(rw_upgrade_unlock {"remaining_count":0,"new_upgrade_level":1,"upgrade_name":"Boost"})"),
              publisher.events.end());
}

TEST_F(UpgradeMenuTest, ATimedUpgradeCountsDownOnGameTimeThenRevertsAndSellsAgain) {
    Money(100);
    Game::UpgradePopupMenuBase* menu = manager->OpenUpgradePopupSingle();
    UpgradeCard* card = CardOf(*menu, "Magnet");
    // A timed upgrade shows its duration in place of the level slider; 3 seconds read as "0:03".
    EXPECT_FALSE(card->sliderRootImage->activeSelf());
    EXPECT_TRUE(card->durationTextField->gameObject().activeSelf());
    EXPECT_EQ(card->durationTextField->text(), "0:03");
    Press(card->priceButton.get());
    EXPECT_EQ(score->GameScore(), 80);
    EXPECT_TRUE(Shown(card->timerButton.get()));
    EXPECT_FALSE(Shown(card->priceButton.get())) << "nothing to buy while it runs";
    // 60 frames are one second, so the 3 seconds are still running. The next 150 bring the total
    // to 3.5 seconds, past the end.
    runtime.StepFrames(60);
    EXPECT_EQ(ScriptedUpgrade::reverts, 0);
    runtime.StepFrames(150);
    EXPECT_EQ(ScriptedUpgrade::reverts, 1);
    EXPECT_FALSE(Shown(card->timerButton.get()));
    EXPECT_TRUE(Shown(card->priceButton.get())) << "the price button returns";
    // Two more seconds show that the finished countdown does not fire again.
    runtime.StepFrames(120);
    EXPECT_EQ(ScriptedUpgrade::reverts, 1) << "reverted once per purchase";
}

TEST_F(UpgradeMenuTest, TheReminderClosesWhenOneOfItsUpgradesIsBought) {
    Money(500);
    // The journal is shared by the whole process and may already hold entries from other tests, so
    // the check below compares with this starting value.
    const size_t acceptedBefore = Game::PopupJournal::Process().accepted();
    Game::UpgradeReminderPopup* reminder =
        manager->OpenUpgradeReminder({upgrades->GetUpgradeClone("Speed"), upgrades->GetUpgradeClone("Crew")});
    ASSERT_NE(reminder, nullptr);
    runtime.StepFrames(2);
    ASSERT_EQ(reminder->Cards().size(), 2u);
    bool closed = false;
    reminder->OnClosed.Subscribe([&] { closed = true; });
    // Cards keep the order in which the upgrades were passed, so index 1 is Crew, which costs 50
    // and leaves 450.
    Press(reminder->Cards()[1]->priceButton.get());
    EXPECT_TRUE(closed);
    EXPECT_EQ(SavedLevel("Crew"), 1);
    EXPECT_EQ(score->GameScore(), 450);
    EXPECT_EQ(Game::PopupJournal::Process().accepted(), static_cast<int>(acceptedBefore) + 1);
}

TEST_F(UpgradeMenuTest, TheUpgradeOfferAppliesOneLevelWhenClaimedAndReadsTheCurrentCost) {
    Game::UpgradePopupOffer offer(upgrades->GetUpgradeClone("Speed"));
    EXPECT_EQ(offer.GetOfferName(), "Get Cashier For Vitamin Bar");
    // The offer names a price but cannot be paid with money; its level comes from the claim
    // action.
    EXPECT_FALSE(offer.CanPurchaseWithMoney());
    EXPECT_EQ(offer.GetRewardedPopupPurchaseType(), Game::RewardedPopupButtonPurchaseType::None);
    EXPECT_EQ(offer.GetPurchaseMoneyAmount(), 100);
    // The first call returns the action and the second pair of parentheses runs it. No popup is
    // needed for the level to rise and be saved.
    offer.OnOfferClaimedAction()();
    EXPECT_EQ(SavedLevel("Speed"), 1);
    // The same offer object now gives the second level's price, so the cost is read from the
    // upgrade at each call and not kept from construction.
    EXPECT_EQ(offer.GetPurchaseMoneyAmount(), 125);
    EXPECT_GE(gm->saveCount, 1);
}

TEST_F(UpgradeMenuTest, TheClaimPopupRevealsSkipAfterItsDelayAndEarnsOnce) {
    Game::PopupClaimBase* claim = manager->OpenClaimPopup();
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->skipButton->gameObject().activeSelf());
    EXPECT_TRUE(claim->normalClaimButton->gameObject().activeSelf());
    EXPECT_FALSE(claim->rewardedClaimButton->gameObject().activeSelf());
    runtime.StepFrames(60);  // 1 s: the opening (0.35 s) and the delay (1 s) are not over
    EXPECT_FALSE(claim->skipButton->gameObject().activeSelf());
    // The total is now 90 frames or 1.5 s, past the 1.35 s that the opening and the delay take
    // together.
    runtime.StepFrames(30);
    EXPECT_TRUE(claim->skipButton->gameObject().activeSelf());
    const int acceptedBefore = Game::PopupJournal::Process().accepted();
    // Three attempts in a row, two clicks and a direct reward call, with no frame between them.
    // The first closes the popup, and the other two must not be counted.
    claim->normalClaimButton->Click();
    claim->normalClaimButton->Click();
    claim->OnReward();
    EXPECT_EQ(Game::PopupJournal::Process().accepted(), acceptedBefore + 1) << "one claim per opening";
    EXPECT_FALSE(claim->IsOpen());
    EXPECT_TRUE(manager->OpenPopups().empty());
}

// Every popup of the upgrade framework closes with its "X"; the claim popup also with its skip.
TEST_F(UpgradeMenuTest, EveryPopupClosesWithItsCloseButton) {
    for (PopupType type : {PopupType::PopupUpgrade, PopupType::PopupUpgradeSingle, PopupType::ReminderMenu,
                           PopupType::LessonMenu, PopupType::PopupClaim}) {
        SCOPED_TRACE(std::string(Game::PopupTypeName(type)));
        Game::PopupBase* popup = manager->LoadPopup(type);
        ASSERT_NE(popup, nullptr);
        // Half a second lets the opening finish before the close button is looked for and pressed.
        runtime.StepFrames(30);
        ASSERT_TRUE(popup->closeButton->gameObject().activeInHierarchy());
        popup->closeButton->Click();
        EXPECT_TRUE(manager->OpenPopups().empty());
        // Gives the closed popup two frames to finish before the next type is loaded.
        runtime.StepFrames(2);
    }
    Game::PopupClaimBase* claim = manager->OpenClaimPopup();
    // Two seconds are well past the point where the skip button appears. Leaving through it closes
    // the popup without earning the reward.
    runtime.StepFrames(120);
    claim->skipButton->Click();
    EXPECT_FALSE(claim->RewardEarned());
    EXPECT_TRUE(manager->OpenPopups().empty());
    EXPECT_NE(manager->OpenLessonPopup(), nullptr);
    manager->CloseLessonPopup();
    EXPECT_TRUE(manager->OpenPopups().empty()) << "the kept lesson closes from the manager";
}

}  // namespace
