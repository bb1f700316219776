#pragma once
// CoinSpawner: bursts of coins flying to the money counter (coinText), taken from the object
// pool (PoolManager; Coin). It is the bonus stage's coin spawner (IBonusCoinSpawner).
//
// SpawnCoins(worldPos, count, valuePerCoin = -1, useWorldPos, useGravity, useRandom): the burst
// starts at the screen centre, or (useWorldPos, with a main camera) where worldPos shows on the
// screen; useRandom adds a random point of the screen-sized disc. Each coin carries 1, or
// valuePerCoin when that is not -1, and pays it through IncreaseScore when it arrives.
// Leaving the level (the level manager's OnLevelLeaving) ends every flight at once: what the
// coins still carry is paid then, once, before the game saves the money.
// The spawner is the scene's Instance (and the race finish's IFlyingCoinSpawner) while it
// lives. Main thread only.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bonus/stage/bonus_collaborators.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "player/race_contracts.h"

namespace platform::ui {
class RectTransform;
}

namespace Game {

class Coin;

enum class CoinType { StarCoin = 0, BlueDiamond = 1, Dollar = 2 };

struct CoinProfile {
    CoinType coinType = CoinType::StarCoin;
    std::string coinSprite;
};

struct CoinSpawnerData {
    CoinType currentCoinType = CoinType::StarCoin;
    std::vector<CoinProfile> coinProfileList;
};

class CoinSpawner : public platform::Component, public IBonusCoinSpawner, public IFlyingCoinSpawner {
public:
    // The money counter (destination of the coins); unset: the level screens' money counter,
    // taken when the spawner starts.
    platform::Ref<platform::ui::RectTransform> coinText;
    CoinSpawnerData coinSpawnerData;

    static CoinSpawner* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnCoins(const glm::vec3& worldPos, int coinParticleCount, int overwriteValuePerCoin = -1,
                    bool useWorldPos = true, bool useGravity = true, bool useRandom = false) override;
    // A burst from a screen point (pixels, origin bottom-left), no world projection.
    void SpawnCoinsFromScreen(glm::vec2 screenPixels, int coinParticleCount, int valuePerCoin,
                              bool useGravity = true);
    // The race finish's burst: `count` coins of value 0 from `worldPosition`.
    void SpawnCoins(const glm::vec3& worldPosition, int count) override;
    void IncreaseScore(int amount);
    // Ends every flight now, paying what the coins carry.
    void FinishFlights();
    int flyingCoins() const;

private:
    // The point of `screenPixels` in the spawner's units (reference units from the centre).
    glm::vec3 FromScreen(glm::vec2 screenPixels) const;
    glm::vec3 TargetPosition() const;
    void Burst(glm::vec3 start, int count, int valuePerCoin, bool useGravity);

    std::string _coinSprite;
    std::vector<platform::Ref<Coin>> _flying;
    platform::ScopedSubscription _levelLeaving;
};

}  // namespace Game
