#pragma once
// StoreCosmeticController: the store podium's preview. 0.25 s after it starts it follows the
// store's OnSelect and shows the worn costume; each selection shows the item's silhouette
// template when it is revealed and not unlocked (and not owned), else its shop template. A new
// preview replaces the old one under targetParent (local position zero, no rotation); an
// accessory is shown 1.2 times larger at local position (0, 1, 0).

#include "cosmetics/data/cosmetic_data.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace Game {

class StoreCosmeticController : public platform::Component {
public:
    static constexpr float kStartDelaySeconds = 0.25f;

    platform::Ref<platform::GameObject> targetParent;

    void Start() override;
    void OnDisable() override;

    void Show(const CosmeticData& data, bool isAccessory);
    platform::GameObject* CurrentPreview() const { return _current.get(); }

private:
    void Follow();

    platform::Ref<platform::GameObject> _current;
    platform::ScopedSubscription _select;
};

}  // namespace Game
