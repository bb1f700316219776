#pragma once
// LevelEndRewardManager: keeps the end-reward cosmetic of the level just won. When it
// starts it registers in the object registry, marks itself initialized, and 0.1 s later
// subscribes to the current level's win action (through the UI manager's host); on a win it
// takes the cosmetic manager's current end-reward cosmetic (UIManager::EndRewardSource).
// CreateRewardContainer builds the reward panel under it from the template named
// levelEndRewardContainer with the two sprites; the game itself never opens that panel (it
// was a desk test tool).

#include <optional>
#include <string>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/locator/tavlo_object.h"
#include "shell/ui/level_screen_parts.h"

namespace Game {

class LevelEndRewardContainer;

class LevelEndRewardManager : public platform::Component, public TavloCore::ITavloObject {
public:
    static constexpr float kSubscribeDelaySeconds = 0.1f;

    std::string levelEndRewardContainer = "LevelEndRewardContainer";
    std::string color = "end_reward_color";
    std::string shadow = "end_reward_shadow";

    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    bool IsInit() const { return _isInit; }
    bool subscribedToWin() const { return _winLink.active(); }
    const std::optional<EndRewardCosmetic>& targetCosmeticData() const { return _targetCosmeticData; }

    void Start() override;
    void OnDestroy() override;

    // Null (with a logged error) when the template is unknown or carries no panel.
    LevelEndRewardContainer* CreateRewardContainer();

private:
    void SubscribeToLevelWin();
    void OnLevelWin();

    bool _isInit = false;
    std::optional<EndRewardCosmetic> _targetCosmeticData;
    platform::ScopedSubscription _winLink;
};

}  // namespace Game
