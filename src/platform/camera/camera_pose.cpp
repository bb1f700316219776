/*
 * Mixes two camera poses by weight.
 */
#include "platform/camera/camera_pose.h"

namespace platform {

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float weight) {
    // The early returns hand back the end poses untouched by rounding; in between, fields of view
    // 60 and 40 at weight 0.25 give 55.
    if (weight <= 0.0f) return from;
    if (weight >= 1.0f) return to;
    CameraPose pose;
    pose.position = from.position + (to.position - from.position) * weight;
    pose.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, weight));
    pose.lens.fieldOfView = from.lens.fieldOfView + (to.lens.fieldOfView - from.lens.fieldOfView) * weight;
    pose.lens.orthographicSize =
        from.lens.orthographicSize + (to.lens.orthographicSize - from.lens.orthographicSize) * weight;
    return pose;
}

}  // namespace platform
