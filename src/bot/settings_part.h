#pragma once
// SettingsPart: the settings panel as a player handles it. Whenever the panel shows, the bot
// closes it with its OK button (or the close cross) after a reaction delay, holding the frame
// meanwhile, so a run never stays paused under the panel. With `visitsToMake` above 0 it also
// opens the panel that many times from a level's start screen ("SettingsButton"), flipping
// each of the three switches twice while there, so every switch ends as it was.
// The panel's buttons are the ones the scene's SettingsManager holds, pressed only when the
// screen shows them.

#include "bot/bot_part.h"
#include "platform/core/ref.h"

namespace Game {

class SettingsManager;

class SettingsPart final : public BotPart {
public:
    static constexpr const char* kSettingsButton = "SettingsButton";

    int visitsToMake = 0;

    bool Act(const BotTurn& turn) override;

    int visitsMade() const { return _visitsMade; }
    int switchPresses() const { return _switchPresses; }

private:
    platform::Ref<SettingsManager> _settings;
    int _visitsMade = 0;
    int _switchPresses = 0;
    int _pressesThisVisit = 0;
};

}  // namespace Game
