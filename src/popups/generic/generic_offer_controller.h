#pragma once
// GenericOfferController: the between-levels boosts (generic offers), the one-time mini offer,
// the cosmetic offer and the end-upgrade choice, opened through the popup manager. It is the
// level's offers collaborator (ILevelOffers), the bonus stage's (IBonusOffers) and joins the
// game's start-up (IStartUpPopups: the choice popup is built ahead).
//
// Offers (bundle, popup, count gate, settings key; the claim):
//   OfferGameModes             GameModes, OfferCentered3, no gate, free; opens the game-modes panel
//   OfferBonusFinished(t, m)   BonusFinished, OfferCentered2, no gate; pays max(0, t*m - t)
//   OfferStartWithScore(t)     StartWithScore, gated; t extra start levels (the mini offer's
//                              trigger), closes the mini offer
//   OfferStartUpgradeLevelValue(t)   no gate; t instant Level start-upgrade levels
//   OfferStartUpgradeIncomeValue(t)  gated; t instant Income start-upgrade levels
//   OfferEndUpgradeShieldValue(t), OfferEndUpgradePowerValue(t)  gated; opens the choice popup
//                              and, when it opens, upgrades that end upgrade by t there and
//                              closes it
// Settings: the key's two numbers; position 0 > 0 makes the claim free (for StartWithScore the
// claim is free unless position 0 is present and not above 0), otherwise one rewarded view;
// position 1 replaces the target (the multiplier for BonusFinished), fraction dropped.
// Count gate: while ShownOfferCount is below "v1_generic_offer_show_per_played_level_count"
// (default 3) a gated request only counts up; otherwise the count returns to 0 and the offer
// shows. The count starts from the game-mode manager's (when above 0), else 0 with
// "v1_generic_offer_enable_first_show" and -1 without; every write is mirrored there.
// Each claim sends "generic_offer_claimed" with "offer" (the end upgrades only when the choice
// popup opened).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bonus/stage/bonus_collaborators.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "popups/generic/generic_offer.h"
#include "shell/game/start_up_collaborators.h"
#include "shell/level/level_collaborators.h"
#include "upgrades/start/start_upgrade_base.h"

namespace Game {

class PopupManager;
class SpecialOfferPopup;

struct GenericOfferBundle {
    GenericOfferTypes targetType = GenericOfferTypes::StartWithScore;
    std::string offerName;
    std::string offerSprite;
    std::string offerDescription;
};

class GenericOfferController : public platform::Component,
                               public ILevelOffers,
                               public IBonusOffers,
                               public IStartUpPopups {
public:
    std::vector<GenericOfferBundle> offerBundleList;
    platform::Ref<PopupManager> popupManager;

    void Awake() override;

    int ShownOfferCount() const { return _shownOfferCount; }
    void SetShownOfferCount(int count);

    // Each answers the opened popup, or null (gated, no bundle, no popup manager).
    SpecialOfferPopup* OfferGameModesPopup();
    SpecialOfferPopup* OfferBonusFinishedPopup(int targetValue, int multiplier = 2);
    SpecialOfferPopup* OfferStartWithScore(int targetValue = 100);
    SpecialOfferPopup* OfferStartUpgradeLevelValue(int targetValue = 5);
    SpecialOfferPopup* OfferStartUpgradeIncomeValue(int targetValue = 5);
    SpecialOfferPopup* OfferEndUpgradeShieldValue(int targetValue = 5);
    SpecialOfferPopup* OfferEndUpgradePowerValue(int targetValue = 5);

    // ILevelOffers.
    void OpenSpecialOfferPopup() override;
    void CloseSpecialOfferPopup() override;
    void CloseSpecialOfferCostumeDisplay() override;
    bool OpenOfferChoice(std::function<void()> onClosed) override;
    bool OpenCostumeOffer(ICostumePreviewTrigger* trigger, std::function<void()> onClosed) override;
    void OfferGeneric(GenericOfferKind kind, int amount) override;
    void OfferGameModes() override { OfferGameModesPopup(); }

    // IStartUpPopups.
    void PrebuildOfferChoice() override;

    // IBonusOffers.
    bool OfferBonusFinished(int targetValue, int multiplier, std::function<void()> onClosed) override;

private:
    struct Settings {
        bool isRewarded;
        int targetValue;
    };
    static Settings ReadSettings(std::string_view key, int targetValue, bool rewardedByDefault);
    // Counts a gated request; true when the offer shows now.
    bool PassCountGate();
    const GenericOfferBundle* Bundle(GenericOfferTypes type) const;
    PopupManager* Popups() const;
    // Opens `type`'s offer in the popup of `popupType` with `description`; the claim runs
    // `claim` and sends "generic_offer_claimed" with `eventName` (empty: the claim sends it).
    SpecialOfferPopup* Open(GenericOfferTypes type, bool centered3, const Settings& settings,
                            const std::string& description, std::function<void()> claim,
                            std::string_view eventName);
    SpecialOfferPopup* OfferEndUpgrade(GenericOfferTypes type, StartTypes upgrade, std::string_view key,
                                       std::string_view eventName, int targetValue);

    std::map<GenericOfferTypes, GenericOfferBundle> _bundleDict;
    int _shownOfferCount = -1;
};

}  // namespace Game
