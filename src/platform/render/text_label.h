#pragma once
// TextLabel: world-space text that always faces the camera, centred on its object's
// position (the ball's number above the ball, an enemy's "L. 7" on its plate).
//
// Sizes are world units and follow the object's scale (the largest axis of its lossy
// scale). fontSize is the font's em height: capital letters and digits stand about 0.73 of
// it. The optional plate is a rounded rectangle behind the text, padded around it.
// Without a RenderSystem (headless runs) it is plain data.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/render_registry.h"
#include "platform/scene/component.h"

namespace platform {

class TextLabel : public Component, public RenderListed {
public:
    TextLabel() = default;
    explicit TextLabel(std::string_view text) { SetText(text); }
    ~TextLabel() override;

    const std::string& text() const { return _text; }
    // UTF-8; '\n' breaks lines.
    void SetText(std::string_view text) { _text.assign(text); }

    glm::vec4 color{1.0f};
    float fontSize = 0.8f;
    bool bold = true;
    // An outline around the letters; alpha 0 draws none. Width in em (fraction of fontSize).
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.06f;

    // Background plate: padding in em on each side; corner radius as a fraction of the
    // plate's height (0.5 gives round ends).
    bool showPlate = false;
    glm::vec4 plateColor{0.9f, 0.2f, 0.2f, 1.0f};
    glm::vec2 platePadding{0.32f, 0.14f};
    float plateCornerRadius = 0.3f;

    // Drawn over the scene without being hidden by nearer geometry. Otherwise the label is
    // depth tested as if it stood 0.6 em nearer the camera than its position (its size on
    // screen unchanged), so a label placed on a face is drawn whole in front of it.
    bool alwaysOnTop = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _text;
};

}  // namespace platform
