#pragma once
// The popup layer of the game scene: the popup canvas with its PopupManager and the templates
// of every popup the game opens (the centred offers, the mini offer, the end-upgrade choice),
// the one-time mini offer and the generic offer controller with its authored bundles.

namespace platform {
class Scene;
}

namespace Game {
class PopupManager;
}

namespace Game::Content {

// Sorting order of the popup canvas: above the level screens, the store and the game modes,
// below the flying coins and the fader.
inline constexpr int kPopupCanvasSortingOrder = 60;

PopupManager& BuildPopupLayer(platform::Scene& scene);

}  // namespace Game::Content
