#pragma once
// The shape of a pair of rails, kept for the level builder: the game logic does not read
// these (rail riding is switched by RailwayZone).
//   Railway        straight rails: scale of the rail pieces, length, the two rail objects.
//   RailwaySpline  rails laid along a path: scale, height above and side distance from the
//                  track, start and end points, the positioners of the four rail ends and
//                  the mesh renderer of the rails.

#include <array>

#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_positioner.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class Railway : public platform::Component {
public:
    float scaleValue = 0.4f;
    float length = 10.0f;  // world units
    TransformRef leftRail;
    TransformRef rightRail;
};

class RailwaySpline : public platform::Component {
public:
    float scaleValue = 0.4f;
    float height = 0.0f;     // world units above the track
    float sideValue = 0.0f;  // world units from the centre to each rail
    TransformRef startPoint;
    TransformRef endPoint;
    // Start left, start right, end left, end right.
    std::array<platform::Ref<platform::SplinePositioner>, 4> railEnds;
    platform::Ref<platform::MeshRenderer> splineMesh;
};

}  // namespace Game
