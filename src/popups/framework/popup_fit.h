#pragma once
// PopupFit: keeps a popup's panel whole on any window. On an element laid out in the whole
// popup canvas, it scales that element (and so everything inside it) down, never up, so that
// `size` reference units fit in the space the canvas gives it after `reserved` units (an
// offset from the screen's edge that stays as it is). Checked after every layout pass, once a
// frame, so a resized window refits at once. Scales below minScale are not used (the panel is
// then cut rather than unreadable).

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace Game {

class PopupFit : public platform::Component {
public:
    glm::vec2 size{0.0f};
    glm::vec2 reserved{0.0f};
    float minScale = 0.4f;

    // The scale that fits `size` (plus `reserved`) into `available` reference units.
    static float FitScale(glm::vec2 available, glm::vec2 size, glm::vec2 reserved, float minScale);

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace Game
