#pragma once
// StoreUIManager: the store overlay. The player browses costumes and accessories in two tabs,
// sees the selected item on a podium, takes it for money, for a rewarded advertisement or for
// free, and wears it. While open the game state is Store and the camera shows the podium
// (state Special1); closing returns to the state and the camera it came from.
//
// Opened only through its open button (shown on the start screen, hidden from the first touch
// on: game state InGame hides it, Init shows it) or by the forced opening of a level
// (RemoteUserInterface). The one action that applies to the selected item (first match):
//   revealed and not unlocked   no button; the detail line reads "需解锁关卡 " + reward level
//   owned                       selectButton (wear it), or selectedButton when it is worn
//   priced                      buyButton with costText "$" + cost, usable only while the saved
//                               money is at least the cost
//   rewarded                    rewardedButton (an advertisement; granted at once without an
//                               ads manager; a failed or skipped view changes nothing)
//   free                        freeButton
// Buying takes the cost from the money (never more than the player has) and saves the progress
// record; every take and every wear is saved by the cosmetic manager at once.
//
// Analytics: "store_open", "store_close" (duration: whole seconds, rounded), "select_store_item"
// (cosmetic_name, type), "store_use_costume" / "store_use_accessory" (store_name, type),
// "rw_store_purchase" (store_name, type).

#include <memory>
#include <vector>

#include "cosmetics/data/cosmetic_data.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "cosmetics/store/store_ad_reward.h"
#include "cosmetics/store/store_tab.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/game/start_up_collaborators.h"
#include "shell/level/level_collaborators.h"
#include "presentation/camera/camera_manager.h"
#include "shell/state/game_state.h"

namespace Game {


class StoreUIManager : public platform::Component, public IStartUpStore {
public:
    // Authored.
    std::vector<platform::Ref<StoreTab>> storeTabAccessoryList;
    std::vector<platform::Ref<StoreTab>> storeTabCostumeList;
    platform::Ref<platform::ui::Text> descriptionText;
    platform::Ref<platform::ui::Text> titleText;
    platform::Ref<platform::ui::Text> costText;
    platform::Ref<platform::ui::Button> rewardedButton;
    platform::Ref<platform::ui::Button> buyButton;
    platform::Ref<platform::ui::Button> selectButton;
    platform::Ref<platform::ui::Button> selectedButton;
    platform::Ref<platform::ui::Button> freeButton;
    platform::Ref<platform::GameObject> podiumCameraTransform;  // what the store camera looks at
    std::vector<platform::Ref<platform::GameObject>> storeObjectList;
    platform::Ref<platform::ui::Button> openButton;
    platform::Ref<platform::ui::Button> closeButton;

    platform::Event<> OnChange;
    platform::Event<const CosmeticData&, bool> OnSelect;  // the item, and whether it is an accessory
    platform::Event<> OnStoreOpen;
    platform::Event<> OnStoreClose;
    platform::Event<> OnStoreCloseWithChanges;
    platform::Event<const CosmeticData&> OnCosmeticPurchased;

    static StoreUIManager* Instance();

    void OnEnable() override;
    void OnDisable() override;

    // IStartUpStore: Initialize with the scene's camera and cosmetic managers.
    void InitializeOnStartUp(ILevelGameManager& gameManager) override;
    void HideStoreButton() override;
    // Runs once. Without a cosmetic manager the store stays closed and its button hidden.
    void Initialize(ILevelGameManager* gameManager, CameraManager* cameraManager, CosmeticManager* cosmeticManager);
    bool IsInit() const { return _isInit; }

    void OpenStore();
    void CloseStore();
    bool StoreIsOpen() const { return _storeIsOpen; }

    void FireOnItemSelect(StoreItemButton& button, CosmeticData& data);
    void BuySelected();
    void RewardedSelected();
    void FreeGetSelected();
    void SelectSelected();
    const std::shared_ptr<CosmeticData>& CurrentCosmetic() const { return _currentCosmetic; }

private:
    void HideActionButtons();
    void ShowOnly(platform::ui::Button* button);
    void WireTabs(std::vector<platform::Ref<StoreTab>>& tabs);
    void CloseAllTabsBut(const StoreTab* open);
    void RewardedSuccess(const std::string& cosmeticName);
    void Take(CosmeticData& data);
    void Wear(CosmeticData& data);
    void CloseStoreObjects();
    int32_t Money() const;
    void OnGameStateChanged(GameState state);

    bool _isInit = false;
    bool _storeIsOpen = false;
    bool _isCurrentChange = false;
    std::shared_ptr<CosmeticData> _currentCosmetic;
    CollaboratorRef<ILevelGameManager> _gameManager;
    platform::Ref<CameraManager> _cameraManager;
    platform::Ref<CosmeticManager> _cosmeticManager;
    GameState _oldState = GameState::Init;
    double _storeOpenTime = 0.0;
    float _oldBlendSeconds = -1.0f;
    std::unique_ptr<StoreAdReward> _adReward;
    std::vector<platform::ScopedSubscription> _links;
    platform::ScopedSubscription _gameStateLink;
    platform::ScopedSubscription _adsInitLink;
    static StoreUIManager* _instance;
};

}  // namespace Game
