/*
 * Gives code compile-time constants for clip names, so that a misspelt constant fails to build
 * instead of failing at play time. The arrays at the end sort the names by channel: effects,
 * soundtrack and interface.
 */
#pragma once
// AudioClipHelper: the clip names the game plays (each clip is looked up by its asset name,
// assets/sounds/<name>.ogg).

namespace Game::AudioClipHelper {

inline constexpr const char* SfxClipSample = "SFX_ClipSample";
// AudioManager puts this clip on its looping continuous source, provided the effect dictionary
// holds it.
inline constexpr const char* SfxContinuousClipSample = "SFX_ContinuousClipSample";
inline constexpr const char* UIClipSample = "UI_ClipSample";
inline constexpr const char* StrClipSample = "STR_ClipSample";
// The store clips carry no SFX_ prefix yet belong to the effect list, so a clip's channel cannot
// be told from its name.
inline constexpr const char* SfxStoreButtonClick = "Store_Click";
inline constexpr const char* SfxStorePurchase = "Store_New_Cosmetic_Open";
inline constexpr const char* SfxStoreSelect = "Store_Select";
inline constexpr const char* SfxChangeCostume = "SFX_Change_Costume";
inline constexpr const char* SfxSelectCostume = "SFX_Select_Costume";
inline constexpr const char* SfxGlassShatter = "SFX_Glass_Shatter";
inline constexpr const char* SfxCrash = "SFX_Crash";
inline constexpr const char* SfxEatEnemy = "SFX_Eat_Enemy";
inline constexpr const char* SfxIncremental = "SFX_Incremental";
inline constexpr const char* SfxCollect = "SFX_Collect";
inline constexpr const char* SfxBonusWall = "SFX_Bonus_Wall";
inline constexpr const char* SfxObstacleBump = "SFX_Obstacle_Bump";
// A separate clip from SFX_Glass_Shatter. Lookup compares names exactly, so the lower-case first
// letter matters.
inline constexpr const char* SfxGlassBreak = "glassBreak";
inline constexpr const char* SfxStartPurchase = "SFX_Start_Purchase";
inline constexpr const char* SfxSpeedBoost = "SFX_Speed_Boost";
inline constexpr const char* SfxJump = "SFX_Jump";
inline constexpr const char* SfxFall = "SFX_Fall";
inline constexpr const char* SfxLanding = "SFX_Landing";

// Every effect clip above (the effect channel's list), the soundtrack and the interface clip.
inline constexpr const char* kEffectClips[] = {
    SfxClipSample, SfxContinuousClipSample, SfxStoreButtonClick, SfxStorePurchase, SfxStoreSelect,
    SfxChangeCostume, SfxSelectCostume, SfxGlassShatter, SfxCrash, SfxEatEnemy, SfxIncremental, SfxCollect,
    SfxBonusWall, SfxObstacleBump, SfxGlassBreak, SfxStartPurchase, SfxSpeedBoost, SfxJump, SfxFall,
    SfxLanding};
// An array like the effect list although it has one entry; its size follows from the initializer,
// so a further name only needs adding here.
inline constexpr const char* kSoundTrackClips[] = {StrClipSample};
inline constexpr const char* kInterfaceClips[] = {UIClipSample};

}  // namespace Game::AudioClipHelper
