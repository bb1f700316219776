#pragma once
// SplinePath: a smooth path through authored control points, arc-length parametrised.
//
// Shape: centripetal Catmull-Rom through every control point (the curve passes through
// them, in order; open path, no loop). The ends continue the first and last chord, so the
// path starts heading at the second point and ends heading away from the second-last.
//
// Parametrisation: a table built once samples the curve about every `sampleSpacing` world
// units (at least 8 samples per segment) with Gauss-Legendre arc lengths between samples.
// Fractions are shares of that length, so Evaluate(f) is f x length() along the curve and
// CalculateLength(a, b) = |b - a| x length(). Evaluated positions lie on the curve itself,
// not on the sample polyline.
//
// Frame: forward is the curve's direction; up blends the control points' authored up
// directions and is kept perpendicular to forward (where the curve runs along the wanted
// up, the previous sample's up is carried on instead); right = cross(up, forward).
//
// Bad input (documented fallback, with a warning on stderr): control points with a
// non-finite position are dropped, points closer than 1e-4 units to their predecessor are
// merged into it, a zero or non-finite up becomes world up. With fewer than two points left
// the path is empty(): length 0, every fraction answers the first point (or the origin) with
// the default frame, and projection answers fraction 0. Fractions outside 0..1 and
// distances outside 0..length() are clamped; a NaN fraction or distance counts as 0.
//
// Cost: building is linear in the length; Evaluate is a binary search (or a few steps from a
// SplineCursor); Project is a pruned search over boxes of 32 samples plus a Newton
// refinement on the curve, so it stays cheap on long paths. The path is immutable after
// construction and may be shared freely (main thread, no locking needed).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/spline/catmull_rom.h"
#include "platform/spline/spline_types.h"

namespace platform {

// Remembers where the last lookup on a path ended, so a caller that moves a little each
// frame finds its place in a few steps. Any value is safe (a stale cursor only costs speed).
struct SplineCursor {
    size_t interval = 0;
};

// Control points at `positions` with world up.
std::vector<SplineControlPoint> ControlPointsAt(const std::vector<glm::vec3>& positions);

class SplinePath {
public:
    static constexpr float kDefaultSampleSpacing = 1.0f;

    SplinePath() = default;  // empty path
    // `sampleSpacing` (world units, > 0; otherwise the default is used) sets how finely the
    // arc-length table and the projection search sample the curve.
    explicit SplinePath(std::vector<SplineControlPoint> points, float sampleSpacing = kDefaultSampleSpacing);

    // The control points after the clean-up described above.
    const std::vector<SplineControlPoint>& controlPoints() const { return _points; }
    bool empty() const { return _samplePositions.empty(); }
    float length() const { return static_cast<float>(_length); }

    double FractionAtDistance(float distanceFromStart) const;
    float DistanceAtFraction(double fraction) const;

    SplineSample Evaluate(double fraction) const;
    SplineSample EvaluateAtDistance(float distanceFromStart) const;
    SplineSample EvaluateAtDistance(float distanceFromStart, SplineCursor& cursor) const;

    // Length along the path between two fractions, whatever their order (never negative).
    float CalculateLength(double fromFraction = 0.0, double toFraction = 1.0) const;
    // The fraction reached by going `distance` world units from `fromFraction` in
    // `direction` (a negative distance goes the other way); stops at the ends.
    double Travel(double fromFraction, float distance,
                  SplineDirection direction = SplineDirection::Forward) const;

    // The nearest point of the path to `worldPoint` (global search: right on tight bends,
    // hairpins and beyond either end, where it answers the end point). `hintFraction`, for
    // example last frame's answer, only speeds the search up; the answer is the same.
    SplineProjection Project(const glm::vec3& worldPoint) const;
    SplineProjection Project(const glm::vec3& worldPoint, double hintFraction) const;

    size_t sampleCount() const { return _samplePositions.size(); }

private:
    static constexpr size_t kIntervalsPerChunk = 32;
    struct Chunk {
        glm::vec3 boundsMin{0.0f};
        glm::vec3 boundsMax{0.0f};
        size_t firstInterval = 0;
        size_t intervalCount = 0;
    };
    struct NearestOnPolyline {
        double distanceSquared;
        size_t interval;
        float along;  // 0..1 within the interval
    };

    void CleanUpPoints(std::vector<SplineControlPoint> points);
    void BuildSegments();
    void BuildSamples(float sampleSpacing);
    void BuildFrames();
    void BuildChunks();

    size_t intervalCount() const { return _samplePositions.size() - 1; }
    float IntervalStartU(size_t interval) const { return _sampleUs[interval]; }
    float IntervalEndU(size_t interval) const;
    // The interval holding `distance` (clamped), searched from `hint`; a hint past the last
    // interval means no hint.
    size_t LocateInterval(double distance, size_t hint) const;
    SplineSample SampleAtDistance(double distance, size_t& interval) const;
    double DistanceAt(double fraction) const;
    spline_detail::StretchArc ArcOfInterval(size_t interval) const;
    SplineSample SampleInInterval(size_t interval, double distance) const;
    SplineSample EmptySample() const;

    double ClampDistance(double distance) const;
    void ScanChunk(const Chunk& chunk, const glm::vec3& point, NearestOnPolyline& best) const;
    SplineProjection ProjectFromChunk(const glm::vec3& point, size_t firstChunk) const;
    SplineProjection RefineOnCurve(const glm::vec3& point, const NearestOnPolyline& nearest) const;
    double DistanceAtCurveParameter(uint32_t segment, float u) const;

    std::vector<SplineControlPoint> _points;
    std::vector<spline_detail::CubicSegment> _segments;  // segment i joins points i and i+1
    // Samples, in order along the path; interval k runs from sample k to sample k + 1 and
    // lies on segment _sampleSegments[k]. A sample at a joint belongs to the later segment
    // (u = 0); the last sample is (last segment, u = 1).
    std::vector<glm::vec3> _samplePositions;
    std::vector<glm::vec3> _sampleUps;
    std::vector<double> _sampleDistances;
    std::vector<uint32_t> _sampleSegments;
    std::vector<float> _sampleUs;
    std::vector<size_t> _segmentFirstSample;  // index of each segment's first sample
    std::vector<Chunk> _chunks;
    double _length = 0.0;
};

}  // namespace platform
