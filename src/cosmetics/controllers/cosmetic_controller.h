#pragma once
// The controllers that dress a ball and the track in the worn cosmetics.
//
// CosmeticController (base): creates a template under targetParent (local position zero,
// no rotation, unless it is left where its template built it), replacing the object it created
// before.
// CostumeController: the worn costume. Init takes the cosmetic manager from the scene (none:
// nothing happens), creates the worn costume's object, follows OnChangeCurrentCostume and
// calls ChangedCostume with each new object. Enabled again after its start it creates and
// follows again; disabled, it stops following and destroys its object.
// PlayerCostumeController (the player's ball): runs Init when it starts; a new costume's trail
// moves under trailParent.
// RacerNpcCostumeController: a racer's costume (below).
// AccessoryController: the same for the worn accessory; changing to an accessory that is not
// created (isCreated false) empties the slot.

#include <string>
#include <vector>

#include "cosmetics/data/cosmetic_data.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace Game {

class CosmeticManager;
class CostumeObject;

class CosmeticController : public platform::Component {
public:
    platform::Ref<platform::GameObject> targetParent;
    platform::Ref<CosmeticManager> cosmeticManager;  // empty: the scene's, found at start

    bool IsStarted() const { return _isStarted; }
    platform::GameObject* GetCosmeticObject() const { return _current.get(); }

    void OnDisable() override;

protected:
    // Where CreateCurrent leaves the new object: at targetParent's origin without rotation, or
    // where its template built it (a pickup's look of one part is built in that part's place).
    enum class Placement { AtOrigin, AsBuilt };
    // Destroys the current object and creates `blueprint` in its place; null (and nothing
    // changed) for an empty or unknown template name.
    platform::GameObject* CreateCurrent(const std::string& blueprint, Placement placement = Placement::AtOrigin);
    CosmeticManager* Manager();
    void DestroyCurrent();

    bool _isStarted = false;
    platform::ScopedSubscription _change;

private:
    platform::Ref<platform::GameObject> _current;
};

class CostumeController : public CosmeticController {
public:
    void Init();
    void OnEnable() override;
    // Shows `data` (a preview: the worn costume and the save do not change).
    void ChangeCostume(const CostumeData& data);

    // A costume template for a racer: any costume but the worn one and those other racers
    // wear (CurrentNpcCostumes), drawn uniformly and added to that list; empty when none is left.
    std::string GetRandomBlueprint();
    // The costumes the racers of the current race wear (cleared by the race level).
    static std::vector<std::string>& CurrentNpcCostumes();

protected:
    virtual void ChangedCostume(CostumeObject* costumeObject) {}

private:
    void CreateWorn();
    void Follow();
};

class PlayerCostumeController final : public CostumeController {
public:
    platform::Ref<platform::GameObject> trailParent;

    void Start() override { Init(); }
    void CloseTrail();

protected:
    void ChangedCostume(CostumeObject* costumeObject) override;
};

// RacerNpcCostumeController (a racer's ball): when it starts, a random costume nobody else in
// the race wears (GetRandomBlueprint; none left or no cosmetic manager: the template's look
// stays), again when enabled later; its trail moves under trailParent at local x 0.
class RacerNpcCostumeController final : public CostumeController {
public:
    platform::Ref<platform::GameObject> trailParent;

    void Start() override;
    void OnEnable() override;
    const std::string& Blueprint() const { return _blueprint; }

protected:
    void ChangedCostume(CostumeObject* costumeObject) override;

private:
    void Dress();
    std::string _blueprint;
};

class AccessoryController final : public CosmeticController {
public:
    void Start() override;
    void OnEnable() override;

private:
    void CreateWorn(const AccessoryData* accessory);
    void Follow();
};

}  // namespace Game
