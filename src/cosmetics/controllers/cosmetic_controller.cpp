/*
 * Dresses objects with pieces instantiated from cosmetic templates. The base class finds the
 * manager and holds the one current piece and the change subscription, dropping both when
 * disabled; the derived controllers choose the blueprint and react to the result. Costume
 * controllers that follow the worn costume begin with Init, racers and accessories with Start, and
 * a later enable dresses them again. Racers instead pick a costume once, from those not listed in
 * a shared in-use list, and do not follow changes.
 */
#include "cosmetics/controllers/cosmetic_controller.h"

#include "player/npc_costume_sorter.h"

#include <algorithm>

#include "cosmetics/manager/cosmetic_manager.h"
#include "cosmetics/objects/cosmetic_object.h"
#include "platform/random/random_source.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"

namespace Game {
namespace {

// The current scene's cosmetic manager (its first, as a scene search finds it), searched for
// once for all controllers while the answer stays true: a level gives each of its pickups a
// controller, and a search walks the scene's objects.
CosmeticManager* SceneCosmeticManager() {
    static platform::Ref<CosmeticManager> found;
    static const platform::Scene* foundIn = nullptr;
    const platform::Scene* scene = platform::Scene::Current();
    if (!scene) return nullptr;
    CosmeticManager* manager = found.get();
    // The remembered manager counts only in the scene it was found in, and while its object is
    // active, not about to be destroyed and still carries it. When the check fails, or no manager
    // was found last time, the scene is searched again.
    const bool stillFound = manager && foundIn == scene && !manager->gameObject().destroyPending() &&
                            manager->gameObject().activeInHierarchy() &&
                            manager->gameObject().GetComponent<CosmeticManager>() == manager;
    if (!stillFound) {
        manager = scene->FindFirst<CosmeticManager>();
        found.Reset(manager);
        foundIn = scene;
    }
    return manager;
}

}  // namespace

CosmeticManager* CosmeticController::Manager() {
    // The reference is kept per controller, but initialization is asked on every call, so a
    // controller that came too early gets null now and the manager later.
    if (!cosmeticManager) cosmeticManager.Reset(SceneCosmeticManager());
    CosmeticManager* manager = cosmeticManager.get();
    return manager && manager->IsInitialized() ? manager : nullptr;
}

platform::GameObject* CosmeticController::CreateCurrent(const std::string& blueprint, Placement placement) {
    // An empty or unknown blueprint returns before DestroyCurrent, so the piece already worn stays
    // on; callers that want it gone must remove it themselves.
    if (blueprint.empty() || !platform::Templates::Has(blueprint)) return nullptr;
    DestroyCurrent();
    platform::GameObject* parent = targetParent.get();
    platform::GameObject* created = platform::Templates::Instantiate(blueprint, parent ? &parent->transform() : nullptr);
    if (!created) return nullptr;
    if (placement == Placement::AtOrigin) {
        created->transform().SetLocalPosition(glm::vec3(0.0f));
        created->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    _current.Reset(created);
    return created;
}

void CosmeticController::DestroyCurrent() {
    if (platform::GameObject* current = _current.get()) platform::Destroy(*current);
    _current.Reset(nullptr);
}

void CosmeticController::OnDisable() {
    // Without the subscription, a change of costume cannot create a new piece while the controller
    // is disabled.
    _change.Reset();
    DestroyCurrent();
}

void CostumeController::Init() {
    // Without a ready manager _isStarted stays false, so OnEnable does nothing until a later Init
    // succeeds.
    if (!Manager()) return;
    CreateWorn();
    Follow();
    _isStarted = true;
}

void CostumeController::OnEnable() {
    if (!_isStarted) return;
    CreateWorn();
    Follow();
}

void CostumeController::CreateWorn() {
    CosmeticManager* manager = Manager();
    const auto worn = manager ? manager->GetCurrentCostumeData() : nullptr;
    if (worn) ChangeCostume(*worn);
}

void CostumeController::Follow() {
    if (CosmeticManager* manager = Manager()) {
        _change = manager->OnChangeCurrentCostume.SubscribeScoped([this](const CostumeData& data) { ChangeCostume(data); });
    }
}

void CostumeController::ChangeCostume(const CostumeData& data) {
    // ChangedCostume is called even when nothing was created or the piece has no CostumeObject, so
    // overrides must accept null.
    platform::GameObject* created = CreateCurrent(data.cosmeticBlueprint);
    ChangedCostume(created ? created->GetComponent<CostumeObject>() : nullptr);
}

std::vector<std::string>& CostumeController::CurrentNpcCostumes() {
    return NpcCostumeSorter::CurrentNpcCostumes();
}

std::string CostumeController::GetRandomBlueprint() {
    CosmeticManager* manager = Manager();
    if (!manager) return {};
    const auto worn = manager->GetCurrentCostumeData();
    std::vector<std::shared_ptr<CostumeData>> free;
    std::vector<std::string>& inUse = CurrentNpcCostumes();
    // Leaves out the worn costume and the names already in use. Of five costumes with one worn and
    // two others in use, two are free; the pick then goes into the shared list, leaving one for
    // the next racer.
    for (const auto& costume : manager->GetUnfilteredCostumeDataList()) {
        if (worn && costume->cosmeticName == worn->cosmeticName) continue;
        if (std::find(inUse.begin(), inUse.end(), costume->cosmeticName) != inUse.end()) continue;
        free.push_back(costume);
    }
    if (free.empty()) return {};
    const auto& picked = free[platform::RandomSource::Default().RangeInt(0, static_cast<int32_t>(free.size()))];
    inUse.push_back(picked->cosmeticName);
    return picked->cosmeticBlueprint;
}

void PlayerCostumeController::ChangedCostume(CostumeObject* costumeObject) {
    if (costumeObject && trailParent) costumeObject->ChangeTrailParent(trailParent->transform());
}

void RacerNpcCostumeController::Start() {
    if (!Manager()) return;
    // Picked once and kept, so a re-enabled racer wears the same costume and takes no second name
    // from the shared list.
    _blueprint = GetRandomBlueprint();
    Dress();
    _isStarted = true;
}

void RacerNpcCostumeController::OnEnable() {
    if (_isStarted) Dress();
}

void RacerNpcCostumeController::Dress() {
    if (_blueprint.empty()) return;  // every costume is taken: the template's look stays
    platform::GameObject* created = CreateCurrent(_blueprint);
    ChangedCostume(created ? created->GetComponent<CostumeObject>() : nullptr);
}

void RacerNpcCostumeController::ChangedCostume(CostumeObject* costumeObject) {
    if (!costumeObject || !trailParent) return;
    costumeObject->ChangeTrailParent(trailParent->transform());
    if (platform::GameObject* trail = costumeObject->trailTransform.get()) {
        glm::vec3 local = trail->transform().localPosition();
        // Centres the trail sideways on its parent and keeps its other two offsets.
        local.x = 0.0f;
        trail->transform().SetLocalPosition(local);
    }
}

void PlayerCostumeController::CloseTrail() {
    if (platform::GameObject* trail = trailParent.get()) trail->SetActive(false);
}

void AccessoryController::Start() {
    CosmeticManager* manager = Manager();
    if (manager) {
        const auto worn = manager->GetCurrentAccessoryData();
        CreateWorn(worn.get());
        Follow();
    }
    // Set even without a manager, unlike in CostumeController::Init, so the next OnEnable can
    // still dress the slot.
    _isStarted = true;
}

void AccessoryController::OnEnable() {
    if (!_isStarted || GetCosmeticObject()) return;
    CosmeticManager* manager = Manager();
    if (!manager) return;
    const auto worn = manager->GetCurrentAccessoryData();
    CreateWorn(worn.get());
    Follow();
}

void AccessoryController::CreateWorn(const AccessoryData* accessory) {
    if (!accessory) return;
    // Taking the hat off (an accessory that is not created) leaves the slot empty.
    if (!accessory->isCreated) {
        DestroyCurrent();
        return;
    }
    CreateCurrent(accessory->cosmeticBlueprint);
}

void AccessoryController::Follow() {
    if (CosmeticManager* manager = Manager()) {
        _change = manager->OnChangeAccessoryCostume.SubscribeScoped([this](const AccessoryData& data) { CreateWorn(&data); });
    }
}

}  // namespace Game
