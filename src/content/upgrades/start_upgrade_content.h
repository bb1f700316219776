#pragma once
// The start-upgrade panel of the game scene and the authored curves of the four upgrades.
//
// BuildStartUpgradePanel adds to `scene` a canvas with the panel "StartUpgrades" along the
// bottom of the screen (hidden until a level opens it): the buttons "UpgradeLevel" and
// "UpgradeIncome", each with its name, level text ("等级n"), price text ("n$"), a "FREE" tag
// while the gift is offered and an "AD +n" tag in advertisement mode; and, on an object of its
// own, the StartUpgradeManager that the levels open and close. The end upgrades' buttons
// ("UpgradeShield", "UpgradePower") wait hidden under "EndUpgrades" for the end-upgrade choice
// popup; the manager builds them with the panel, so their saved levels always take effect.
//
// Curves (level -> value; price index -> price; keys with automatic tangents):
//   Level   +1 start number level per level (0 at level 0, 50 at level 50)
//   Income  money factor 1 at level 0, rising 0.05 per level to 3.5 at level 50
//   Shield  one level-end shield per level up to 10
//   Power   one free power wall per level up to 20
//   prices  start upgrades 50, 400 at index 10, 4000 at index 50; end upgrades 100, 1000 at
//           index 10, 8000 at index 50
// Every button offers its first level as a gift unless the remote gift settings say otherwise.

#include <glm/glm.hpp>

#include "platform/curve/float_curve.h"
#include "platform/ui/ui_factory.h"
#include "upgrades/start/start_upgrade_base.h"

namespace platform {
class Scene;
class Transform;
}

namespace Game {
class StartUpgradeButton;
class StartUpgradeManager;
}

namespace Game::Content {

struct StartUpgradeCurves {
    platform::FloatCurve value;
    platform::FloatCurve price;
};
StartUpgradeCurves AuthoredStartUpgradeCurves(StartTypes type);

StartUpgradeManager& BuildStartUpgradePanel(platform::Scene& scene);

// One upgrade button of `type` in the panel's look (name, level text, price, gift and
// advertisement tags, the authored curves), for the panel and for the end-upgrade choice popup.
StartUpgradeButton& BuildUpgradeButton(platform::Transform& parent, StartTypes type, const char* name,
                                       const char* title, const platform::ui::ElementLayout& layout,
                                       const glm::vec4& face, const glm::vec4& lip);

}  // namespace Game::Content
