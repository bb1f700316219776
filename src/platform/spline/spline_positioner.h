#pragma once
// SplinePositioner: holds its object at a fixed place on a path: a fraction (SetPercent) or
// a distance from the start (SetDistance), with side and height offsets and the optional
// yaw offset (see SplineAttachment for the pose and for when the object is placed). Track
// objects, stage walls and the sampling point of an airborne ball use it.

#include "platform/spline/spline_attachment.h"

namespace platform {

class SplinePositioner final : public SplineAttachment {};

}  // namespace platform
