/*
 * Turns a PopupType into a popup on screen. The typed openers and the queue all go through
 * LoadPopup, which finds or builds the instance, opens it and notes it in _open; the openers then
 * cast the result and hand it their offer, target or title, so that data arrives after the popup
 * has opened. A closing popup reports back through OnPopupClosedByItself, which drops it from
 * _open and loads the next queued type. An opener gives null when no popup was loaded or when the
 * loaded one is not of the class it casts to.
 */
#include "popups/framework/popup_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "popups/menus/upgrade_popup_menu.h"
#include "popups/menus/upgrade_reminder_popup.h"
#include "popups/offers/claim_popup.h"
#include "popups/offers/cooldown_popup.h"
#include "popups/offers/upgrade_popup_offer.h"
#include "popups/offers/mini_offer_popup.h"
#include "popups/offers/offer_choice_popup.h"
#include "popups/offers/special_offer_popup.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/level/level_game_manager.h"
#include "shell/save/active_save_data.h"

namespace Game {

void PopupManager::Awake() {
    // A second manager destroys its own object and returns before touching _instance, so the first
    // one stays registered.
    if (PopupManager* other = _instance.get(); other && other != this) {
        platform::Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    FillDict();
}

// Runs from Awake, LoadPopup and HasTemplate, so a lookup made before Awake also finds the
// templates. The flag makes the first call the only one that reads popupBaseList; entries added to
// the list after that have no effect.
void PopupManager::FillDict() {
    if (_dictFilled) return;
    _dictFilled = true;
    for (const PopupTemplateEntry& entry : popupBaseList) {
        if (!_popupDict.emplace(entry.type, entry.build).second) {
            platform::log::Error("popup templates: a second template for " + std::string(PopupTypeName(entry.type)) +
                                 " is ignored");
        }
    }
}

void PopupManager::OnDestroy() {
    // A duplicate destroyed by Awake also gets here, and must not clear the registration of the
    // manager that is in use.
    if (_instance.get() == this) _instance.Reset();
}

PopupBase* PopupManager::LoadPopup(PopupType type, std::function<void()> onBuilt, std::function<void()> onOpened,
                                   std::function<void()> onClosed, platform::Transform* spawnTransform) {
    FillDict();
    PopupBase* popup = nullptr;
    if (auto kept = _persistentPopupDict.find(type); kept != _persistentPopupDict.end()) popup = kept->second.get();
    if (!popup) {
        const auto found = _popupDict.find(type);
        if (found == _popupDict.end() || !found->second) {
            platform::log::Error("popup templates: no template for " + std::string(PopupTypeName(type)));
            return nullptr;
        }
        {
            // Built as a whole, like a scene: the components wake once every field is set.
            platform::Scene::BuildScope scope(gameObject().scene());
            popup = &found->second(spawnTransform ? *spawnTransform : transform());
        }
        // The manager and the callbacks are set before BuildPopup and OnPopupOpened, so a
        // subscriber is in place before either step runs.
        popup->SetManager(this);
        if (onBuilt) popup->OnBuilt.Subscribe(std::move(onBuilt));
        if (onOpened) popup->OnOpened.Subscribe(std::move(onOpened));
        if (onClosed) popup->OnClosed.Subscribe(std::move(onClosed));
        popup->BuildPopup();
    }
    // The state is read before opening, because a kept popup may be open already. Without wasOpen,
    // loading it a second time would put it into _open twice. A popup that does not report itself
    // open after the call is not listed either.
    const bool wasOpen = popup->IsOpen();
    popup->OnPopupOpened();
    if (!wasOpen && popup->IsOpen()) _open.emplace_back(popup);
    if (popup->isPersistent && !_persistentPopupDict.count(type)) _persistentPopupDict[type].Reset(popup);
    return popup;
}

int PopupManager::OfferChoicePopupShowLevelNumber() {
    return PublisherExtension::GetRemoteInt(RemoteKeys::EndUpgradeShowLevelNumber, 3);
}

// With the threshold at 3, a saved levelNumber of 1 counts as level 2 and gives null, while a
// saved 2 counts as 3 and opens. Without a game manager the level counts as 1. The sum is made in
// 64 bits so that adding 1 cannot overflow.
OfferChoicePopup* PopupManager::OpenOfferChoice(bool ignoreLevelCheck) {
    if (!ignoreLevelCheck) {
        ILevelGameManager* gameManager = ILevelGameManager::Find();
        const int64_t displayed = gameManager ? int64_t{gameManager->SaveData().levelNumber} + 1 : 1;
        if (displayed < OfferChoicePopupShowLevelNumber()) return nullptr;
    }
    auto* popup = dynamic_cast<OfferChoicePopup*>(LoadPopup(PopupType::OfferChoice));
    if (popup) popup->SetUpgrade();
    return popup;
}

// Shared by the offer openers that differ only in their type. The offer is moved into the popup,
// and is simply released if no popup of the right class came back.
SpecialOfferPopup* PopupManager::OpenCentered(PopupType type, std::shared_ptr<IPopupOffer> offer) {
    auto* popup = dynamic_cast<SpecialOfferPopup*>(LoadPopup(type));
    if (popup) popup->SetUpgrade(std::move(offer));
    return popup;
}

SpecialOfferPopup* PopupManager::OpenOfferPopupCentered(std::shared_ptr<IPopupOffer> offer) {
    return OpenCentered(PopupType::OfferCentered, std::move(offer));
}
SpecialOfferPopup* PopupManager::OpenOfferPopupCentered2(std::shared_ptr<IPopupOffer> offer) {
    return OpenCentered(PopupType::OfferCentered2, std::move(offer));
}
SpecialOfferPopup* PopupManager::OpenOfferPopupCentered3(std::shared_ptr<IPopupOffer> offer) {
    return OpenCentered(PopupType::OfferCentered3, std::move(offer));
}
SpecialOfferPopup* PopupManager::OpenSpecialOfferPopup(std::shared_ptr<IPopupOffer> offer) {
    return OpenCentered(PopupType::Offer, std::move(offer));
}

MiniOfferPopup* PopupManager::OpenMiniOfferPopup(std::shared_ptr<IPopupOffer> offer) {
    // The three empty callbacks are there only to reach the parent argument; a null parent makes
    // LoadPopup use the manager's own transform.
    auto* popup = dynamic_cast<MiniOfferPopup*>(
        LoadPopup(PopupType::MiniOffer, {}, {}, {},
                  miniOfferSpawnTransform ? &miniOfferSpawnTransform->transform() : nullptr));
    if (popup) popup->SetOffer(std::move(offer));
    return popup;
}

CooldownPopupBase* PopupManager::OpenCooldownPopup(ICooldownTarget* target, std::shared_ptr<Chronometer> chronometer) {
    auto* popup = dynamic_cast<CooldownPopupBase*>(
        LoadPopup(PopupType::CooldownPopup, {}, {}, {},
                  cooldownSpawnTransform ? &cooldownSpawnTransform->transform() : nullptr));
    if (popup) popup->SetCard(target, std::move(chronometer));
    return popup;
}

SpecialOfferPopup* PopupManager::OpenUpgradeOffer(UpgradeBase* upgrade) {
    // Wraps the upgrade in an offer, so it is shown through the same path and the same Offer
    // template as OpenSpecialOfferPopup.
    return OpenCentered(PopupType::Offer, std::make_shared<UpgradePopupOffer>(upgrade));
}

UpgradeReminderPopup* PopupManager::OpenUpgradeReminder(const std::vector<UpgradeBase*>& upgrades) {
    auto* popup = dynamic_cast<UpgradeReminderPopup*>(LoadPopup(PopupType::ReminderMenu));
    if (popup) popup->SetUpgrade(upgrades);
    return popup;
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopup() {
    return dynamic_cast<UpgradePopupMenuBase*>(LoadPopup(PopupType::PopupUpgrade));
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupSingle(const std::string& title) {
    auto* menu = dynamic_cast<UpgradePopupMenuBase*>(LoadPopup(PopupType::PopupUpgradeSingle));
    if (menu) menu->ChangeTitle(title);
    return menu;
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupSingle(UpgradeType type) {
    return OpenUpgradePopupSingle(std::vector<UpgradeType>{type});
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupSingle(const std::vector<UpgradeType>& types) {
    // The explicit std::string picks the title overload, which loads the menu with a blank title;
    // the types are applied to the opened menu afterwards.
    UpgradePopupMenuBase* menu = OpenUpgradePopupSingle(std::string());
    if (menu) menu->SetByType(types);
    return menu;
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupTabs(const std::string& title) {
    UpgradePopupMenuBase* menu = OpenUpgradePopup();
    if (menu) menu->ChangeTitle(title);
    return menu;
}

PopupBase* PopupManager::OpenLessonPopup() { return LoadPopup(PopupType::LessonMenu); }

// Looks only among the kept instances and never builds one, so the call does nothing if the lesson
// popup was not loaded before.
void PopupManager::CloseLessonPopup() {
    if (auto kept = _persistentPopupDict.find(PopupType::LessonMenu); kept != _persistentPopupDict.end()) {
        if (PopupBase* popup = kept->second.get()) popup->OnPopupClosed();
    }
}

PopupClaimBase* PopupManager::OpenClaimPopup() {
    return dynamic_cast<PopupClaimBase*>(LoadPopup(PopupType::PopupClaim));
}

void PopupManager::NextPopup() {
    if (_popupQueue.empty()) return;
    const PopupType type = _popupQueue.front();
    // The type leaves the queue before it is loaded, so a nested call made during loading takes
    // the following type and not the same one again. A type without a template is therefore used
    // up as well.
    _popupQueue.pop_front();
    LoadPopup(type);
}

std::vector<PopupBase*> PopupManager::OpenPopups() const {
    std::vector<PopupBase*> open;
    for (const auto& ref : _open) {
        // _open can still hold refs that have become null or popups that are no longer open, so
        // both are tested here instead of trusting the list.
        if (PopupBase* popup = ref.get(); popup && popup->IsOpen()) open.push_back(popup);
    }
    return open;
}

bool PopupManager::AnyModalOpen() const {
    for (PopupBase* popup : OpenPopups()) {
        if (popup->popupType != PopupType::MiniOffer) return true;
    }
    return false;
}

void PopupManager::CloseAllPopups() {
    // OpenPopups returns a separate vector, which keeps the loop valid while closing popups erase
    // themselves from _open. A queued popup loaded during the loop is not in that vector and is
    // not closed by it.
    for (PopupBase* popup : OpenPopups()) popup->OnPopupClosed();
}

void PopupManager::OnPopupClosedByItself(PopupBase& popup) {
    // Must come before NextPopup: if the next queued type is the same kept instance, it is added
    // to _open anew, and erasing afterwards would remove that fresh entry. Refs that have become
    // null are swept out in the same pass.
    std::erase_if(_open, [&](const platform::Ref<PopupBase>& ref) { return !ref || ref.get() == &popup; });
    NextPopup();
}

void PopupManager::FollowStore(platform::Event<>& storeOpened, platform::Event<>& storeClosed) {
    // Both subscriptions are kept in members because the handlers use this. Switching the
    // manager's own object off hides the popups under it without closing them, so they are back
    // when the store closes.
    _storeOpened = storeOpened.SubscribeScoped([this] { gameObject().SetActive(false); });
    _storeClosed = storeClosed.SubscribeScoped([this] { gameObject().SetActive(true); });
}

}  // namespace Game
