#pragma once
// BaseGameManager: the generic root of the game scene. When created it looks up the scene
// managers in a fixed order (each initializes on that first lookup), then initializes:
// binders bind and OnInitializeEnd is raised. See game_manager.h for the game's own part.

#include <string>

#include "platform/core/errors.h"
#include "platform/events/event.h"
#include "platform/runtime/application.h"
#include "platform/scene/component.h"
#include "shell/game/game_manager_event_binder.h"
#include "shell/locator/initializable.h"
#include "shell/locator/singleton.h"

namespace Game {

template <class TLevelManager, class TUIManager, class TSaveData, class TUpgradeManager, class TCameraManager,
          class TInputManager, class TScoreManager, class THapticManager, class TPoolManager, class TSaveManager>
class BaseGameManager : public platform::Component, public TavloCore::IInitializable {
public:
    TLevelManager* LevelManager = nullptr;
    TUIManager* UIManager = nullptr;
    TUpgradeManager* UpgradeManager = nullptr;  // may be absent
    TCameraManager* CameraManager = nullptr;
    TInputManager* InputManager = nullptr;  // may be absent
    TScoreManager* ScoreManager = nullptr;  // may be absent
    THapticManager* HapticManager = nullptr;  // may be absent
    TPoolManager* PoolManager = nullptr;
    TSaveManager* InGameSaveManager = nullptr;
    TSaveData ActiveSaveData;

    platform::Event<> OnAwake;
    platform::Event<> OnInitializeEnd;

    void Initialize() override {
        if (_initialized) return;
        _initialized = true;
        RegisterGameManagerEventBinders();
        for (IGameManagerEventBinder* binder : TavloCore::Singleton::GetImplementationsOf<IGameManagerEventBinder>()) {
            binder->Bind(this);
        }
        OnInitializeEnd.Raise();
    }

    bool baseInitialized() const { return _initialized; }

protected:
    // The base part of creation, steps 1 to 5; throws ArgumentNullError for a missing level
    // or UI manager (nothing after the check is looked up then).
    void RunBaseCreation() {
        platform::Application::SetTargetFrameRate(60);
        using TavloCore::Singleton;
        PoolManager = Singleton::Get<TPoolManager>();
        HapticManager = Singleton::Get<THapticManager>();
        ScoreManager = Singleton::Get<TScoreManager>();
        UpgradeManager = Singleton::Get<TUpgradeManager>();
        InputManager = Singleton::Get<TInputManager>();
        LevelManager = Singleton::Get<TLevelManager>();
        UIManager = Singleton::Get<TUIManager>();
        if (!LevelManager) throw platform::ArgumentNullError("Level Manager cannot be null");
        if (!UIManager) throw platform::ArgumentNullError("UI Manager cannot be null");
        CameraManager = Singleton::Get<TCameraManager>();
        InGameSaveManager = Singleton::Get<TSaveManager>();
        OnAwake.Raise();
        Initialize();
    }

    bool _initialized = false;
};

}  // namespace Game
