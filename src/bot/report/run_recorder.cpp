/*
 * Gathers what happens in each level into one LevelReport by listening to the game's events. A
 * line opens in BeginLevel after a level loads, is marked won or failed by EndLevel, and is
 * completed and published by CloseLine when the level is left. Between those last two steps the
 * line stays open, so money from the end screens still counts. Counters that run for the whole
 * process are copied at the opening and subtracted at the close. Update attaches the recorder to
 * the ball once it exists.
 */
#include "bot/report/run_recorder.h"

#include <algorithm>

#include "popups/framework/popup_journal.h"

#include "platform/storage/settings_store.h"
#include "race/level/race_finish.h"
#include "race/modes/game_mode_manager.h"
#include "race/racers/npc_player_holder.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"

#include <algorithm>

#include "platform/time/time.h"
#include "bonus/spin/spin_controller.h"
#include "bonus/stage/bonus_end.h"
#include "bonus/walls/bonus_wall_base.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "shell/game/game_manager.h"
#include "shell/state/game_state_handler.h"

namespace Game {

void RunRecorder::Start() {
    // The recorder must outlive scene loads, since a switch of game mode loads another scene while
    // it is still in use.
    gameObject().scene().DontDestroyOnLoad(gameObject());
    WatchGameScene();
}

// The managers of the game scene (the main game's or the race's); again after a switch of
// game mode has loaded the other scene.
void RunRecorder::WatchGameScene() {
    GameManager* gm = gameObject().scene().FindFirst<GameManager>();
    if (!gm) return;
    _gameManager.Reset(gm);
    if (GameModeManager* modes = GameModeManager::Instance()) {
        // A switch of mode leaves the level: its line closes before the other scene loads.
        _modeChanged = modes->OnGameModeChangedAction.SubscribeScoped([this] { CloseLine(); });
        _modeReturned = modes->OnReturnedToMainGameAction.SubscribeScoped([this] { CloseLine(); });
    }
    // These two events frame a level: the old line closes before the load, and the new one opens
    // after it, when the new level's data can be read.
    _beforeLoad = gm->LevelManager->OnBeforeLevelLoad.SubscribeScoped([this] { CloseLine(); });
    _afterLoad = gm->LevelManager->OnAfterLevelLoad.SubscribeScoped([this](const AfterLevelLoadEventArgs&) {
        BeginLevel();
    });
    _win = gm->UIManager->OnWinCase.SubscribeScoped([this] { EndLevel(true); });
    _fail = gm->UIManager->OnFailCase.SubscribeScoped([this] { EndLevel(false); });
    if (auto* states = GameStateHandler::Instance()) {
        _state = states->OnGameStateChanged.SubscribeScoped([this](GameState state) {
            // Only the first InGame state after the ball is being watched sets the start value;
            // _runStarted keeps later returns to InGame from overwriting it.
            if (state == GameState::InGame && !_runStarted && _watchedPlayer && _levelOpen) {
                _runStarted = true;
                _current.numberLevelStart = _watchedPlayer->NumberLevel();
            }
            // Only the first Bonus state of a level counts. The number level is taken at that
            // moment, and the stage's walls and ends are looked up then.
            if (state != GameState::Bonus || _bonusSeen || !_watchedPlayer) return;
            _bonusSeen = true;
            _current.numberLevelAtBonus = _watchedPlayer->NumberLevel();
            WatchBonusStage();
        });
    }
    WatchMoney();
    if (auto* wheel = As<SpinController>(gm->UIManager->spinController)) {
        _spin = wheel->OnSpinPaid.SubscribeScoped([this](float multiplier) {
            if (_levelOpen) _current.spinMultiplier = multiplier;
        });
    }
    BeginLevel();  // the first level loaded before this component started
}

// Both directions lead to the same handler, which works out the sign itself from the totals.
void RunRecorder::WatchMoney() {
    ScoreManager* score = _gameManager ? _gameManager->ScoreManager : nullptr;
    if (!score) return;
    _moneyUp = score->OnScoreIncreasedAction.SubscribeScoped([this] { CountMoneyChange(); });
    _moneyDown = score->OnScoreDecreasedAction.SubscribeScoped([this] { CountMoneyChange(); });
}

// The events carry no amount, so the change is the difference from the last total seen. From 100,
// a total of 130 adds 30 to earned, and a following 90 adds 40 to spent.
void RunRecorder::CountMoneyChange() {
    const GameManager* gm = _gameManager.get();
    if (!gm || !gm->ScoreManager) return;
    const int64_t money = gm->ScoreManager->GameScore();
    if (_levelOpen) {
        if (money > _lastMoney) _current.moneyEarned += money - _lastMoney;
        if (money < _lastMoney) _current.moneySpent += _lastMoney - money;
    }
    // Moves even while no line is open, so a change made between levels is not charged to a later
    // one.
    _lastMoney = money;
}

void RunRecorder::OnDisable() {
    _beforeLoad.Reset();
    _afterLoad.Reset();
    _moneyUp.Reset();
    _moneyDown.Reset();
    _win.Reset();
    _fail.Reset();
    _state.Reset();
    _moments.Reset();
    _numberLevel.Reset();
    _bonus.clear();
    _spin.Reset();
}

// Starts from a blank report and clears the flags and player subscriptions of the previous level.
// With no watched player, Update looks for the new ball.
void RunRecorder::BeginLevel() {
    GameManager* gm = _gameManager.get();
    if (!gm) return;
    _current = LevelReport{};
    // The saved number counts from 0, so a saved 2 is shown as level 3.
    _current.level = gm->ActiveSaveData.levelNumber + 1;
    _current.index = gm->LevelManager->CurrentLevelIndex();
    _current.random = gm->LevelManager->IsRandom();
    // Must follow the three assignments above, because on a race level it replaces level, index
    // and random.
    ReadRace();
    _levelStartFrame = platform::Time::frameCount();
    // The total as the load left it (read from the record); changes count from here.
    _lastMoney = gm->ScoreManager ? gm->ScoreManager->GameScore() : gm->ActiveSaveData.score;
    // These counters are never reset per level; with 5 interstitials now and 7 at the close, the
    // line reports 2.
    _adsAtOpen = AdCounters::Process();
    _popupsAtOpen = PopupJournal::Process().shown().size();
    _acceptedAtOpen = PopupJournal::Process().accepted();
    _levelOpen = true;
    _levelEnded = false;
    _bonusSeen = false;
    _runStarted = false;
    _watchedPlayer.Reset();
    _moments.Reset();
    _numberLevel.Reset();
}

// A race level: the line counts races, not main levels, and reads its place at the finish.
void RunRecorder::ReadRace() {
    _raceFinish.Reset();
    const Level* level = TavloCore::Singleton::Get<Level>();
    if (level && !level->IsRaceLevel()) return;  // before the search: a main level may be huge
    platform::Scene& scene = gameObject().scene();
    RaceFinish* finish = scene.FindFirst<RaceFinish>();
    // Without a finish the report keeps its "main" mode and the main level numbers.
    if (!finish) return;
    _raceFinish.Reset(finish);
    // A missing key reads as index 0, which is reported as race 1.
    const int raceIndex = platform::SettingsStore::Current().GetInt(BaseLevelManager::kRaceLevelKey, 0);
    _current.mode = "race";
    _current.level = raceIndex + 1;
    _current.index = raceIndex;
    _current.random = false;
    // The holders found are the opponents and the 1 is the player: three holders make four racers.
    _current.racers = static_cast<int>(scene.FindAll<NpcPlayerHolder>().size()) + 1;
}

void RunRecorder::Update() {
    // Retries each frame while no GameManager is held, because WatchGameScene subscribes to
    // nothing when it finds none.
    if (!_gameManager) WatchGameScene();
    // The ball of a level is created by its holder a frame after the level loads.
    if (_levelOpen && !_watchedPlayer) WatchPlayer();
}

// Returns without effect until the holder has its ball; Update calls again on the next frame.
void RunRecorder::WatchPlayer() {
    PlayerHolder* holder = PlayerHolder::Instance();
    PlayerManager* player = holder ? holder->PlayerManager() : nullptr;
    if (!player) return;
    _watchedPlayer.Reset(player);
    // The event reports changes only, so the ball's present value has to be taken here. A run from
    // 10 up to 31 and down to 25 keeps 31.
    _current.numberLevelMax = std::max(_current.numberLevelMax, player->NumberLevel());
    _numberLevel = player->OnNumberLevelChanged.SubscribeScoped(
        [this](int level) { _current.numberLevelMax = std::max(_current.numberLevelMax, level); });
    _moments = player->OnPlayerMoment.SubscribeScoped([this](PlayerMoment moment) {
        switch (moment) {
            case PlayerMoment::Collected: ++_current.collected; break;
            case PlayerMoment::EnemyEaten: ++_current.enemiesEaten; break;
            case PlayerMoment::ObstacleHit: ++_current.obstaclesHit; break;
            case PlayerMoment::Jumped: ++_current.jumps; break;
            case PlayerMoment::EnemyHit: break;
        }
    });
}

// Clears the old subscriptions first, so that no wall or end is counted through two handlers.
void RunRecorder::WatchBonusStage() {
    _bonus.clear();
    platform::Scene& scene = gameObject().scene();
    for (BonusWallBase* wall : scene.FindAll<BonusWallBase>()) {
        _bonus.push_back(wall->onPlayerHit.SubscribeScoped([this](BonusWallBase*, bool broken) {
            // A hit that does not break the wall is also reported here, and is not counted.
            if (broken && _levelOpen) ++_current.wallsBroken;
        }));
    }
    for (BonusEnd* end : scene.FindAll<BonusEnd>()) {
        _bonus.push_back(end->OnBonusEndEnter.SubscribeScoped([this](BonusEnd*) {
            if (_levelOpen) _current.podium = true;
        }));
    }
}

// The first win or fail decides the level; later ones are ignored through _levelEnded. The line
// stays open, and listeners of OnLevelEnded get the report before its advertising and offer
// figures are filled in.
void RunRecorder::EndLevel(bool won) {
    GameManager* gm = _gameManager.get();
    if (!_levelOpen || _levelEnded || !gm) return;
    _levelEnded = true;
    _current.won = won;
    // Counts up to the win or fail, not to the close of the line: starting at frame 1000 and
    // ending at 2834 gives 1834.
    _current.frames = platform::Time::frameCount() - _levelStartFrame;
    _current.moneyTotal = gm->ScoreManager ? gm->ScoreManager->GameScore() : gm->ActiveSaveData.score;
    if (!_bonusSeen && _watchedPlayer) _current.numberLevelAtBonus = 0;
    // A place of 0 or less means none was taken, and the optional stays empty.
    if (const RaceFinish* finish = _raceFinish.get(); finish && finish->PlayerPlace() > 0)
        _current.place = finish->PlayerPlace();
    ReadSavedUpgrades();
    ++_levelsEnded;
    // Pickups, hits and number changes after the result no longer alter the counts.
    _moments.Reset();
    _numberLevel.Reset();
    _bonus.clear();
    OnLevelEnded.Raise(_current);
}

// Runs at the end of the level and again when its line closes, since purchases in between change
// the record. Callers must have checked _gameManager, which is dereferenced here.
void RunRecorder::ReadSavedUpgrades() {
    const ActiveSaveData& record = _gameManager->ActiveSaveData;
    _current.upgradeIncome = record.startUpgradeIncomeLevel;
    _current.upgradeLevel = record.startUpgradeLevelValueLevel;
    _current.upgradeShield = record.endUpgradeShieldLevel;
    _current.upgradePower = record.endUpgradePowerLevel;
    // Without an initialized manager the names stay empty and the count stays 0.
    if (const CosmeticManager* cosmetics = FindCollaborator<CosmeticManager>(); cosmetics && cosmetics->IsInitialized()) {
        _current.costume = cosmetics->SaveData().CurrentCostume;
        _current.accessory = cosmetics->SaveData().CurrentAccessory;
        _current.cosmeticsOwned = cosmetics->OwnedCount();
    }
}

// A level left without a win or fail publishes no line. Several events may lead here for one
// departure; the first call clears _levelOpen, so the others return early.
void RunRecorder::CloseLine() {
    GameManager* gm = _gameManager.get();
    // Has to be read before _levelOpen is cleared on the next line.
    const bool ended = _levelOpen && _levelEnded && gm;
    _levelOpen = false;
    if (!ended) return;
    CountMoneyChange();
    CountAds();
    CountPopups();
    // Replaces the total taken at the win or fail, so that rewards and purchases on the end
    // screens are included.
    _current.moneyTotal = gm->ScoreManager ? gm->ScoreManager->GameScore() : gm->ActiveSaveData.score;
    ReadSavedUpgrades();
    ++_linesClosed;
    OnLineClosed.Raise(_current);
}

}  // namespace Game

namespace Game {

// The journal lists popups for the whole process, so this line's share is the tail: with 3 entries
// at the opening and 5 now, the last two are copied.
void RunRecorder::CountPopups() {
    const PopupJournal& journal = PopupJournal::Process();
    const std::vector<std::string>& shown = journal.shown();
    // The min keeps the start within the list; if the journal were shorter than at the opening,
    // the result would be empty.
    _current.offersShown.assign(shown.begin() + static_cast<std::ptrdiff_t>(std::min(_popupsAtOpen, shown.size())),
                                shown.end());
    _current.offersAccepted = journal.accepted() - _acceptedAtOpen;
}

// Each figure is the growth since BeginLevel took its copy, so views on the end screens belong to
// the level just played.
void RunRecorder::CountAds() {
    const AdCounters& now = AdCounters::Process();
    _current.ads.interstitials = now.interstitials - _adsAtOpen.interstitials;
    _current.ads.rewardedOffered = now.rewardedOffered - _adsAtOpen.rewardedOffered;
    _current.ads.rewardedFinished = now.rewardedFinished - _adsAtOpen.rewardedFinished;
    _current.ads.rewardsGranted = now.rewardsGranted - _adsAtOpen.rewardsGranted;
    _current.ads.rewardsFree = now.rewardsFree - _adsAtOpen.rewardsFree;
}

}  // namespace Game
