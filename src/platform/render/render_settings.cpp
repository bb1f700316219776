/*
 * Keeps one settings object, created on first use; resetting assigns over it, so references from
 * Current() stay valid.
 */
#include "platform/render/render_settings.h"

namespace platform {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::ResetCurrent() {
    Current() = RenderSettings{};
}

}  // namespace platform
