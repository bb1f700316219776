#pragma once
// LevelRoad: one road of a level, on the object that carries its SplineComputer. The main
// road runs from the start to the bonus stage; a side road branches off the main road at
// branchStartFraction and joins it again at rejoinFraction (both fractions of the main road)
// and lies to its left or right. Road switches (the road manager) and track content read
// these values; they are set when the level is built.

#include <string>

#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"

namespace Game {

class LevelRoad : public platform::Component {
public:
    // Id of the main road in level files and on its LevelRoad.
    static constexpr const char* kMainRoadId = "main";

    std::string roadId;
    bool isMainRoad = false;
    float roadWidth = 8.0f;  // world units, edge to edge
    // Side roads only.
    bool left = false;
    double branchStartFraction = 0.0;
    double rejoinFraction = 0.0;

    // Half the road's width: how far from the centre line a ball may steer.
    float HalfWidth() const { return roadWidth * 0.5f; }
    platform::SplineComputer* spline() const { return GetComponent<platform::SplineComputer>(); }
};

}  // namespace Game
