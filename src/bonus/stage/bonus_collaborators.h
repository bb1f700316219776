#pragma once
// What the bonus stage asks of managers that live in other parts of the game: the sound
// effects of the walls, the coin burst of a passed wall and the bonus-finished offer. Each
// is a small interface that the owning manager implements; the stage finds the implementer
// in the scene when it needs it (FindCollaborator) and skips the step when there is none.

#include <functional>

#include <glm/glm.hpp>

#include "shell/level/level_collaborators.h"

namespace Game {

enum class BonusSound { BonusWall, BonusWallFail };

// Sound effects (PlayFx).
class IBonusSounds {
public:
    virtual ~IBonusSounds() = default;
    virtual void PlayBonusSound(BonusSound sound) = 0;
};

// The flying coins of a passed wall (CoinSpawner). The burst is decoration: the money itself
// is paid to the score manager by the rule set.
class IBonusCoinSpawner {
public:
    virtual ~IBonusCoinSpawner() = default;
    virtual void SpawnCoins(const glm::vec3& worldPos, int coinParticleCount, int overwriteValuePerCoin,
                            bool useWorldPos, bool useGravity, bool useRandom) = 0;
};

// The bonus-finished offer (GenericOfferController): the level's money as target value and a
// multiplier. True when a popup opened; `onClosed` then runs once, when it closes.
class IBonusOffers {
public:
    virtual ~IBonusOffers() = default;
    virtual bool OfferBonusFinished(int targetValue, int multiplier, std::function<void()> onClosed) = 0;
};

}  // namespace Game
