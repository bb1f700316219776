#pragma once
// Camera placements by screen shape: for one camera state, four candidate positions, each
// for a screen aspect (width / height). The entry nearest to the real aspect is used.

#include <array>

#include <glm/glm.hpp>

namespace Game {

class AspectRatioData {
public:
    AspectRatioData(float ratio, glm::vec3 position) : ratio(ratio), position(position) {}

    float ratio;         // width / height
    glm::vec3 position;  // world position for the state's camera

    float Ratio() const { return ratio; }
    const glm::vec3& Position() const { return position; }
};

struct AspectRatioValues {
    AspectRatioData aspect1{0.5f, glm::vec3(0.0f)};
    AspectRatioData aspect2{0.47368422f, glm::vec3(0.0f)};  // 9:19
    AspectRatioData aspect3{0.5f, glm::vec3(0.0f)};
    AspectRatioData aspect4{0.75f, glm::vec3(0.0f)};

    // aspect1 ... aspect4, in that order.
    std::array<AspectRatioData, 4> GetAllAspectData() const { return {aspect1, aspect2, aspect3, aspect4}; }
};

// The entry whose ratio is nearest to `aspect` (absolute difference); on a tie the earlier.
AspectRatioData NearestAspectData(const AspectRatioValues& values, float aspect);

}  // namespace Game
