/*
 * Maps each game moment to a haptic, a sound or both. The moment methods hold no state and go
 * through PlayHaptic and PlaySfx, which look up their manager on each call, so a manager that
 * appears or goes away between calls is picked up without any registration. Each half does its own
 * null check, so a missing manager silences its own half and leaves the other playing.
 */
#include "presentation/effects/play_fx.h"

#include "presentation/audio/audio_clip_helper.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/haptics/haptic_manager.h"
#include "shell/locator/singleton.h"

namespace Game {

namespace Clip = AudioClipHelper;
using H = PlayFx::HapticType;

void PlayFx::PlayHaptic(HapticType type) {
    HapticManager* haptics = TavloCore::Singleton::Get<HapticManager>();
    if (!haptics) return;
    switch (type) {
        case H::Selection: haptics->GiveSelectionHaptic(); break;
        case H::Success: haptics->GiveSuccessHaptic(); break;
        case H::Warning: haptics->GiveWarningHaptic(); break;
        case H::Failure: haptics->GiveFailureHaptic(); break;
        case H::LightImpact: haptics->GiveLightImpactHaptic(); break;
        case H::MediumImpact: haptics->GiveMediumImpactHaptic(); break;
        case H::HeavyImpact: haptics->GiveHeavyImpactHaptic(); break;
        case H::RigidImpact: haptics->GiveRigidImpactHaptic(); break;
        // Both SoftImpact and None land here, so passing None still vibrates; to have no haptic, a
        // moment must leave the call out, as SpeedBoost does.
        default: haptics->GiveSoftImpactHaptic(); break;
    }
}

void PlayFx::PlaySfx(std::string_view name, bool changePitch) {
    // No character outside the whitespace set means the name is empty or blank, and the manager is
    // not even looked up.
    if (name.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    AudioManager* audio = TavloCore::Singleton::Get<AudioManager>();
    if (!audio) return;
    if (changePitch) {
        audio->PlaySfxAudioWithPitch(name);
    } else {
        audio->PlaySfxAudio(name);
    }
}

void PlayFx::ButtonPurchase() { PlayHaptic(H::Success); PlaySfx(Clip::SfxStartPurchase); }
// Wood moments ask for the pitch change, while the money moments below play the same clip without
// it.
void PlayFx::CollectWood() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxClipSample, true); }
void PlayFx::SpendWood() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxClipSample, true); }
void PlayFx::ExpandZone() { PlayHaptic(H::Success); PlaySfx(Clip::SfxClipSample); }
void PlayFx::UpgradeBuilding() { PlayHaptic(H::Success); PlaySfx(Clip::SfxClipSample); }
void PlayFx::Upgrade() { PlayHaptic(H::Success); PlaySfx(Clip::SfxClipSample); }
void PlayFx::CollectMoney() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxClipSample); }
void PlayFx::SpendMoney() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxClipSample); }
// Haptic only; no sound goes with a failed upgrade.
void PlayFx::UpgradeFail() { PlayHaptic(H::Failure); }
void PlayFx::StoreButtonClick() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxStoreButtonClick); }
void PlayFx::StorePurchase() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxStorePurchase); }
void PlayFx::StoreSelect() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxSelectCostume); }
void PlayFx::BallCrash() { PlayHaptic(H::Failure); PlaySfx(Clip::SfxCrash); }
// The clip is the one BallCrash plays, so the haptic is what differs between the two.
void PlayFx::BallSuccess() { PlayHaptic(H::RigidImpact); PlaySfx(Clip::SfxCrash); }
void PlayFx::CollectCollectable() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxCollect); }
void PlayFx::BumpObstacle() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxObstacleBump); }
void PlayFx::BonusWall() { PlayHaptic(H::Success); PlaySfx(Clip::SfxBonusWall, true); }
void PlayFx::BonusWallFail() { PlayHaptic(H::Success); PlaySfx(Clip::SfxCrash); }
void PlayFx::GlassBreak() { PlayHaptic(H::SoftImpact); PlaySfx(Clip::SfxGlassBreak); }
// Sound only, with no haptic.
void PlayFx::SpeedBoost() { PlaySfx(Clip::SfxSpeedBoost); }
void PlayFx::Jump() { PlaySfx(Clip::SfxJump); PlayHaptic(H::SoftImpact); }
void PlayFx::Fall() { PlaySfx(Clip::SfxFall); PlayHaptic(H::SoftImpact); }
void PlayFx::Landing() { PlaySfx(Clip::SfxLanding); PlayHaptic(H::SoftImpact); }

}  // namespace Game
