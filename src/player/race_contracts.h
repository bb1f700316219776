#pragma once
// What the player's ball shares with the race mode, as contracts the race code implements:
//   IDoInteractWithNpc   a ball that slows down when a racer bumps it from behind
//   IRacerDetector       the ball-to-ball contact detector on each ball of a race
//   IRaceFinish          the finish line's place effects
//   IFlyingCoinSpawner   the flying-coin effect paid at the finish (installed at start-up)

#include <glm/glm.hpp>

namespace platform {
class SplineFollower;
}

namespace Game {

class IDoInteractWithNpc {
public:
    virtual ~IDoInteractWithNpc() = default;
    virtual void SlowDown() = 0;
};

class IRacerDetector {
public:
    virtual ~IRacerDetector() = default;
    virtual void SetFollower(platform::SplineFollower* follower) = 0;
    virtual void SetInteractableObject(IDoInteractWithNpc* ball) = 0;
};

class IRaceFinish {
public:
    virtual ~IRaceFinish() = default;
    virtual void PlayFirstPlaceEffect() = 0;
    virtual void PlayOtherPlaceEffect() = 0;
};

class IFlyingCoinSpawner {
public:
    virtual ~IFlyingCoinSpawner() = default;
    virtual void SpawnCoins(const glm::vec3& worldPosition, int count) = 0;

    // Not owned; null removes it (no coins fly).
    static void SetCurrent(IFlyingCoinSpawner* spawner) { _current = spawner; }
    static IFlyingCoinSpawner* Current() { return _current; }

private:
    static inline IFlyingCoinSpawner* _current = nullptr;
};

}  // namespace Game
