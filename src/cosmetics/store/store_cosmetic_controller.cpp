/*
 * Keeps one preview object on the podium in step with the store's selection. Follow subscribes to
 * OnSelect and then shows the worn costume itself; both routes end in Show, which removes the
 * previous preview before it builds the next. The subscription lives in _select, so disabling the
 * component ends the swapping.
 */
#include "cosmetics/store/store_cosmetic_controller.h"

#include "cosmetics/manager/cosmetic_manager.h"
#include "cosmetics/store/store_ui_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"

namespace Game {

void StoreCosmeticController::Start() { Invoke([this] { Follow(); }, kStartDelaySeconds); }

void StoreCosmeticController::OnDisable() { _select.Reset(); }

void StoreCosmeticController::Follow() {
    StoreUIManager* store = StoreUIManager::Instance();
    // There is no second try: without an enabled store when the delay ends, nothing is subscribed.
    if (!store) return;
    _select = store->OnSelect.SubscribeScoped([this](const CosmeticData& data, bool isAccessory) { Show(data, isAccessory); });
    const platform::Scene* scene = platform::Scene::Current();
    const CosmeticManager* cosmetics = scene ? scene->FindFirst<CosmeticManager>() : nullptr;
    if (cosmetics && cosmetics->IsInitialized()) {
        if (const auto worn = cosmetics->GetCurrentCostumeData()) Show(*worn, false);
    }
}

void StoreCosmeticController::Show(const CosmeticData& data, bool isAccessory) {
    const CosmeticFlags& flags = data.flags;
    const bool locked = flags.showed && !flags.unlocked && !flags.purchased;
    const std::string& name = locked ? data.siluetShopBlueprint : data.shopBlueprint;
    if (platform::GameObject* old = _current.get()) platform::Destroy(*old);
    _current.Reset(nullptr);
    // The old preview is already gone here, so a name without a template leaves the podium empty.
    if (!platform::Templates::Has(name)) return;
    platform::GameObject* preview = platform::Templates::Instantiate(name, targetParent ? &targetParent->transform() : nullptr);
    if (!preview) return;
    preview->transform().SetLocalPosition(isAccessory ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f));
    preview->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (isAccessory) preview->transform().SetLocalScale(glm::vec3(1.2f));
    _current.Reset(preview);
}

}  // namespace Game
