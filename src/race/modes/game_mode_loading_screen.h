#pragma once
// GameModeLoadingScreen: the component of a loading scene between the main game and a mode.
// Start: the loading flag goes on (LoadingStateHandler), then after additionalWaitDuration
// seconds of game time the manager's TargetSceneToLoad is loaded (the main game's scene when
// no target was set). Destroyed: the flag is cleared 0.3 s later by the between-scenes setter
// when there is one, else at once.

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace Game {

class GameModeLoadingScreen : public platform::Component {
public:
    static constexpr float kClearLoadingFlagSeconds = 0.3f;
    float additionalWaitDuration = 1.0f;

    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine LoadTarget();
};

}  // namespace Game
