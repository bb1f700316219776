#pragma once
// Coin: one coin icon that bursts out of a point of the screen and flies to the money counter
// (a pooled interface element; positions are reference units from its canvas's centre).
//
// Build(start, target, amount, spread, pool, useGravity, onScore, sprite) starts a flight:
//   scatter   (with gravity) for 0.1 to 0.3 s the coin drifts by a small random velocity that
//             gravity bends down
//   fly       then it moves in a straight line to the target in 0.5 s, shrinking to nothing
//             over the last 15 %
//   arrive    it pays its amount once (OnCoinScored, then the score action) and goes back to
//             the pool
// Without gravity it flies at once from its start. Finish() ends a flight early as if the coin
// had arrived (the amount is paid once, never twice). Coins are decoration in this game: the
// money of walls and finishes is paid where those pay it, and their coins carry 0.

#include <functional>

#include <glm/glm.hpp>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "util/pool/poolable.h"

namespace Game {

class PoolManager;

class Coin : public platform::Component, public TavloCore::IPoolable {
public:
    // Reference units moved per frame per unit of velocity in the scatter phase.
    static constexpr float kScatterUnitsPerStep = 8.0f;

    void Awake() override;
    void Update() override;

    void Build(glm::vec3 position, glm::vec3 target, int addAmount, bool spread, PoolManager* poolManager,
               bool useGravity = true, std::function<void(int)> onScoreAction = {}, const std::string& coinSprite = {});
    // Pays what the coin carries (once) and gives it back to its pool.
    void Finish();
    bool Flying() const { return _flying; }
    int Amount() const { return _addAmount; }

    // IPoolable.
    void Pool() override {}
    void Drop() override;

    platform::Event<int> OnCoinScored;

private:
    void Place(glm::vec3 position);

    int _addAmount = 0;
    glm::vec3 _targetPos{0.0f};
    glm::vec3 _startPos{0.0f};
    glm::vec3 _position{0.0f};
    glm::vec2 _vel{0.0f};
    float _animTimer = 0.0f;
    float _delay = 0.0f;
    bool _startPosSet = false;
    bool _flying = false;
    glm::vec3 _localScale{1.0f};
    PoolManager* _poolManager = nullptr;
    std::function<void(int)> _onScoreAction;
};

}  // namespace Game
