// The offer card's buttons and claims without an ads manager (a rewarded press is granted at
// once): which buttons show per purchase type, the several-views counter, the order of the
// offer's actions, and that a card pays once whatever is pressed after its claim.

#include "popups/cards/offer_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_counters.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"

namespace {

using Game::RewardedPopupButtonPurchaseType;

// Checks an offer card by handing it a scripted offer, pressing its buttons or reporting view
// results, and reading what happened. The offer answers the card from plain fields and writes a
// word to its journal whenever one of its actions runs, so the order of actions can be compared as
// a list. The fixture builds the card with its four buttons by hand and counts the card's own
// claim event separately. Each test fills in the offer before SetOffer and acts on the card only
// after it.
struct ScriptedOffer : Game::IPopupOffer {
    RewardedPopupButtonPurchaseType type = RewardedPopupButtonPurchaseType::None;
    int adsToUnlock = 0;
    bool money = false;
    int price = 0;
    std::vector<std::string> journal;

    std::string GetOfferName() const override { return "Scripted"; }
    std::string GetOfferSprite() const override { return ""; }
    // This action and the ones below capture the offer itself, so they must not run once the offer
    // has gone out of scope.
    Game::OfferAction OnOfferDeclinedAction() override { return [this] { journal.push_back("declined"); }; }
    Game::OfferAction OnOfferClaimedAction() override { return [this] { journal.push_back("claimed"); }; }
    Game::OfferAction OnOfferRewardedFinishedAction() override { return [this] { journal.push_back("rewarded"); }; }
    Game::OfferAction OnOfferUnlockRewardedEndAction() override { return [this] { journal.push_back("unlock"); }; }
    platform::GameObject* GetMyObject() const override { return nullptr; }
    int32_t GetDuration() const override { return 0; }
    RewardedPopupButtonPurchaseType GetRewardedPopupPurchaseType() const override { return type; }
    int32_t GetRewardedCountToUnlock() const override { return adsToUnlock; }
    bool CanPurchaseWithMoney() const override { return money; }
    int32_t GetPurchaseMoneyAmount() const override { return price; }
};

class OfferCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Singletons outlive a single test, so one left by an earlier test has to go before this
        // scene's score manager is added.
        TavloCore::Singleton::RemoveAll();  // the score manager is found in this test's scene
        platform::Scene::BuildScope scope(runtime.scene());
        score = &runtime.scene().CreateGameObject("ScoreManager").AddComponent<Game::ScoreManager>();
        auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "Canvas", nullptr, 0);
        auto& root = platform::ui::CreateElement("OfferCard", canvas.transform(), platform::ui::ElementLayout::Stretch());
        card = &root.gameObject().AddComponent<Game::OfferCard>();
        card->rewardedButton.Reset(&Button(root, "RewardedButton"));
        card->unlockRewardButton.Reset(&Button(root, "UnlockButton"));
        card->priceButton.Reset(&Button(root, "PriceButton"));
        card->directButton.Reset(&Button(root, "DirectButton"));
        claims = card->OnOfferClaimed.SubscribeScoped([this] { ++claimed; });
    }

    // Runs before the fixture's members are destroyed, so no singleton is left pointing into the
    // scene that goes with them.
    void TearDown() override { TavloCore::Singleton::RemoveAll(); }

    // Builds one button and fills in its parts by hand. The counter text sits on a child element,
    // apart from the button's image.
    Game::PopupButtonBase& Button(platform::ui::RectTransform& parent, const char* name) {
        auto& element = platform::ui::CreateElement(name, parent.transform(), platform::ui::ElementLayout::Stretch());
        platform::ui::AddImage(element, glm::vec4(1));
        auto& button = element.gameObject().AddComponent<Game::PopupButtonBase>();
        button.button.Reset(&element.gameObject().AddComponent<platform::ui::Button>());
        auto& counter = platform::ui::CreateElement("Counter", element.transform(), platform::ui::ElementLayout::Stretch());
        button.counterTextField.Reset(&platform::ui::AddText(counter, "", 20, glm::vec4(1)));
        return button;
    }

    // Joins the names of the shown buttons with single spaces in the fixed order of the list
    // below, whatever order they were shown in, so two buttons read "RewardedButton PriceButton".
    std::string Shown() const {
        std::string shown;
        for (const auto* button : {card->rewardedButton.get(), card->unlockRewardButton.get(), card->priceButton.get(),
                                   card->directButton.get()}) {
            if (button->IsShown()) shown += (shown.empty() ? "" : " ") + button->gameObject().name();
        }
        return shown;
    }
    // Presses the ui button itself, so the path from the button to the card is tested too.
    void Click(Game::PopupButtonBase* button) { button->button->Click(); }

    platform::Runtime runtime;
    Game::ScoreManager* score = nullptr;
    Game::OfferCard* card = nullptr;
    // Declared after the runtime and so destroyed before it: the subscription ends while the
    // card's event still exists.
    platform::ScopedSubscription claims;
    int claimed = 0;
};

TEST_F(OfferCardTest, ThePurchaseTypeAndMoneyPriceDecideTheButtons) {
    struct Case {
        RewardedPopupButtonPurchaseType type;
        bool money;
        const char* shown;
    };
    // The type picks the direct, rewarded or unlock button, and a money price adds the price
    // button. The exception is no views together with a price: the direct button goes, since the
    // offer would otherwise be free as well.
    const Case cases[] = {
        {RewardedPopupButtonPurchaseType::None, false, "DirectButton"},
        {RewardedPopupButtonPurchaseType::Single, false, "RewardedButton"},
        {RewardedPopupButtonPurchaseType::Multiple, false, "UnlockButton"},
        {RewardedPopupButtonPurchaseType::None, true, "PriceButton"},
        {RewardedPopupButtonPurchaseType::Single, true, "RewardedButton PriceButton"},
    };
    for (const Case& c : cases) {
        ScriptedOffer offer;
        offer.type = c.type;
        offer.money = c.money;
        // The same card takes each offer in turn, so it must also hide the buttons of the one
        // before.
        card->SetOffer(&offer);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.type) << " money " << c.money;
    }
}

TEST_F(OfferCardTest, AFreeClaimPaysOnceHoweverOftenItIsPressed) {
    ScriptedOffer offer;
    card->SetOffer(&offer);
    Click(card->directButton.get());
    Click(card->directButton.get());
    // A view result arriving after a free claim must not run the rewarded action; the journal
    // below would show it.
    card->OnRewardedFinished();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(offer.journal, std::vector<std::string>{"claimed"});
}

TEST_F(OfferCardTest, OneViewClaimsFirstThenRunsTheRewardedFinishedActionAndCountsAFreeReward) {
    ScriptedOffer offer;
    offer.type = RewardedPopupButtonPurchaseType::Single;
    card->SetOffer(&offer);
    // The counter belongs to the process and may hold other tests' rewards, so only the difference
    // counts.
    const int freeBefore = Game::AdCounters::Process().rewardsFree;
    // The reward is granted inside the press, so the results can be read without stepping a frame.
    Click(card->rewardedButton.get());
    EXPECT_EQ(offer.journal, (std::vector<std::string>{"claimed", "rewarded"}));
    EXPECT_EQ(Game::AdCounters::Process().rewardsFree, freeBefore + 1) << "no ads manager: granted free";
    // After the claim the card gets both another press and a bare view result, the two ways a
    // reward could reach it again.
    Click(card->rewardedButton.get());
    card->OnReward();
    EXPECT_EQ(claimed, 1) << "a late result after the claim pays nothing";
}

TEST_F(OfferCardTest, SeveralViewsCountUpAndClaimOnTheLastOne) {
    ScriptedOffer offer;
    offer.type = RewardedPopupButtonPurchaseType::Multiple;
    offer.adsToUnlock = 3;
    card->SetOffer(&offer);
    // The text is written only by the card, so reading it after each result shows the count as a
    // player would see it.
    const platform::ui::Text* counter = card->unlockRewardButton->counterTextField.get();
    EXPECT_EQ(counter->text(), "0/3");
    card->OnReward();
    EXPECT_EQ(counter->text(), "1/3");
    // A failed and a skipped view come in the middle of the count, where losing or adding one
    // would show at the next step.
    card->OnRewardFailed();
    card->OnRewardSkipped();
    EXPECT_EQ(counter->text(), "1/3") << "failures and skips leave the count";
    card->OnReward();
    EXPECT_EQ(counter->text(), "2/3");
    EXPECT_EQ(claimed, 0);
    // The third of three views claims, and the counter goes back to 0/3.
    card->OnReward();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(counter->text(), "0/3");
    // Each view runs the unlock action, and on the last one the claim comes first, so "claimed"
    // stands before the third "unlock".
    EXPECT_EQ(offer.journal, (std::vector<std::string>{"unlock", "unlock", "claimed", "unlock"}));
}

TEST_F(OfferCardTest, AMoneyPriceIsTakenOnceAndOnlyWhenCovered) {
    ScriptedOffer offer;
    offer.money = true;
    offer.price = 100;
    score->SetScore(60);
    card->SetOffer(&offer);
    // The button is refreshed by hand after each change of score, before its state is read.
    card->UpdatePurchaseButton();
    EXPECT_FALSE(card->priceButton->button->interactable());
    // Called directly, past the disabled button, so the method itself must compare 60 with 100 and
    // refuse.
    card->PurchaseWithMoney();
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(score->GameScore(), 60);
    // 60 + 40 meets the price exactly: being equal is enough to buy.
    score->IncreaseScore(40);
    card->UpdatePurchaseButton();
    EXPECT_TRUE(card->priceButton->button->interactable());
    Click(card->priceButton.get());
    // Nothing is left to pay with and the offer is already claimed; neither the count nor the
    // score may move.
    card->PurchaseWithMoney();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(score->GameScore(), 0) << "the price is taken once";
}

}  // namespace
