// SplinePath::Project: nearest point of a path to a world point.
//
// 1. Coarse, global: the sample polyline is grouped into chunks of 32 intervals with an
//    axis-aligned box each. The chunk nearest by box (or the chunk of the hint) is scanned
//    first; every other chunk is scanned only when its box is no farther than the best
//    polyline point found so far, so the answer is the global nearest polyline point.
// 2. Fine, local: safeguarded Newton steps on the curve, from that polyline point, move the
//    answer onto the curve itself (crossing into a neighbouring segment where needed).
// Ties between equally near intervals go to the one nearer the start, so the answer does
// not depend on the hint.

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/spline/spline_path.h"

namespace platform {
namespace {
constexpr int kRefineSteps = 8;

float DistanceSquaredToBox(const glm::vec3& point, const glm::vec3& boxMin, const glm::vec3& boxMax) {
    const glm::vec3 outside = glm::max(boxMin - point, glm::max(glm::vec3(0.0f), point - boxMax));
    return glm::dot(outside, outside);
}
}  // namespace

SplineProjection SplinePath::Project(const glm::vec3& worldPoint) const {
    if (empty()) {
        const glm::vec3 only = EmptySample().position;
        return SplineProjection{0.0, 0.0f, only, glm::length(worldPoint - only)};
    }
    size_t nearestChunk = 0;
    float nearestBox = std::numeric_limits<float>::infinity();
    for (size_t c = 0; c < _chunks.size(); ++c) {
        const float d2 = DistanceSquaredToBox(worldPoint, _chunks[c].boundsMin, _chunks[c].boundsMax);
        if (d2 < nearestBox) {
            nearestBox = d2;
            nearestChunk = c;
        }
    }
    return ProjectFromChunk(worldPoint, nearestChunk);
}

SplineProjection SplinePath::Project(const glm::vec3& worldPoint, double hintFraction) const {
    if (empty()) return Project(worldPoint);
    const size_t hintInterval = LocateInterval(DistanceAt(hintFraction), intervalCount());
    return ProjectFromChunk(worldPoint, hintInterval / kIntervalsPerChunk);
}

void SplinePath::ScanChunk(const Chunk& chunk, const glm::vec3& point, NearestOnPolyline& best) const {
    const size_t end = chunk.firstInterval + chunk.intervalCount;
    for (size_t k = chunk.firstInterval; k < end; ++k) {
        const glm::vec3& a = _samplePositions[k];
        const glm::vec3 ab = _samplePositions[k + 1] - a;
        const float abLengthSquared = glm::dot(ab, ab);
        float along = abLengthSquared > 0.0f ? glm::dot(point - a, ab) / abLengthSquared : 0.0f;
        along = std::clamp(along, 0.0f, 1.0f);
        const glm::vec3 offset = a + along * ab - point;
        const double d2 = glm::dot(offset, offset);
        if (d2 < best.distanceSquared || (d2 == best.distanceSquared && k < best.interval)) {
            best = NearestOnPolyline{d2, k, along};
        }
    }
}

SplineProjection SplinePath::ProjectFromChunk(const glm::vec3& point, size_t firstChunk) const {
    firstChunk = std::min(firstChunk, _chunks.size() - 1);
    NearestOnPolyline best{std::numeric_limits<double>::infinity(), 0, 0.0f};
    ScanChunk(_chunks[firstChunk], point, best);
    for (size_t c = 0; c < _chunks.size(); ++c) {
        if (c == firstChunk) continue;
        const Chunk& chunk = _chunks[c];
        if (DistanceSquaredToBox(point, chunk.boundsMin, chunk.boundsMax) <= best.distanceSquared) {
            ScanChunk(chunk, point, best);
        }
    }
    return RefineOnCurve(point, best);
}

SplineProjection SplinePath::RefineOnCurve(const glm::vec3& point, const NearestOnPolyline& nearest) const {
    const size_t k = nearest.interval;
    const uint32_t lastSegment = static_cast<uint32_t>(_segments.size() - 1);
    uint32_t segmentIndex = _sampleSegments[k];
    float u = IntervalStartU(k) + (IntervalEndU(k) - IntervalStartU(k)) * nearest.along;
    glm::vec3 onCurve = _segments[segmentIndex].Position(u);
    float bestD2 = glm::dot(onCurve - point, onCurve - point);

    for (int step = 0; step < kRefineSteps; ++step) {
        // Minimise |C(u) - p|^2: Newton on g(u) = (C - p) . C' (Gauss-Newton where the
        // curvature term makes it unusable), with step halving so the distance never grows.
        const spline_detail::CubicSegment& segment = _segments[segmentIndex];
        const glm::vec3 toCurve = onCurve - point;
        const glm::vec3 d1 = segment.Derivative(u);
        const float gradient = glm::dot(toCurve, d1);
        // At a joint with the distance still falling beyond it: go on in the neighbour.
        if (u >= 1.0f && gradient < 0.0f && segmentIndex < lastSegment) {
            ++segmentIndex;
            u = 0.0f;
            continue;
        }
        if (u <= 0.0f && gradient > 0.0f && segmentIndex > 0) {
            --segmentIndex;
            u = 1.0f;
            continue;
        }
        float slope = glm::dot(d1, d1) + glm::dot(toCurve, segment.SecondDerivative(u));
        if (!(slope > 0.0f)) slope = glm::dot(d1, d1);
        if (!(slope > 0.0f)) break;
        float next = std::clamp(u - gradient / slope, 0.0f, 1.0f);
        bool improved = false;
        glm::vec3 candidate;
        float candidateD2 = 0.0f;
        for (int halving = 0; halving < 4 && !improved; ++halving) {
            candidate = segment.Position(next);
            candidateD2 = glm::dot(candidate - point, candidate - point);
            improved = candidateD2 < bestD2;
            if (!improved) next = 0.5f * (u + next);
        }
        if (!improved) break;
        const bool settled = std::abs(next - u) < 1e-7f;
        u = next;
        onCurve = candidate;
        bestD2 = candidateD2;
        if (settled) break;
    }

    const double distance = DistanceAtCurveParameter(segmentIndex, u);
    SplineProjection projection;
    projection.distanceFromStart = static_cast<float>(distance);
    projection.fraction = _length > 0.0 ? distance / _length : 0.0;
    projection.point = onCurve;
    projection.distanceToQuery = std::sqrt(bestD2);
    return projection;
}

double SplinePath::DistanceAtCurveParameter(uint32_t segment, float u) const {
    const size_t first = _segmentFirstSample[segment];
    const size_t end =
        segment + 1 < _segments.size() ? _segmentFirstSample[segment + 1] : _samplePositions.size() - 1;
    const auto it = std::upper_bound(_sampleUs.begin() + first, _sampleUs.begin() + end, u);
    const size_t interval = std::max(first, static_cast<size_t>(it - _sampleUs.begin()) - 1);
    const float u0 = IntervalStartU(interval);
    const float u1 = IntervalEndU(interval);
    const double t = u1 > u0 ? std::clamp((u - u0) / (u1 - u0), 0.0f, 1.0f) : 0.0;
    return _sampleDistances[interval] + ArcOfInterval(interval).ArcAt(t);
}

}  // namespace platform
