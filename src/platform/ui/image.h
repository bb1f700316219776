#pragma once
// Image: a filled rectangle, flat coloured or showing a sprite (a texture the renderer
// knows by name), optionally with rounded corners and cut by a fill amount (progress bars,
// radial timers). A raycast target unless switched off.

#include <string>

#include "platform/ui/graphic.h"

namespace platform::ui {

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    // Reference units; the renderer limits it to half the shorter side.
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius < 0.0f ? 0.0f : radius; }

    bool WriteDrawCommand(const LayoutFrame& frame, const glm::vec4& tint,
                          DrawCommand& command) const override;

private:
    std::string _sprite;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
    float _cornerRadius = 0.0f;
};

}  // namespace platform::ui
