#pragma once
// INpcPlayerManager: a racer's ball as track content sees it. The racer's manager implements
// it and registers in the object registry under INpcPlayerManager while enabled, keyed by
// its ball's instance id; PlayerDetector recognises racers that way.

#include "shell/locator/tavlo_object.h"

namespace Game {

class INpcPlayerManager : public TavloCore::ITavloObject {
public:
    // The racer rolled through a pickup worth `collectableAmount` levels.
    virtual void OnCollectableHit(int collectableAmount) = 0;
};

}  // namespace Game
