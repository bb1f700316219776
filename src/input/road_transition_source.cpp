/*
 * Keeps one list of the live IRoadTransitionSource objects for the whole process, so that a search
 * looks through that list and not the scene. The constructor adds an object and the destructor
 * removes it, both under the list's mutex. FindFirst picks out the holders in the wanted scene,
 * puts them in instance id order and asks them for the component.
 */
#include "input/road_transition_source.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/scene/component.h"

namespace Game {
namespace {

struct LiveSources {
    std::mutex guard;
    std::vector<IRoadTransitionSource*> sources;
};

// The local static is built on the first call, so a source constructed during static
// initialization still finds the list ready.
LiveSources& Live() {
    static LiveSources live;
    return live;
}

}  // namespace

IRoadTransitionSource::IRoadTransitionSource() {
    LiveSources& live = Live();
    const std::lock_guard<std::mutex> lock(live.guard);
    live.sources.push_back(this);
}

IRoadTransitionSource::~IRoadTransitionSource() {
    LiveSources& live = Live();
    const std::lock_guard<std::mutex> lock(live.guard);
    std::erase(live.sources, this);
}

IRoadTransitionSource* IRoadTransitionSource::FindFirst(const platform::Scene& scene) {
    // The objects that may answer, in creation order: within a scene an object's instance id
    // grows with its creation.
    std::vector<platform::GameObject*> holders;
    {
        LiveSources& live = Live();
        const std::lock_guard<std::mutex> lock(live.guard);
        for (IRoadTransitionSource* source : live.sources) {
            auto* component = dynamic_cast<platform::Component*>(source);
            if (!component || !component->attached()) continue;
            platform::GameObject& object = component->gameObject();
            if (&object.scene() != &scene || object.destroyPending() || !object.activeInHierarchy()) continue;
            holders.push_back(&object);
        }
    }
    // The list is in construction order, which need not be the order of the objects' ids.
    std::sort(holders.begin(), holders.end(), [](const platform::GameObject* a, const platform::GameObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    // As the scene search asks each object it passes.
    for (const platform::GameObject* object : holders) {
        if (IRoadTransitionSource* found = object->GetComponent<IRoadTransitionSource>()) return found;
    }
    return nullptr;
}

}  // namespace Game
