/*
 * Looks up tree builders by name in a process-wide map and runs them on the current scene; the
 * named form ends in the builder form.
 */
#include "platform/scene/templates.h"

#include <map>

#include "platform/core/log.h"

namespace platform {
namespace {
std::map<std::string, TemplateBuilder>& Registry() {
    static std::map<std::string, TemplateBuilder> registry;
    return registry;
}
}  // namespace

void Templates::Register(const std::string& name, TemplateBuilder builder) { Registry()[name] = std::move(builder); }

bool Templates::Has(const std::string& name) { return Registry().count(name) != 0; }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        log::Error("no template named '" + name + "'");
        return nullptr;
    }
    // A copy, so the running builder survives if its name is registered again meanwhile.
    TemplateBuilder builder = it->second;
    return &Instantiate(builder, parent);
}

GameObject& Templates::Instantiate(const TemplateBuilder& builder, Transform* parent) {
    Scene& scene = *Scene::Current();
    // Closes only after the builder has returned the root, so no Awake meets a half-built tree.
    Scene::BuildScope scope(scene);
    return builder(scene, parent);
}

}  // namespace platform
