#pragma once
// PlayFx: the game moments that each play a vibration and a sound, through the scene's
// haptic and audio managers (either may be absent: its half is skipped).

#include <cstdint>
#include <string_view>

namespace Game {

class PlayFx {
public:
    enum class HapticType : int32_t {
        None = -1,
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
    };

    // The preset of the same name; any other value (None included) plays the soft impact.
    static void PlayHaptic(HapticType type);
    // Nothing for a blank name or without an audio manager; `changePitch` plays with the
    // rising pitch of repeated clips.
    static void PlaySfx(std::string_view name, bool changePitch = false);

    static void ButtonPurchase();
    static void CollectWood();
    static void SpendWood();
    static void ExpandZone();
    static void UpgradeBuilding();
    static void Upgrade();
    static void CollectMoney();
    static void SpendMoney();
    static void UpgradeFail();
    static void StoreButtonClick();
    static void StorePurchase();
    static void StoreSelect();
    static void Win() {}
    static void ChangeCostume() {}
    static void BallCrash();
    static void BallSuccess();
    static void CollectCollectable();
    static void BumpObstacle();
    static void BonusWall();
    static void BonusWallFail();
    static void GlassBreak();
    static void SpeedBoost();
    static void Jump();
    static void Fall();
    static void Landing();
};

}  // namespace Game
