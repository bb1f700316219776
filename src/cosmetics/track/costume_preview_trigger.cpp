/*
 * Builds the gate as a level object and takes it from hidden to open to used. Start hands the
 * trigger to its Level, listens to the detector and schedules CheckReward, which builds one
 * preview, stores the cosmetic and opens the gate. From then on an entry reaches Trigger, which
 * changes the costume, plays the effects and closes the gate. _isTriggered stays set afterwards,
 * so PreviewObject can still answer.
 */
#include "cosmetics/track/costume_preview_trigger.h"

#include <cmath>

#include "cosmetics/controllers/cosmetic_controller.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "levels/level_object_kinds.h"
#include "levels/level_values.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "player/player_manager.h"
#include "presentation/effects/play_fx.h"
#include "shell/level/level.h"
#include "track/detection/player_detector.h"
#include "track/helpers/track_object_parts.h"

namespace Game {
namespace {

// Gives null without a parent or when Templates lacks the blueprint. CreateCostume stores that
// null, and Trigger then leaves the ball's costume as it is.
platform::GameObject* Preview(const std::string& blueprint, platform::GameObject* parent) {
    if (!parent || !platform::Templates::Has(blueprint)) return nullptr;
    return platform::Templates::Instantiate(blueprint, &parent->transform());
}

}  // namespace

// Close hides only a gate that root already refers to, so root must be assigned before Awake runs
// for the gate to start hidden.
void CostumePreviewTrigger::Awake() { Close(); }

void CostumePreviewTrigger::Start() {
    if (Level* level = gameObject().GetComponentInParent<Level>()) level->SetCurrentCostumePreviewTrigger(this);
    if (PlayerDetector* found = detector.get()) {
        _enter = found->OnPlayerTriggerEnterEvent.SubscribeScoped([this](PlayerManager*, bool) { Trigger(); });
    }
    Invoke([this] { CheckReward(); }, kOpenDelaySeconds);
}

void CostumePreviewTrigger::OnDisable() { _enter.Reset(); }

void CostumePreviewTrigger::CheckReward() {
    const platform::Scene* scene = platform::Scene::Current();
    const CosmeticManager* cosmetics = scene ? scene->FindFirst<CosmeticManager>() : nullptr;
    if (!cosmetics || !cosmetics->IsInitialized() || cosmetics->CheckOverMaxLevel()) return;
    const std::shared_ptr<CosmeticData>& reward = cosmetics->CurrentEndRewardedCosmeticData();
    // The progress is a float, so it is compared with a tolerance: 0.995 counts as complete, 0.98
    // leaves the gate closed.
    if (!reward || std::abs(cosmetics->CurrentPercent() - 1.0f) >= 0.01f) return;
    if (reward->Kind() == CosmeticKind::Costume) {
        CreateCostume(*reward);
    } else {
        CreateAcc(*reward);
    }
    _cosmeticData = reward;
    Open();
}

void CostumePreviewTrigger::Open() {
    if (platform::GameObject* gate = root.get()) gate->SetActive(true);
    _canTrigger = true;
}

void CostumePreviewTrigger::Close() {
    if (platform::GameObject* gate = root.get()) gate->SetActive(false);
    _canTrigger = false;
}

void CostumePreviewTrigger::CreateCostume(const CosmeticData& data) {
    // The flag is shared with CreateAcc, so a trigger builds one preview of one kind. It is set
    // even when the blueprint is missing, so a later call does not try again.
    if (_hasReward) return;
    _hasReward = true;
    _costumePreview.Reset(Preview(data.shopBlueprint, previewRootCostume.get()));
}

void CostumePreviewTrigger::CreateAcc(const CosmeticData& data) {
    if (_hasReward) return;
    _hasReward = true;
    _accessoryPreview.Reset(Preview(data.shopBlueprint, previewRootAcc.get()));
}

void CostumePreviewTrigger::Trigger() {
    // The detector is attached to the outer object, not to the gate, so hiding the gate does not
    // by itself stop its events; this flag does.
    if (!_canTrigger) return;
    // The cast gives null for an accessory or when no cosmetic is stored. The ball then keeps its
    // costume, but the effects still play and the gate still closes.
    const auto* costume = dynamic_cast<const CostumeData*>(_cosmeticData.get());
    if (_costumePreview && costume) {
        const platform::Scene* scene = platform::Scene::Current();
        if (auto* controller = scene ? scene->FindFirst<PlayerCostumeController>() : nullptr) {
            controller->ChangeCostume(*costume);
        }
    }
    _isTriggered = true;
    if (PlayerManager* player = PlayerManager::Instance(); player && !changeParticle.empty() &&
                                                           platform::Templates::Has(changeParticle)) {
        // The effect goes under the level, not the gate, so the Close below does not hide it.
        Level* level = gameObject().GetComponentInParent<Level>();
        if (platform::GameObject* effect =
                platform::Templates::Instantiate(changeParticle, level ? &level->transform() : nullptr)) {
            effect->transform().SetPosition(player->transform().position());
        }
    }
    PlayFx::ChangeCostume();
    Close();
}

// Close only deactivates the gate, so the preview under it can still be handed out. After an
// accessory the answer is null, because only the costume preview is returned.
platform::GameObject* CostumePreviewTrigger::PreviewObject() const {
    return _isTriggered ? _costumePreview.get() : nullptr;
}

namespace {

constexpr glm::vec3 kGateSize{5.0f, 3.2f, 0.4f};

std::string ValidateCostumePreview(const nlohmann::json& values) {
    Content::LevelValues read(values);
    return read.Finish();
}

platform::GameObject& BuildCostumePreview(const Content::LevelObjectBuild& build) {
    platform::Scene::BuildScope scope(build.scene);
    platform::GameObject& object =
        build.scene.CreateGameObject(std::string("CostumePreview ") + build.placement.label, &build.parent);
    platform::SplinePositioner& place = build.PlaceOnRoad(object);
    auto& trigger = object.AddComponent<CostumePreviewTrigger>();
    trigger.detector.Reset(&TrackParts::AddDetector(build.scene, object.transform(),
                                                    glm::vec3(0.0f, kGateSize.y * 0.5f, 0.0f), kGateSize, &place));

    auto& gate = build.scene.CreateGameObject("Gate", &object.transform());
    const auto frame = TrackParts::SharedGlowMaterial("PreviewGate", glm::vec4(1.0f, 0.85f, 0.3f, 1.0f), glm::vec3(0.3f, 0.25f, 0.05f));
    for (float x : {-kGateSize.x * 0.5f, kGateSize.x * 0.5f}) {
        TrackParts::AddVisual(build.scene, gate.transform(), "Post", TrackParts::UnitBox(), frame,
                              glm::vec3(x, kGateSize.y * 0.5f, 0.0f), glm::vec3(0.25f, kGateSize.y, 0.25f));
    }
    TrackParts::AddVisual(build.scene, gate.transform(), "Beam", TrackParts::UnitBox(), frame,
                          glm::vec3(0.0f, kGateSize.y, 0.0f), glm::vec3(kGateSize.x + 0.25f, 0.25f, 0.25f));
    TrackParts::AddVisual(build.scene, gate.transform(), "Veil", TrackParts::UnitBox(),
                          TrackParts::SharedMaterial("PreviewVeil", glm::vec4(1.0f, 0.9f, 0.5f, 0.25f)),
                          glm::vec3(0.0f, kGateSize.y * 0.5f, 0.0f), glm::vec3(kGateSize.x, kGateSize.y, 0.05f));
    auto& costumeRoot = build.scene.CreateGameObject("PreviewCostume", &gate.transform());
    // The height is 3.2 + 0.9 = 4.1, clear of the beam, whose top is at 3.325. The accessory root
    // can share the spot because a trigger fills only one of the two.
    costumeRoot.transform().SetLocalPosition(glm::vec3(0.0f, kGateSize.y + 0.9f, 0.0f));
    costumeRoot.transform().SetLocalScale(glm::vec3(1.2f));
    auto& accessoryRoot = build.scene.CreateGameObject("PreviewAccessory", &gate.transform());
    accessoryRoot.transform().SetLocalPosition(glm::vec3(0.0f, kGateSize.y + 0.9f, 0.0f));
    accessoryRoot.transform().SetLocalScale(glm::vec3(1.2f));
    // The gate is the parent of both preview roots, so switching root on or off shows or hides
    // frame and preview together.
    trigger.root.Reset(&gate);
    trigger.previewRootCostume.Reset(&costumeRoot);
    trigger.previewRootAcc.Reset(&accessoryRoot);
    trigger.changeParticle = "Fx_LevelUpParticle";
    return object;
}

}  // namespace

void RegisterCostumePreviewKind() {
    Content::LevelObjectKinds::Register(kCostumePreviewKindName, ValidateCostumePreview, BuildCostumePreview);
}

}  // namespace Game
