#pragma once
// CostumePreviewTrigger: a gate on the track that lets the ball try on the cosmetic the level
// gives. Hidden when created; one second after the level starts, if this level gives the
// current end-reward cosmetic (its progress is 1), it shows that cosmetic's preview and opens.
// The player's ball passing through it while open wears the previewed costume for the rest of
// the level (not saved), with the change particle and effect, and the gate closes. The level
// reads it at the win: when it was triggered with a costume it offers that costume
// (ILevelOffers::OpenCostumeOffer). On a level that gives no reward it stays hidden and can
// never be triggered.
//
// Level files: {"kind": "costume_preview", "road": ..., "fraction"|"distance": ..., "side": ...}
// with no values.

#include <memory>
#include <string>

#include "cosmetics/data/cosmetic_data.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/level/level_content.h"

namespace Game {

class PlayerDetector;

inline constexpr const char* kCostumePreviewKindName = "costume_preview";

class CostumePreviewTrigger final : public platform::Component, public ICostumePreviewTrigger {
public:
    static constexpr float kOpenDelaySeconds = 1.0f;

    platform::Ref<platform::GameObject> root;  // the visible gate
    platform::Ref<platform::GameObject> previewRootCostume;
    platform::Ref<platform::GameObject> previewRootAcc;
    std::string changeParticle;  // effect template played where the ball changes
    platform::Ref<PlayerDetector> detector;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void Open();
    void Close();
    void CreateCostume(const CosmeticData& data);
    void CreateAcc(const CosmeticData& data);
    // The player's ball went in.
    void Trigger();

    bool CanTrigger() const { return _canTrigger; }
    bool IsTriggered() const { return _isTriggered; }
    const std::shared_ptr<CosmeticData>& Cosmetic() const { return _cosmeticData; }
    // ICostumePreviewTrigger: the costume preview, when the ball tried it on.
    platform::GameObject* PreviewObject() const override;

private:
    void CheckReward();

    bool _canTrigger = false;
    bool _hasReward = false;
    bool _isTriggered = false;
    std::shared_ptr<CosmeticData> _cosmeticData;
    platform::Ref<platform::GameObject> _costumePreview;
    platform::Ref<platform::GameObject> _accessoryPreview;
    platform::ScopedSubscription _enter;
};

// The level-file kind (once per process).
void RegisterCostumePreviewKind();

}  // namespace Game
