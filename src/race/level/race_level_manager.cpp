/*
 * Picks a race level template by index, builds it at the world origin and sends race progress as
 * analytics events. The shared instance sits in a static reference that Awake fills only when it
 * is empty; Instance searches the current scene when the reference no longer resolves. The three
 * report methods send the race number exactly as given.
 */
#include "race/level/race_level_manager.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "race/modes/game_mode_analytics.h"
#include "shell/level/level_mono.h"

namespace Game {

platform::Ref<RaceLevelManager> RaceLevelManager::_instance;

RaceLevelManager* RaceLevelManager::Instance() {
    if (RaceLevelManager* stored = _instance.get()) return stored;
    platform::Scene* scene = platform::Scene::Current();
    RaceLevelManager* found = scene ? scene->FindFirst<RaceLevelManager>() : nullptr;
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    _instance.Reset(found);
    return found;
}

void RaceLevelManager::Awake() {
    if (!_instance) _instance.Reset(this);
}

const std::string* RaceLevelManager::TemplateFor(int raceIndex) const {
    if (levelList.empty()) return nullptr;
    const int count = static_cast<int>(levelList.size());
    // With 3 levels, index 7 gives 1. Negative values are caught first because % keeps their sign
    // in C++, and the empty list has returned above, before it could be a zero divisor.
    const int index = raceIndex < 0 ? 0 : raceIndex % count;
    return &levelList[static_cast<size_t>(index)];
}

LevelMono* RaceLevelManager::LoadRaceLevel(int raceIndex) {
    const std::string* name = TemplateFor(raceIndex);
    if (!name) {
        platform::log::Error("the race scene has no race levels");
        return nullptr;
    }
    platform::GameObject* root = platform::Templates::Instantiate(*name);
    if (!root) {
        platform::log::Error("race level template '" + *name + "' built nothing");
        return nullptr;
    }
    // Overrides any placement the template gave its root; the quaternion, w first, is the
    // identity.
    root->transform().SetPosition(glm::vec3(0.0f));
    root->transform().SetRotation(glm::quat(1, 0, 0, 0));
    LevelMono* level = root->GetComponent<LevelMono>();
    if (!level) platform::log::Error("race level template '" + *name + "' has no level root");
    return level;
}

void RaceLevelManager::StartRaceLevel(int raceNumber) {
    GameModeAnalytics::Send(GameModeEventKeys::GameModeRaceLevelStarted, {{"race_level", raceNumber}});
}

void RaceLevelManager::RaceLevelCompleted(int raceNumber) {
    GameModeAnalytics::Send(GameModeEventKeys::GameModeRaceLevelFinished, {{"race_level", raceNumber}});
}

void RaceLevelManager::RaceLevelFailed(int raceNumber) {
    GameModeAnalytics::Send(GameModeEventKeys::GameModeRaceLevelFailed, {{"race_level", raceNumber}});
}

}  // namespace Game
