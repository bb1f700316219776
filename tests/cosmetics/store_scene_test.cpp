// The store in the game scene: opening and closing, the item states and actions, the forced
// opening, the camera and the game state.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "cosmetics/store/store_cosmetic_controller.h"
#include "cosmetics/store/store_screen.h"
#include "platform/camera/camera_brain.h"
#include "shell/game/game_test_fixture.h"
#include "shell/state/game_state_handler.h"

namespace {

using Game::GameState;
using Game::StoreUIManager;

// Drives the store through its buttons and public methods in a running game scene, then checks
// four places that must agree: the buttons shown, the money, the cosmetics owned and the save
// text. Start has to run first in each test, because the helpers use the pointers it fills in.
class StoreSceneTest : public testing_support::GameSceneTest {
protected:
    // Starts a run and looks everything up again. After a second call in the same test, use the
    // members and not a reference kept from the first run.
    StoreUIManager& Start() {
        gm = &StartGame();
        runtime->StepFrames(30);
        store = runtime->scene().FindFirst<StoreUIManager>();
        cosmetics = runtime->scene().FindFirst<Game::CosmeticManager>();
        EXPECT_TRUE(store && store->IsInit());
        return *store;
    }
    // Asks for active in the hierarchy, so a button that is itself active but sits under a hidden
    // parent counts as not shown.
    static bool Shown(const platform::Ref<platform::ui::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // Searches the costume tabs and then the accessory tabs by cosmetic name, skipping empty
    // button slots. Null means that no tab holds the item.
    Game::StoreItemButton* Item(const std::string& name) const {
        for (const auto* list : {&store->storeTabCostumeList, &store->storeTabAccessoryList}) {
            for (const auto& tab : *list)
                for (const auto& button : tab->Buttons())
                    if (button && button->Data()->cosmeticName == name) return button.get();
        }
        return nullptr;
    }
    // Money is held both in the save data and in the score manager. Both are set so that they
    // start equal, as a purchase is expected to leave them.
    void SetMoney(int money) {
        gm->ActiveSaveData.score = money;
        gm->ScoreManager->SetScore(money);
    }
    // Collects the names in the fixed order of this list, so ElementsAre compares the whole set of
    // visible actions: an extra button fails the test as much as an absent one.
    std::vector<std::string> Actions() const {
        std::vector<std::string> shown;
        for (const auto* button : {&store->buyButton, &store->rewardedButton, &store->selectButton,
                                   &store->selectedButton, &store->freeButton}) {
            if (Shown(*button)) shown.push_back((*button)->gameObject().name());
        }
        return shown;
    }
    // The name is matched with its quotes, so looking for store_open does not match a longer name
    // that merely starts with it. The search covers the lines recorded so far and does not check
    // how often an event occurs.
    bool Logged(const std::string& event) const {
        for (const std::string& line : analytics->recordedLines())
            if (line.find("\"" + event + "\"") != std::string::npos) return true;
        return false;
    }

    Game::GameManager* gm = nullptr;
    StoreUIManager* store = nullptr;
    Game::CosmeticManager* cosmetics = nullptr;
};

TEST_F(StoreSceneTest, TheStartScreenButtonOpensTheStoreOnThePodiumAndClosingReturns) {
    StoreUIManager& shop = Start();
    ASSERT_TRUE(Shown(shop.openButton));
    // The counters are declared before the subscriptions whose callbacks hold references to them,
    // so they outlive those subscriptions.
    int closes = 0;
    int closesWithChanges = 0;
    auto closed = shop.OnStoreClose.SubscribeScoped([&] { ++closes; });
    auto changed = shop.OnStoreCloseWithChanges.SubscribeScoped([&] { ++closesWithChanges; });

    ASSERT_TRUE(shop.openButton->Click());
    EXPECT_TRUE(shop.StoreIsOpen());
    EXPECT_EQ(Game::GameStateHandler::Instance()->CurrentState(), GameState::Store);
    EXPECT_FALSE(Shown(shop.openButton));
    EXPECT_THAT(Actions(), testing::ElementsAre("SelectedButton")) << "the worn costume is selected";
    EXPECT_EQ(shop.CurrentCosmetic()->cosmeticName, "Classic");
    // The camera is checked a few frames after the store opens and again after it closes. The
    // limits, under 8 and over 100 units from the podium, are far enough apart that one position
    // can't pass both.
    runtime->StepFrames(5);
    const auto* brain = runtime->scene().FindFirst<platform::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_LT(glm::distance(brain->transform().position(), Game::kStorePodiumPosition), 8.0f) << "the camera shows the podium";
    EXPECT_TRUE(Logged("store_open"));

    ASSERT_TRUE(shop.closeButton->Click());
    EXPECT_FALSE(shop.StoreIsOpen());
    EXPECT_EQ(Game::GameStateHandler::Instance()->CurrentState(), GameState::Init);
    EXPECT_TRUE(Shown(shop.openButton));
    EXPECT_EQ(closes, 1);
    // Nothing was chosen during this visit, so only the plain close event is raised.
    EXPECT_EQ(closesWithChanges, 0);
    EXPECT_TRUE(Logged("store_close"));
    runtime->StepFrames(5);
    EXPECT_GT(glm::distance(brain->transform().position(), Game::kStorePodiumPosition), 100.0f) << "back at the ball";
}

TEST_F(StoreSceneTest, ALockedLevelRewardShowsItsSilhouetteLevelAndNoAction) {
    StoreUIManager& shop = Start();
    shop.OpenStore();
    Game::StoreItemButton* emerald = Item("Emerald");
    ASSERT_NE(emerald, nullptr);
    EXPECT_TRUE(emerald->lockImage->activeSelf());
    EXPECT_TRUE(emerald->unlockLevelText->gameObject().activeSelf());
    EXPECT_EQ(emerald->unlockLevelText->text(), "Lv3");
    // A locked item shows its silhouette in the list, and the podium follows with a silhouette
    // object instead of the real costume.
    EXPECT_EQ(emerald->itemImageSprite->sprite(), emerald->Data()->siluetSprite);
    ASSERT_TRUE(emerald->itemButton->Click());
    EXPECT_TRUE(Actions().empty());
    EXPECT_EQ(shop.descriptionText->text(), "需解锁关卡 3");
    // The podium is given some frames after the click to show the new preview.
    runtime->StepFrames(20);
    const auto* podium = runtime->scene().FindFirst<Game::StoreCosmeticController>();
    ASSERT_TRUE(podium && podium->CurrentPreview());
    EXPECT_EQ(podium->CurrentPreview()->name(), "CosmeticSilhouette/Emerald");
}

TEST_F(StoreSceneTest, BuyingWithExactlyTheCostLeavesNothingAndWearsIt) {
    StoreUIManager& shop = Start();
    // One below the price of 250, to test the limit from both sides: 249 must be refused and 250
    // accepted.
    SetMoney(249);
    shop.OpenStore();
    Game::StoreItemButton* ruby = Item("Ruby");
    ASSERT_NE(ruby, nullptr);
    ruby->itemButton->Click();
    EXPECT_THAT(Actions(), testing::ElementsAre("BuyButton"));
    EXPECT_EQ(shop.costText->text(), "$250");
    EXPECT_FALSE(shop.buyButton->interactable()) << "one short";
    // Goes past the disabled button on purpose: BuySelected must check the money itself and leave
    // both the item and the 249 untouched.
    shop.BuySelected();
    EXPECT_FALSE(cosmetics->IsOwned(*ruby->Data()));
    EXPECT_EQ(gm->ScoreManager->GameScore(), 249);

    SetMoney(250);
    // Selected again after the money changes, so that the buy button is judged against 250.
    ruby->itemButton->Click();
    ASSERT_TRUE(shop.buyButton->interactable());
    ASSERT_TRUE(shop.buyButton->Click());
    EXPECT_EQ(gm->ScoreManager->GameScore(), 0);
    EXPECT_EQ(gm->ActiveSaveData.score, 0);
    // The new score is in the save text while the store is still open, so the purchase does not
    // wait for the close.
    EXPECT_THAT(SaveText(), testing::HasSubstr("\"score\":0"));
    EXPECT_TRUE(cosmetics->IsOwned(*ruby->Data()));
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "Ruby");
    EXPECT_THAT(Actions(), testing::ElementsAre("SelectedButton"));
    EXPECT_TRUE(Logged("store_use_costume"));
    shop.BuySelected();
    EXPECT_EQ(gm->ScoreManager->GameScore(), 0) << "an owned item is never paid twice";

    int closesWithChanges = 0;
    // Subscribing after the purchase is early enough, because the event belongs to the close. One
    // visit with a purchase raises it once.
    auto changed = shop.OnStoreCloseWithChanges.SubscribeScoped([&] { ++closesWithChanges; });
    shop.CloseStore();
    EXPECT_EQ(closesWithChanges, 1);
}

TEST_F(StoreSceneTest, AnAdvertisementThatShowsNothingGivesNothingAndWithoutAdsItIsGiven) {
    StoreUIManager& shop = Start();
    shop.OpenStore();
    Game::StoreItemButton* candy = Item("Candy");
    ASSERT_NE(candy, nullptr);
    candy->itemButton->Click();
    EXPECT_THAT(Actions(), testing::ElementsAre("RewardedButton"));
    // This scene's ads manager has no network: no view, nothing taken, the button stays.
    shop.RewardedSelected();
    // Leaves time for a reward that arrives late, so the checks below would catch it.
    runtime->StepFrames(5);
    EXPECT_FALSE(cosmetics->IsOwned(*candy->Data()));
    EXPECT_THAT(Actions(), testing::ElementsAre("RewardedButton"));

    // Without an ads manager the reward is given at once.
    auto* ads = runtime->scene().FindFirst<Game::AdsManager>();
    ASSERT_NE(ads, nullptr);
    platform::Destroy(ads->gameObject());
    // A frame passes after Destroy so that the ads manager is gone before the store looks for it.
    runtime->StepFrames(1);
    shop.RewardedSelected();
    EXPECT_TRUE(cosmetics->IsOwned(*candy->Data()));
    // A cosmetic gained through the reward is also put on, just as a bought one is.
    EXPECT_EQ(cosmetics->GetCurrentCostumeData()->cosmeticName, "Candy");
    EXPECT_TRUE(Logged("rw_store_purchase"));
    EXPECT_THAT(Actions(), testing::ElementsAre("SelectedButton"));
}

TEST_F(StoreSceneTest, TheRemoteLevelsOpenTheStoreOnceEachOverTheSavesLife) {
    // Set before Start, because the forced opening happens while the level starts.
    remote->SetOverride("v1_store_force_open_level_Keys", "1,2");
    StoreUIManager& shop = Start();
    EXPECT_TRUE(shop.StoreIsOpen());
    // Only the level reached is recorded, followed by a comma. Level 2 is also in the remote list
    // but stays unrecorded until its turn.
    EXPECT_EQ(gm->ActiveSaveData.remoteStoreForceLevels, "1,");
    EXPECT_THAT(SaveText(), testing::HasSubstr("\"remoteStoreForceLevels\":\"1,\""));
    shop.CloseStore();

    // The save carries over to the new run, so level 1 is found in the record: the store stays
    // shut and the text stays "1," without a second entry.
    Start();  // the same level again, as a new run
    EXPECT_FALSE(store->StoreIsOpen());
    EXPECT_EQ(gm->ActiveSaveData.remoteStoreForceLevels, "1,");
}

}  // namespace
