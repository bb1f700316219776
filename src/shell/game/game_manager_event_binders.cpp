// The seven binders of the game manager: every cross-manager reaction of the game scene.

#include <string>

#include "ads/ads_manager.h"
#include "platform/runtime/application.h"
#include "platform/storage/settings_store.h"
#include "presentation/settings/settings_manager.h"
#include "remote/publisher_events/publisher_events.h"
#include "shell/game/game_manager.h"
#include "shell/game/start_up_collaborators.h"
#include "shell/game/version_migration.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"
#include "shell/save/player_settings_data.h"
#include "shell/ui/level_screen_host.h"

namespace Game {
namespace {

// A failed cast gives null, as does a null state, so each binder tests the result before it uses
// the manager.
GameManager* AsGameManager(platform::Component* state) { return dynamic_cast<GameManager*>(state); }

ButtonTint TintFor(bool disabled) { return disabled ? ButtonTint::Grey : ButtonTint::White; }

class AudioManagerEventBinding : public IGameManagerEventBinder {
public:
    void Bind(platform::Component* state) override {
        GameManager* gm = AsGameManager(state);
        // The audio manager is optional: without one this binder subscribes nothing and the ad
        // hooks stay unjoined.
        if (!gm || !gm->audioManager()) return;
        gm->audioManager()->OnSfxAudioClipStarted.Subscribe([] {});
        gm->audioManager()->OnSoundTrackAudioClipStarted.Subscribe([] {});
        gm->audioManager()->OnUIAudioClipStarted.Subscribe([] {});
        if (AdsManager* ads = TavloCore::Singleton::Get<AdsManager>()) {
            gm->audioManager()->JoinAdHooks(ads->InterOpenedAction, ads->InterClosedAction, ads->RewardedOpenedAction,
                                            ads->RewardedClosedAction);
        }
    }
};

// The settings panel's switches drive the audio and haptic managers and are stored in the
// settings store as soon as they change; the record's hapticDisabled follows in memory and is
// written with the next save.
void BindSettingsPanel(GameManager& gm, SettingsManager& settings) {
    PlayerSettingsData settingsData;
    // Runs before the handlers below are subscribed, so nothing the panel raises while taking its
    // initial state reaches them.
    settings.SetButtonStatusOnInitialize(settingsData, gm.audioManager(), gm.HapticManager);
    // The handlers run long after this function has returned, so they capture pointers by value;
    // the manager and the panel must outlive the subscriptions.
    GameManager* owner = &gm;
    SettingsManager* panel = &settings;
    // Shared by start-up and the haptic handler, so the record's flag and the in-game button's
    // tint change together. Without a UI manager the flag is still set.
    auto showHaptics = [owner](bool disabled) {
        owner->ActiveSaveData.hapticDisabled = disabled;
        if (owner->UIManager) owner->UIManager->SetHapticButtonTint(TintFor(disabled));
    };
    showHaptics(settings.HapticDisabled());
    settings.OnMusicButtonClicked.Subscribe([owner, panel] {
        AudioManager* audio = owner->audioManager();
        if (!audio) return;
        audio->SetDisableMusic(panel->MusicDisabled());
        // Stores the value read back from the audio manager, so the settings store holds what the
        // manager ended up with and not merely what the panel asked for. The sound handler below
        // does the same.
        PlayerSettingsData().SetMusicDisabled(audio->DisableMusic());
    });
    settings.OnSoundButtonClicked.Subscribe([owner, panel] {
        AudioManager* audio = owner->audioManager();
        if (!audio) return;
        audio->SetDisableAudio(panel->SoundDisabled());
        PlayerSettingsData().SetSoundDisabled(audio->DisableAudio());
    });
    settings.OnHapticButtonClicked.Subscribe([owner, panel, showHaptics] {
        // Without a haptic manager the click changes neither the stored setting nor the record nor
        // the tint.
        if (!owner->HapticManager) return;
        owner->HapticManager->IsDisable = panel->HapticDisabled();
        PlayerSettingsData().SetHapticDisabled(owner->HapticManager->IsDisable);
        showHaptics(owner->HapticManager->IsDisable);
    });
    // Gives input back when the panel is left; the counterpart is the OnAnotherUI handler, which
    // turns it off.
    settings.OnExitButtonClicked.Subscribe([owner] {
        if (owner->InputManager) owner->InputManager->SetDisableInput(false);
    });
    settings.CloseUI();
}

// Start-up continuation, run when the base initialization has bound every binder.
void ContinueStartUp(GameManager& gm) {
    ActiveSaveData& record = gm.ActiveSaveData;
    LevelManager* levels = gm.LevelManager;
    // The sizes are taken as int because the migration compares them with the record's signed
    // level indices.
    const LevelListSizes lists{static_cast<int>(levels->levelList.size()),
                               static_cast<int>(levels->randomLevelList.size())};
    // Has to come before the record is used below, because the migration can rewrite its score,
    // isRandom and levelIndex.
    if (MigrateRecord(record, platform::Application::version(), lists, platform::SettingsStore::Current())) {
        if (gm.ScoreManager && record.levelNumber == 0) gm.ScoreManager->SetScore(record.score);
        // Written at once, so that after a successful save the next start finds a matching version
        // and skips the migration.
        gm.SaveRecord();
    }
    // The score manager must hold the record's score before the first LoadLevel. BeforeLevelLoad
    // takes a difference between the two for unsaved money and copies the manager's score into the
    // record: a manager still at 0 against a saved 500 would overwrite the 500.
    if (gm.ScoreManager) {
        gm.ScoreManager->SetScore(record.score);
        gm.UIManager->SetGameScoreText(std::to_string(gm.ScoreManager->GameScore()));
    }
    // The mode goes first because SetCurrentLevelIndex clamps against the list that the mode
    // selects. With 30 authored and 50 random levels, a saved random index of 40 would be cut to
    // 29 if the flag were still false.
    levels->SetIsRandom(record.isRandom);
    // Must precede the load: BeforeLevelLoad copies the level manager's list back into the record,
    // so an unset list would wipe the saved one.
    levels->SetPreviousLevelList(record.previousLevelIndexList);
    levels->SetCurrentLevelIndex(record.levelIndex);
    levels->LoadLevel(levels->playSpecificLevel ? levels->levelToPlay : record.levelIndex);
    // With a panel, the haptic switch is set up through the panel and the settings store; without
    // one, it is set up from the save record.
    if (SettingsManager* settings = TavloCore::Singleton::Get<SettingsManager>()) {
        BindSettingsPanel(gm, *settings);
    } else if (gm.HapticManager && gm.UIManager) {
        gm.HapticManager->SetButtonStatusOnInitialize(record);
        gm.UIManager->SetHapticButtonTint(TintFor(gm.HapticManager->IsDisable));
    }
    if (auto* cosmetics = FindCollaborator<IStartUpCosmetics>()) cosmetics->InitializeOnStartUp(gm);
    if (auto* store = FindCollaborator<IStartUpStore>()) store->InitializeOnStartUp(gm);
    if (auto* popups = FindCollaborator<IStartUpPopups>()) popups->PrebuildOfferChoice();
    if (AudioManager* audio = gm.audioManager()) {
        // Subscribed after the first level has been loaded above, so the audio manager is told of
        // level loads from the second one on.
        levels->OnAfterLevelLoad.Subscribe([audio](const AfterLevelLoadEventArgs&) { audio->FireOnAfterLevelLoad(); });
    }
}

class GameManagerEventBinding : public IGameManagerEventBinder {
public:
    void Bind(platform::Component* state) override {
        GameManager* gm = AsGameManager(state);
        if (!gm) return;
        gm->OnAwake.Subscribe([] {});
        // Deferred instead of run here: ContinueStartUp loads the first level, and the level,
        // score, UI and upgrade binders, registered after this one, must have subscribed by then.
        gm->OnInitializeEnd.Subscribe([gm] { ContinueStartUp(*gm); });
    }
};

class InputManagerEventBinding : public IGameManagerEventBinder {
public:
    void Bind(platform::Component* state) override {
        GameManager* gm = AsGameManager(state);
        if (!gm || !gm->InputManager) return;
        // The variadic generic lambdas accept whatever arguments the touch events carry.
        gm->InputManager->OnStartTouch.Subscribe([](auto&&...) {});
        gm->InputManager->OnEndTouch.Subscribe([](auto&&...) {});
        gm->InputManager->OnPerformingTouch.Subscribe([](auto&&...) {});
    }
};

class LevelManagerEventBinding : public IGameManagerEventBinder {
public:
    void Bind(platform::Component* state) override {
        GameManager* gm = AsGameManager(state);
        if (!gm) return;
        // Runs while the old level still exists, and before LoadLevel picks a template, so what it
        // sets on the level manager takes effect for the level about to load.
        gm->LevelManager->OnBeforeLevelLoad.Subscribe([gm] { BeforeLevelLoad(*gm); });
        gm->LevelManager->OnAfterLevelLoad.Subscribe([gm](const AfterLevelLoadEventArgs&) {
            gm->UIManager->ShowInGameUI();
            TavloCore::Singleton::Get<Level>();
        });
    }

private:
    static void BeforeLevelLoad(GameManager& gm) {
        // Per-level services: looked up afresh in the new level.
        TavloCore::Singleton::Remove<Level>();
        ActiveSaveData& record = gm.ActiveSaveData;
        if (gm.UpgradeManager) {
            // The load event is raised only when the record has upgrade data; its handler in
            // UpgradeManagerEventBinding passes that list to LoadAllUpgrades. Activation follows
            // on every level load, with or without saved data, and comes second so that it sees
            // the loaded upgrades.
            if (!record.allUpgradeSaveDataList.empty()) gm.UpgradeManager->FireOnLoadUpgrades();
            gm.UpgradeManager->FireOnActivateUpgrades();
        }
        if (gm.ScoreManager) {
            // Money paid after the level's last save (end-screen rewards and purchases) is
            // kept: saved before the score is read back from the record.
            if (gm.ScoreManager->GameScore() != record.score) {
                // With a manager score of 120 and a record score of 100, the record becomes 120
                // here and SetScore below gets 120; without this step the manager would fall back
                // to 100. When playSpecificLevel is set, the record changes in memory only and is
                // not written here.
                gm.CalculateScoreForSave();
                if (!gm.LevelManager->playSpecificLevel) gm.SaveRecord();
            }
            gm.ScoreManager->SetScore(record.score);
            gm.ScoreManager->ResetLevelScore();
            gm.UIManager->SetGameScoreText(std::to_string(gm.ScoreManager->GameScore()));
        }
        // In random mode InstantiateListLevel reads this index and ignores LoadLevel's argument,
        // so the record's levelIndex decides which random level appears. Code that wants another
        // random level must change the record before loading.
        gm.LevelManager->SetCurrentLevelIndex(record.levelIndex);
        // levelNumber counts from zero and the player sees it from one: a record at 0 shows "1".
        gm.UIManager->SetLevelText(std::to_string(record.levelNumber + 1));
        // Copied back so that the next save of the record carries the level manager's current
        // list.
        record.SetPreviousLevelList(gm.LevelManager->previousLevelList);
    }
};

class ScoreManagerEventBinding : public IGameManagerEventBinder {
public:
    void Bind(platform::Component* state) override {
        GameManager* gm = AsGameManager(state);
        if (!gm || !gm->ScoreManager) return;
        // One handler serves both events, since it reads the resulting total from the manager and
        // needs no amount from the event.
        auto show = [gm] { gm->UIManager->SetGameScoreText(std::to_string(gm->ScoreManager->GameScore())); };
        gm->ScoreManager->OnScoreIncreased.Subscribe(show);
        gm->ScoreManager->OnScoreDecreased.Subscribe(show);
    }
};

// What the level screens need from the game manager and the running level.
class GameScreenHost : public ILevelScreenHost {
public:
    // Keeps a bare pointer, so the game manager has to outlive the UI manager's use of this host.
    explicit GameScreenHost(GameManager& gm) : _gm(&gm) {}
    ActiveSaveData* SaveRecord() override { return &_gm->ActiveSaveData; }
    bool IsRandomMode() const override { return _gm->LevelManager->IsRandom(); }
    void ReturnToMainGameAfterSinglePlayRace() override {
        const Level* level = TavloCore::Singleton::Get<Level>();
        // Does nothing unless the running level is a race level; the game modes are then asked
        // whether single play is on before the mode is left.
        if (!level || !level->IsRaceLevel()) return;
        if (auto* gameModes = FindCollaborator<ILevelGameModes>(); gameModes && gameModes->SinglePlayEnabled())
            gameModes->ReturnToMainGame();
    }
    void HandleUIForStartLevel() override {
        if (Level* level = TavloCore::Singleton::Get<Level>()) level->HandleUIForStartLevel();
    }
    void HideStoreButton() override {
        if (auto* store = FindCollaborator<IStartUpStore>()) store->HideStoreButton();
    }
    // The pointer leads into the running level and is valid only as long as that level lives, so
    // callers should ask again after each load. Null means no level was found.
    platform::Event<>* CurrentLevelWinAction() override {
        Level* level = TavloCore::Singleton::Get<Level>();
        return level ? &level->OnWinAction : nullptr;
    }
    bool LevelLoadPending() const override { return _gm->LevelLoadPending(); }

private:
    GameManager* _gm;
};

class UIManagerEventBinding : public IGameManagerEventBinder {
public:
    void Bind(platform::Component* state) override {
        GameManager* gm = AsGameManager(state);
        if (!gm) return;
        UIManager* ui = gm->UIManager;
        ui->SetHost(std::make_shared<GameScreenHost>(*gm));
        ui->OnNextButtonClicked.Subscribe([gm] { gm->LoadNextLevel(); });
        ui->OnRestartButtonClicked.Subscribe([gm] { gm->LoadRestartLevel(); });
        ui->OnWinCase.Subscribe([] {});
        ui->OnFailCase.Subscribe([gm] {
            // The save actions run before the report, so the level number sent is the one the
            // record holds after them, counted from one: 4 is reported as 5.
            gm->ExecuteFailCaseSaveActions();
            PublisherEvents::LevelFailed(gm->ActiveSaveData.levelNumber + 1);
        });
        ui->OnAnotherUI.Subscribe([gm] {
            if (gm->InputManager) gm->InputManager->SetDisableInput(true);
        });
        ui->OnHapticButtonClicked.Subscribe([gm] {
            if (!gm->HapticManager || !gm->UIManager) return;
            // With a settings panel the in-game button is the same switch: flipped there, it
            // is stored at once and survives a restart.
            if (SettingsManager* settings = TavloCore::Singleton::Get<SettingsManager>()) {
                settings->HapticButtonClicked();
                return;
            }
            // Without a panel the flag is flipped on the manager and mirrored into the record in
            // memory; nothing is written here, so it reaches the disk with the next save.
            gm->HapticManager->IsDisable = !gm->HapticManager->IsDisable;
            gm->ActiveSaveData.hapticDisabled = gm->HapticManager->IsDisable;
            gm->UIManager->SetHapticButtonTint(TintFor(gm->HapticManager->IsDisable));
        });
        ui->OnLevelStarted.Subscribe([] {});
    }
};

class UpgradeManagerEventBinding : public IGameManagerEventBinder {
public:
    void Bind(platform::Component* state) override {
        GameManager* gm = AsGameManager(state);
        if (!gm || !gm->UpgradeManager) return;
        // The record's list is read when the event fires, not when binding, so each level load
        // uses the upgrade data as it stands then.
        gm->UpgradeManager->OnLoadUpgrades.Subscribe(
            [gm] { gm->UpgradeManager->LoadAllUpgrades(gm->ActiveSaveData.allUpgradeSaveDataList); });
        gm->UpgradeManager->OnActivateUpgrades.Subscribe([] {});
    }
};

}  // namespace

void RegisterGameManagerEventBinders() {
    using TavloCore::Singleton;
    // The binder classes are local to this file, so these lines are their only way to the locator;
    // a new binder needs one too.
    Singleton::RegisterImplementation<IGameManagerEventBinder, AudioManagerEventBinding>();
    Singleton::RegisterImplementation<IGameManagerEventBinder, GameManagerEventBinding>();
    Singleton::RegisterImplementation<IGameManagerEventBinder, InputManagerEventBinding>();
    Singleton::RegisterImplementation<IGameManagerEventBinder, LevelManagerEventBinding>();
    Singleton::RegisterImplementation<IGameManagerEventBinder, ScoreManagerEventBinding>();
    Singleton::RegisterImplementation<IGameManagerEventBinder, UIManagerEventBinding>();
    Singleton::RegisterImplementation<IGameManagerEventBinder, UpgradeManagerEventBinding>();
}

}  // namespace Game
