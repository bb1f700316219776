/*
 * Supplies the coin template, its pool entry and the layer that holds the coin spawner.
 * AddCoinPool registers the builder first and then names it in a pool entry, both under
 * kCoinTemplateName. BuildCoinLayer sets up the canvas and the spawner and makes no coins itself.
 */
#include "content/upgrades/coin_content.h"

#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_factory.h"
#include "shell/pool/pool_manager.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/ui_manager.h"
#include "upgrades/coins/coin.h"
#include "upgrades/coins/coin_spawner.h"

namespace Game::Content {

namespace {

constexpr int kCoinPoolSize = 30;
constexpr float kCoinSize = 72.0f;

platform::GameObject& BuildCoin(platform::Scene& scene, platform::Transform* parent) {
    platform::ui::ElementLayout layout;
    layout.size = glm::vec2(kCoinSize);
    auto& rect = platform::ui::CreateElement(scene, kCoinTemplateName, parent, layout);
    // A radius of half the size, 72 * 0.5 = 36, turns the square image into a disc.
    platform::ui::AddImage(rect, LevelScreenStyle::kGold, kCoinSize * 0.5f, false);
    rect.gameObject().AddComponent<Coin>();
    return rect.gameObject();
}

}  // namespace

void AddCoinPool(PoolManager& pools) {
    // The check covers only the registration: the pool entry is added on every call, so each
    // PoolManager gets its own.
    if (!platform::Templates::Has(kCoinTemplateName)) platform::Templates::Register(kCoinTemplateName, BuildCoin);
    pools.poolObjectList.push_back(TavloCore::PoolObject::Of<Coin>(kCoinTemplateName, kCoinPoolSize));
}

CoinSpawner& BuildCoinLayer(platform::Scene& scene) {
    platform::Scene::BuildScope scope(scene);
    auto& canvas = platform::ui::CreateCanvas(scene, "CoinCanvas", nullptr, 900);
    auto& layer = platform::ui::CreateElement("CoinLayer", canvas.transform(), platform::ui::ElementLayout::Stretch());
    auto& spawner = layer.gameObject().AddComponent<CoinSpawner>();
    spawner.coinSpawnerData.coinProfileList = {{CoinType::StarCoin, "coin_star"}};
    return spawner;
}

}  // namespace Game::Content
