#pragma once
// RaceLevelManager: the race scene's list of race level templates. The level manager asks it
// for the race level saved under "RaceLevel" (an index that only grows; it wraps around the
// list) and reports the race's start, failure and completion, each sent as a publisher event
// with "race_level" = the race number (index + 1, counting on past the list's end).

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "shell/level/level_collaborators.h"

namespace Game {

class RaceLevelManager : public platform::Component, public ILevelRaceLevels {
public:
    // Authored: template names, in play order.
    std::vector<std::string> levelList;

    // The stored instance, else the first in the scene (then stored).
    static RaceLevelManager* Instance();

    // The template for race index `raceIndex` (wrapping; a negative index counts as 0).
    const std::string* TemplateFor(int raceIndex) const;

    LevelMono* LoadRaceLevel(int raceIndex) override;
    void StartRaceLevel(int raceNumber) override;
    void RaceLevelCompleted(int raceNumber) override;
    void RaceLevelFailed(int raceNumber) override;

    void Awake() override;

private:
    static platform::Ref<RaceLevelManager> _instance;
};

}  // namespace Game
