#pragma once
// Scenes by name. A scene is a builder function registered at start-up; loading a scene
// destroys every object not kept across loads, then runs the builder inside a build scope.
// LoadScene is carried out at the end of the current frame (the runtime calls
// ApplyPendingLoad); LoadSceneNow is for start-up and tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/scene.h"

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;

class SceneLoader {
public:
    // Registration order gives the build index (scene 0, 1, ...).
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    explicit SceneLoader(Scene& scene) : _scene(scene) {}

    // Returns false (and logs) for an unknown scene name or index.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    bool LoadSceneNow(const std::string& name);
    void ApplyPendingLoad();

    const std::string& activeSceneName() const { return _active; }
    bool loadPending() const { return !_pending.empty(); }

    // Raised after a scene has been built, with its name.
    Event<const std::string&> OnSceneLoaded;

    static SceneLoader* Current();
    static void SetCurrent(SceneLoader* loader);

private:
    Scene& _scene;
    std::string _active;
    std::string _pending;
};

}  // namespace platform
