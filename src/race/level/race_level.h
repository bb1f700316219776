#pragma once
// RaceLevel: marks a level template as a race level (the level finds it at creation). Its
// width is the track's width; clearing the racer costumes starts a new race's dressing.

#include "platform/scene/component.h"
#include "shell/level/level_collaborators.h"

namespace Game {

class RaceLevel : public platform::Component, public IRaceLevel {
public:
    float levelWidth = 8.0f;
    float LevelWidth() const { return levelWidth; }
    void ClearNpcCostumesInUse() override;
};

}  // namespace Game
