#pragma once
// GenericRemoteKeys: settable keys of the upgrade cards' buttons, read as bool. The game assigns
// them no key text, and an empty key answers the reading site's default without a remote read,
// so each read answers its default.

#include <string>

namespace Game {

struct GenericRemoteKeys {
    // bool, default false. Rewarded-advertisement button on the upgrade cards.
    static inline std::string EnableRewardedButtonForUpgrades;
    // bool, default true. Price button on the upgrade cards.
    static inline std::string EnablePriceButtonForUpgrades;
    // bool, default false. Plain button on the upgrade cards.
    static inline std::string EnableNormalButtonForUpgrades;
};

}  // namespace Game
