#pragma once
// A level as its file describes it (see docs/levels.md for the file format): the main road
// and the side roads, the look, the number-level range, the bonus stage and every placed
// object. Positions are in the level's local space (the level is instantiated at the origin),
// world units; fractions are shares of a road's length (0 at its start, 1 at its end).

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Game::Content {

struct LevelRoadData {
    std::string id;  // "main" for the main road
    float width = 8.0f;
    std::vector<glm::vec3> points;  // control points of the road's centre line
    // Side roads only: which side of the main road they lie on, and where they leave it and
    // join it again (fractions of the main road).
    bool left = false;
    double branchStartFraction = 0.0;
    double rejoinFraction = 0.0;
};

struct LevelLookData {
    glm::vec4 road{1.0f};
    glm::vec4 roadSide{1.0f};
    glm::vec4 skyTop{1.0f};
    glm::vec4 skyHorizon{1.0f};
    glm::vec4 fog{1.0f};
};

// One placed object. Exactly one of fraction and distance is set (distance: world units
// from the start of its road).
struct LevelObjectPlacement {
    std::string kind;
    std::string road = "main";
    std::optional<double> fraction;
    std::optional<float> distance;
    float side = 0.0f;    // offset to the road's right (negative: left), world units
    float height = 0.0f;  // offset along the road's up
    nlohmann::json values = nlohmann::json::object();  // the kind's own values
    // Where the object stands in its file ("objects[4] (enemy)"), for messages.
    std::string label;
};

struct LevelData {
    std::string name;        // the file's stem, also the level template's name
    std::string sourceName;  // how messages name the file
    LevelRoadData mainRoad;
    std::vector<LevelRoadData> sideRoads;
    LevelLookData look;
    float minPlayerLevel = 1.0f;
    float maxPlayerLevel = 1.0f;
    std::string bonusStage;
    std::vector<LevelObjectPlacement> objects;

    // The road with this id (the main road for "main"), or null.
    const LevelRoadData* FindRoad(const std::string& id) const;
};

}  // namespace Game::Content
