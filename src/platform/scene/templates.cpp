#include "platform/scene/templates.h"

#include <memory>
#include <unordered_map>

#include "platform/core/log.h"

namespace platform {
namespace {
// A builder is shared, not copied, by each build: a build may register templates again (and so
// replace the builder that runs), and copying the builder would copy what it holds.
using BuilderTable = std::unordered_map<std::string, std::shared_ptr<const TemplateBuilder>>;

BuilderTable& Builders() {
    // Never destroyed: what the builders hold (a level's data) is freed with the process, not
    // piece by piece at exit.
    static BuilderTable* table = new BuilderTable();
    return *table;
}
}  // namespace

void Templates::Register(const std::string& name, TemplateBuilder builder) {
    Builders()[name] = std::make_shared<const TemplateBuilder>(std::move(builder));
}

bool Templates::Has(const std::string& name) { return Builders().count(name) != 0; }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        log::Error("no template named '" + name + "'");
        return nullptr;
    }
    const std::shared_ptr<const TemplateBuilder> builder = it->second;
    return &Instantiate(*builder, parent);
}

GameObject& Templates::Instantiate(const TemplateBuilder& builder, Transform* parent) {
    Scene& scene = *Scene::Current();
    // Closes only after the builder has returned the root, so no Awake meets a half-built tree.
    Scene::BuildScope scope(scene);
    return builder(scene, parent);
}

}  // namespace platform
