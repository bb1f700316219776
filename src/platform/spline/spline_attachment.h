#pragma once
// SplineAttachment: what SplineFollower and SplinePositioner share: a place on a path and
// the pose their object takes there.
//
// Place: a fraction (SetPercent) or a distance from the start (SetDistance); the last one
// set is what is kept when the path's geometry changes (placeMode()). Out-of-range values
// are clamped to the path; non-finite values are refused with a warning.
//
// Pose: world position = path point + right x motionOffset.x (side) + up x motionOffset.y
// (height). With applyRotation (default on) the object also turns to the path's frame, then
// by yawOffsetDegrees about its up; the frame always faces the path's forward direction,
// whatever way a follower travels.
//
// When the object is placed: at once by every setter that changes the place, the path or
// the pose, by Rebuild(), when the component is enabled, and at LateUpdate after the path's
// geometry changed (points edited, holder moved). A disabled component (or one on an
// inactive object) leaves its object alone and places it when enabled again. Without a path
// (none set, or it was destroyed) or on an empty path nothing is placed.
//
// A path whose holder is this object or one of its descendants is refused (placing the
// object would move the path under it).

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_path.h"

namespace platform {

enum class SplinePlaceMode { Fraction, Distance };

// Where an attachment is: its path (null without one) and its fraction there, as percent().
struct SplineLocation {
    SplineComputer* spline = nullptr;
    double percent = 0.0;
};

class SplineAttachment : public Component {
public:
    SplineComputer* spline() const { return _spline.get(); }
    // Moves onto `spline` (null: off any path) keeping the place value. False (and no
    // change) when refused by the guard above.
    bool SetSpline(SplineComputer* spline);

    // Current place as a fraction 0..1 (without a path: the fraction last set, else 0) and as
    // world units from the path's start (0 without a path).
    double percent() const { return location().percent; }
    float distance() const;
    // spline() and percent() together, for callers that read both every frame.
    SplineLocation location() const {
        SplineComputer* spline = _spline.get();
        if (!spline) return {nullptr, _placeMode == SplinePlaceMode::Fraction ? _placeValue : 0.0};
        const SplinePath& path = spline->path();
        return {spline, path.length() > 0.0f ? DistanceOn(path) / path.length() : 0.0};
    }
    void SetPercent(double fraction);
    void SetDistance(float distanceFromStart);
    // SetDistance without moving the object: for an object that nobody looks at in this run
    // (a run that never draws, for one only ever seen). Its place reads as set; its pose is
    // worked out at the next placement (Rebuild, enabling, a path change, a setter above).
    void SetDistanceLeavingPose(float distanceFromStart);
    SplinePlaceMode placeMode() const { return _placeMode; }
    // Switches what is kept on a geometry change; the object stays where it is. Needs a
    // path to convert against (refused with a warning without one).
    void SetPlaceMode(SplinePlaceMode mode);

    // x: side offset along the path's right; y: height offset along its up (world units).
    glm::vec2 motionOffset() const { return _motionOffset; }
    void SetMotionOffset(const glm::vec2& sideAndHeight);
    float yawOffsetDegrees() const { return _yawOffsetDegrees; }
    void SetYawOffsetDegrees(float degrees);
    bool applyRotation() const { return _applyRotation; }
    void SetApplyRotation(bool apply);

    // The path's frame at the current place, without the offsets (default frame at the
    // origin without a path).
    SplineSample sample() const;
    // Places the object now (see above for when this happens by itself).
    void Rebuild();

    void OnEnable() override;
    void LateUpdate() override;

protected:
    SplineAttachment() = default;
    // The place in world units from the start, clamped to `path`.
    double DistanceOn(const SplinePath& path) const {
        const double length = path.length();
        if (_placeMode == SplinePlaceMode::Fraction) return std::clamp(_placeValue, 0.0, 1.0) * length;
        return std::clamp(_placeValue, 0.0, length);
    }
    // Stores `distanceFromStart` (already clamped) in the current place mode and places.
    void MoveTo(const SplinePath& path, double distanceFromStart);
    // Called after the path was changed by SetSpline.
    virtual void OnSplineChanged() {}

private:
    void Place(const SplinePath& path, double distanceFromStart);
    void PlaceIfActive();
    // Stores a finite distance as the place (distance mode); false, with a warning, otherwise.
    bool StoreDistance(float distanceFromStart);

    Ref<SplineComputer> _spline;
    SplinePlaceMode _placeMode = SplinePlaceMode::Fraction;
    double _placeValue = 0.0;  // fraction or distance, by _placeMode
    glm::vec2 _motionOffset{0.0f};
    float _yawOffsetDegrees = 0.0f;
    bool _applyRotation = true;
    mutable SplineCursor _cursor;
    uint64_t _placedVersion = 0;
};

}  // namespace platform
