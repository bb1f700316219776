/*
 * Keeps enabled lights in a registry, from which main() returns the first that belongs to the
 * current scene and is not pending destruction. The destructor removes the light as well, so no
 * dangling pointer stays registered.
 */
#include "platform/render/directional_light.h"

#include "platform/render/render_registry.h"
#include "platform/scene/scene.h"

namespace platform {

DirectionalLight::~DirectionalLight() {
    RenderRegistry<DirectionalLight>::Remove(this);
}

void DirectionalLight::OnEnable() {
    RenderRegistry<DirectionalLight>::Add(this);
}
void DirectionalLight::OnDisable() {
    RenderRegistry<DirectionalLight>::Remove(this);
}

DirectionalLight* DirectionalLight::main() {
    const Scene* scene = Scene::Current();
    for (DirectionalLight* light : RenderRegistry<DirectionalLight>::All()) {
        if (&light->gameObject().scene() == scene && !light->gameObject().destroyPending()) return light;
    }
    return nullptr;
}

}  // namespace platform
