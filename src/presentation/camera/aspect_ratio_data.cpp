/*
 * Chooses a camera placement by screen shape with a linear scan over the four candidates.
 */
#include "presentation/camera/aspect_ratio_data.h"

#include <cmath>

namespace Game {

AspectRatioData NearestAspectData(const AspectRatioValues& values, float aspect) {
    const auto all = values.GetAllAspectData();
    size_t best = 0;
    for (size_t i = 1; i < all.size(); ++i) {
        // With the default ratios an aspect of 0.5625 is 0.0625 from both aspect1 and aspect3; the
        // strict comparison keeps aspect1.
        if (std::abs(all[i].Ratio() - aspect) < std::abs(all[best].Ratio() - aspect)) best = i;
    }
    return all[best];
}

}  // namespace Game
