/*
 * Keeps one process-wide table of scene builders and carries out scene changes on a Scene.
 * LoadScene only checks and records a name; ApplyPendingLoad later hands that name to
 * LoadSceneNow, which clears the scene, builds the new one and raises OnSceneLoaded. The table is
 * shared by every loader, while the pending and active names belong to one loader.
 */
#include "platform/scene/scene_loader.h"

#include <map>

#include "platform/core/log.h"

namespace platform {
namespace {
struct Registry {
    std::vector<std::pair<std::string, SceneBuilder>> scenes;
    // The pointer leads into the vector, so it holds only until Register adds another entry.
    const SceneBuilder* Find(const std::string& name) const {
        for (const auto& [n, b] : scenes) {
            if (n == name) return &b;
        }
        return nullptr;
    }
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
SceneLoader* g_currentLoader = nullptr;
}  // namespace

void SceneLoader::Register(const std::string& name, SceneBuilder builder) {
    auto& scenes = TheRegistry().scenes;
    for (auto& [n, b] : scenes) {
        if (n == name) {
            // Replaced in place, so the scene keeps its build index.
            b = std::move(builder);
            return;
        }
    }
    scenes.emplace_back(name, std::move(builder));
}

bool SceneLoader::IsRegistered(const std::string& name) { return TheRegistry().Find(name) != nullptr; }

std::vector<std::string> SceneLoader::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [n, b] : TheRegistry().scenes) names.push_back(n);
    return names;
}

SceneLoader* SceneLoader::Current() { return g_currentLoader; }
void SceneLoader::SetCurrent(SceneLoader* loader) { g_currentLoader = loader; }

bool SceneLoader::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        log::Error("no scene named '" + name + "'");
        return false;
    }
    // A later request before ApplyPendingLoad overwrites this one.
    _pending = name;
    return true;
}

bool SceneLoader::LoadScene(int buildIndex) {
    const auto& scenes = TheRegistry().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        log::Error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(scenes[buildIndex].first);
}

bool SceneLoader::LoadSceneNow(const std::string& name) {
    const SceneBuilder* builder = TheRegistry().Find(name);
    if (!builder) {
        log::Error("no scene named '" + name + "'");
        return false;
    }
    SceneBuilder build = *builder;  // the registry may change while building
    _scene.DestroyAllButPersistent();
    _active = name;
    {
        // The scope closes before OnSceneLoaded is raised, so handlers see objects whose Awake and
        // OnEnable have run.
        Scene::BuildScope scope(_scene);
        build(_scene);
    }
    OnSceneLoaded.Raise(name);
    return true;
}

void SceneLoader::ApplyPendingLoad() {
    if (_pending.empty()) return;
    const std::string name = std::move(_pending);
    // Emptied before loading, so a LoadScene call made by the builder or a handler stays pending
    // for the next ApplyPendingLoad.
    _pending.clear();
    LoadSceneNow(name);
}

}  // namespace platform
