// The game's offers in the real game scene: every popup it opens closes with its close button
// (declined, nothing paid), claims pay once, the generic offers' count gate and settings, and
// the level-start roll by its weights and counters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "popups/cards/popup_button_names.h"
#include "popups/framework/popup_manager.h"
#include "popups/generic/generic_offer_controller.h"
#include "popups/offers/mini_offer_popup.h"
#include "popups/offers/offer_choice_popup.h"
#include "popups/offers/special_offer_popup.h"
#include "shell/game/game_test_fixture.h"
#include "shell/level/level.h"
#include "shell/score/score_manager.h"
#include "upgrades/values/upgrade_values.h"

namespace {

using Game::PopupBase;
using Game::PopupType;

// Opens the game's offers through the generic offer controller in the running game scene, presses
// their buttons by name and compares the score, the upgrade values and the manager's list of open
// popups. Start has to come first in each test: it puts the remote settings in place, starts the
// game, looks up the shared pointers and clears what the level start opened. Some offers pass a
// count gate that swallows requests, so tests that need such an offer at once set the gate's count
// beforehand.
class GenericOfferTest : public testing_support::GameSceneTest {
protected:
    // Starts the game with `overrides`; the level start's own roll shows nothing unless a
    // test asks for a show percent (it would move the count gate by chance).
    void Start(const std::vector<std::pair<std::string, std::string>>& overrides = {}) {
        // Set before the caller's overrides, so a test that passes the same key replaces this 0.
        remote->SetOverride("v1_generic_offer_show_percent", "0");
        for (const auto& [key, value] : overrides) remote->SetOverride(key, value);
        StartGame();
        runtime->StepFrames(5);
        popups = Game::PopupManager::Instance();
        controller = runtime->scene().FindFirst<Game::GenericOfferController>();
        score = runtime->scene().FindFirst<Game::ScoreManager>();
        // ASSERT_TRUE returns from the function it stands in, which is why Start has to return
        // void.
        ASSERT_TRUE(popups && controller && score);
        popups->CloseAllPopups();  // the level start's mini offer
        runtime->Step();
    }
    // The button `name` of an open popup, or null.
    platform::ui::Button* ButtonOf(PopupBase& popup, const char* name) const {
        for (auto* button : popup.gameObject().GetComponentsInChildren<platform::ui::Button>()) {
            // A hidden button counts as missing, so a null result also serves to show that a card
            // does not offer that way to claim.
            if (button->gameObject().name() == name && button->gameObject().activeInHierarchy()) return button;
        }
        return nullptr;
    }
    // Names in the order of the manager's list, so a comparison with a one-name vector also proves
    // that nothing else is open.
    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (PopupBase* popup : popups->OpenPopups()) names.push_back(popup->ReportName());
        return names;
    }

    // These three are null until Start has run, and each further Start looks them up again for the
    // scene it has just started.
    Game::PopupManager* popups = nullptr;
    Game::GenericOfferController* controller = nullptr;
    Game::ScoreManager* score = nullptr;
};

TEST_F(GenericOfferTest, EveryPopupTheGameOpensClosesWithItsCloseButtonAndPaysNothing) {
    // With a count of 1 the gate swallows a single request before it shows an offer, which is why
    // the income case below asks twice and uses the second result.
    Start({{"v1_generic_offer_show_per_played_level_count", "1"}, {"v1_generic_offer_enable_first_show", "true"}});
    const int money = score->GameScore();
    const int extra = Game::UpgradeValues::CurrentExtraStartLevelValue();
    struct Case {
        const char* name;
        std::function<PopupBase*()> open;
    };
    // Captured by reference in a case below, so it has to be declared ahead of the cases and
    // outlive them.
    int closedCalls = 0;
    // Each entry opens one popup and hands it back. Where the controller's call does not return
    // the popup, the entry takes the last of the open list, which works because each round leaves
    // that list empty for the next.
    const Case cases[] = {
        {"GameModes", [&] { return controller->OfferGameModesPopup(); }},
        {"BonusFinished", [&] {
             controller->OfferBonusFinished(120, 2, [&] { ++closedCalls; });
             return popups->OpenPopups().empty() ? nullptr : popups->OpenPopups().back();
         }},
        {"StartUpgradeLevel", [&] { return controller->OfferStartUpgradeLevelValue(); }},
        {"StartUpgradeIncome", [&] {
             controller->OfferStartUpgradeIncomeValue();  // counted (0 -> 1)
             return controller->OfferStartUpgradeIncomeValue();
         }},
        {"MiniOffer", [&] {
             controller->OpenSpecialOfferPopup();
             return popups->OpenPopups().empty() ? nullptr : popups->OpenPopups().back();
         }},
        {"OfferChoice", [&] { return popups->OpenOfferChoice(true); }},
    };
    for (const Case& c : cases) {
        PopupBase* popup = c.open();
        ASSERT_NE(popup, nullptr) << c.name;
        // Popups without a report name are checked by the name of their type instead.
        EXPECT_EQ(popup->ReportName().empty() ? std::string(Game::PopupTypeName(popup->popupType)) : popup->ReportName(),
                  c.name);
        runtime->StepFrames(3);
        platform::ui::Button* close = ButtonOf(*popup, Game::PopupButtonNames::kClose);
        ASSERT_NE(close, nullptr) << c.name;
        // Goes through the popup's own button rather than CloseAllPopups, since declining by the
        // player is what must cost and pay nothing.
        close->Click();
        runtime->StepFrames(2);
        EXPECT_TRUE(popups->OpenPopups().empty()) << c.name;
    }
    // Only the bonus case passes this callback, so one call is right for the whole loop.
    EXPECT_EQ(closedCalls, 1) << "the bonus stage goes on once its offer closes";
    EXPECT_EQ(score->GameScore(), money);
    EXPECT_EQ(Game::UpgradeValues::CurrentExtraStartLevelValue(), extra);
}

TEST_F(GenericOfferTest, TheBonusFinishedClaimPaysTheExtraOnceAndLabelsItsMultiplier) {
    // Position 0 above 0: a free claim; position 1: the multiplier.
    Start({{"v1_generic_offer_bonus_finished_settings", "1,3"}});
    const int money = score->GameScore();
    int closedCalls = 0;
    ASSERT_TRUE(controller->OfferBonusFinished(120, 2, [&] { ++closedCalls; }));
    // The offer call gives no popup pointer here, so the popup is taken from the open list and
    // cast to reach its card.
    auto* popup = dynamic_cast<Game::SpecialOfferPopup*>(popups->OpenPopups().back());
    ASSERT_NE(popup, nullptr);
    platform::ui::Button* claim = ButtonOf(*popup, Game::PopupButtonNames::kDirect);
    ASSERT_NE(claim, nullptr);
    // The 3 comes from the second number of the settings, not from the 2 passed to the call.
    EXPECT_EQ(popup->CurrentCard()->directButton->buttonText->text(), "Claim 3X");
    // Two presses with no frame between them; only the first may pay.
    claim->Click();
    claim->Click();
    runtime->StepFrames(2);
    // Only the part above the 120 is paid: 120 x 3 = 360, less 120, is 240. A second payment would
    // add 480.
    EXPECT_EQ(score->GameScore(), money + 240) << "120 x 3 - 120, once";
    EXPECT_EQ(closedCalls, 1);
    EXPECT_TRUE(popups->OpenPopups().empty());
}

TEST_F(GenericOfferTest, StartWithScoreSettingsOfZeroAnd250AskForOneViewAndGive250StartLevels) {
    // The 0 in first position rules out the free claim, so the card asks for one view; the 250 is
    // the number of start levels it gives.
    Start({{"v1_generic_offer_start_with_score_settings", "0,250"}});
    controller->SetShownOfferCount(3);  // the gate lets the next request through
    Game::SpecialOfferPopup* popup = controller->OfferStartWithScore();
    ASSERT_NE(popup, nullptr);
    Game::OfferCard* card = popup->CurrentCard();
    EXPECT_EQ(card->purchaseType, Game::RewardedPopupButtonPurchaseType::Single);
    // The free claim's button must be hidden, not just unused, when a view is asked for.
    EXPECT_EQ(ButtonOf(*popup, Game::PopupButtonNames::kDirect), nullptr);
    ASSERT_NE(ButtonOf(*popup, Game::PopupButtonNames::kRewarded), nullptr);
    const int extra = Game::UpgradeValues::CurrentExtraStartLevelValue();
    // Reported directly to the card, twice, without pressing the button: the second report must
    // not make it 500.
    card->OnReward();  // the finished view, as the ads manager reports it
    card->OnReward();
    runtime->StepFrames(2);
    EXPECT_EQ(Game::UpgradeValues::CurrentExtraStartLevelValue(), extra + 250);
    EXPECT_TRUE(popups->OpenPopups().empty());
}

TEST_F(GenericOfferTest, TheCountGateSwallowsRequestsUntilItsCountAndTheFirstShowStartsItAtZero) {
    struct Case {
        const char* firstShow;
        std::vector<bool> shown;  // per gated request
    };
    // The lists follow the count. Starting from 0, three requests count to 1, 2 and 3 and the
    // fourth shows; the count then starts over, so the eighth shows as well. With the first show
    // off it takes one request more, the fifth, and after that the same four per show: the ninth.
    const Case cases[] = {
        {"false", {false, false, false, false, true, false, false, false, true}},
        {"true", {false, false, false, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstShow);
        // Drops the previous case's settings, as overrides would otherwise carry over into the
        // next start.
        remote->ClearOverrides();
        Start({{"v1_generic_offer_enable_first_show", c.firstShow}});
        std::vector<bool> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            Game::SpecialOfferPopup* popup = controller->OfferEndUpgradePowerValue();
            shown.push_back(popup != nullptr);
            // Emptied before the ungated offer is asked for, so that one cannot meet a popup left
            // open by the gated request.
            popups->CloseAllPopups();
            // The ungated offer shows every time, whatever the count.
            EXPECT_NE(controller->OfferStartUpgradeLevelValue(), nullptr);
            popups->CloseAllPopups();
            runtime->Step();
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(GenericOfferTest, TheLevelStartRollPicksByWeightsAndCounts) {
    struct Case {
        const char* weights;
        std::vector<std::string> popupsPerRoll;  // "" where nothing shows
    };
    // The five numbers act as rising bounds tried in order, not as shares: five times 100 gives
    // the first offer everything. With 0,0,50,100,100 the first two can never be drawn, and the
    // range is split between the next two; the "*" stands for either of them, as the draw decides
    // which.
    const Case cases[] = {
        // Everything on the start-with-score offer: gated, shows on the 5th roll (first show off).
        {"100,100,100,100,100", {"", "", "", "", "StartWithScore", "", ""}},
        // The start-level offer: not gated, every roll.
        {"0,100,100,100,100", {"StartUpgradeLevel", "StartUpgradeLevel", "StartUpgradeLevel"}},
        // Income and shield share the gate's count.
        {"0,0,50,100,100", {"", "", "", "", "*", "", "", "", "*"}},
        // Weights below every draw: nothing.
        {"0,0,0,0,0", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weights);
        remote->ClearOverrides();
        // Replaces the 0 that Start sets, so each roll goes on to the weights.
        Start({{"v1_generic_offer_show_percent", "100"},
               {"v1_generic_offer_weight_settings", c.weights},
               {"v1_generic_offer_enable_last_shown_level_check", "false"},
               {"gm_show_start_level", "1000"}});
        auto* level = runtime->scene().FindFirst<Game::Level>();
        ASSERT_NE(level, nullptr);
        controller->SetShownOfferCount(-1);  // as before the level start's own roll
        // Seeded after the start, so draws used up by starting the game cannot shift the rolls,
        // and a run repeats the same picks.
        platform::RandomSource::Default().Seed(11);
        for (size_t roll = 0; roll < c.popupsPerRoll.size(); ++roll) {
            level->OfferGenericRandom(true);
            const std::vector<std::string> open = OpenNames();
            const std::string& expected = c.popupsPerRoll[roll];
            if (expected.empty()) {
                EXPECT_TRUE(open.empty()) << "roll " << roll;
            } else if (expected == "*") {
                ASSERT_EQ(open.size(), 1u) << "roll " << roll;
                EXPECT_TRUE(open[0] == "StartUpgradeIncome" || open[0] == "EndUpgradeShield") << open[0];
            } else {
                EXPECT_EQ(open, std::vector<std::string>{expected}) << "roll " << roll;
            }
            // Leaves the list empty, so the next roll's names are its own.
            popups->CloseAllPopups();
            runtime->Step();
        }
    }
}

TEST_F(GenericOfferTest, TheEndUpgradeOfferUpgradesThroughTheChoicePopupAndClosesIt) {
    // The 1 above zero makes the claim free, and the 4 is the shield amount it adds.
    Start({{"v1_generic_offer_end_upgrade_shield_value_settings", "1,4"}, {"v1_end_upgrade_show_level_number", "0"}});
    // Puts the count where the gate shows the very next request, so no swallowed ones are needed.
    controller->SetShownOfferCount(3);
    Game::SpecialOfferPopup* popup = controller->OfferEndUpgradeShieldValue();
    ASSERT_NE(popup, nullptr);
    const int shieldBefore = Game::UpgradeValues::CurrentShieldValue();
    platform::ui::Button* claim = ButtonOf(*popup, Game::PopupButtonNames::kDirect);
    ASSERT_NE(claim, nullptr);
    // The claim is carried out by another popup, so the check below wants the whole list empty,
    // not just this offer gone.
    claim->Click();
    runtime->StepFrames(2);
    EXPECT_TRUE(popups->OpenPopups().empty()) << "the choice popup opened and closed again";
    EXPECT_EQ(Game::UpgradeValues::CurrentShieldValue(), shieldBefore + 4);
}

}  // namespace
