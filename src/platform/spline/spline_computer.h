#pragma once
// SplineComputer: the component that makes a scene object a path ("the road"). Track
// objects refer to a path by this component (keep it as Ref<SplineComputer>).
//
// The control points are authored in the holder's local space: moving, turning or scaling
// the holder moves the path with it. path() answers the path in world space; it is rebuilt
// lazily, on the first call after SetPoints or after the holder's world transform changed,
// so a path that stays put costs one look at the holder's world version per call (and one
// matrix comparison after the holder was touched). Lengths are world lengths (a scaled
// holder scales them). Up directions follow the holder's rotation.
// Paths are meant to stay put during play; one that moves every frame is rebuilt every frame.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/spline/spline_path.h"

namespace platform {

class SplineComputer final : public Component {
public:
    SplineComputer() = default;
    explicit SplineComputer(std::vector<SplineControlPoint> localPoints);

    // Replaces the authored points (holder-local space); see SplinePath for the clean-up.
    void SetPoints(std::vector<SplineControlPoint> localPoints);
    const std::vector<SplineControlPoint>& points() const { return _localPoints; }
    // World units between table samples (see SplinePath); takes effect at the next rebuild.
    void SetSampleSpacing(float worldUnits);

    // The path in world space, up to date with the points and the holder's transform. The
    // reference stays valid while this component lives; its content changes on a rebuild.
    const SplinePath& path() const {
        RebuildIfStale();
        return _worldPath;
    }
    // A number that changes whenever path() is rebuilt (unique across all paths), so users
    // of the path can tell that its geometry changed.
    uint64_t version() const {
        RebuildIfStale();
        return _version;
    }

private:
    // Inline, as every look at the path makes it: the points and the holder unchanged.
    void RebuildIfStale() const {
        if (!_pointsChanged && transform().worldVersion() == _builtWithHolderVersion) return;
        Rebuild();
    }
    // Called by RebuildIfStale when the points or the holder's version moved.
    void Rebuild() const;

    std::vector<SplineControlPoint> _localPoints;
    float _sampleSpacing = SplinePath::kDefaultSampleSpacing;
    mutable SplinePath _worldPath;
    mutable glm::mat4 _builtWithMatrix{0.0f};
    mutable uint64_t _builtWithHolderVersion = 0;  // the holder's worldVersion() last compared
    mutable uint64_t _version = 0;
    mutable bool _pointsChanged = true;
};

}  // namespace platform
