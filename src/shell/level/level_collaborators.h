#pragma once
// The managers a level calls into that live in other parts of the game: remote road looks,
// start upgrades, popups and offers, advertisements, cosmetics, game modes, race levels,
// effects and the store's forced opening. Each is a small interface that the
// owning manager implements; the level finds the implementer in the scene when it needs it
// (FindCollaborator) and skips the step when there is none, as for any optional manager.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace Game {

class LevelMono;
class ICostumePreviewTrigger;

// One prepared look: road, road side, sky and fog together.
struct RemoteMaterialSettings {
    platform::MaterialRef RoadMaterial;
    platform::MaterialRef RoadSideMaterial;
    platform::MaterialRef SkyboxMaterial;
    glm::vec4 FogColor{1.0f};
};

// Remote road and sky looks per level number (RemoteMaterialChanger). Each lookup answers
// `old` when nothing overrides it.
class ILevelLookSource {
public:
    virtual ~ILevelLookSource() = default;
    virtual platform::MaterialRef GetRemoteSkyboxMaterial(const platform::MaterialRef& old,
                                                          int levelNumber) = 0;
    virtual glm::vec4 GetRemoteFogColor(const glm::vec4& old, int levelNumber) = 0;
    virtual platform::MaterialRef GetRoadMaterial(const platform::MaterialRef& old, int levelNumber) = 0;
    virtual platform::MaterialRef GetRoadSideMaterial(const platform::MaterialRef& old, int levelNumber) = 0;
    // Side roads: their road, road-side and second-side materials.
    virtual platform::MaterialRef GetSideRoadMaterial(const platform::MaterialRef& old, int levelNumber) const = 0;
    virtual platform::MaterialRef GetSideRoadSideMaterial(const platform::MaterialRef& old,
                                                          int levelNumber) const = 0;
    virtual platform::MaterialRef GetSideRoadSecondSideMaterial(const platform::MaterialRef& old,
                                                                int levelNumber) const = 0;
    // The prepared looks a level may pick one of at random (empty: every level keeps its own
    // look and the remote overrides).
    virtual const std::vector<RemoteMaterialSettings>& RemoteMaterialSettingsList() const = 0;
};

// The start-upgrade panel and the upgrade values (StartUpgradeManager, UpgradeValues).
class ILevelUpgrades {
public:
    virtual ~ILevelUpgrades() = default;
    virtual void OpenStartUpgradePanel() = 0;
    virtual void CloseStartUpgradePanel() = 0;
    // The extra start level bought or won for one level goes back to 0.
    virtual void ResetExtraStartLevel() = 0;
};

enum class GenericOfferKind { StartWithMoney, StartLevelUpgrade, IncomeUpgrade, ShieldUpgrade, PowerUpgrade };

// Popups and offers (PopupManager, the special offers, GenericOfferController). The `onClosed`
// calls run once, when the popup that was opened closes.
class ILevelOffers {
public:
    virtual ~ILevelOffers() = default;
    // The one-time special offer popup of the level start.
    virtual void OpenSpecialOfferPopup() = 0;
    virtual void CloseSpecialOfferPopup() = 0;
    // Closes the special-offer costume display, if any, and drops it from the locator.
    virtual void CloseSpecialOfferCostumeDisplay() = 0;
    // The offer-choice popup, with its own level check; false when it did not open.
    virtual bool OpenOfferChoice(std::function<void()> onClosed) = 0;
    // A centred special-offer popup for a cosmetic: the trigger's cosmetic with its preview
    // object, or (trigger null) the current end-reward cosmetic. Claiming buys it and makes it
    // the current costume. False when it did not open.
    virtual bool OpenCostumeOffer(ICostumePreviewTrigger* trigger, std::function<void()> onClosed) = 0;
    // A generic offer of `kind` worth `amount`.
    virtual void OfferGeneric(GenericOfferKind kind, int amount) = 0;
    virtual void OfferGameModes() = 0;
};

// Advertisements (AdsManager).
class ILevelAds {
public:
    virtual ~ILevelAds() = default;
    virtual bool AdsInitialized() const = 0;
    // Runs `call` once, when the advertisements have finished initializing.
    virtual void CallOnceWhenInitialized(std::function<void()> call) = 0;
    virtual void RequestLevelCompletedInterstitial(int levelNumber) = 0;
};

// End-reward cosmetics (CosmeticManager).
class ILevelCosmetics {
public:
    virtual ~ILevelCosmetics() = default;
    virtual bool PassedLastRewardLevel() const = 0;
    // Prepares the next end-reward cosmetic and its progress.
    virtual void PrepareNextEndReward() = 0;
    virtual bool HasEndRewardCosmetic() const = 0;
    // Progress towards the current end-reward cosmetic, 0..1.
    virtual float EndRewardProgress() const = 0;
    // Unlocks the current end-reward cosmetic (costume or accessory).
    virtual void UnlockEndRewardCosmetic() = 0;
};

// Game modes (GameModeManager).
class ILevelGameModes {
public:
    virtual ~ILevelGameModes() = default;
    // The current game mode's name ("Race"), empty when none is current.
    virtual std::string CurrentGameModeName() const = 0;
    virtual void SetCurrentLevelNumber(int levelNumber) = 0;
    virtual void ShowReturnToMainGameButton() = 0;
    virtual void ShowGameModesButton() = 0;
    // Closes the return button, the game-modes button and the game-modes panel.
    virtual void CloseGameModeButtonsAndPanel() = 0;
    // The displayed level number from which the game modes are offered.
    virtual int ShowLevelNumber() const = 0;
    // The level-completed interstitial is asked for after a race win.
    virtual bool InterstitialEnabled() const = 0;
    // A mode is played once: the win screen's next button returns to the main game.
    virtual bool SinglePlayEnabled() const = 0;
    // Leaves the current mode for the main game (a scene load at the end of the frame).
    virtual void ReturnToMainGame() = 0;
};

// Race levels (RaceLevelManager). Race numbers are the race index + 1.
class ILevelRaceLevels {
public:
    virtual ~ILevelRaceLevels() = default;
    // Instantiates race level `raceIndex` at the origin; its root, or null.
    virtual LevelMono* LoadRaceLevel(int raceIndex) = 0;
    virtual void StartRaceLevel(int raceNumber) = 0;
    virtual void RaceLevelCompleted(int raceNumber) = 0;
    virtual void RaceLevelFailed(int raceNumber) = 0;
};

// The component a race level carries (RaceLevel); its presence makes a level a race level.
class IRaceLevel {
public:
    virtual ~IRaceLevel() = default;
    // Clears the list of racer costumes in use.
    virtual void ClearNpcCostumesInUse() = 0;
};

// Particle effects of the level moments.
class ILevelEffects {
public:
    virtual ~ILevelEffects() = default;
    virtual void PlayWinEffect() = 0;
    virtual void PlaySpeedBoostEffect() = 0;
};

// The store's forced opening on remotely named levels (RemoteUserInterface), added to every
// level when it starts.
class ILevelStoreForceOpen {
public:
    virtual ~ILevelStoreForceOpen() = default;
    // Checks the level number; may open the store once and save.
    virtual void CheckLevelNumber() = 0;
    // The store was opened by the check of this level.
    virtual bool OpenedStore() const = 0;
};

// The first active component of the current scene that implements I, or null.
template <class I>
I* FindCollaborator() {
    platform::Scene* scene = platform::Scene::Current();
    return scene ? scene->FindFirst<I>() : nullptr;
}

// A collaborator kept across frames: reads null once its component has been destroyed.
template <class I>
class CollaboratorRef {
public:
    CollaboratorRef() = default;
    explicit CollaboratorRef(I* collaborator)
        : _component(dynamic_cast<platform::Component*>(collaborator)), _collaborator(collaborator) {}
    I* get() const { return _component ? _collaborator : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    platform::Ref<platform::Component> _component;
    I* _collaborator = nullptr;
};

}  // namespace Game
