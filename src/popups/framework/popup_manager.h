#pragma once
// PopupManager: the one popup manager of a scene (Instance). Popups are made from templates,
// one per PopupType (popupBaseList); each is built under the manager's own object (its canvas)
// or under a given parent, opened at once, and closed by its close button or its own logic.
//
//   LoadPopup(type, ...)  a registered persistent instance is reused (not built again, the
//                         given callbacks are not attached); otherwise a new instance is made
//                         from the template, the callbacks attached, and built. Then it opens;
//                         a persistent popup is registered on its first load. A type without a
//                         template is an authoring error: nothing opens (null) and it is logged.
//   QueuePopup / NextPopup  a first-in first-out queue of types; each popup that closes loads
//                         the next queued type
//   typed openers         OpenOfferChoice (with its level check), the centred offer popups,
//                         the mini offer, the cooldown popup, the upgrade offer, the upgrade
//                         menus (a blank title shows "Upgrades"), the reminder, the lesson
//                         and the claim popup
// While the store is open the manager hides itself with every popup under it (FollowStore).
// AnyModalOpen() tells whether a popup that holds the screen is open (all but the mini offer).

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "popups/cards/popup_offer.h"
#include "popups/framework/popup_base.h"

namespace platform {
class GameObject;
class Transform;
}

namespace Game {

class Chronometer;
class CooldownPopupBase;
class PopupClaimBase;
class UpgradeBase;
class UpgradePopupMenuBase;
class UpgradeReminderPopup;
enum class UpgradeType : int32_t;
class OfferChoicePopup;
class SpecialOfferPopup;
class MiniOfferPopup;
class OneTimeSpecialOffer;

// Makes one popup instance under `parent`; its root carries the PopupBase of the type.
using PopupTemplate = std::function<PopupBase&(platform::Transform& parent)>;

struct PopupTemplateEntry {
    PopupType type;
    PopupTemplate build;
};

class PopupManager : public platform::Component {
public:
    std::vector<PopupTemplateEntry> popupBaseList;
    // Parents of the cooldown popups and the mini offer (none: the manager's own object).
    platform::Ref<platform::GameObject> cooldownSpawnTransform;
    platform::Ref<platform::GameObject> miniOfferSpawnTransform;
    platform::Ref<OneTimeSpecialOffer> oneTimeSpecialOffer;

    static PopupManager* Instance() { return _instance.get(); }
    OneTimeSpecialOffer* GetOneTimeSpecialOffer() const { return oneTimeSpecialOffer.get(); }

    void Awake() override;
    void OnDestroy() override;

    PopupBase* LoadPopup(PopupType type, std::function<void()> onBuilt = {}, std::function<void()> onOpened = {},
                         std::function<void()> onClosed = {}, platform::Transform* spawnTransform = nullptr);

    // The displayed level number (saved levelNumber + 1) from which the choice popup opens
    // (remote "v1_end_upgrade_show_level_number", default 3).
    static int OfferChoicePopupShowLevelNumber();
    OfferChoicePopup* OpenOfferChoice(bool ignoreLevelCheck = false);
    SpecialOfferPopup* OpenOfferPopupCentered(std::shared_ptr<IPopupOffer> offer);
    SpecialOfferPopup* OpenOfferPopupCentered2(std::shared_ptr<IPopupOffer> offer);
    SpecialOfferPopup* OpenOfferPopupCentered3(std::shared_ptr<IPopupOffer> offer);
    SpecialOfferPopup* OpenSpecialOfferPopup(std::shared_ptr<IPopupOffer> offer);
    MiniOfferPopup* OpenMiniOfferPopup(std::shared_ptr<IPopupOffer> offer);
    // A cooldown popup under cooldownSpawnTransform for `target` (not owned) counting with
    // `chronometer`.
    CooldownPopupBase* OpenCooldownPopup(ICooldownTarget* target, std::shared_ptr<Chronometer> chronometer);

    // The Offer popup selling one level of `upgrade` (not owned).
    SpecialOfferPopup* OpenUpgradeOffer(UpgradeBase* upgrade);
    UpgradeReminderPopup* OpenUpgradeReminder(const std::vector<UpgradeBase*>& upgrades);
    UpgradePopupMenuBase* OpenUpgradePopup();
    UpgradePopupMenuBase* OpenUpgradePopupSingle(const std::string& title = "");
    UpgradePopupMenuBase* OpenUpgradePopupSingle(UpgradeType type);
    UpgradePopupMenuBase* OpenUpgradePopupSingle(const std::vector<UpgradeType>& types);
    UpgradePopupMenuBase* OpenUpgradePopupTabs(const std::string& title = "");
    PopupBase* OpenLessonPopup();
    // Closes the lesson popup's kept instance, if it is open.
    void CloseLessonPopup();
    PopupClaimBase* OpenClaimPopup();

    void QueuePopup(PopupType type) { _popupQueue.push_back(type); }
    void OpenPopup() { NextPopup(); }
    void NextPopup();
    void CloseAllPopups();

    bool HasTemplate(PopupType type) {
        FillDict();
        return _popupDict.count(type) != 0;
    }
    // The open popups, in the order they opened.
    std::vector<PopupBase*> OpenPopups() const;
    bool AnyModalOpen() const;

    // Hidden with every popup while the store is open.
    void FollowStore(platform::Event<>& storeOpened, platform::Event<>& storeClosed);

    // Called by a popup when it has closed: forgets it and serves the queue.
    void OnPopupClosedByItself(PopupBase& popup);

private:
    // PopupDict from popupBaseList, once (the first template of a type wins).
    void FillDict();
    SpecialOfferPopup* OpenCentered(PopupType type, std::shared_ptr<IPopupOffer> offer);

    static inline platform::Ref<PopupManager> _instance;
    std::map<PopupType, PopupTemplate> _popupDict;
    bool _dictFilled = false;
    std::deque<PopupType> _popupQueue;
    std::map<PopupType, platform::Ref<PopupBase>> _persistentPopupDict;
    std::vector<platform::Ref<PopupBase>> _open;
    platform::ScopedSubscription _storeOpened;
    platform::ScopedSubscription _storeClosed;
};

}  // namespace Game
