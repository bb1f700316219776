#pragma once
// RunRecorder: watches the game scene and produces one LevelReport per played level. It is
// kept across scene loads and watches the race scene's managers after a switch of game mode
// (the switch leaves the level: its line closes).
//
// A level's line opens when the level has loaded and closes when the level is left: the next
// level (or a restart of this one) starts loading, or CloseLine is called (the program ends).
// Only a level that reached its result (the win or fail screen was asked for) has a line;
// one left before that (the program ended mid-play) has none.
//   OnLevelEnded   raised once per level when its win or fail screen is first asked for, with
//                  the line as it stands then
//   OnLineClosed   raised once per line when it closes, with the whole line: everything done
//                  on the level's end screens (rewards, offers, purchases) is in it
// Money: every rise of the score manager's total counts as earned, every fall as spent; the
// total is read when the line closes (by then the game has saved it, so it equals the saved
// score).

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "bot/report/level_report.h"

namespace Game {

class GameManager;
class PlayerManager;
class RaceFinish;

class RunRecorder : public platform::Component {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    int levelsEnded() const { return _levelsEnded; }
    int linesClosed() const { return _linesClosed; }

    // Closes the open line, when its level has ended (the program is about to end).
    void CloseLine();

    platform::Event<const LevelReport&> OnLevelEnded;
    platform::Event<const LevelReport&> OnLineClosed;

private:
    // The advertising counters since the line opened, into the line.
    void CountAds();
    // The popups shown and offers accepted since the line opened, into the line.
    void CountPopups();
    void BeginLevel();
    void WatchPlayer();
    void WatchMoney();
    void CountMoneyChange();
    void EndLevel(bool won);
    void WatchBonusStage();
    void ReadSavedUpgrades();
    void ReadRace();
    void WatchGameScene();

    platform::Ref<GameManager> _gameManager;
    platform::Ref<PlayerManager> _watchedPlayer;
    platform::Ref<RaceFinish> _raceFinish;
    LevelReport _current;
    int64_t _levelStartFrame = 0;
    int64_t _lastMoney = 0;
    bool _levelOpen = false;   // a line is open
    bool _levelEnded = false;  // its level reached its result
    bool _bonusSeen = false;
    bool _runStarted = false;
    int _levelsEnded = 0;
    int _linesClosed = 0;
    platform::ScopedSubscription _beforeLoad;
    platform::ScopedSubscription _afterLoad;
    platform::ScopedSubscription _win;
    platform::ScopedSubscription _fail;
    platform::ScopedSubscription _state;
    platform::ScopedSubscription _moments;
    platform::ScopedSubscription _numberLevel;
    platform::ScopedSubscription _moneyUp;
    platform::ScopedSubscription _moneyDown;
    std::vector<platform::ScopedSubscription> _bonus;
    platform::ScopedSubscription _modeChanged;
    platform::ScopedSubscription _modeReturned;
    platform::ScopedSubscription _spin;
    AdCounters _adsAtOpen;
    // The popup journal's length and accepted count when the line opened.
    size_t _popupsAtOpen = 0;
    int _acceptedAtOpen = 0;
};

}  // namespace Game
