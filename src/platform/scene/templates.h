#pragma once
// Templates: named builders that create an object tree under a parent. Instantiate runs
// the builder inside a build scope, so the new tree's Awake/OnEnable run after the whole
// tree exists. Content registers its templates once at start-up.

#include <functional>
#include <string>

#include "platform/scene/scene.h"

namespace platform {

// Builds the tree under `parent` (may be null for a root) and returns its root object.
using TemplateBuilder = std::function<GameObject&(Scene& scene, Transform* parent)>;

class Templates {
public:
    static void Register(const std::string& name, TemplateBuilder builder);
    static bool Has(const std::string& name);

    // Null (and a logged error) when no template has that name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static GameObject& Instantiate(const TemplateBuilder& builder, Transform* parent = nullptr);
};

}  // namespace platform
