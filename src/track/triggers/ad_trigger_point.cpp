/*
 * Turns the detector's enter and exit events into a polling routine that ends in one ad request or
 * in nothing. The flag _isPlayerTriggered links the two sides: an entry sets it and starts the
 * routine, an exit clears it, and the routine reads it on every pass to decide whether to go on.
 */
#include "track/triggers/ad_trigger_point.h"

#include "ads/ads_manager.h"
#include "ads/inter_ad_trigger_target.h"
#include "platform/scene/game_object.h"
#include "player/player_manager.h"
#include "remote/monetization_remote_keys.h"
#include "remote/publisher_extension.h"

namespace Game {

namespace {
bool CarriesTarget(const platform::GameObject& object) {
    return object.GetComponentInChildren<IInterAdTriggerTarget>(true) != nullptr;
}
}  // namespace

void AdTriggerPoint::Awake() {
    PlayerDetector* trigger = detector.get();
    if (!trigger) return;
    _enter = trigger->OnPlayerTriggerEnterEvent.SubscribeScoped([this](PlayerManager* player, bool) {
        if (player) OnTargetEntered(player->gameObject());
    });
    // Both subscriptions are held in members, so they last as long as this component keeps them.
    _exit = trigger->OnPlayerTriggerExitEvent.SubscribeScoped([this](PlayerManager* player, bool) {
        if (player) OnTargetExited(player->gameObject());
    });
}

void AdTriggerPoint::OnTargetEntered(const platform::GameObject& object) {
    // Read on each entry, so a changed remote value counts from the next entry on.
    if (!PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableInterAdOnAdTriggerPoint, false)) return;
    if (!CarriesTarget(object) || _isPlayerTriggered) return;
    _isPlayerTriggered = true;
    StartRoutine(CheckRoutine());
}

void AdTriggerPoint::OnTargetExited(const platform::GameObject& object) {
    // Does not look at the remote switch, so a running check can still be ended after the switch
    // goes off.
    if (CarriesTarget(object)) _isPlayerTriggered = false;
}

platform::Routine AdTriggerPoint::CheckRoutine() {
    for (;;) {
        // Leaving and coming back within one wait leaves two routines running; the first to ask
        // clears the flag, which ends the other here.
        if (!_isPlayerTriggered) co_return;
        AdsManager* ads = AdsManager::Instance();
        // Without an ads manager the point keeps waiting, just as when no ad may be shown yet.
        if (ads && ads->CanTriggerInterAd()) {
            ads->PlayInterAd();
            ++_requests;
            _isPlayerTriggered = false;
            co_return;
        }
        co_await platform::WaitForSeconds{kCheckIntervalSeconds};
    }
}

}  // namespace Game
