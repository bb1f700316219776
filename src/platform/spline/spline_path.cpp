/*
 * Builds an arc-length table of a curve through the control points and answers lookups from it.
 * The build stages must run in the constructor's order, since each reads what earlier ones stored.
 * A lookup turns its fraction into a clamped distance, finds the table interval holding it,
 * inverts arc length inside that interval and evaluates the curve there.
 */
#include "platform/spline/spline_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/log.h"

namespace platform {
namespace {
using spline_detail::ArcLength;
using spline_detail::CubicSegment;

constexpr float kMergeDistance = 1e-4f;
constexpr int kMinSamplesPerSegment = 8;
constexpr int kMaxSamplesPerSegment = 1 << 16;
constexpr size_t kMaxCursorWalk = 16;
// Larger than any interval index, so LocateInterval's walk never starts.
constexpr size_t kNoHint = std::numeric_limits<size_t>::max();  // LocateInterval: binary search at once
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// `wanted` made perpendicular to the unit `forward`; `fallback` (then any perpendicular)
// when `wanted` runs along `forward`.
glm::vec3 PerpendicularUp(const glm::vec3& wanted, const glm::vec3& forward, const glm::vec3& fallback) {
    // The world axes at the end of the list guarantee a result: no unit forward can run along both
    // Y and X.
    for (const glm::vec3& candidate : {wanted, fallback, kWorldUp, glm::vec3(1.0f, 0.0f, 0.0f)}) {
        const glm::vec3 up = candidate - glm::dot(candidate, forward) * forward;
        const float len = glm::length(up);
        if (len > 1e-3f) return up / len;
    }
    return kWorldUp;  // unreachable for a unit forward
}
}  // namespace

std::vector<SplineControlPoint> ControlPointsAt(const std::vector<glm::vec3>& positions) {
    std::vector<SplineControlPoint> points;
    points.reserve(positions.size());
    for (const glm::vec3& position : positions) points.push_back(SplineControlPoint{position, kWorldUp});
    return points;
}

glm::quat SplineSample::rotation() const {
    // The columns send local X, Y and Z to right, up and forward. Since right = cross(up,
    // forward), the matrix is a proper rotation, which quat_cast needs.
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

SplinePath::SplinePath(std::vector<SplineControlPoint> points, float sampleSpacing) {
    if (!(sampleSpacing > 0.0f) || !std::isfinite(sampleSpacing)) {
        log::Warning("spline path: sample spacing must be a positive number; using the default");
        sampleSpacing = kDefaultSampleSpacing;
    }
    CleanUpPoints(std::move(points));
    // Returning here leaves the sample table empty and _length at 0, which is what empty() and the
    // length guards test.
    if (_points.size() < 2) return;
    BuildSegments();
    BuildSamples(sampleSpacing);
    BuildFrames();
    BuildChunks();
}

void SplinePath::CleanUpPoints(std::vector<SplineControlPoint> points) {
    size_t dropped = 0;
    _points.reserve(points.size());
    for (SplineControlPoint& point : points) {
        if (!IsFinite(point.position)) {
            ++dropped;
            continue;
        }
        const float upLength = IsFinite(point.up) ? glm::length(point.up) : 0.0f;
        point.up = upLength > 1e-6f ? point.up / upLength : kWorldUp;
        // Compares with the last point kept, not the last one read: for x = 0, 0.00006 and 0.00012
        // the second is merged and the third stays. A merged point's up is discarded with it.
        if (!_points.empty() && glm::length(point.position - _points.back().position) < kMergeDistance)
            continue;
        _points.push_back(point);
    }
    if (dropped > 0) {
        log::Warning("spline path: dropped " + std::to_string(dropped) +
                     " control point(s) with a non-finite position");
    }
    // An empty input list gives an empty path without a warning.
    if (_points.size() < 2 && !points.empty()) {
        log::Warning("spline path: fewer than two distinct control points; the path is empty");
    }
}

void SplinePath::BuildSegments() {
    const size_t n = _points.size();
    _segments.reserve(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        const glm::vec3& p1 = _points[i].position;
        const glm::vec3& p2 = _points[i + 1].position;
        // The missing outer neighbours are mirrored through the end points: p1 = 0 and p2 = 10
        // give p0 = -10. With only two points this makes a straight line.
        const glm::vec3 p0 = i > 0 ? _points[i - 1].position : 2.0f * p1 - p2;
        const glm::vec3 p3 = i + 2 < n ? _points[i + 2].position : 2.0f * p2 - p1;
        _segments.push_back(spline_detail::MakeCentripetalSegment(p0, p1, p2, p3));
    }
}

void SplinePath::BuildSamples(float sampleSpacing) {
    std::vector<int> counts;
    counts.reserve(_segments.size());
    // Starts at 1 for the closing sample at the path's end.
    size_t total = 1;
    for (const CubicSegment& segment : _segments) {
        double estimate = 0.0;
        for (int j = 0; j < 8; ++j) estimate += ArcLength(segment, j / 8.0f, (j + 1) / 8.0f);
        // Stays in double until clamped, so a huge ratio cannot overflow the int. At spacing 1 a
        // segment of 20.3 units gets 21 samples and one of 3 units gets the minimum of 8.
        const double wanted = std::ceil(estimate / sampleSpacing);
        const int count =
            static_cast<int>(std::clamp<double>(wanted, kMinSamplesPerSegment, kMaxSamplesPerSegment));
        counts.push_back(count);
        total += static_cast<size_t>(count);
    }
    _samplePositions.reserve(total);
    _sampleDistances.reserve(total);
    _sampleSegments.reserve(total);
    _sampleUs.reserve(total);

    double distance = 0.0;
    _segmentFirstSample.reserve(_segments.size());
    for (size_t i = 0; i < _segments.size(); ++i) {
        const CubicSegment& segment = _segments[i];
        const int count = counts[i];
        _segmentFirstSample.push_back(_samplePositions.size());
        for (int j = 0; j < count; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(count);
            // The first sample of a segment copies the control point, so joints are exact and free
            // of evaluation rounding.
            _samplePositions.push_back(j == 0 ? _points[i].position : segment.Position(u));
            _sampleDistances.push_back(distance);
            _sampleSegments.push_back(static_cast<uint32_t>(i));
            _sampleUs.push_back(u);
            // Added after the sample is stored, so each entry holds the length up to its own
            // sample. The sum is kept in double to limit rounding on long paths.
            distance += ArcLength(segment, u, static_cast<float>(j + 1) / static_cast<float>(count));
        }
    }
    // Segments store only their start and inner samples, so the path's last point is added here,
    // as u = 1 on the last segment.
    _samplePositions.push_back(_points.back().position);
    _sampleDistances.push_back(distance);
    _sampleSegments.push_back(static_cast<uint32_t>(_segments.size() - 1));
    _sampleUs.push_back(1.0f);
    _length = distance;
}

// Walks the samples in order because each up serves as the fallback for the next; the first falls
// back to world up.
void SplinePath::BuildFrames() {
    _sampleUps.reserve(_samplePositions.size());
    glm::vec3 previousUp = kWorldUp;
    for (size_t k = 0; k < _samplePositions.size(); ++k) {
        const size_t i = _sampleSegments[k];
        const float u = _sampleUs[k];
        const glm::vec3 wanted = spline_detail::BlendUp(_points[i].up, _points[i + 1].up, u);
        glm::vec3 forward = _segments[i].Derivative(u);
        const float forwardLength = glm::length(forward);
        if (forwardLength > 1e-6f) {
            forward /= forwardLength;
        } else {
            // Where the derivative vanishes, the chord to the next sample gives the direction; the
            // last sample has no next one and uses the chord from its predecessor.
            const size_t next = std::min(k + 1, _samplePositions.size() - 1);
            const size_t prev = next == k ? k - 1 : k;
            forward = glm::normalize(_samplePositions[next] - _samplePositions[prev]);
        }
        previousUp = PerpendicularUp(wanted, forward, previousUp);
        _sampleUps.push_back(previousUp);
    }
}

void SplinePath::BuildChunks() {
    const size_t intervals = intervalCount();
    _chunks.reserve(intervals / kIntervalsPerChunk + 1);
    for (size_t first = 0; first < intervals; first += kIntervalsPerChunk) {
        Chunk chunk;
        chunk.firstInterval = first;
        chunk.intervalCount = std::min(kIntervalsPerChunk, intervals - first);
        chunk.boundsMin = chunk.boundsMax = _samplePositions[first];
        // Runs up to and including the end sample of the last interval, so neighbouring boxes
        // share a sample and no interval sticks out of its box at a border. With 70 intervals the
        // chunks hold 32, 32 and 6, and the first box covers samples 0 to 32.
        for (size_t k = first + 1; k <= first + chunk.intervalCount; ++k) {
            chunk.boundsMin = glm::min(chunk.boundsMin, _samplePositions[k]);
            chunk.boundsMax = glm::max(chunk.boundsMax, _samplePositions[k]);
        }
        _chunks.push_back(chunk);
    }
}

float SplinePath::IntervalEndU(size_t interval) const {
    // At a joint the next sample is stored as u = 0 of the later segment, so the end must be given
    // as 1. With 8 samples in a segment, its last interval runs from 0.875 to 1, not back to 0.
    return _sampleSegments[interval + 1] == _sampleSegments[interval] ? _sampleUs[interval + 1] : 1.0f;
}

double SplinePath::ClampDistance(double distance) const {
    if (!(distance > 0.0)) return 0.0;  // also NaN
    return std::min(distance, _length);
}

double SplinePath::FractionAtDistance(float distanceFromStart) const {
    if (_length <= 0.0) return 0.0;
    return ClampDistance(distanceFromStart) / _length;
}

double SplinePath::DistanceAt(double fraction) const {
    if (!(fraction > 0.0)) return 0.0;  // also NaN
    return std::min(fraction, 1.0) * _length;
}

float SplinePath::DistanceAtFraction(double fraction) const {
    return static_cast<float>(DistanceAt(fraction));
}

// Needs a non-empty path, since intervalCount() would wrap around without samples. Walks at most
// kMaxCursorWalk steps from the hint before searching the whole table.
size_t SplinePath::LocateInterval(double distance, size_t hint) const {
    const size_t last = intervalCount() - 1;
    size_t k = std::min(hint, last);
    for (size_t step = 0; hint <= last && step < kMaxCursorWalk; ++step) {
        if (distance < _sampleDistances[k]) {
            if (k == 0) return 0;
            --k;
        } else if (distance > _sampleDistances[k + 1] && k < last) {
            ++k;
        } else {
            return k;
        }
    }
    // Far from the hint: binary search for the last sample at or before `distance`.
    const auto it = std::upper_bound(_sampleDistances.begin(), _sampleDistances.end(), distance);
    const size_t after = static_cast<size_t>(it - _sampleDistances.begin());
    // upper_bound gives the first sample beyond `distance`, so the one before it starts the
    // interval. At the path's end that would be the final sample, which starts none: for samples
    // at 0, 1, 2 and 3, distance 3 gives index 3, cut to interval 2.
    return std::min(after == 0 ? 0 : after - 1, last);
}

SplineSample SplinePath::EmptySample() const {
    SplineSample sample;
    if (!_points.empty()) sample.position = _points.front().position;
    return sample;
}

spline_detail::StretchArc SplinePath::ArcOfInterval(size_t k) const {
    return spline_detail::StretchArc(_segments[_sampleSegments[k]], IntervalStartU(k), IntervalEndU(k),
                                     _sampleDistances[k + 1] - _sampleDistances[k]);
}

SplineSample SplinePath::SampleInInterval(size_t k, double distance) const {
    // `along` is a share of the interval's parameter range, not of its length. With an interval
    // from u = 0.25 to 0.375, an `along` of 0.5 gives u = 0.3125.
    const float along = static_cast<float>(ArcOfInterval(k).TAtArc(distance - _sampleDistances[k]));
    const float u0 = IntervalStartU(k);
    const float u = u0 + (IntervalEndU(k) - u0) * along;
    const CubicSegment& segment = _segments[_sampleSegments[k]];

    SplineSample sample;
    // Interval ends answer the stored positions, so the path's ends and its control points come
    // back exactly.
    if (along <= 0.0f) {
        sample.position = _samplePositions[k];
    } else if (along >= 1.0f) {
        sample.position = _samplePositions[k + 1];
    } else {
        sample.position = segment.Position(u);
    }
    glm::vec3 forward = segment.Derivative(u);
    const float forwardLength = glm::length(forward);
    forward = forwardLength > 1e-6f ? forward / forwardLength
                                    : glm::normalize(_samplePositions[k + 1] - _samplePositions[k]);
    // The mix of two ups is in general neither unit length nor perpendicular to forward, so
    // PerpendicularUp corrects it before right is derived from it.
    const glm::vec3 blendedUp = glm::mix(_sampleUps[k], _sampleUps[k + 1], along);
    sample.forward = forward;
    sample.up = PerpendicularUp(blendedUp, forward, _sampleUps[k]);
    sample.right = glm::cross(sample.up, sample.forward);
    sample.distanceFromStart = static_cast<float>(distance);
    sample.fraction = _length > 0.0 ? distance / _length : 0.0;
    return sample;
}

// `interval` is both the hint and the result, which is how a cursor remembers its place. An empty
// path leaves it untouched.
SplineSample SplinePath::SampleAtDistance(double distance, size_t& interval) const {
    if (empty()) return EmptySample();
    distance = ClampDistance(distance);
    interval = LocateInterval(distance, interval);
    return SampleInInterval(interval, distance);
}

SplineSample SplinePath::Evaluate(double fraction) const {
    size_t interval = kNoHint;
    return SampleAtDistance(DistanceAt(fraction), interval);
}

SplineSample SplinePath::EvaluateAtDistance(float distanceFromStart) const {
    size_t interval = kNoHint;
    return SampleAtDistance(distanceFromStart, interval);
}

SplineSample SplinePath::EvaluateAtDistance(float distanceFromStart, SplineCursor& cursor) const {
    return SampleAtDistance(distanceFromStart, cursor.interval);
}

float SplinePath::CalculateLength(double fromFraction, double toFraction) const {
    return static_cast<float>(std::abs(DistanceAt(toFraction) - DistanceAt(fromFraction)));
}

double SplinePath::Travel(double fromFraction, float distance, SplineDirection direction) const {
    if (_length <= 0.0) return 0.0;
    const double start = DistanceAt(fromFraction);
    // A non-finite distance means no movement, so infinity stays at the start fraction and does
    // not run to an end. On a path of 100, going 70 forward from 0.5 reaches 120, which is clamped
    // to fraction 1.
    const double travelled = std::isfinite(distance) ? distance * DirectionSign(direction) : 0.0;
    return ClampDistance(start + travelled) / _length;
}

}  // namespace platform
