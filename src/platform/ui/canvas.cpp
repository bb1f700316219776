/*
 * Turns a canvas's reference resolution and match value into the scale and root frame its elements
 * are laid out in, and registers the canvas with the current UiSystem between OnEnable and
 * OnDisable.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

void Canvas::SetReferenceResolution(glm::vec2 size) {
    // The negated test also turns away NaN, so ScaleFactor never divides by zero or takes the log
    // of a negative ratio.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        log::Warning("Canvas '" + gameObject().name() +
                     "': ignored a reference resolution that is not positive");
        return;
    }
    AssignNotingChange(_referenceResolution, size);
}

void Canvas::SetMatchWidthOrHeight(float match) {
    AssignNotingChange(_match, std::clamp(match, 0.0f, 1.0f));
}

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) return 1.0f;
    const float widthLog = std::log2(screenSize.x / _referenceResolution.x);
    const float heightLog = std::log2(screenSize.y / _referenceResolution.y);
    // With a 2160x1920 screen, a 1080x1920 reference and match 0.5, the logs are 1 and 0, giving
    // 2^0.5, about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * _match);
}

LayoutFrame Canvas::RootFrame(glm::vec2 screenSize) const {
    LayoutFrame frame;
    frame.rect.max = screenSize;
    frame.pixelsPerUnit = glm::vec2(ScaleFactor(screenSize));
    return frame;
}

void Canvas::OnEnable() {
    NoteUiChanged();
    if (UiSystem* ui = UiSystem::Current()) ui->Register(*this);
}

void Canvas::OnDisable() {
    NoteUiChanged();
    if (UiSystem* ui = UiSystem::Current()) ui->Unregister(*this);
}

}  // namespace platform::ui
