/*
 * Launches bursts of pooled coins towards the money counter and passes what they carry to the
 * score. Both SpawnCoins forms and SpawnCoinsFromScreen work out a start point in the spawner's
 * own units and end in Burst, which builds the coins and records them in _flying. Each coin
 * reports its arrival through a callback to IncreaseScore. The level manager's leaving event runs
 * FinishFlights, which uses the same list to land the coins that are still under way.
 */
#include "upgrades/coins/coin_spawner.h"

#include <algorithm>

#include "platform/random/random_source.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level_game_manager.h"
#include "shell/locator/singleton.h"
#include "shell/pool/pool_manager.h"
#include "shell/score/score_manager.h"
#include "shell/ui/base_ui_manager.h"
#include "upgrades/coins/coin.h"

namespace Game {

namespace {

// Returns a reference to the static pointer, so Awake and OnDestroy can assign through it.
CoinSpawner*& CurrentInstance() {
    static CoinSpawner* instance = nullptr;
    return instance;
}

// Uses the nearest canvas, starting at the transform itself and going up through its parents;
// without one, a pixel counts as one unit.
float ScaleOf(const platform::Transform& transform, glm::vec2 screenSize) {
    for (const platform::Transform* t = &transform; t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<platform::ui::Canvas>()) {
            return canvas->ScaleFactor(screenSize);
        }
    }
    return 1.0f;
}

}  // namespace

CoinSpawner* CoinSpawner::Instance() {
    return CurrentInstance();
}

void CoinSpawner::Awake() {
    // The spawner that wakes last becomes the current one.
    CurrentInstance() = this;
    IFlyingCoinSpawner::SetCurrent(this);
    const std::vector<CoinProfile>& profiles = coinSpawnerData.coinProfileList;
    const auto profile = std::find_if(profiles.begin(), profiles.end(), [&](const CoinProfile& p) {
        return p.coinType == coinSpawnerData.currentCoinType;
    });
    // The first profile of the current type wins, then the first of the list; with no profiles the
    // sprite name stays empty and Build leaves the coin's image alone.
    if (profile != profiles.end()) {
        _coinSprite = profile->coinSprite;
    } else if (!profiles.empty()) {
        _coinSprite = profiles.front().coinSprite;
    }
    // Room for a usual number of coins, not a limit; the list can grow beyond it.
    _flying.reserve(64);
}

void CoinSpawner::Start() {
    // An authored counter is kept. If no label is found either, coinText stays unset and
    // TargetPosition falls back to the screen centre.
    if (!coinText) {
        const BaseUIManager* ui = gameObject().scene().FindFirst<BaseUIManager>();
        if (platform::ui::Text* money = ui ? ui->gameScoreLabel.get() : nullptr) {
            coinText.Reset(money->GetComponent<platform::ui::RectTransform>());
        }
    }
    ILevelGameManager* gm = ILevelGameManager::Find();
    if (BaseLevelManager* levels = gm ? gm->Levels() : nullptr) {
        _levelLeaving = levels->OnLevelLeaving.SubscribeScoped([this] { FinishFlights(); });
    }
}

void CoinSpawner::OnDestroy() {
    // Clears the pointers only while they still name this spawner, so destroying an old one does
    // not unregister its successor.
    if (CurrentInstance() == this) CurrentInstance() = nullptr;
    if (IFlyingCoinSpawner::Current() == this) IFlyingCoinSpawner::SetCurrent(nullptr);
}

glm::vec3 CoinSpawner::FromScreen(glm::vec2 screenPixels) const {
    const glm::vec2 screen = platform::ui::UiSystem::CurrentScreenSize();
    const float scale = ScaleOf(transform(), screen);
    // Moves the origin to the screen centre, then turns pixels into canvas units. On a 1000 by
    // 2000 screen at scale 2, pixel (750, 1500) becomes (250, 500) and then (125, 250). A scale
    // that is not positive is replaced by 1 to keep the division valid.
    const glm::vec2 local = (screenPixels - 0.5f * screen) / (scale > 0.0f ? scale : 1.0f);
    return {local.x, local.y, 0.0f};
}

glm::vec3 CoinSpawner::TargetPosition() const {
    const platform::ui::RectTransform* rect = coinText.get();
    return rect ? FromScreen(rect->screenRect().center()) : glm::vec3(0.0f);
}

void CoinSpawner::SpawnCoins(const glm::vec3& worldPos, int coinParticleCount, int overwriteValuePerCoin,
                             bool useWorldPos, bool useGravity, bool useRandom) {
    if (coinParticleCount <= 0) return;
    glm::vec3 start(0.0f);
    if (useWorldPos) {
        // Without a main camera the burst starts from the screen centre.
        if (const platform::Camera* camera = platform::Camera::main()) {
            const glm::vec2 screen = platform::ui::UiSystem::CurrentScreenSize();
            const glm::vec3 onScreen = camera->WorldToScreenPoint(worldPos, screen);
            start = FromScreen({onScreen.x, onScreen.y});
        }
    }
    if (useRandom) {
        platform::RandomSource& random = platform::RandomSource::Default();
        const glm::vec2 screen = platform::ui::UiSystem::CurrentScreenSize();
        const glm::vec2 size = screen / ScaleOf(transform(), screen);
        glm::vec2 disc;
        // Draws points from the square until one falls inside the unit circle, which spreads them
        // evenly over the disc; about four in five draws are accepted.
        do {
            disc = {random.RangeFloat(-1.0f, 1.0f), random.RangeFloat(-1.0f, 1.0f)};
        } while (glm::dot(disc, disc) > 1.0f);
        start += glm::vec3(disc * size, 0.0f);
    }
    // Only -1 stands for the default of 1; a value of 0 is passed on and gives coins that pay
    // nothing.
    Burst(start, coinParticleCount, overwriteValuePerCoin == -1 ? 1 : overwriteValuePerCoin, useGravity);
}

void CoinSpawner::SpawnCoinsFromScreen(glm::vec2 screenPixels, int coinParticleCount, int valuePerCoin,
                                       bool useGravity) {
    if (coinParticleCount <= 0) return;
    Burst(FromScreen(screenPixels), coinParticleCount, valuePerCoin, useGravity);
}

void CoinSpawner::Burst(glm::vec3 start, int count, int valuePerCoin, bool useGravity) {
    PoolManager* pool = TavloCore::Singleton::Get<PoolManager>();
    if (!pool) return;
    // Taken once per burst, so coins already launched do not follow a counter that moves.
    const glm::vec3 target = TargetPosition();
    // Removes landed and destroyed coins before new ones are added; otherwise the list would grow
    // with every burst.
    std::erase_if(_flying, [](const platform::Ref<Coin>& c) { return !c || !c->Flying(); });
    for (int i = 0; i < count; ++i) {
        Coin* coin = pool->GetObject<Coin>();
        // When the pool yields no coin the burst ends short, and the coins launched so far fly on.
        if (!coin) return;
        // Start and target are in this spawner's units, so the coin becomes its child before Build
        // places it.
        coin->transform().SetParent(&transform(), false);
        coin->Build(start, target, valuePerCoin, false, pool, useGravity, [this](int amount) { IncreaseScore(amount); },
                    _coinSprite);
        _flying.emplace_back(coin);
    }
}

void CoinSpawner::SpawnCoins(const glm::vec3& worldPosition, int count) {
    // All six arguments are written out so that the call picks the longer overload, and the
    // explicit 0 keeps the default value of 1 from applying.
    SpawnCoins(worldPosition, count, 0, true, true, false);
}

void CoinSpawner::IncreaseScore(int amount) {
    if (amount == 0) return;  // a decoration coin: nothing to pay
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) score->IncreaseScore(amount);
}

void CoinSpawner::FinishFlights() {
    // Finishing hands coins back to the pool; work on the list as it stands.
    std::vector<platform::Ref<Coin>> flying;
    flying.swap(_flying);
    for (const platform::Ref<Coin>& ref : flying) {
        // The reference may be empty if the coin was destroyed; a coin that has already landed is
        // ignored by Finish.
        if (Coin* coin = ref.get()) coin->Finish();
    }
    flying.clear();
    _flying.swap(flying);  // keep the storage
}

int CoinSpawner::flyingCoins() const {
    // The list's size would be too high, because landed coins stay in it until the next burst or
    // FinishFlights.
    return static_cast<int>(std::count_if(_flying.begin(), _flying.end(),
                                          [](const platform::Ref<Coin>& c) { return c && c->Flying(); }));
}

}  // namespace Game
