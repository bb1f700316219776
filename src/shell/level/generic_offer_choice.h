#pragma once
// The choice of a generic offer at the level start. p is a draw in 0..100; the five weights
// are cumulative thresholds (defaults 20, 40, 60, 80, 100):
//   p <= w0 and onlyStart  -> start with money, 100
//   else the first of p <= w1, w2, w3, w4 -> start-level, income, shield, power upgrade, 5 each
//   else nothing.

#include <array>
#include <map>
#include <optional>

#include "shell/level/level_collaborators.h"

namespace Game {

struct GenericOfferPick {
    GenericOfferKind kind;
    int amount;
    bool operator==(const GenericOfferPick&) const = default;
};

using GenericOfferWeights = std::array<float, 5>;

// The weights read from the remote list (by position), the defaults where one is missing.
GenericOfferWeights GenericOfferWeightsFrom(const std::map<int, float>& remoteWeights);

std::optional<GenericOfferPick> ChooseGenericOffer(float percentDraw, const GenericOfferWeights& weights,
                                               bool onlyStart);

}  // namespace Game
