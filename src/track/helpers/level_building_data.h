#pragma once
// Components and settings that only carry data for building levels. None of them acts
// while a level plays, except LevelObjectPlacer, which removes itself as soon as it is
// created in a running level.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/spline/spline_positioner.h"
#include "track/helpers/transform_ref.h"

namespace Game {

// Where a placed object sits on the track, in world units along it and to the side/up.
class LevelObjectPlacer : public platform::Component {
public:
    float currentDistance = 0.0f;
    float sideValue = 0.0f;
    float heightValue = 0.0f;

    void Awake() override { gameObject().scene().Destroy(*this); }
};

struct ObjectPlacerItem {
    TransformRef placedObject;
    float distance = 0.0f;  // world units along the track
    float sideValue = 0.0f;
    float heightValue = 0.0f;
};

// A batch of objects a level builder lays along the track, with the positions they had
// before the last placement (to undo it).
class ObjectPlacer : public platform::Component {
public:
    std::vector<ObjectPlacerItem> items;
    std::vector<glm::vec3> oldPositions;
};

// The waypoints a level builder uses to lay a train-like run of objects along the track.
class TrainSplineLevel : public platform::Component {
public:
    static constexpr size_t kMaxWaypoints = 15;

    platform::Ref<platform::SplinePositioner> positioner;
    float meter = 0.0f;
    TransformRef beginPoint;
    std::vector<TransformRef> waypoints;  // at most kMaxWaypoints
    TransformRef endPoint;
    float pointSphereRadius = 0.3f;
    int labelFontSize = 20;
    float labelDistance = 2.0f;
};

struct GradientColorKey {
    float time = 0.0f;  // 0..1
    glm::vec4 color{1.0f};
};

// A colour gradient (and optional emission gradient) for a material, read by the colour
// routine that tints decorations.
struct GradientData {
    std::vector<GradientColorKey> colorGradient;
    bool useEmission = false;
    std::vector<GradientColorKey> emissionGradient;
    platform::MaterialRef targetMaterial;
};

// Markers a level builder puts on objects; they carry nothing.
class PlayerEnemyIntersection : public platform::Component {};
class DistanceMover : public platform::Component {};

}  // namespace Game
