#pragma once
// ScreenLoader: the component of the loading scene. When the scene starts the loading flag
// goes on (LoadingStateHandler), the loading canvas shows and a wait begins: with canDelay
// the remote "mt_delay_first_loading_duration" (default 1 s; 0 loads at once), else
// delayTime. Then targetSceneName replaces the loaded scenes. When the loading scene is
// destroyed the between-scenes setter clears the flag 0.3 s later (at once without a setter,
// so the flag never stays on).

#include <string>

#include "platform/core/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Game {

class ScreenLoader : public platform::Component {
public:
    static constexpr float kClearLoadingFlagSeconds = 0.3f;

    std::string targetSceneName = "GameScene";
    float delayTime = 5.0f;
    bool canDelay = false;
    platform::Ref<platform::GameObject> canvasGO;

    void Start() override;
    void OnDestroy() override;
    void LoadScene();

    // The wait before the game scene loads, seconds (what LoadAsyncScene waits).
    float WaitSeconds() const;

private:
    platform::Routine LoadAsyncScene();
};

}  // namespace Game
