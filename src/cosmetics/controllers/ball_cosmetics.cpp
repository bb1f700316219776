/*
 * Adds empty holders for cosmetics to ball trees and points the controllers at them.
 * AddCosmeticRoots does the shared part for player and racer balls, and its two callers then
 * choose which controllers go on the Ball object. CosmeticScaleFollower keeps the non-rolling
 * holder matched to the sphere. Collectables take a shorter path, with their gem serving as the
 * holder.
 */
#include "cosmetics/controllers/ball_cosmetics.h"

#include "cosmetics/controllers/collectable_look_controller.h"
#include "cosmetics/controllers/cosmetic_controller.h"
#include "cosmetics/controllers/special_offer_costume_root.h"
#include "platform/scene/scene.h"
#include "track/helpers/track_object_parts.h"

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

// Runs after the frame's updates, so it copies the sphere's new size rather than last frame's.
// Rotation is not copied, so the holder does not roll, and once the source is gone the last scale
// and position stay.
void CosmeticScaleFollower::LateUpdate() {
    if (platform::GameObject* from = source.get()) {
        transform().SetLocalScale(from->transform().localScale() * factor);
        transform().SetLocalPosition(from->transform().localPosition());
    }
}

namespace {

// Either all four are set or all are null, so callers test ball alone.
struct CosmeticRoots {
    platform::GameObject* ball = nullptr;
    platform::GameObject* costumeRoot = nullptr;
    platform::GameObject* accessoryRoot = nullptr;
    platform::GameObject* trailRoot = nullptr;
};

// The costume, accessory and trail holders on a rolling ball's tree (Ball / Model / Sphere);
// none (ball null) without those parts.
CosmeticRoots AddCosmeticRoots(platform::GameObject& ballRoot) {
    platform::GameObject* ball = Child(&ballRoot, "Ball");
    platform::GameObject* model = Child(ball, "Model");
    platform::GameObject* sphere = Child(model, "Sphere");
    if (!sphere) return {};
    platform::Scene& scene = ballRoot.scene();
    // The costume hangs on the sphere and inherits its size and rotation, so a fixed factor is
    // enough: a catalogue ball of radius 0.5 becomes 1, the unit sphere's own radius.
    auto& costumeRoot = scene.CreateGameObject("CostumeRoot", &sphere->transform());
    costumeRoot.transform().SetLocalScale(glm::vec3(kCatalogueToSphere));
    // As a sibling of the sphere, the holder inherits neither its scale nor its spin, so the
    // sphere's scale is multiplied in: a sphere scaled to 0.6 gives the holder 1.2, and 0.5 * 1.2
    // matches the sphere's radius of 0.6.
    auto& holder = scene.CreateGameObject("CosmeticHolder", &model->transform());
    auto& follower = holder.AddComponent<CosmeticScaleFollower>();
    follower.source.Reset(sphere);
    follower.factor = kCatalogueToSphere;
    holder.transform().SetLocalScale(sphere->transform().localScale() * kCatalogueToSphere);
    auto& accessoryRoot = scene.CreateGameObject("AccessoryRoot", &holder.transform());
    auto& trailRoot = scene.CreateGameObject("TrailRoot", &holder.transform());
    return {ball, &costumeRoot, &accessoryRoot, &trailRoot};
}

}  // namespace

void AddCosmeticsToPlayerBall(platform::GameObject& playerBallRoot) {
    const CosmeticRoots roots = AddCosmeticRoots(playerBallRoot);
    if (!roots.ball) return;
    auto& costumes = roots.ball->AddComponent<PlayerCostumeController>();
    costumes.targetParent.Reset(roots.costumeRoot);
    costumes.trailParent.Reset(roots.trailRoot);
    roots.ball->AddComponent<AccessoryController>().targetParent.Reset(roots.accessoryRoot);

    // The mini offer's extra: a glowing ring above the ball, hidden until the offer is claimed.
    platform::Scene& scene = playerBallRoot.scene();
    // The accessory root's parent is the CosmeticHolder, so the ring keeps to the ball's size
    // without rolling.
    auto& offerRoot = scene.CreateGameObject("SpecialOfferRoot", roots.accessoryRoot->transform().parent());
    TrackParts::AddVisual(scene, offerRoot.transform(), "Ring", TrackParts::UnitCylinder(32),
                          TrackParts::SharedGlowMaterial("SpecialOfferRing", glm::vec4(1.0f, 0.85f, 0.3f, 1.0f),
                                                         glm::vec3(0.6f, 0.5f, 0.15f)),
                          glm::vec3(0.0f, 0.95f, 0.0f), glm::vec3(0.5f, 0.03f, 0.5f));
    offerRoot.SetActive(false);
    roots.ball->AddComponent<SpecialOfferCostumeRoot>().root.Reset(&offerRoot);
}

void AddCosmeticsToRacerBall(platform::GameObject& racerBallRoot) {
    const CosmeticRoots roots = AddCosmeticRoots(racerBallRoot);
    if (!roots.ball) return;
    auto& costumes = roots.ball->AddComponent<RacerNpcCostumeController>();
    costumes.targetParent.Reset(roots.costumeRoot);
    costumes.trailParent.Reset(roots.trailRoot);
}

void AddCosmeticLookToCollectable(platform::GameObject& collectableRoot) {
    platform::GameObject* gem = Child(&collectableRoot, "Gem");
    if (!gem) return;
    auto& look = collectableRoot.AddComponent<CostumeCollectableParticleController>();
    // The gem is both parent and hidden look, so the costume look takes the gem's place and moves
    // with it.
    look.targetParent.Reset(gem);
    look.hiddenLook.Reset(gem);
}

}  // namespace Game
