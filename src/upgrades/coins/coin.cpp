/*
 * Runs one coin's flight as a small state machine driven by Update. Build loads the flight and
 * sets _flying, Update counts _delay down through the scatter and then moves the coin by
 * _animTimer, and Finish pays and releases it. Drop puts the element back into its resting state,
 * so a pooled coin can be built again.
 */
#include "upgrades/coins/coin.h"

#include <algorithm>
#include <utility>

#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/pool/pool_manager.h"

namespace Game {

void Coin::Awake() {
    // Kept before any flight shrinks the coin; Build and Drop restore this scale.
    _localScale = transform().localScale();
}

void Coin::Place(glm::vec3 position) {
    _position = position;
    if (auto* rect = GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({position.x, position.y});
}

void Coin::Build(glm::vec3 position, glm::vec3 target, int addAmount, bool spread, PoolManager* poolManager,
                 bool useGravity, std::function<void(int)> onScoreAction, const std::string& coinSprite) {
    _addAmount = addAmount;
    _targetPos = target;
    _startPos = position;
    _poolManager = poolManager;
    _onScoreAction = std::move(onScoreAction);
    if (!coinSprite.empty()) {
        if (auto* image = GetComponent<platform::ui::Image>()) image->SetSprite(coinSprite);
    }
    platform::RandomSource& random = platform::RandomSource::Default();
    const float s = spread ? 2.0f : 1.0f;
    // Without spread each component lies within -2 to 2, with spread within -4 to 4.
    _vel = {2.0f * random.RangeFloat(-s, s), 2.0f * random.RangeFloat(-s, s)};
    Place(position);
    transform().SetLocalScale(_localScale);
    _delay = random.RangeFloat(0.5f, 1.5f);
    _startPosSet = false;
    _animTimer = 0.0f;
    // A zero delay makes the first Update skip the scatter and start the straight flight.
    if (!useGravity) {
        _delay = 0.0f;
        _vel = glm::vec2(0.0f);
    }
    _flying = true;
}

void Coin::Update() {
    if (!_flying) return;
    const float dt = platform::Time::deltaTime();
    _delay -= 5.0f * dt;
    if (_delay > 0.0f) {
        _vel.y -= 5.5f * dt;
        Place(_position + glm::vec3(_vel * kScatterUnitsPerStep, 0.0f));
        return;
    }
    if (!_startPosSet) {
        // The line starts where the scatter ended, not at the point given to Build; otherwise the
        // coin would jump back.
        _startPos = _position;
        _startPosSet = true;
    }
    _animTimer += 2.0f * dt;
    const float t = std::clamp(_animTimer, 0.0f, 1.0f);
    Place(_startPos + (_targetPos - _startPos) * t);
    // At t = 0.925 the factor is 0.075 / 0.15, so the coin has half its size.
    if (t > 0.85f) transform().SetLocalScale(_localScale * std::max(0.0f, (1.0f - t) / 0.15f));
    if (_animTimer > 1.0f) Finish();
}

void Coin::Finish() {
    if (!_flying) return;
    _flying = false;
    // Cleared before the listeners run, so Amount() already reads 0 for them.
    const int amount = std::exchange(_addAmount, 0);
    _animTimer = 0.0f;
    OnCoinScored.Raise(amount);
    // The action is moved out before it is called, so the coin does not hold on to its captures
    // after the flight.
    if (_onScoreAction) std::exchange(_onScoreAction, {})(amount);
    if (PoolManager* pool = _poolManager) {
        pool->HideObject(*this);
    } else {
        Drop();
    }
}

void Coin::Drop() {
    // A coin dropped in mid-flight pays nothing, since a later Finish returns at once.
    _flying = false;
    if (_poolManager) transform().SetParent(&_poolManager->transform(), false);
    Place(glm::vec3(0.0f));
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetLocalScale(_localScale);
    gameObject().SetActive(false);
}

}  // namespace Game
