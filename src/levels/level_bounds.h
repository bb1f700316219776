#pragma once
// The bounds every number of a level file must keep (docs/levels.md, "Bounds"). They are wide
// enough for any level a designer would author and narrow enough that no file can make a
// road's length overflow, a mesh or an object list grow without end, or a number level wrap.
// Every kind's values go through LevelValues, which applies kMaxValueMagnitude on top of the
// kind's own rules, so kinds added later are bounded the same way.

#include <cstddef>

namespace Game::Content::LevelBounds {

inline constexpr double kMaxCoordinate = 100000.0;     // |x|, |y|, |z| of a road point
inline constexpr double kMinPointSpacing = 0.01;       // between two points in a row
inline constexpr double kMaxPointSpacing = 1000.0;
inline constexpr std::size_t kMaxRoadPoints = 10000;   // per road
inline constexpr double kMaxRoadLength = 200000.0;     // along a road's curve, and all roads together
inline constexpr double kMaxRoadWidth = 100.0;         // a width is above 0 and at most this
inline constexpr std::size_t kMaxSideRoads = 100;
inline constexpr std::size_t kMaxObjects = 200000;
inline constexpr double kMaxObjectOffset = 100.0;      // |side| and |height| of a placed object
inline constexpr double kMaxPlayerLevel = 1000000.0;   // minPlayerLevel and maxPlayerLevel
inline constexpr int kMaxValueMagnitude = 1000000;     // any number among an object's values

}  // namespace Game::Content::LevelBounds
