#pragma once
// What a level asks of the content placed on its track. Each interface is implemented by a
// component of that content; the level finds them in its own hierarchy when it is created
// (in the level root's Awake, which runs before the Awake of the objects under it, so the
// answers must come from what the object's template set).

#include <cstddef>

#include "platform/scene/game_object.h"

namespace Game {

// A pickup (CollectableController): the distance-based scaling of random levels raises its
// amount.
class ILevelCollectable {
public:
    virtual ~ILevelCollectable() = default;
    // The pickup lies on a side road.
    virtual bool ForSideRoad() const = 0;
    // Position along its road, 0..1.
    virtual double TrackPercent() const = 0;
    virtual void IncreaseAmount(int count) = 0;
};

// An enemy ball (EnemyBase): the distance-based scaling raises its number level; one frame
// after the level starts it registers for the player's events.
class ILevelEnemy {
public:
    ILevelEnemy();
    virtual ~ILevelEnemy();
    ILevelEnemy(const ILevelEnemy&) = delete;
    ILevelEnemy& operator=(const ILevelEnemy&) = delete;
    // How many enemies exist in the process: with none, a level has none to look for (a level
    // of a hundred thousand pickups skips the walk over them).
    static std::size_t LiveCount();

    virtual double TrackPercent() const = 0;
    virtual void IncreaseNumberLevel(int levels) = 0;
    virtual void RegisterPlayerEvents() = 0;
};

// The costume preview trigger on a track (CostumePreviewTrigger): it tells the level it is
// there (Level::SetCurrentCostumePreviewTrigger); at the win the level offers its cosmetic.
class ICostumePreviewTrigger {
public:
    virtual ~ICostumePreviewTrigger() = default;
    // The preview object shown with the offer; null when it no longer exists.
    virtual platform::GameObject* PreviewObject() const = 0;
};

}  // namespace Game
