#pragma once
// PublisherEvents: level and custom events for the publisher's analytics. Level numbers
// are the displayed numbers (levelNumber + 1).

#include <string>

namespace Game {

class PublisherEvents {
public:
    static void LevelStarted(int levelNumber);
    static void LevelCompleted(int levelNumber);
    static void LevelFailed(int levelNumber);
};

}  // namespace Game
