/*
 * Runs the store and ties its tabs to the cosmetic manager, the score and the camera. Initialize
 * links the buttons once. From then on an item click reaches FireOnItemSelect, which stores
 * _currentCosmetic and shows the action button that fits; that button's handler then works on
 * _currentCosmetic. Buying, free items, rewarded items and plain selection all end in Wear.
 * OnChange is the redraw signal for the item buttons, so it has to follow a change of flags or of
 * the worn item.
 */
#include "cosmetics/store/store_ui_manager.h"

#include <cmath>

#include "ads/ads_manager.h"
#include "platform/time/time.h"
#include "presentation/effects/play_fx.h"
#include "remote/publisher_events/generic_event_keys.h"
#include "remote/publisher_events/publisher_events.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"

namespace Game {

StoreUIManager* StoreUIManager::_instance = nullptr;

namespace {

const char* TypeName(const CosmeticData& data) {
    return data.Kind() == CosmeticKind::Costume ? "costume" : "accessory";
}

// Like the two helpers below, skips a reference that is not set, so callers need no check of their
// own.
void ShowButton(const platform::Ref<platform::ui::Button>& button, bool shown) {
    if (platform::ui::Button* target = button.get()) target->gameObject().SetActive(shown);
}

void ShowText(const platform::Ref<platform::ui::Text>& text, bool shown) {
    if (platform::ui::Text* target = text.get()) target->gameObject().SetActive(shown);
}

void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (platform::ui::Text* target = text.get()) target->SetText(value);
}

const std::string& DescriptionOf(const CosmeticData& data) {
    // Costumes carry their own description field; other cosmetics fall back to the general store
    // text.
    const auto* costume = dynamic_cast<const CostumeData*>(&data);
    return costume ? costume->description : data.storeDescription;
}

}  // namespace

StoreUIManager* StoreUIManager::Instance() { return _instance; }

void StoreUIManager::OnEnable() { _instance = this; }

void StoreUIManager::OnDisable() {
    // Clears the pointer only if it is still this one. If another store was enabled in the
    // meantime, its registration stays.
    if (_instance == this) _instance = nullptr;
}

void StoreUIManager::InitializeOnStartUp(ILevelGameManager& gameManager) {
    platform::Scene* scene = platform::Scene::Current();
    Initialize(&gameManager, scene ? scene->FindFirst<CameraManager>() : nullptr,
               scene ? scene->FindFirst<CosmeticManager>() : nullptr);
}

void StoreUIManager::HideStoreButton() { ShowButton(openButton, false); }

void StoreUIManager::Initialize(ILevelGameManager* gameManager, CameraManager* cameraManager,
                                CosmeticManager* cosmeticManager) {
    // Protects against linking every button twice. The flag is set only near the end, so after the
    // early return below a later call can still complete the set-up, and until then OpenStore
    // refuses to open.
    if (_isInit) return;
    _gameManager = CollaboratorRef<ILevelGameManager>(gameManager);
    _cameraManager.Reset(cameraManager);
    _cosmeticManager.Reset(cosmeticManager);
    // Done before the check of the cosmetic manager, so the overlay is hidden even when the store
    // cannot run.
    CloseStoreObjects();
    if (!cosmeticManager || !cosmeticManager->IsInitialized()) {
        HideStoreButton();
        return;
    }
    if (GameStateHandler* states = GameStateHandler::Instance()) {
        _gameStateLink = states->OnGameStateChanged.SubscribeScoped([this](GameState state) { OnGameStateChanged(state); });
    }
    ShowText(descriptionText, false);
    ShowText(costText, false);
    if (platform::ui::Button* selected = selectedButton.get()) selected->SetInteractable(false);
    HideActionButtons();

    WireTabs(storeTabAccessoryList);
    WireTabs(storeTabCostumeList);
    // A reward unlocked while the store shows (the catch-up after start) redraws the buttons.
    _links.push_back(cosmeticManager->OnCosmeticStateChanged.SubscribeScoped([this](const CosmeticData&) {
        if (_storeIsOpen) OnChange.Raise();
    }));

    // Connects a button to a member function, or does nothing if the button is not set. The
    // subscriptions are kept in _links, which holds them beyond this call.
    const auto link = [this](const platform::Ref<platform::ui::Button>& button, void (StoreUIManager::*action)()) {
        if (platform::ui::Button* target = button.get()) {
            _links.push_back(target->OnClick.SubscribeScoped([this, action] { (this->*action)(); }));
        }
    };
    link(openButton, &StoreUIManager::OpenStore);
    link(closeButton, &StoreUIManager::CloseStore);
    link(buyButton, &StoreUIManager::BuySelected);
    link(rewardedButton, &StoreUIManager::RewardedSelected);
    link(freeButton, &StoreUIManager::FreeGetSelected);
    link(selectButton, &StoreUIManager::SelectSelected);
    ShowButton(openButton, true);
    // Raised although the store was never open, so that listeners start out in the closed state.
    OnStoreClose.Raise();
    _isInit = true;

    AdsManager* ads = AdsManager::Instance();
    platform::ui::Button* rewarded = rewardedButton.get();
    // The rewarded button stays inactive until the ads report that they are ready. Without an ads
    // manager there is nothing to wait for, and the button is left active.
    if (rewarded && ads && !ads->IsAdsInit()) {
        rewarded->SetInteractable(false);
        _adsInitLink = ads->OnAdsInitAction.SubscribeScoped([this] {
            if (platform::ui::Button* button = rewardedButton.get()) button->SetInteractable(true);
        });
    } else if (rewarded) {
        rewarded->SetInteractable(true);
    }
}

void StoreUIManager::WireTabs(std::vector<platform::Ref<StoreTab>>& tabs) {
    for (const auto& ref : tabs) {
        StoreTab* tab = ref.get();
        if (!tab || !_cosmeticManager) continue;
        // Has to come before Initialize, which opens the first tab and raises this event. The item
        // links can only follow after it, since the buttons do not exist earlier. The worn item's
        // selection during Initialize is therefore not handled here; OpenStore opens the first tab
        // again and makes up for it.
        _links.push_back(tab->OnTabOpen.SubscribeScoped([this, tab] { CloseAllTabsBut(tab); }));
        tab->Initialize(*_cosmeticManager);
        OnChange.Raise();
        for (const auto& buttonRef : tab->Buttons()) {
            StoreItemButton* button = buttonRef.get();
            if (!button) continue;
            _links.push_back(button->OnItemSelect.SubscribeScoped(
                [this](StoreItemButton& item, CosmeticData& data) { FireOnItemSelect(item, data); }));
            // Captures the raw pointer, so the item buttons must live as long as these links.
            _links.push_back(OnChange.SubscribeScoped([button] { button->UpdateButton(); }));
        }
    }
}

void StoreUIManager::CloseAllTabsBut(const StoreTab* open) {
    // Tabs without buttons are passed over, because their Initialize neither opened nor closed
    // them.
    for (auto* list : {&storeTabAccessoryList, &storeTabCostumeList}) {
        for (const auto& ref : *list)
            if (StoreTab* tab = ref.get(); tab && tab != open && !tab->Buttons().empty()) tab->CloseTab();
    }
}

void StoreUIManager::HideActionButtons() {
    for (const auto* button : {&rewardedButton, &buyButton, &selectButton, &selectedButton, &freeButton}) {
        ShowButton(*button, false);
    }
}

void StoreUIManager::ShowOnly(platform::ui::Button* button) {
    // Hiding everything first guarantees at most one visible action button; a null argument leaves
    // none.
    HideActionButtons();
    if (button) button->gameObject().SetActive(true);
}

int32_t StoreUIManager::Money() const {
    // The running score takes precedence over the saved one. The record is used only when there is
    // no ScoreManager, and without either the player has 0.
    if (const ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) return score->GameScore();
    ILevelGameManager* gameManager = _gameManager.get();
    return gameManager ? gameManager->SaveData().score : 0;
}

void StoreUIManager::FireOnItemSelect(StoreItemButton& button, CosmeticData& data) {
    // Repaints all item buttons, which removes the selected colour from the previous choice.
    OnChange.Raise();
    // Works on the manager's own entry, looked up by kind and name, rather than on the object
    // passed in. If the manager has none, the selection ends here with _currentCosmetic null, and
    // the action handlers then do nothing.
    _currentCosmetic = _cosmeticManager ? _cosmeticManager->GetSpecificCosmeticData(data.Kind(), data.cosmeticName)
                                        : nullptr;
    if (!_currentCosmetic) return;
    const CosmeticData& item = *_currentCosmetic;
    SetText(titleText, item.storeName);
    PublisherEvents::TavloEvent(GenericEventKeys::SelectStoreItem,
                                TavloParams::New().Set("cosmetic_name", item.storeName).Set("type", TypeName(item)));
    const bool isCostume = item.Kind() == CosmeticKind::Costume;
    ShowText(descriptionText, isCostume);
    if (isCostume) SetText(descriptionText, DescriptionOf(item));
    ShowText(costText, false);
    HideActionButtons();

    const CosmeticFlags& flags = item.flags;
    // The default cosmetic counts as owned even without the purchased flag, so it is never offered
    // for sale.
    const bool owned = flags.purchased || (_cosmeticManager && _cosmeticManager->IsDefault(item));
    // The first match decides. An item that is both priced and rewarded shows only the buy button,
    // and one with none of these flags shows no action button at all.
    if (flags.showed && !flags.unlocked && !owned) {
        ShowText(descriptionText, true);
        SetText(descriptionText, "需解锁关卡 " + std::to_string(item.endGameRewardOrder));
    } else if (owned) {
        ShowOnly(button.IsWorn() ? selectedButton.get() : selectButton.get());
    } else if (flags.priced) {
        ShowText(costText, true);
        SetText(costText, "$" + std::to_string(item.cost));
        ShowOnly(buyButton.get());
        // Having exactly the price is enough: with a cost of 500, a score of 500 enables the
        // button and 499 does not.
        if (platform::ui::Button* buy = buyButton.get()) buy->SetInteractable(Money() >= item.cost);
    } else if (flags.rewarded) {
        ShowOnly(rewardedButton.get());
    } else if (flags.free) {
        ShowOnly(freeButton.get());
    }
    // Selected must come after this redraw, because UpdateButton would paint over its colour.
    OnChange.Raise();
    button.Selected();
    OnSelect.Raise(item, !isCostume);
}

void StoreUIManager::Take(CosmeticData& data) {
    // The purchase has to come first, since Wear ignores an item that is not owned.
    if (_cosmeticManager) _cosmeticManager->Purchase(data);
    OnChange.Raise();
    Wear(data);
}

void StoreUIManager::BuySelected() {
    // A local copy of the pointer: Take raises events, and the price below must still belong to
    // the same item if a handler changes the selection.
    const std::shared_ptr<CosmeticData> item = _currentCosmetic;
    // Checked again at the click, not just when the button was drawn. The purchased flag keeps a
    // second click from charging twice.
    if (!item || !item->flags.priced || item->flags.purchased || Money() < item->cost) return;
    Take(*item);
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) {
        score->DecreaseScore(item->cost);
        if (ILevelGameManager* gameManager = _gameManager.get()) {
            // The record copies the score manager's result instead of subtracting by itself, so
            // the cost is taken once. With a score of 700 and a cost of 500, both hold 200
            // afterwards.
            gameManager->SaveData().score = score->GameScore();
            gameManager->SaveRecord();
        }
    } else if (ILevelGameManager* gameManager = _gameManager.get()) {
        gameManager->SaveData().score -= item->cost;
        gameManager->SaveRecord();
    }
}

void StoreUIManager::FreeGetSelected() {
    const std::shared_ptr<CosmeticData> item = _currentCosmetic;
    // No score is touched on this path, so unlike a purchase it does not save the record here.
    if (!item || !item->flags.free) return;
    Take(*item);
}

void StoreUIManager::RewardedSelected() {
    const std::shared_ptr<CosmeticData> item = _currentCosmetic;
    if (!item || !item->flags.rewarded) return;
    // The callback keeps the name and kind, not the selection, because the player may choose
    // another item before the view is finished. The reward then still goes to the item it was
    // requested for.
    const std::string name = item->cosmeticName;
    const CosmeticKind kind = item->Kind();
    // Held in a member so that it outlives this call; the next request replaces it.
    _adReward = std::make_unique<StoreAdReward>(name);
    _links.push_back(_adReward->OnRewardedSuccess.SubscribeScoped([this, name, kind] {
        std::shared_ptr<CosmeticData> granted =
            _cosmeticManager ? _cosmeticManager->GetSpecificCosmeticData(kind, name) : nullptr;
        if (!granted) return;
        _cosmeticManager->Purchase(*granted);
        PublisherEvents::TavloEvent(GenericEventKeys::RwStorePurchase,
                                    TavloParams::New().Set("store_name", granted->storeName).Set("type", TypeName(*granted)));
        OnChange.Raise();
        Wear(*granted);
        PlayFx::StorePurchase();
        OnCosmeticPurchased.Raise(*granted);
    }));
    // Requested only after the subscription is in place, so that a result arriving at once is not
    // missed.
    RequestRewardedAd(*_adReward);
}

void StoreUIManager::SelectSelected() {
    if (const std::shared_ptr<CosmeticData> item = _currentCosmetic) Wear(*item);
}

void StoreUIManager::Wear(CosmeticData& data) {
    // The one ownership check that all routes share; an item that is not owned changes nothing.
    if (!_cosmeticManager || !_cosmeticManager->IsOwned(data)) return;
    _cosmeticManager->ChangeCurrent(data);
    ShowOnly(selectedButton.get());
    OnChange.Raise();
    PlayFx::StoreSelect();
    // Remembered until the store closes, where it decides whether OnStoreCloseWithChanges is
    // raised.
    _isCurrentChange = true;
    const bool isCostume = data.Kind() == CosmeticKind::Costume;
    PublisherEvents::TavloEvent(isCostume ? GenericEventKeys::StoreUseCostume : GenericEventKeys::StoreUseAccessory,
                                TavloParams::New().Set("store_name", data.storeName).Set("type", TypeName(data)));
}

void StoreUIManager::CloseStoreObjects() {
    for (const auto& object : storeObjectList)
        if (platform::GameObject* target = object.get()) target->SetActive(false);
}

void StoreUIManager::OpenStore() {
    // A second call while the store is open would overwrite the saved blend time and game state
    // with the store's own values.
    if (!_isInit || _storeIsOpen) return;
    _storeIsOpen = true;
    _storeOpenTime = platform::Time::unscaledTime();
    PublisherEvents::TavloEvent(GenericEventKeys::StoreOpen);
    for (const auto& object : storeObjectList)
        if (platform::GameObject* target = object.get()) target->SetActive(true);
    HideStoreButton();
    if (const auto worn = _cosmeticManager ? _cosmeticManager->GetCurrentCostumeData() : nullptr) {
        SetText(titleText, worn->storeName);
        SetText(descriptionText, worn->description);
        ShowText(descriptionText, true);
    }
    ShowOnly(selectedButton.get());
    if (CameraManager* cameras = _cameraManager.get()) {
        // Must be read before the next line sets the blend to zero, or CloseStore would have
        // nothing to restore. The zero makes the view cut to the podium, which stands 600 units
        // away, instead of travelling there.
        if (platform::StateDrivenCamera* rig = cameras->StateDrivenCamera()) _oldBlendSeconds = rig->defaultBlend.seconds;
        cameras->ChangeEaseInOutTime(0.0f);
        cameras->ChangeCameraState(CameraStateHelper::Special1);
        if (platform::GameObject* podium = podiumCameraTransform.get()) {
            cameras->SetBothForSingleCamera(CameraStateHelper::Special1, &podium->transform());
        }
        // Makes the camera drop its smoothing from the earlier position after it has been given a
        // new target.
        if (platform::VirtualCamera* camera = cameras->GetCameraByState(CameraStateHelper::Special1)) camera->ResetDamping();
    }
    for (auto* list : {&storeTabCostumeList, &storeTabAccessoryList}) {
        for (const auto& ref : *list)
            if (StoreTab* tab = ref.get()) tab->ScrollToStart();
    }
    // The first tab opens again, so the worn item is the selected one.
    for (auto* list : {&storeTabCostumeList, &storeTabAccessoryList}) {
        for (const auto& ref : *list)
            if (StoreTab* tab = ref.get(); tab && tab->isFirstTab && !tab->Buttons().empty()) tab->OpenTab();
    }
    if (GameStateHandler* states = GameStateHandler::Instance()) {
        // Saved before the switch, so CloseStore can return to the state the store was opened
        // from.
        _oldState = states->CurrentState();
        states->ChangeGameState(GameState::Store);
    }
    OnStoreOpen.Raise();
    OnChange.Raise();
}

void StoreUIManager::CloseStore() {
    if (!_storeIsOpen) return;
    _storeIsOpen = false;
    // Uses unscaled time, so a slowed or paused game does not shorten the figure. It is rounded to
    // whole seconds: 12.6 is reported as 13.
    const int duration = static_cast<int>(std::lround(platform::Time::unscaledTime() - _storeOpenTime));
    PublisherEvents::TavloEvent(GenericEventKeys::StoreClose, TavloParams::New().Set("duration", duration));
    CloseStoreObjects();
    ShowButton(openButton, true);
    if (CameraManager* cameras = _cameraManager.get()) {
        cameras->ChangeCameraState(CameraStateHelper::Preparing);
        if (platform::VirtualCamera* camera = cameras->GetCameraByState(CameraStateHelper::Preparing)) camera->ResetDamping();
        // Restored only after the switch back, so that the return is a cut as well. A negative
        // value is not applied.
        if (_oldBlendSeconds >= 0.0f) cameras->ChangeEaseInOutTime(_oldBlendSeconds);
    }
    // Comes after the open button is shown, so a return to InGame hides it again through
    // OnGameStateChanged.
    if (GameStateHandler* states = GameStateHandler::Instance()) states->ChangeGameState(_oldState);
    OnStoreClose.Raise();
    // Raised after the plain close event, and the flag is cleared so that the next visit starts
    // without changes.
    if (_isCurrentChange) OnStoreCloseWithChanges.Raise();
    _isCurrentChange = false;
}

void StoreUIManager::OnGameStateChanged(GameState state) {
    // States other than these two leave the open button as it is. The check below keeps it hidden
    // when Init arrives while the overlay is showing.
    if (state == GameState::InGame) ShowButton(openButton, false);
    if (state == GameState::Init && !_storeIsOpen) ShowButton(openButton, true);
}

}  // namespace Game
