#pragma once
// Orthographic camera size from the screen shape: a base view angle (degrees) widened by
// the screen's height-to-width ratio, then scaled by a zoom factor.
//   a = tan(base / 2), b = atan(a x height / width) in degrees, b x zoom,
//   truncated to a whole number and clamped to 5 ... 100.
// With base 10, zoom 0.6 on a 1080 x 2340 screen: atan(tan 5 deg x 2.1667) = 10.7 deg,
// x 0.6 = 6.4, so 6.

#include <string_view>

namespace Game {

inline constexpr int kMinOrthographicSize = 5;
inline constexpr int kMaxOrthographicSize = 100;
inline constexpr float kTabletOrthographicZoomFactor = 1.4f;

int OrthographicSizeFor(int baseOrthographicSizeValue, float zoomFactor, int screenWidthPixels,
                        int screenHeightPixels);

// Tablets ("iPad..." models that are not "iPhone..." models) view from further out.
bool IsTabletModel(std::string_view deviceModel);

}  // namespace Game
