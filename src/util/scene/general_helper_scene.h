#pragma once
// Scene look helpers of GeneralHelper: the sky and the fog colour of the running scene.

#include <glm/glm.hpp>

#include "platform/render/material.h"

namespace Game::GeneralHelper {

// Sets the scene's sky material; a null material leaves the sky as it is.
void ChangeSkybox(const platform::MaterialRef& mat);
void ChangeFogColor(const glm::vec4& color);

}  // namespace Game::GeneralHelper
