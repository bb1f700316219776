/*
 * Swaps the running level for another one. Each load goes through LoadLevel(int), which announces
 * the change, destroys the old level, then asks the current game mode whether to build a list
 * level or a race level, and announces the result. The other methods only choose or clamp the
 * index, which _isRandom ties to one of two lists. Handlers of the events before the load may
 * still change that index.
 */
#include "shell/level/base_level_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/random/random_source.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/storage/settings_store.h"

namespace Game {

void BaseLevelManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _gameModeManager = CollaboratorRef<ILevelGameModes>(FindCollaborator<ILevelGameModes>());
}

void BaseLevelManager::LoadLevel() { LoadLevel(playSpecificLevel ? levelToPlay : _currentLevelIndex); }

void BaseLevelManager::LoadLevel(int levelIndex) {
    OnLevelLeaving.Raise();
    OnBeforeLevelLoad.Raise();
    if (LevelMono* old = _currentLevel.get()) gameObject().scene().Destroy(old->gameObject());
    // Cleared right away, so a load that fails below leaves a null level and not the destroyed
    // one.
    _currentLevel.Reset();

    const ILevelGameModes* gameModes = _gameModeManager.get();
    const std::string gameMode = gameModes ? gameModes->CurrentGameModeName() : std::string();
    if (gameMode.empty()) {
        InstantiateListLevel(levelIndex);
    } else if (gameMode == kRaceGameModeName) {
        LoadRaceLevel();
    }
    // Raised even if nothing was loaded, for example with empty lists or an unknown game mode; the
    // level in the arguments is then null, so handlers must check it.
    OnAfterLevelLoad.Raise(AfterLevelLoadEventArgs{_currentLevel.get()});
}

void BaseLevelManager::InstantiateListLevel(int levelIndex) {
    std::string templateName;
    if (_isRandom && !randomLevelList.empty()) {
        // The random list goes by the stored index, not by levelIndex, and the clamped value is
        // stored back.
        _currentLevelIndex = std::clamp(_currentLevelIndex, 0, static_cast<int>(randomLevelList.size()) - 1);
        templateName = randomLevelList[_currentLevelIndex];
    } else if (!levelList.empty()) {
        const int index = std::clamp(levelIndex, 0, static_cast<int>(levelList.size()) - 1);
        templateName = levelList[index];
    }
    if (templateName.empty()) {
        platform::log::Error("there is no level to load");
        return;
    }
    if (platform::GameObject* root = platform::Templates::Instantiate(templateName)) {
        root->transform().SetPosition(glm::vec3(0.0f));
        root->transform().SetRotation(glm::quat(1, 0, 0, 0));
        _currentLevel.Reset(root->GetComponent<LevelMono>());
        if (!_currentLevel) platform::log::Error("level template '" + templateName + "' has no level root");
    }
}

void BaseLevelManager::LoadRaceLevel() {
    auto* races = FindCollaborator<ILevelRaceLevels>();
    if (!races) {
        platform::log::Error("the race mode is on but the scene has no race levels");
        return;
    }
    const int raceIndex = platform::SettingsStore::Current().GetInt(kRaceLevelKey, 0);
    LevelMono* raceLevel = races->LoadRaceLevel(raceIndex);
    // The stored race index counts from zero, while StartRaceLevel gets it counted from one.
    races->StartRaceLevel(raceIndex + 1);
    _currentLevel.Reset(raceLevel);
}

void BaseLevelManager::LoadNextLevel() {
    if (playSpecificLevel) {
        LoadLevel(levelToPlay);
        return;
    }
    const int next = _currentLevelIndex + 1;
    // Thrown before the index is stored, so a failed call leaves the current level unchanged.
    if (next >= static_cast<int>(levelList.size())) throw std::out_of_range("There is no next level.");
    _currentLevelIndex = next;
    LoadLevel(next);
}

void BaseLevelManager::LoadRandom() { LoadLevel(playSpecificLevel ? levelToPlay : RandomizeLevelIndex()); }

int BaseLevelManager::RandomizeLevelIndex() {
    // The random list is walked in order and wraps to 0, and the new index is stored. The authored
    // fallback below draws at random and only returns its pick.
    if (!randomLevelList.empty()) {
        const int next = _currentLevelIndex + 1;
        _currentLevelIndex = next >= static_cast<int>(randomLevelList.size()) ? 0 : next;
        return _currentLevelIndex;
    }
    const int count = static_cast<int>(levelList.size());
    if (count > 1 && tutorialLevelCount < count) {
        const int low = std::max(0, tutorialLevelCount);
        // Without this exit the loop below would never end: with 5 levels and 4 tutorials, index 4
        // is the only candidate.
        if (count - low == 1 && _currentLevelIndex == low) return _currentLevelIndex;
        int pick = _currentLevelIndex;
        while (pick == _currentLevelIndex) pick = platform::RandomSource::Default().RangeInt(low, count);
        return pick;
    }
    return _currentLevelIndex;
}

void BaseLevelManager::SetRandomLevelIndex() {
    const int index = RandomizeLevelIndex();
    const int last = static_cast<int>(randomLevelList.size()) - 1;
    _currentLevelIndex = last >= 0 ? std::min(index, last) : index;
}

void BaseLevelManager::SetCurrentLevelIndex(int index) {
    // Clamped against the list LoadLevel will read: the random list in random mode (when it
    // has levels), the authored list otherwise.
    const bool randomList = _isRandom && !randomLevelList.empty();
    const int last = static_cast<int>(randomList ? randomLevelList.size() : levelList.size()) - 1;
    // Only the upper end is limited: 12 in a list of 10 becomes 9, and 0 with an empty list
    // becomes -1. Negative values pass and are raised to 0 when a list level is instantiated.
    _currentLevelIndex = std::min(index, std::max(last, -1));
}

}  // namespace Game
