#pragma once
// RemoteKeys: the remote configuration keys of gameplay, level, upgrade, bonus and offer tuning.
// Each key is read through PublisherExtension by the site that uses it; the comment gives the
// type it is read as, the default the reading site passes ("authored" means a field of the
// reading component or settings asset) and what the value controls.
// Defaults named DefaultValueKeys::X live in shell/save/default_value_keys.h; their values are
// repeated here in brackets.

#include <string_view>

namespace Game {

struct RemoteKeys {
    // text, default empty text. Override of the upgrade price data.
    static constexpr std::string_view OverrideUpgradePriceDataKey = "v0_override_upgrade_price_data";
    // bool, default DefaultValueKeys::EnableComManager (true). Sending to the studio analytics service.
    static constexpr std::string_view EnableComManager = "mt_enable_com_manager";
    // bool, default true. Rebuild the random multiplier curve from the two values below.
    static constexpr std::string_view UseAutoMinMax = "v0_use_auto_random_multiplier_min_max_remote";
    // bool, default false. Excluded objects keep unscaled values in random levels.
    static constexpr std::string_view EnableAutoScaleExcludes = "v0_enable_auto_scale_excludes";
    // float, default 1.0. Random multiplier at played-random-level 0.
    static constexpr std::string_view AutoRandomMultiplierMin = "v0_auto_random_multiplier_min_value";
    // float, default 1.0. Random multiplier at the level below.
    static constexpr std::string_view AutoRandomMultiplierMax = "v0_auto_random_multiplier_max_value";
    // bool, default true. Random-level value scaling on or off.
    static constexpr std::string_view EnableAutoRandomMultiplier = "v0_enable_auto_random_multiplier";
    // int, default GameManager::maxRandomLevel (200). Played-random-level count at which the maximum
    // multiplier is reached.
    static constexpr std::string_view AutoRandomMultiplierMaxLevel = "v0_auto_random_multiplier_max_level";
    // bool, default false. Scale values by multiplying.
    static constexpr std::string_view UsePercentRandomScale = "v0_use_percent_random_scale";
    // bool, default false. Scale values by adding.
    static constexpr std::string_view UseFlatAddRandomScale = "v0_use_flat_add_random_scale";
    // bool, default true. Distance-based scaling of a random level.
    static constexpr std::string_view UseDistanceBasedRandomScale = "v0_use_distance_based_random_scale";
    // list of 6 numbers (GeneralHelper::SetRemoteVariables), default empty text. Parameters of the
    // distance-based scaling.
    static constexpr std::string_view DistanceBasedRandomScaleVariables =
        "v0_distance_based_random_scale_variables";
    // text, default empty text. Skybox material override.
    static constexpr std::string_view OverrideLevelSkybox = "v0_override_level_skybox_material";
    // text, default empty text. Road material override.
    static constexpr std::string_view OverrideLevelRoad = "v0_override_level_road_material";
    // text, default empty text. Road-side material override.
    static constexpr std::string_view OverrideLevelRoadSide = "v0_override_level_road_side_material";
    // bool, default false. Every level takes a random prepared look instead of its own (the
    // level set can ask for the same).
    static constexpr std::string_view UseRandomLevelLooks = "v0_use_random_level_looks";
    // bool, default true. Level fog colour change.
    static constexpr std::string_view UseFogColorChange = "v0_use_fog_color_change";
    // bool, default true. Level fog on or off.
    static constexpr std::string_view EnableFog = "v0_enable_fog";
    // int, default 2. Start-level upgrade: upgrades per rewarded ad.
    static constexpr std::string_view StartUpgradeLevelValueRewardedCount =
        "v0_start_upgrade_level_value_rewarded_count";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Start-level upgrade value
    // curve.
    static constexpr std::string_view StartUpgradeLevelOverrideValueCurve =
        "v0_start_upgrade_level_override_value_curve";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Start-level upgrade price
    // curve.
    static constexpr std::string_view StartUpgradeLevelOverridePriceCurve =
        "v0_start_upgrade_level_override_price_curve";
    // int, default 2. Income upgrade: upgrades per rewarded ad.
    static constexpr std::string_view StartUpgradeIncomeValueRewardedCount =
        "v0_start_upgrade_income_value_rewarded_count";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Income upgrade value curve.
    static constexpr std::string_view StartUpgradeIncomeOverrideValueCurve =
        "v0_start_upgrade_income_override_value_curve";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Income upgrade price curve.
    static constexpr std::string_view StartUpgradeIncomeOverridePriceCurve =
        "v0_start_upgrade_income_override_price_curve";
    // int, default 2. Level number from which the start upgrades show.
    static constexpr std::string_view StartUpgradeShowLevelNumber = "v1_start_upgrade_show_level_number";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Free start-level upgrade
    // settings.
    static constexpr std::string_view StartUpgradeLevelValueFreebieSettings =
        "v2_start_upgrade_level_freebie_settings";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Free income upgrade
    // settings.
    static constexpr std::string_view StartUpgradeIncomeValueFreebieSettings =
        "v2_start_upgrade_income_freebie_settings";
    // int, default 2. Shield upgrade: upgrades per rewarded ad.
    static constexpr std::string_view EndUpgradeShieldValueRewardedCount =
        "v1_end_upgrade_shield_value_rewarded_count";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Shield upgrade value curve.
    static constexpr std::string_view EndUpgradeShieldOverrideValueCurve =
        "v1_end_upgrade_shield_override_value_curve";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Shield upgrade price curve.
    static constexpr std::string_view EndUpgradeShieldOverridePriceCurve =
        "v1_end_upgrade_shield_override_price_curve";
    // int, default 2. Power upgrade: upgrades per rewarded ad.
    static constexpr std::string_view EndUpgradePowerValueRewardedCount =
        "v1_end_upgrade_power_value_rewarded_count";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Power upgrade value curve.
    static constexpr std::string_view EndUpgradePowerOverrideValueCurve =
        "v1_end_upgrade_power_override_value_curve";
    // curve text "L,A,B" (GeneralHelper::SetRemoteCurve), default empty text. Power upgrade price curve.
    static constexpr std::string_view EndUpgradePowerOverridePriceCurve =
        "v1_end_upgrade_power_override_price_curve";
    // int, default 3. Level number from which the offer-choice popup shows.
    static constexpr std::string_view EndUpgradeShowLevelNumber = "v1_end_upgrade_show_level_number";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Free shield upgrade
    // settings.
    static constexpr std::string_view EndUpgradeShieldValueFreebieSettings =
        "v2_end_upgrade_shield_freebie_settings";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Free power upgrade settings.
    static constexpr std::string_view EndUpgradePowerValueFreebieSettings =
        "v2_end_upgrade_power_freebie_settings";
    // float, default DefaultValueKeys::BonusPlayerAdditionalSpeed (20.0). Bonus stage: extra player speed.
    static constexpr std::string_view BonusPlayerAdditionalSpeed = "v0_bonus_player_additional_speed";
    // int, default DefaultValueKeys::BonusStartMaxWallCount (15). Bonus stage: number of walls.
    static constexpr std::string_view BonusStartMaxWallCount = "v0_bonus_start_max_wall_count";
    // float, default DefaultValueKeys::BonusDistanceBetweenObjects (10.0). Bonus stage: wall spacing.
    static constexpr std::string_view BonusDistanceBetweenObjects = "v0_bonus_distance_between_objects";
    // int, default DefaultValueKeys::BonusMoneyPerWallAmount (10). Bonus stage: money per wall.
    static constexpr std::string_view BonusMoneyPerWallAmount = "v0_bonus_money_per_wall_amount";
    // int, default DefaultValueKeys::BonusMoneyParticleCount (10). Bonus stage: money particles.
    static constexpr std::string_view BonusMoneyParticleCount = "v0_bonus_money_particle_count";
    // float, default DefaultValueKeys::BonusPlayerAdditionalSpeedPerWall (6.0). Bonus wall: speed added per
    // wall.
    static constexpr std::string_view BonusPlayerAdditionalSpeedPerWall =
        "v0_bonus_player_additional_speed_per_wall";
    // float, default DefaultValueKeys::BonusMaxPlayerAdditionalSpeed (60.0). Bonus wall: speed cap.
    static constexpr std::string_view BonusMaxPlayerAdditionalSpeed = "v0_bonus_max_player_additional_speed";
    // float, default 16.0 in the bonus stage; authored ballMoveSpeed in the ball settings. Forward speed of
    // the ball.
    static constexpr std::string_view PlayerStartMoveSpeed = "v0_player_start_move_speed";
    // float, default authored ballTurnSpeed. Turn speed.
    static constexpr std::string_view PlayerStartTurnSpeed = "v0_player_start_turn_speed";
    // float, default authored ballSideSpeed. Sideways speed.
    static constexpr std::string_view PlayerSideMoveSpeed = "v0_player_side_move_speed";
    // text, default DefaultValueKeys::DefaultForceStoreLevels (empty). Displayed level numbers, separated by
    // ',', at which the store opens by itself once (store force-open trigger).
    static constexpr std::string_view StoreForceOpenLevelKeys = "v1_store_force_open_level_Keys";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Generic offer: start the
    // level with extra money.
    static constexpr std::string_view GenericOfferStartWithScoreSettings =
        "v1_generic_offer_start_with_score_settings";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Generic offer: start-level
    // upgrade.
    static constexpr std::string_view GenericOfferStartUpgradeLevelValueSettings =
        "v1_generic_offer_start_upgrade_level_value_settings";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Generic offer: income
    // upgrade.
    static constexpr std::string_view GenericOfferStartUpgradeIncomeValueSettings =
        "v1_generic_offer_start_upgrade_income_value_settings";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Generic offer: shield
    // upgrade.
    static constexpr std::string_view GenericOfferEndUpgradeShieldValueSettings =
        "v1_generic_offer_end_upgrade_shield_value_settings";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Generic offer: power
    // upgrade.
    static constexpr std::string_view GenericOfferEndUpgradePowerValueSettings =
        "v1_generic_offer_end_upgrade_power_value_settings";
    // list of 2 numbers (GeneralHelper::SetRemoteVariables), default empty text. Generic offer after the
    // bonus stage.
    static constexpr std::string_view GenericOfferBonusFinishedSettings =
        "v1_generic_offer_bonus_finished_settings";
    // int, default 0. Level number from which generic offers show.
    static constexpr std::string_view GenericOfferShowLevelNumber = "v1_generic_offer_show_level_number";
    // int, default 3. Levels between generic offers.
    static constexpr std::string_view GenericOfferShowPerPlayedLevelCount =
        "v1_generic_offer_show_per_played_level_count";
    // bool, default true. Check of the level of the last shown offer.
    static constexpr std::string_view GenericOfferEnableLastShownLevelCheck =
        "v1_generic_offer_enable_last_shown_level_check";
    // float, default 10.0. Chance of a generic offer, in percent.
    static constexpr std::string_view GenericOfferShowPercent = "v1_generic_offer_show_percent";
    // list of 5 numbers (GeneralHelper::SetRemoteVariables), default empty text. Weights of the five generic
    // offer kinds.
    static constexpr std::string_view GenericOfferWeightSettings = "v1_generic_offer_weight_settings";
    // bool, default true. Generic offers on or off.
    static constexpr std::string_view EnableGenericOffer = "v1_generic_offer_enable";
    // bool, default false. First generic offer shown without waiting.
    static constexpr std::string_view GenericOfferEnableFirstShow = "v1_generic_offer_enable_first_show";
    // bool, default DefaultValueKeys::BonusTypeSwitch (false). True selects the default bonus rule set, false
    // (the default) the alternative one.
    static constexpr std::string_view BonusTypeSwitch = "v1_bonus_type_switch";
    // float, default DefaultValueKeys::AlternativeBonusPlayerAdditionalSpeed (30.0). Alternative bonus: extra
    // player speed.
    static constexpr std::string_view AlternativeBonusPlayerAdditionalSpeed =
        "v1_alternative_bonus_player_additional_speed";
    // int, default DefaultValueKeys::AlternativeBonusStartMaxWallCount (18). Alternative bonus: number of
    // walls.
    static constexpr std::string_view AlternativeBonusStartMaxWallCount =
        "v1_alternative_bonus_start_max_wall_count";
    // float, default DefaultValueKeys::AlternativeBonusDistanceBetweenObjects (10.0). Alternative bonus: wall
    // spacing.
    static constexpr std::string_view AlternativeBonusDistanceBetweenObjects =
        "v1_alternative_bonus_distance_between_objects";
    // int, default DefaultValueKeys::AlternativeBonusMoneyPerWallAmount (10). Alternative bonus: money per
    // wall.
    static constexpr std::string_view AlternativeBonusMoneyPerWallAmount =
        "v1_alternative_bonus_money_per_wall_amount";
    // int, default DefaultValueKeys::AlternativeBonusMoneyParticleCount (10). Alternative bonus: money
    // particles; read, no coins are flown in the alternative rule set.
    static constexpr std::string_view AlternativeBonusMoneyParticleCount =
        "v1_alternative_bonus_money_particle_count";
    // float, default DefaultValueKeys::AlternativeBonusPlayerAdditionalSpeedPerWall (5.0). Alternative bonus
    // wall: speed added per wall; read, without effect in the alternative rule set.
    static constexpr std::string_view AlternativeBonusPlayerAdditionalSpeedPerWall =
        "v1_alternative_bonus_player_additional_speed_per_wall";
    // float, default DefaultValueKeys::AlternativeBonusMaxPlayerAdditionalSpeed (60.0). Alternative bonus
    // wall: speed cap; read, without effect in the alternative rule set.
    static constexpr std::string_view AlternativeBonusMaxPlayerAdditionalSpeed =
        "v1_alternative_bonus_max_player_additional_speed";
    // int, default DefaultValueKeys::AlternativeBonusSuccessWallMultiplierAmount (5). Alternative bonus:
    // walls added to the row per completed podium run.
    static constexpr std::string_view AlternativeBonusSuccessWallMultiplierAmount =
        "v1_alternative_bonus_success_wall_multiplier_amount";
    // float, default DefaultValueKeys::AlternativeBonusFinishPerkValue (0.0). Alternative bonus: extra
    // forward speed while the free power walls last.
    static constexpr std::string_view AlternativeBonusFinishPerkValue =
        "v1_alternative_bonus_finish_perk_value";
    // int, default DefaultValueKeys::AlternativeBonusPodiumReward (1000). Alternative bonus: money per
    // completed podium run when the podium is reached.
    static constexpr std::string_view AlternativeBonusPodiumReward = "v1_alternative_bonus_podium_reward";
    // int, default DefaultValueKeys::AlternativeBonusWallIncreaseAmount (3). Alternative bonus: factor by
    // which the step between wall numbers grows.
    static constexpr std::string_view AlternativeBonusWallIncreaseAmount =
        "v1_alternative_bonus_wall_increase_amount";
    // int, default DefaultValueKeys::AlternativeBonusFinishPowerFirstUpgradeBonusAmount (5). Alternative
    // bonus: free power walls added when the power value is above 0.
    static constexpr std::string_view AlternativeBonusFinishPowerFirstUpgradeBonusAmount =
        "v1_alternative_bonus_finish_power_first_upgrade_bonus_amount";
    // int, default DefaultValueKeys::AlternativeBonusDontIncreaseTheWallUntil (5). Alternative bonus: leading
    // walls that keep the start number, also added to the wall count.
    static constexpr std::string_view AlternativeBonusDontIncreaseTheWallUntil =
        "v1_alternative_bonus__dont_increase_the_wall_until";
    // int, default DefaultValueKeys::AlternativeBonusStartCount (2). Alternative bonus: first wall number and
    // first step.
    static constexpr std::string_view AlternativeBonusStartCount = "v1_alternative_bonus_start_count";
    // int, default DefaultValueKeys::AlternativeBonusWallIncreasePeriodCount (10). Alternative bonus: once
    // wall number ÷ step reaches this, the step grows.
    static constexpr std::string_view AlternativeBonusWallIncreasePeriodCount =
        "v1_alternative_bonus_wall_increase_period_count";
    // float, default authored minScale. Smallest ball scale.
    static constexpr std::string_view PlayerMinScale = "v2_player_minimum_scale";
    // float, default authored maxScale. Largest ball scale.
    static constexpr std::string_view PlayerMaxScale = "v2_player_maximum_scale";
};

}  // namespace Game
