/*
 * Supplies what the shared trigger volume registration needs for an ad point: a config with
 * defaults, a reader that fills it from the level file, and a function that shapes the box. The
 * same sizing function serves the template, with a default config, and each placed object, with
 * the values read for it.
 */
#include "track/triggers/ad_trigger_point_kind.h"

#include "track/triggers/ad_trigger_point.h"
#include "track/triggers/trigger_volume_kind.h"

namespace Game {
namespace AdTriggerPointParts {
namespace {

using V = AdTriggerPointTemplateValues;

struct PointConfig {
    float width = V::kWidth;
    float length = V::kLength;
    float height = V::kHeight;
};

void Read(Content::LevelValues& values, PointConfig& config) {
    config.width = values.Number("width", V::kWidth, 1.0f, 40.0f);
    config.length = values.Number("length", V::kLength, 0.5f, 100.0f);
    config.height = values.Number("height", V::kHeight, 0.5f, 20.0f);
}

// The box from the road up `height` and forward `length`.
void SizeVolume(platform::BoxCollider& box, const PointConfig& config) {
    // The centre lies half a height up and half a length ahead, so the placement is at the middle
    // of the box's near bottom edge. With the defaults, height 4 and length 3, the centre is (0,
    // 2, 1.5) and the box spans 0 to 4 upwards and 0 to 3 forward.
    box.SetCenter({0.0f, config.height * 0.5f, config.length * 0.5f});
    box.SetSize({config.width, config.height, config.length});
}

}  // namespace
}  // namespace AdTriggerPointParts

void RegisterAdTriggerPointKind() {
    static bool registered = false;
    // A repeated call must not register the level kind a second time.
    if (registered) return;
    registered = true;
    namespace Parts = AdTriggerPointParts;
    TrackParts::RegisterTriggerVolumeKind<AdTriggerPoint, Parts::PointConfig>(
        AdTriggerPointTemplateValues::kTemplateName, "adTriggerPoint", Parts::Read, Parts::SizeVolume);
}

}  // namespace Game
