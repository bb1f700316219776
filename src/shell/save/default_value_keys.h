/*
 * Two parallel sets of bonus-stage numbers make up most of these compile-time constants, beside a
 * few switches and level numbers. The sets are independent, so editing a value in one leaves its
 * Alternative namesake as it was.
 */
#pragma once
// Built-in defaults shared by several remote-tunable values; each remote read that uses one
// names its own key.

#include <cstdint>
#include <string_view>

namespace Game {

// Every member is static constexpr, so no object is needed and a new value takes effect only after
// a rebuild. Such members are implicitly inline, which lets several source files include this
// header without a separate definition.
struct DefaultValueKeys {
    static constexpr bool IsDevelopment = false;
    static constexpr int32_t StoreReviewShowLevelNumber = 2;
    static constexpr bool EnableInterAdOnNextLevelButtonClicked = true;
    static constexpr bool EnableInterAdOnLevelCompleted = false;
    static constexpr int32_t InterAdStartLevelNumber = 3;
    static constexpr bool EnableComManager = true;

    // Bonus stage.
    static constexpr float BonusPlayerAdditionalSpeed = 20.0f;
    static constexpr int32_t BonusStartMaxWallCount = 15;
    static constexpr float BonusDistanceBetweenObjects = 10.0f;
    static constexpr int32_t BonusMoneyPerWallAmount = 10;
    static constexpr int32_t BonusMoneyParticleCount = 10;
    static constexpr float BonusPlayerAdditionalSpeedPerWall = 6.0f;
    static constexpr float BonusMaxPlayerAdditionalSpeed = 60.0f;
    // Displayed level numbers at which the store opens by force, each followed by ','.
    static constexpr std::string_view DefaultForceStoreLevels = "";
    static constexpr bool BonusTypeSwitch = false;

    // Alternative bonus stage.
    static constexpr float AlternativeBonusPlayerAdditionalSpeed = 30.0f;
    // The first seven Alternative values mirror the set above but are not copies: additional speed
    // is 30 against 20, this count 18 against 15, and speed per wall 5 against 6. The other four
    // are equal.
    static constexpr int32_t AlternativeBonusStartMaxWallCount = 18;
    static constexpr float AlternativeBonusDistanceBetweenObjects = 10.0f;
    static constexpr int32_t AlternativeBonusMoneyPerWallAmount = 10;
    static constexpr int32_t AlternativeBonusMoneyParticleCount = 10;
    static constexpr float AlternativeBonusPlayerAdditionalSpeedPerWall = 5.0f;
    static constexpr float AlternativeBonusMaxPlayerAdditionalSpeed = 60.0f;
    // From here on the values have no counterpart in the first set.
    static constexpr int32_t AlternativeBonusSuccessWallMultiplierAmount = 5;
    static constexpr float AlternativeBonusFinishPerkValue = 0.0f;
    static constexpr int32_t AlternativeBonusPodiumReward = 1000;
    static constexpr int32_t AlternativeBonusWallIncreaseAmount = 3;
    static constexpr int32_t AlternativeBonusFinishPowerFirstUpgradeBonusAmount = 5;
    static constexpr int32_t AlternativeBonusDontIncreaseTheWallUntil = 5;
    static constexpr int32_t AlternativeBonusStartCount = 2;
    static constexpr int32_t AlternativeBonusWallIncreasePeriodCount = 10;
};

}  // namespace Game
