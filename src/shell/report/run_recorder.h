#pragma once
// RunRecorder: watches a game scene and produces one LevelReport per ended level. It lives
// in the game scene next to the managers; OnLevelEnded is raised once per level, when the
// win or fail screen is first asked for.

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/report/level_report.h"

namespace Game {

class GameManager;
class PlayerManager;

class RunRecorder : public platform::Component {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    int levelsEnded() const { return _levelsEnded; }

    platform::Event<const LevelReport&> OnLevelEnded;

private:
    void BeginLevel();
    void WatchPlayer();
    void EndLevel(bool won);
    void WatchBonusStage();

    platform::Ref<GameManager> _gameManager;
    platform::Ref<PlayerManager> _watchedPlayer;
    LevelReport _current;
    int64_t _levelStartFrame = 0;
    int _levelStartMoney = 0;
    bool _levelOpen = false;
    bool _bonusSeen = false;
    int _levelsEnded = 0;
    platform::ScopedSubscription _afterLoad;
    platform::ScopedSubscription _win;
    platform::ScopedSubscription _fail;
    platform::ScopedSubscription _state;
    platform::ScopedSubscription _moments;
    platform::ScopedSubscription _numberLevel;
    std::vector<platform::ScopedSubscription> _bonus;
};

}  // namespace Game
