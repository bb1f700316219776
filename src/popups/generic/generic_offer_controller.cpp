/*
 * Puts together the offers shown around a level and wires what happens when they are claimed. An
 * offer method typically reads its remote settings, builds a description from its bundle and
 * passes a claim function to Open, which shows the popup and reports the claim. Start-with-score,
 * income and the end upgrades must first pass a gate driven by one shared counter, which is
 * mirrored in GameModeManager. Claim functions look up the objects they act on when they run, as
 * these may have changed since the offer was shown.
 */
#include "popups/generic/generic_offer_controller.h"

#include <algorithm>
#include <cmath>

#include "cosmetics/manager/cosmetic_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "popups/framework/popup_manager.h"
#include "popups/generic/cosmetic_offer.h"
#include "popups/generic/one_time_special_offer.h"
#include "popups/offers/offer_choice_popup.h"
#include "popups/offers/special_offer_popup.h"
#include "race/modes/game_mode_manager.h"
#include "race/modes/game_mode_ui.h"
#include "remote/general_helper_remote.h"
#include "remote/publisher_events/generic_event_keys.h"
#include "remote/publisher_events/publisher_events.h"
#include "remote/publisher_events/tavlo_params.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/level_content.h"
#include "shell/level/level_game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "upgrades/start/start_upgrade_manager.h"
#include "util/saturating.h"

namespace Game {

namespace {

// Gives null both without a current scene and without a T in it, so callers need a single test.
template <class T>
T* FindInScene() {
    platform::Scene* scene = platform::Scene::Current();
    return scene ? scene->FindFirst<T>() : nullptr;
}

void SendClaimed(std::string_view offer) {
    PublisherEvents::TavloEvent(GenericEventKeys::GenericOfferClaimed, TavloParams::New().Set("offer", offer));
}

}  // namespace

void GenericOfferController::Awake() {
    // emplace keeps the first bundle of a type; later ones with the same type are ignored.
    for (const GenericOfferBundle& bundle : offerBundleList) _bundleDict.emplace(bundle.targetType, bundle);
    const GameModeManager* modes = GameModeManager::Instance();
    // A positive count left in GameModeManager is carried on, so the gate continues where it
    // stood. Otherwise the count starts at 0 or -1 depending on the remote flag, and -1 means one
    // more refused call before the gate opens.
    if (modes && modes->GenericOfferCount > 0) {
        _shownOfferCount = modes->GenericOfferCount;
    } else {
        _shownOfferCount = PublisherExtension::GetRemoteBool(RemoteKeys::GenericOfferEnableFirstShow, false) ? 0 : -1;
        if (GameModeManager* live = GameModeManager::Instance()) live->GenericOfferCount = _shownOfferCount;
    }
}

void GenericOfferController::SetShownOfferCount(int count) {
    _shownOfferCount = count;
    if (GameModeManager* modes = GameModeManager::Instance()) modes->GenericOfferCount = count;
}

// Counts refused calls until the needed number is reached. With 3 needed and a count of 0, three
// calls return false and raise it to 1, 2 and 3; the fourth returns true and sets it back to 0.
// The reset happens before any popup is opened, so a pass is spent even if the popup then fails to
// load. Call it once per offer attempt, since each call changes the count.
bool GenericOfferController::PassCountGate() {
    const int needed = PublisherExtension::GetRemoteInt(RemoteKeys::GenericOfferShowPerPlayedLevelCount, 3);
    if (_shownOfferCount < needed) {
        SetShownOfferCount(TavloCore::SaturatingAdd(_shownOfferCount, 1));
        return false;
    }
    SetShownOfferCount(0);
    return true;
}

GenericOfferController::Settings GenericOfferController::ReadSettings(std::string_view key, int targetValue,
                                                                      bool rewardedByDefault) {
    const std::map<int, float> values = GeneralHelper::SetRemoteVariables(key, 2);
    Settings settings{rewardedByDefault, targetValue};
    if (const auto first = values.find(0); first != values.end()) settings.isRewarded = first->second > 0.0f;
    if (const auto second = values.find(1); second != values.end()) {
        settings.targetValue = TavloCore::ClampToInt32(static_cast<int64_t>(std::trunc(double{second->second})));
    }
    return settings;
}

// The pointer refers into _bundleDict, so it must not be kept beyond the entry. Callers use it for
// the description and accept null; it is Open that refuses to show an offer without a bundle.
const GenericOfferBundle* GenericOfferController::Bundle(GenericOfferTypes type) const {
    const auto found = _bundleDict.find(type);
    if (found != _bundleDict.end()) return &found->second;
    platform::log::Error("generic offers: no bundle for " + std::string(GenericOfferTypeName(type)));
    return nullptr;
}

// A manager assigned to this controller takes precedence over the global instance.
PopupManager* GenericOfferController::Popups() const {
    if (PopupManager* manager = popupManager.get()) return manager;
    return PopupManager::Instance();
}

SpecialOfferPopup* GenericOfferController::Open(GenericOfferTypes type, bool centered3, const Settings& settings,
                                                const std::string& description, std::function<void()> claim,
                                                std::string_view eventName) {
    PopupManager* popups = Popups();
    const GenericOfferBundle* bundle = Bundle(type);
    if (!popups || !bundle) return nullptr;
    // The claim function runs first and the event is sent after it, whatever the claim achieved. A
    // caller that wants to report only on success passes an empty eventName and sends the event
    // itself. The name is copied into a string because the action outlives this call, while a
    // string_view would not keep its text alive.
    auto offer = std::make_shared<GenericOffer>(
        bundle->offerName, bundle->offerSprite,
        [claim = std::move(claim), event = std::string(eventName)] {
            if (claim) claim();
            if (!event.empty()) SendClaimed(event);
        },
        settings.isRewarded);
    SpecialOfferPopup* popup = centered3 ? popups->OpenOfferPopupCentered3(offer) : popups->OpenOfferPopupCentered2(offer);
    if (!popup) return nullptr;
    popup->SetReportName(std::string(GenericOfferTypeName(type)));
    popup->ChangeDescription(description);
    // The description goes to the popup and also to its current card, if it has one.
    if (OfferCard* card = popup->CurrentCard()) card->ChangeDescription(description);
    return popup;
}

// Has neither a count gate nor remote settings: isRewarded is fixed to true, so the claim button
// is free.
SpecialOfferPopup* GenericOfferController::OfferGameModesPopup() {
    SpecialOfferPopup* popup = Open(
        GenericOfferTypes::GameModes, true, Settings{true, 0}, "",
        [] {
            if (GameModeManager* modes = GameModeManager::Instance()) {
                if (GameModeUI* ui = modes->GetGameModeUI()) ui->OpenGameModesPanel();
            }
        },
        "game_modes_claim");
    // Only one of the two buttons may be present, so the label is set on whichever exists.
    if (OfferCard* card = popup ? popup->CurrentCard() : nullptr) {
        if (PopupButtonBase* rewarded = card->rewardedButton.get()) rewarded->ChangeButtonText(" 拿 ");
        if (PopupButtonBase* direct = card->directButton.get()) direct->ChangeButtonText(" 拿 ");
    }
    return popup;
}

SpecialOfferPopup* GenericOfferController::OfferBonusFinishedPopup(int targetValue, int multiplier) {
    const Settings settings = ReadSettings(RemoteKeys::GenericOfferBonusFinishedSettings, multiplier, false);
    // The multiplier passed in is just the default; the remote value, if there is one, drives the
    // payout, the button label and the claim alike.
    const int factor = settings.targetValue;
    const GenericOfferBundle* bundle = Bundle(GenericOfferTypes::BonusFinished);
    const std::string description =
        (bundle ? bundle->offerDescription : std::string()) + std::to_string(targetValue) + "$";
    SpecialOfferPopup* popup = Open(
        GenericOfferTypes::BonusFinished, false, Settings{settings.isRewarded, factor}, description,
        [targetValue, factor] {
            // Only the part above targetValue is added. With 100 and a factor of 3 the extra is
            // 200; with a factor of 1 it is 0 and the claim ends without saving. The product is
            // made in 64 bits and clamped afterwards, so large values do not overflow.
            const int64_t extra = std::max<int64_t>(0, int64_t{targetValue} * factor - targetValue);
            ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>();
            if (!score || extra == 0) return;
            score->IncreaseScore(TavloCore::ClampToInt32(extra));
            if (ILevelGameManager* gameManager = ILevelGameManager::Find()) {
                // Has to follow IncreaseScore, so that the record is saved with the raised score.
                gameManager->CalculateScoreForSave();
                gameManager->SaveRecord();
            }
        },
        "bonus_finished_claim");
    if (OfferCard* card = popup ? popup->CurrentCard() : nullptr) {
        const std::string label = "Claim " + std::to_string(factor) + "X";
        if (PopupButtonBase* rewarded = card->rewardedButton.get()) rewarded->ChangeButtonText(label);
        if (PopupButtonBase* direct = card->directButton.get()) direct->ChangeButtonText(label);
    }
    return popup;
}

SpecialOfferPopup* GenericOfferController::OfferStartWithScore(int targetValue) {
    // The gate comes first, so a refused call neither reads settings nor looks up the bundle.
    if (!PassCountGate()) return nullptr;
    const Settings settings = ReadSettings(RemoteKeys::GenericOfferStartWithScoreSettings, targetValue, true);
    const GenericOfferBundle* bundle = Bundle(GenericOfferTypes::StartWithScore);
    const std::string description =
        (bundle ? bundle->offerDescription : std::string()) + std::to_string(settings.targetValue);
    const int value = settings.targetValue;
    return Open(
        GenericOfferTypes::StartWithScore, false, settings, description,
        [this, value] {
            // The mini offer is asked to apply the value and is then closed, so the same boost
            // does not stay on display. The lambda uses this, so the controller must still exist
            // when the offer is claimed.
            OneTimeSpecialOffer* mini = Popups() ? Popups()->GetOneTimeSpecialOffer() : nullptr;
            if (!mini) return;
            mini->Trigger(value);
            mini->ClosePopup();
        },
        "start_with_score");
}

// Unlike the income offer this one does not go through the count gate, so it neither waits for the
// counter nor changes it. A value of 2 gives a description starting with "+2", followed by the
// bundle's text.
SpecialOfferPopup* GenericOfferController::OfferStartUpgradeLevelValue(int targetValue) {
    const Settings settings = ReadSettings(RemoteKeys::GenericOfferStartUpgradeLevelValueSettings, targetValue, false);
    const GenericOfferBundle* bundle = Bundle(GenericOfferTypes::StartUpgradeLevel);
    const int value = settings.targetValue;
    return Open(
        GenericOfferTypes::StartUpgradeLevel, false, settings,
        "+" + std::to_string(value) + (bundle ? bundle->offerDescription : std::string()),
        [value] {
            // Without a StartUpgradeManager in the current scene the claim changes nothing.
            if (auto* upgrades = FindInScene<StartUpgradeManager>()) upgrades->InstantUpgradeScoreLevel(value);
        },
        "start_upgrade_level_value");
}

SpecialOfferPopup* GenericOfferController::OfferStartUpgradeIncomeValue(int targetValue) {
    // Uses the same counter as start-with-score and the end upgrades, so a refused call here also
    // brings those closer to being shown.
    if (!PassCountGate()) return nullptr;
    const Settings settings = ReadSettings(RemoteKeys::GenericOfferStartUpgradeIncomeValueSettings, targetValue, false);
    const GenericOfferBundle* bundle = Bundle(GenericOfferTypes::StartUpgradeIncome);
    const int value = settings.targetValue;
    return Open(
        GenericOfferTypes::StartUpgradeIncome, false, settings,
        "+" + std::to_string(value) + (bundle ? bundle->offerDescription : std::string()),
        [value] {
            if (auto* upgrades = FindInScene<StartUpgradeManager>()) upgrades->InstantUpgradeIncome(value);
        },
        "start_upgrade_income_value");
}

// Common path of the shield and power offers, which differ in their type, remote key and event
// name.
SpecialOfferPopup* GenericOfferController::OfferEndUpgrade(GenericOfferTypes type, StartTypes upgrade,
                                                            std::string_view key, std::string_view eventName,
                                                            int targetValue) {
    if (!PassCountGate()) return nullptr;
    const Settings settings = ReadSettings(key, targetValue, false);
    const GenericOfferBundle* bundle = Bundle(type);
    const int value = settings.targetValue;
    return Open(
        type, false, settings, "+" + std::to_string(value) + (bundle ? bundle->offerDescription : std::string()),
        [this, upgrade, value, event = std::string(eventName)] {
            PopupManager* popups = Popups();
            // The upgrade is applied through the choice popup, which is opened, given the chosen
            // upgrade and closed again at once. OpenOfferChoice keeps its level check here, so
            // below that level choice is null and the claim ends with no upgrade and no event.
            OfferChoicePopup* choice = popups ? popups->OpenOfferChoice() : nullptr;
            if (!choice) return;
            choice->Upgrade(upgrade, value);
            choice->OnPopupClosed();
            SendClaimed(event);
        },
        "");
}

SpecialOfferPopup* GenericOfferController::OfferEndUpgradeShieldValue(int targetValue) {
    return OfferEndUpgrade(GenericOfferTypes::EndUpgradeShield, StartTypes::Shield,
                           RemoteKeys::GenericOfferEndUpgradeShieldValueSettings, "end_upgrade_shield_value",
                           targetValue);
}

SpecialOfferPopup* GenericOfferController::OfferEndUpgradePowerValue(int targetValue) {
    return OfferEndUpgrade(GenericOfferTypes::EndUpgradePower, StartTypes::Power,
                           RemoteKeys::GenericOfferEndUpgradePowerValueSettings, "end_upgrade_power_value",
                           targetValue);
}

// --- the level's and the bonus stage's offers ------------------------------------------

void GenericOfferController::OfferGeneric(GenericOfferKind kind, int amount) {
    // The amount is passed on as the default target, which a remote value can replace. The
    // resulting popup is dropped, so the caller does not learn whether an offer was shown.
    switch (kind) {
        case GenericOfferKind::StartWithMoney: OfferStartWithScore(amount); return;
        case GenericOfferKind::StartLevelUpgrade: OfferStartUpgradeLevelValue(amount); return;
        case GenericOfferKind::IncomeUpgrade: OfferStartUpgradeIncomeValue(amount); return;
        case GenericOfferKind::ShieldUpgrade: OfferEndUpgradeShieldValue(amount); return;
        case GenericOfferKind::PowerUpgrade: OfferEndUpgradePowerValue(amount); return;
    }
}

// onClosed is attached only if the popup opened. On false it will not be called, and the caller
// has to carry on by itself.
bool GenericOfferController::OfferBonusFinished(int targetValue, int multiplier, std::function<void()> onClosed) {
    SpecialOfferPopup* popup = OfferBonusFinishedPopup(targetValue, multiplier);
    if (!popup) return false;
    popup->OnClosedOnce(std::move(onClosed));
    return true;
}

void GenericOfferController::OpenSpecialOfferPopup() {
    // Does nothing without a popup manager or when the manager has no mini offer assigned.
    if (OneTimeSpecialOffer* mini = Popups() ? Popups()->GetOneTimeSpecialOffer() : nullptr) mini->OpenPopup();
}

void GenericOfferController::CloseSpecialOfferPopup() {
    if (OneTimeSpecialOffer* mini = Popups() ? Popups()->GetOneTimeSpecialOffer() : nullptr) mini->ClosePopup();
}

void GenericOfferController::CloseSpecialOfferCostumeDisplay() {
    // The game registers no special-offer costume display: the mini offer shows no costume.
}

// The level check applies, so false is a normal result on early levels; as above, onClosed is then
// never called.
bool GenericOfferController::OpenOfferChoice(std::function<void()> onClosed) {
    PopupManager* popups = Popups();
    OfferChoicePopup* choice = popups ? popups->OpenOfferChoice() : nullptr;
    if (!choice) return false;
    choice->OnClosedOnce(std::move(onClosed));
    return true;
}

// Opens the popup and closes it straight away. This saves building it later only if the popup is
// persistent, since LoadPopup keeps just those for reuse. Below the required level nothing is
// built.
void GenericOfferController::PrebuildOfferChoice() {
    PopupManager* popups = Popups();
    if (OfferChoicePopup* choice = popups ? popups->OpenOfferChoice() : nullptr) choice->OnPopupClosed();
}

// Everything the offer needs is checked before it is created, and each false return leaves
// onClosed uncalled. The trigger may be null; the offer then has no preview object.
bool GenericOfferController::OpenCostumeOffer(ICostumePreviewTrigger* trigger, std::function<void()> onClosed) {
    PopupManager* popups = Popups();
    CosmeticManager* cosmetics = FindInScene<CosmeticManager>();
    if (!popups || !cosmetics) return false;
    std::shared_ptr<CosmeticData> data = cosmetics->CurrentEndRewardedCosmeticData();
    if (!data) return false;
    auto offer = std::make_shared<CosmeticOffer>(data, trigger ? trigger->PreviewObject() : nullptr);
    // The action shares ownership of the cosmetic, so the data stays valid until the claim. The
    // manager is held as a Ref and tested again, because it may be gone by then. The cosmetic is
    // purchased before it is made the current one.
    offer->OnClaimedAction = [data, manager = platform::Ref<CosmeticManager>(cosmetics)] {
        CosmeticManager* live = manager.get();
        if (!live) return;
        live->Purchase(*data);
        live->ChangeCurrent(*data);
    };
    SpecialOfferPopup* popup = popups->OpenOfferPopupCentered(offer);
    if (!popup) return false;
    popup->SetReportName("CosmeticOffer");
    popup->ChangeTitle("NEW ITEM");
    if (OfferCard* card = popup->CurrentCard()) card->ChangeDescription(data->storeDescription);
    popup->OnClosedOnce(std::move(onClosed));
    return true;
}

}  // namespace Game
