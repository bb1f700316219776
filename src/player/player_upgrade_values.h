#pragma once
// IPlayerUpgradeValues: the upgrade values the player's ball reads (the start-level
// upgrade, the one-time extra start level, the level-end shields, the single-text label
// switch) and their change notifications. The upgrade code installs its implementation at
// start-up; without one every value is 0, the single-text switch is on and nothing changes.

#include "platform/events/event.h"

namespace Game {

class IPlayerUpgradeValues {
public:
    virtual ~IPlayerUpgradeValues() = default;
    virtual int CurrentLevelValue() const = 0;
    virtual int CurrentExtraStartLevelValue() const = 0;
    virtual int CurrentShieldValue() const = 0;
    virtual bool EnableSingleText() const = 0;

    // Raised by the implementation.
    platform::Event<> OnLevelValueChanged;
    platform::Event<> OnExtraStartLevelChanged;
    platform::Event<> OnShieldValueChanged;
};

class PlayerUpgradeValues {
public:
    // Not owned; null removes it.
    static void SetCurrent(IPlayerUpgradeValues* values) { _current = values; }
    static IPlayerUpgradeValues* Current() { return _current; }

    static int CurrentLevelValue() { return _current ? _current->CurrentLevelValue() : 0; }
    static int CurrentExtraStartLevelValue() {
        return _current ? _current->CurrentExtraStartLevelValue() : 0;
    }
    static int CurrentShieldValue() { return _current ? _current->CurrentShieldValue() : 0; }
    static bool EnableSingleText() { return _current ? _current->EnableSingleText() : true; }

private:
    static inline IPlayerUpgradeValues* _current = nullptr;
};

}  // namespace Game
