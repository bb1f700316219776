#pragma once
// GeneralHelper, remote text formats: small structured values carried in one remote text.
// Numbers inside them use the invariant format ('.' decimal point, see
// platform/services/remote/invariant_number.h), whatever the machine's locale.
//
// Curve override ("L,A,B"): L an integer level, A and B numbers. Applied, it replaces the
// curve's first and last key by (0, A) and (L, B) (SetCurve); interior keys stay.
// Number list ("n0,n1,..."): the part at each position that parses as a number, by position.

#include <map>
#include <string_view>

#include "platform/curve/float_curve.h"

namespace Game::GeneralHelper {

// Reads `remoteKey` as text (PublisherExtension::GetRemoteString with `overrideDefault`).
// Blank text, a count of ','-separated parts other than three, or a part that does not parse
// leaves `curve` unchanged and answers false. Otherwise the override is applied: true.
bool SetRemoteCurve(std::string_view remoteKey, platform::FloatCurve& curve,
                    std::string_view overrideDefault = "");

// Reads `remoteKey` as text and parses positions 0 .. variableCount - 1 of its ','-separated
// parts. Blank text gives an empty map; a part that is missing or does not parse is left out.
std::map<int, float> SetRemoteVariables(std::string_view remoteKey, int variableCount,
                                        std::string_view overrideDefault = "");

// Removes the curve's first key, then its last key (as far as there are keys), then adds the
// keys (0, minValue) and (maxTime, maxValue) with automatic tangents (float_curve.h). A key
// already at one of those times is replaced.
void SetCurve(platform::FloatCurve& curve, float minValue, float maxValue, float maxTime);

// True when `value` is above 0 (how list positions carry switches).
bool ConvertToBool(float value);

}  // namespace Game::GeneralHelper
