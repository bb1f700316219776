#include "platform/render/render_settings.h"

namespace platform {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace platform
