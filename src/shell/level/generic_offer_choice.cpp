/*
 * Picks an offer by comparing a percent draw with ascending thresholds, where the first one not
 * exceeded wins. Remote values replace single default thresholds; positions outside 0 to 4 are
 * ignored.
 */
#include "shell/level/generic_offer_choice.h"

namespace Game {

GenericOfferWeights GenericOfferWeightsFrom(const std::map<int, float>& remoteWeights) {
    GenericOfferWeights weights{20.0f, 40.0f, 60.0f, 80.0f, 100.0f};
    for (const auto& [position, weight] : remoteWeights) {
        if (position >= 0 && position < static_cast<int>(weights.size())) weights[position] = weight;
    }
    return weights;
}

std::optional<GenericOfferPick> ChooseGenericOffer(float percentDraw, const GenericOfferWeights& weights,
                                               bool onlyStart) {
    constexpr int kMoneyAmount = 100;
    constexpr int kUpgradeAmount = 5;
    // With the defaults, a draw of 15 gives money if onlyStart is set; otherwise it falls through
    // to StartLevelUpgrade, as 15 <= 40.
    if (percentDraw <= weights[0] && onlyStart)
        return GenericOfferPick{GenericOfferKind::StartWithMoney, kMoneyAmount};
    constexpr GenericOfferKind kUpgrades[] = {
        GenericOfferKind::StartLevelUpgrade, GenericOfferKind::IncomeUpgrade, GenericOfferKind::ShieldUpgrade,
        GenericOfferKind::PowerUpgrade};
    for (size_t i = 0; i < 4; ++i) {
        if (percentDraw <= weights[i + 1]) return GenericOfferPick{kUpgrades[i], kUpgradeAmount};
    }
    // Reached when the draw exceeds all four upgrade thresholds.
    return std::nullopt;
}

}  // namespace Game
