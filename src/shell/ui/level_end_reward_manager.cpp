/*
 * Remembers the end-reward cosmetic when the current level is won, and can build the reward panel
 * on request. Start registers the object and schedules the subscription; the win handler then asks
 * the UI manager's reward source for the cosmetic. CreateRewardContainer is independent of that
 * path and passes only the two sprite names to the panel.
 */
#include "shell/ui/level_end_reward_manager.h"

#include "platform/core/log.h"
#include "platform/scene/templates.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/ui/base_ui_manager.h"
#include "shell/ui/level_end_reward_container.h"

namespace Game {

namespace {
UIManager* UiManagerFor(const platform::Component& component) {
    UIManager* ui = component.gameObject().GetComponentInParent<UIManager>();
    return ui ? ui : TavloCore::Singleton::Get<UIManager>();
}
}  // namespace

void LevelEndRewardManager::Start() {
    TavloCore::TavloObjectHelper::AddObj<LevelEndRewardManager>(this);
    _isInit = true;
    // If the UI manager, its host or the win action is missing when the delay ends, nothing is
    // subscribed, and this class schedules no second attempt.
    Invoke([this] { SubscribeToLevelWin(); }, kSubscribeDelaySeconds);
}

void LevelEndRewardManager::OnDestroy() {
    // Pairs with AddObj in Start, so the registry does not keep a pointer to a destroyed manager.
    TavloCore::TavloObjectHelper::RemoveObj<LevelEndRewardManager>(this);
}

void LevelEndRewardManager::SubscribeToLevelWin() {
    UIManager* ui = UiManagerFor(*this);
    ILevelScreenHost* flow = ui ? ui->host() : nullptr;
    platform::Event<>* win = flow ? flow->CurrentLevelWinAction() : nullptr;
    if (win) _winLink = win->SubscribeScoped([this] { OnLevelWin(); });
}

void LevelEndRewardManager::OnLevelWin() {
    const UIManager* ui = UiManagerFor(*this);
    const IEndRewardSource* rewards = ui ? ui->EndRewardSource() : nullptr;
    // Without a reward source the previously stored cosmetic stays in place.
    if (rewards) _targetCosmeticData = rewards->CurrentEndRewardCosmetic();
}

LevelEndRewardContainer* LevelEndRewardManager::CreateRewardContainer() {
    platform::GameObject* root = platform::Templates::Instantiate(levelEndRewardContainer, &transform());
    auto* container = root ? root->GetComponent<LevelEndRewardContainer>() : nullptr;
    if (!container) {
        // This message covers a template that was instantiated but lacks the component; a null
        // root returns null with nothing logged here.
        if (root)
            platform::log::Error("template '" + levelEndRewardContainer +
                                 "' carries no LevelEndRewardContainer");
        return nullptr;
    }
    // Started before returning, so the caller receives a panel whose fill is already under way.
    // Each successful call creates another panel.
    container->Initialize(color, shadow);
    return container;
}

}  // namespace Game
