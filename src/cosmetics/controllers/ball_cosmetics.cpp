#include "cosmetics/controllers/ball_cosmetics.h"

#include "cosmetics/controllers/collectable_look_controller.h"
#include "cosmetics/controllers/cosmetic_controller.h"
#include "platform/scene/scene.h"

namespace Game {
namespace {

platform::GameObject* Child(platform::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (platform::Transform* child : parent->transform().children())
        if (child->gameObject().name() == name) return &child->gameObject();
    return nullptr;
}

// The unit sphere of the ball's visual has radius 1: twice the catalogue's ball.
constexpr float kCatalogueToSphere = 2.0f;

}  // namespace

void CosmeticScaleFollower::LateUpdate() {
    if (platform::GameObject* from = source.get()) {
        transform().SetLocalScale(from->transform().localScale() * factor);
        transform().SetLocalPosition(from->transform().localPosition());
    }
}

void AddCosmeticsToPlayerBall(platform::GameObject& playerBallRoot) {
    platform::GameObject* ball = Child(&playerBallRoot, "Ball");
    platform::GameObject* model = Child(ball, "Model");
    platform::GameObject* sphere = Child(model, "Sphere");
    if (!sphere) return;
    platform::Scene& scene = playerBallRoot.scene();
    auto& costumeRoot = scene.CreateGameObject("CostumeRoot", &sphere->transform());
    costumeRoot.transform().SetLocalScale(glm::vec3(kCatalogueToSphere));
    auto& holder = scene.CreateGameObject("CosmeticHolder", &model->transform());
    auto& follower = holder.AddComponent<CosmeticScaleFollower>();
    follower.source.Reset(sphere);
    follower.factor = kCatalogueToSphere;
    holder.transform().SetLocalScale(sphere->transform().localScale() * kCatalogueToSphere);
    auto& accessoryRoot = scene.CreateGameObject("AccessoryRoot", &holder.transform());
    auto& trailRoot = scene.CreateGameObject("TrailRoot", &holder.transform());

    auto& costumes = ball->AddComponent<PlayerCostumeController>();
    costumes.targetParent.Reset(&costumeRoot);
    costumes.trailParent.Reset(&trailRoot);
    ball->AddComponent<AccessoryController>().targetParent.Reset(&accessoryRoot);
}

void AddCosmeticLookToCollectable(platform::GameObject& collectableRoot) {
    platform::GameObject* gem = Child(&collectableRoot, "Gem");
    if (!gem) return;
    auto& look = collectableRoot.AddComponent<CostumeCollectableParticleController>();
    look.targetParent.Reset(gem);
    look.hiddenLook.Reset(gem);
}

}  // namespace Game
