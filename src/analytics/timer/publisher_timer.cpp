/*
 * Counts played minutes across sessions from the unscaled clock and reports each new minute to the
 * publisher events. Update derives the passed seconds from a start time instead of summing frames.
 * Focus loss folds them into the stored seconds and halts counting, and a delayed routine reloads
 * the stored values and begins a new span. Quit and disable share one final stop.
 */
#include "analytics/timer/publisher_timer.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings_store.h"
#include "platform/time/time.h"
#include "remote/publisher_events/publisher_events.h"
#include "shell/save/settings_store_keys.h"

namespace Game {
namespace {
PublisherTimer* g_timer = nullptr;
constexpr float kResumeDelaySeconds = 0.1f;
}  // namespace

PublisherTimer* PublisherTimer::Instance() { return g_timer; }

// Also at a scene's teardown, which destroys components without callbacks.
PublisherTimer::~PublisherTimer() {
    // A duplicate that is being destroyed must not clear the pointer to the timer that stays.
    if (g_timer == this) g_timer = nullptr;
}

void PublisherTimer::Awake() {
    if (g_timer && g_timer != this) {
        platform::Scene::Current()->Destroy(*this);
        return;
    }
    g_timer = this;
    platform::Scene::Current()->DontDestroyOnLoad(gameObject());
}

void PublisherTimer::LoadStored() {
    const platform::SettingsStore& store = platform::SettingsStore::Current();
    _currentMinutes = store.GetInt(SettingsStoreKeys::TimeSpendMinutes.name, SettingsStoreKeys::TimeSpendMinutes.defaultOnRead);
    _leftSecond = store.GetInt(SettingsStoreKeys::TimeSpendSeconds.name, SettingsStoreKeys::TimeSpendSeconds.defaultOnRead);
}

void PublisherTimer::StoreTimes() const {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetInt(SettingsStoreKeys::TimeSpendSeconds.name, _leftSecond);
    store.SetInt(SettingsStoreKeys::TimeSpendMinutes.name, _currentMinutes);
}

void PublisherTimer::Update() {
    // A duplicate that gave way in Awake must not count, since it would write to the same stored
    // keys.
    if (g_timer != this || _isDisabled) return;
    if (!_isInitialized) {
        LoadStored();
        _startTime = platform::Time::unscaledTime();
        _realTimePassed = 0;
        _isInitialized = true;
        return;
    }
    if (_timerWillSet) return;
    // Measured from the start of the span and floored, so frame times add up no rounding error.
    _realTimePassed = static_cast<int>(std::floor(platform::Time::unscaledTime() - _startTime));
    const int counted = _leftSecond + _realTimePassed;
    _seconds = counted % 60;
    // _minCount holds the minutes already counted in this span. With 50 stored seconds, 10 passed
    // seconds give 60 / 60 = 1 > 0, so one minute is counted; the next follows at 70 passed
    // seconds.
    if (counted / 60 > _minCount) {
        ++_minCount;
        ++_currentMinutes;
        StoreTimes();
        PublisherEvents::CheckGameTime(_currentMinutes);
    }
}

void PublisherTimer::StopAndStore() {
    _leftSecond += _realTimePassed;
    // Whole minutes were counted by Update, so just the remainder is kept: 50 + 25 = 75 becomes
    // 15.
    if (_leftSecond >= 60) _leftSecond %= 60;
    _realTimePassed = 0;
    StoreTimes();
}

void PublisherTimer::OnApplicationFocus(bool focused) {
    if (g_timer != this || !_isInitialized || _isDisabled) return;
    if (!focused) {
        // Focus went again before the delayed restart ran. Counting is still stopped, so
        // cancelling the routine is enough.
        if (_pendingResume) {
            StopRoutine(_pendingResume);
            _pendingResume = 0;
        }
        if (_timerWillSet) return;  // already stopped and stored
        ++_outFocusCount;
        StopAndStore();
        _timerWillSet = true;
        return;
    }
    if (!_timerWillSet || _pendingResume) return;
    _pendingResume = Invoke(
        [this] {
            _pendingResume = 0;
            if (_isDisabled) return;
            LoadStored();
            // The reloaded seconds are below 60 after a stop, so the new span begins with no
            // minutes counted.
            _minCount = 0;
            _startTime = platform::Time::unscaledTime();
            _timerWillSet = false;
        },
        kResumeDelaySeconds, /*realtime=*/true);
}

void PublisherTimer::OnApplicationPause(bool paused) {
    if (paused) ++_pauseCount;
}

void PublisherTimer::OnApplicationQuit() {
    if (g_timer != this || _isDisabled) return;
    if (_pendingResume) {
        StopRoutine(_pendingResume);
        _pendingResume = 0;
    }
    _isDisabled = true;
    // Time lost with the focus is stored already; adding it again would count it twice.
    if (_isInitialized && !_timerWillSet) StopAndStore();
}

// _isDisabled is not cleared again, so counting ends here for good and a later quit does not store
// twice.
void PublisherTimer::OnDisable() { OnApplicationQuit(); }

}  // namespace Game
