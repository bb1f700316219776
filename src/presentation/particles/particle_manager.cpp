/*
 * Turns a named container entry into live effect objects under the particle root. Both public
 * create calls go through Spawn, which takes each blueprint from the pool when it is a registered
 * look and from the templates otherwise, then positions it. Start must run before the first spawn
 * unless the container was set by hand, since without one every name counts as not found. The file
 * also keeps the collect effect's name in step with the worn costume and derives an effect scale
 * from the level's range.
 */
#include "presentation/particles/particle_manager.h"

#include <algorithm>

#include "cosmetics/manager/cosmetic_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "presentation/particles/particle_container.h"
#include "presentation/particles/pooled_effect.h"
#include "shell/pool/pool_manager.h"
#include "shell/level/level.h"
#include "shell/level/level_game_manager.h"
#include "shell/level/random_level_scaling.h"
#include "shell/locator/singleton.h"
#include "upgrades/formula/formula.h"

namespace Game {

void ParticleManager::Start() {
    if (!container) container = ParticleContainer::Current();
    if (!mainCamera) {
        if (platform::Camera* camera = platform::Camera::main()) mainCamera.Reset(&camera->gameObject());
    }
    FollowCostumes();
}

void ParticleManager::OnDisable() {
    // Assigning an empty subscription drops the old one, whose callback holds a raw pointer to
    // this component.
    _costumeChanges = {};
}

void ParticleManager::FollowCostumes() {
    const platform::Scene* scene = platform::Scene::Current();
    CosmeticManager* cosmetics = scene ? scene->FindFirst<CosmeticManager>() : nullptr;
    if (!cosmetics) return;
    auto take = [this](const CostumeData& costume) {
        // A costume that names no collect effect leaves the current name in place, so the one from
        // the previous costume or the default stays in use.
        if (!costume.collectableCollectParticle.empty()) _collectableCollectParticle = costume.collectableCollectParticle;
    };
    // The costume already worn is applied by hand, because the event only reports later changes.
    if (auto worn = cosmetics->GetCurrentCostumeData()) take(*worn);
    _costumeChanges = cosmetics->OnChangeCurrentCostume.SubscribeScoped(take);
}

platform::Transform& ParticleManager::Root() {
    return particleRoot ? particleRoot->transform() : transform();
}

void ParticleManager::CreateParticles(std::string_view name) {
    Spawn(name, true);
}

ParticleList ParticleManager::CreateAndGetParticles(std::string_view name) {
    return Spawn(name, false);
}

// towardsCamera is true only for CreateParticles. Effects returned to a caller ignore
// checkCameraDir and keep their plain offset from the root.
ParticleList ParticleManager::Spawn(std::string_view name, bool towardsCamera) {
    ParticleList spawned;
    const Particle* entry = container ? container->GetParticle(name) : nullptr;
    if (!entry) {
        platform::log::Debug("This particle not found. " + std::string(name));
        return spawned;
    }
    platform::Transform& root = Root();
    PoolManager* pools = TavloCore::Singleton::Get<PoolManager>();
    for (const std::string& blueprint : entry->blueprintList) {
        // A look of a pooled effect comes from the pool; any other blueprint is a template.
        platform::GameObject* effect = nullptr;
        const platform::ParticleEmitterSettings* look = EffectLooks::Find(blueprint);
        // The pool is asked only when the name is a registered look and a pool manager exists. If
        // either is missing, or the pool returns nothing, the name is tried as a template.
        if (PooledEffect* pooled = look && pools ? pools->GetObject<PooledEffect>() : nullptr) {
            pooled->Show(*look, root, glm::vec3(0.0f));
            effect = &pooled->gameObject();
        } else {
            effect = platform::Templates::Instantiate(blueprint, &root);
        }
        // A blueprint that yields no object is skipped, so the result can be shorter than
        // blueprintList.
        if (!effect) continue;
        platform::Transform& placed = effect->transform();
        if (towardsCamera && entry->checkCameraDir && mainCamera) {
            const glm::vec3 from = root.position();
            const float share = std::clamp(entry->cameraDistance, 0.0f, 1.0f);
            // Works in world space. With the root at z 0, the camera at z -10 and a cameraDistance
            // of 0.3, the effect lands at z -3 and the offset is added after that.
            placed.SetPosition(from + (mainCamera->transform().position() - from) * share + entry->offset);
        } else {
            // Works in the root's local space. The offset adds to the position the template was
            // authored with; a pooled effect starts from zero, so it ends up exactly at the
            // offset.
            placed.SetLocalPosition(placed.localPosition() + entry->offset);
        }
        spawned.emplace_back(effect);
    }
    return spawned;
}

float ParticleManager::MapParticleScale(float level, float levelMin, float levelMax, float outMin, float outMax) {
    // Equal bounds have no slope: the effect takes its smallest size.
    const double mapped = levelMax == levelMin ? outMin : Tavlo::Formula::Formula1::Map(level, levelMin, levelMax, outMin, outMax);
    // The clamp also covers the equal-bounds case: with both bounds at 50 and outMin 0.5, the
    // mapped 0.5 comes out as 0.7.
    return std::clamp(static_cast<float>(mapped), 0.7f, 1.2f);
}

float ParticleManager::GetMappedParticleScale(int level, float outMin, float outMax) const {
    float levelMin = 0.0f, levelMax = 0.0f;
    if (const Level* current = TavloCore::Singleton::Get<Level>()) {
        levelMin = current->MinPlayerLevel();
        levelMax = current->MaxPlayerLevel();
        if (ILevelGameManager* gameManager = ILevelGameManager::Find()) {
            // The cast to a whole number drops any fraction before scaling, so a bound of 12.9 is
            // scaled as 12.
            levelMin = static_cast<float>(GeneralHelper::ConvertToScaledScore(static_cast<int64_t>(levelMin), *gameManager, false));
            levelMax = static_cast<float>(GeneralHelper::ConvertToScaledScore(static_cast<int64_t>(levelMax), *gameManager, false));
        }
    }
    // Each bound is replaced on its own. Without a current level both are still 0 here, which
    // gives the range 10 to 100.
    if (levelMin == 0.0f) levelMin = 10.0f;
    if (levelMax == 0.0f) levelMax = 100.0f;
    return MapParticleScale(static_cast<float>(level), levelMin, levelMax, outMin, outMax);
}

}  // namespace Game
