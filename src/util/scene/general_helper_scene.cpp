/*
 * Writes the scene's look straight into the current render settings, where a later call replaces
 * an earlier one.
 */
#include "util/scene/general_helper_scene.h"

#include "platform/render/render_settings.h"

namespace Game::GeneralHelper {

void ChangeSkybox(const platform::MaterialRef& mat) {
    if (mat) platform::RenderSettings::Current().skybox = mat;
}

void ChangeFogColor(const glm::vec4& color) { platform::RenderSettings::Current().fogColor = color; }

}  // namespace Game::GeneralHelper
