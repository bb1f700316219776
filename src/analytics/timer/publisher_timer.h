#pragma once
// PublisherTimer: counts the minutes of play across sessions for the minute milestones of the
// publisher events. One per process, kept across scene loads; a second one removes itself.
//
// Time is unscaled game time (real time in a window, simulated time headless; a pause of game
// time does not stop it). The counted time lives in the settings store as "TimeSpendMinutes"
// and "TimeSpendSeconds" (the seconds of the minute under way at the last stop):
//   first frame     reads both, starts counting
//   each frame      while counting: when the stored seconds plus the whole seconds since the
//                   start pass another minute, one minute is counted (at most one a frame),
//                   both values are stored and PublisherEvents::CheckGameTime runs
//   focus lost      the seconds since the start are added to the stored seconds (kept below
//                   60), both are stored, counting stops
//   focus regained  0.1 s later both are read again and counting restarts from them
//   quit / disable  (once) a pending restart is cancelled and, unless focus was already lost
//                   (its time is stored), the time is stored as on focus loss
//   pause           only counted

#include "platform/scene/component.h"

namespace Game {

class PublisherTimer : public platform::Component {
public:
    ~PublisherTimer() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static PublisherTimer* Instance();

    int currentMinutes() const { return _currentMinutes; }
    int leftSecond() const { return _leftSecond; }
    int seconds() const { return _seconds; }
    int outFocusCount() const { return _outFocusCount; }
    int pauseCount() const { return _pauseCount; }
    bool counting() const { return _isInitialized && !_timerWillSet && !_isDisabled; }

private:
    void LoadStored();
    void StoreTimes() const;
    void StopAndStore();

    bool _isInitialized = false;
    int _currentMinutes = 0;
    int _leftSecond = 0;
    int _realTimePassed = 0;
    double _startTime = 0.0;
    int _minCount = 0;
    int _seconds = 0;
    int _outFocusCount = 0;
    int _pauseCount = 0;
    bool _isDisabled = false;
    bool _timerWillSet = false;
    platform::RoutineId _pendingResume = 0;
};

}  // namespace Game
