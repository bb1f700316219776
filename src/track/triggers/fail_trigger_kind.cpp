/*
 * Describes the fail volume to the shared trigger registration through a config, a reader for the
 * level values and a sizing function that hangs the box below its root.
 */
#include "track/triggers/fail_trigger_kind.h"

#include "track/triggers/fail_trigger.h"
#include "track/triggers/trigger_volume_kind.h"

namespace Game {
namespace {

using Content::LevelValues;
using V = FailTriggerTemplateValues;

struct FailConfig {
    float width = V::kWidth;
    float length = V::kLength;
    float depth = V::kDepth;
};

void Read(LevelValues& values, FailConfig& config) {
    config.width = values.Number("width", V::kWidth, 1.0f, 40.0f);
    config.length = values.Number("length", V::kLength, 1.0f, 400.0f);
    config.depth = values.Number("depth", V::kDepth, 0.5f, 20.0f);
}

// The box from the root down `depth` and forward `length`.
void SizeVolume(platform::BoxCollider& box, const FailConfig& config) {
    // The negative half depth puts the top face at the root's height. With the defaults, depth 2
    // and length 10, the centre is (0, -1, 5), so the box spans -2 to 0 in height and 0 to 10
    // forward.
    box.SetCenter({0.0f, -config.depth * 0.5f, config.length * 0.5f});
    box.SetSize({config.width, config.depth, config.length});
}

}  // namespace

void RegisterFailTriggerKind() {
    static bool registered = false;
    if (registered) return;
    // Later calls return above, so the kind is registered once.
    registered = true;
    TrackParts::RegisterTriggerVolumeKind<FailTrigger, FailConfig>(V::kTemplateName, "failTrigger", Read, SizeVolume);
}

}  // namespace Game
