#pragma once
// NpcPlayerHolder: one racer lane of a race level. It carries the lane's spline follower on the
// main road; at Start it creates the racer ball from `playerParentPrefab` under itself (local
// position zero, follower offsets reset to (0, 0)), hands it the follower, its own transform,
// the AI settings and the starting side offset, runs NpcPlayerManager::Init and raises
// OnPlayerCreated. A template that is not registered or has no NpcPlayerManager stops with a
// platform::FatalError naming it.

#include <optional>
#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "race/racers/racer_ai_settings.h"

namespace Game {

class NpcPlayerManager;

inline constexpr const char* kRacerBallTemplateName = "RacerBall";

class NpcPlayerHolder : public platform::Component {
public:
    // Authored.
    std::optional<RacerNpcAISettings> aiSettings;
    std::string playerParentPrefab = kRacerBallTemplateName;
    float startXOffset = 0.0f;
    int racerOrder = 1;  // lane order in the race, from 1

    // The holder created last, or null once it is gone.
    static NpcPlayerHolder* Instance();

    platform::SplineFollower* Follower() const { return _follower.get(); }
    void SetFollower(platform::SplineFollower* follower) { _follower.Reset(follower); }
    // The created racer (null before Start).
    NpcPlayerManager* PlayerManager() const { return _playerManager.get(); }

    platform::Event<> OnPlayerCreated;

    void Awake() override;
    void Start() override;
    void CreatePlayer();

private:
    platform::Ref<platform::SplineFollower> _follower;
    platform::Ref<NpcPlayerManager> _playerManager;
    static platform::Ref<NpcPlayerHolder> _instance;
};

}  // namespace Game
