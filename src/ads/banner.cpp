/*
 * Wraps the screens canvas once at Start, then follows the banner height each frame. Without a
 * matching canvas _root stays null and LateUpdate does nothing.
 */
#include "ads/banner.h"

#include <vector>

#include "ads/ads_manager.h"
#include "platform/scene/game_object.h"
#include "platform/services/ads/ad_mediation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "remote/monetization_remote_keys.h"
#include "remote/publisher_extension.h"

namespace Game {

void Banner::Start() {
    if (!PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableBannerCanvas, true)) {
        SetEnabled(false);
        return;
    }
    WrapCanvas();
    AdsManager* ads = AdsManager::Instance();
    if (!ads || ads->IsAdsInit()) {
        ActivateBanner();
    } else {
        // The scoped link is a member, so it ends with this component and the handler cannot run
        // on a destroyed one.
        _initLink = ads->OnAdsInitAction.SubscribeScoped([this] { ActivateBanner(); });
    }
}

void Banner::WrapCanvas() {
    platform::Transform* canvas = nullptr;
    for (platform::Transform* child : transform().children()) {
        if (child->gameObject().name() == canvasName && child->gameObject().GetComponent<platform::ui::Canvas>()) {
            canvas = child;
            break;
        }
    }
    if (!canvas) return;
    // Copied before the safe area is created: the new element must not be moved into itself, and
    // reparenting changes the canvas's own child list during the loop.
    const std::vector<platform::Transform*> elements = canvas->children();
    platform::ui::RectTransform& safeArea =
        platform::ui::CreateElement(kSafeAreaName, *canvas, platform::ui::ElementLayout::Stretch());
    for (platform::Transform* element : elements) element->SetParent(&safeArea.transform(), false);
    _root = &safeArea;
}

void Banner::LateUpdate() {
    platform::ui::RectTransform* root = _root.get();
    if (!root) return;
    const platform::AdMediation* network = platform::AdMediation::Current();
    const float inset = network ? network->BannerHeight() : 0.0f;
    // Lays out again only on a change. The stored inset starts at 0, so nothing happens until a
    // banner has height; going from 0 to 50 applies once, and losing the network returns it to 0.
    if (inset == _appliedInset) return;
    _appliedInset = inset;
    root->StretchToParent(0.0f, 0.0f, inset, 0.0f);
}

}  // namespace Game
