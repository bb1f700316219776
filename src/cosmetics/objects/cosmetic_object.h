#pragma once
// The components on the root of every worn cosmetic template (Cosmetic/<name>):
//   CosmeticObject   marks the root; AccessoryObject is the accessory's kind
//   CostumeObject    a costume's trail and evolution rings: every ring starts hidden, and on
//                    each change of the player's scale s ring k (1..n) shows exactly when
//                    perScale x k + 0.6 x minScale < s, with perScale = (max - min) / n
//                    (1 when there are fewer than two rings); min and max are the ball
//                    settings' scale limits (0.5 and 1.4 without settings).
// ChangeTrailParent moves the trail under another transform (the player's trail holder) at
// targetTrailScale; the trail is destroyed with the costume (when the costume is disabled).

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Game {

class BallSettings;

class CosmeticObject : public platform::Component {};

class AccessoryObject final : public CosmeticObject {};

class CostumeObject final : public CosmeticObject {
public:
    glm::vec3 targetTrailScale{1.0f};
    platform::Ref<platform::GameObject> trailTransform;  // the trail object
    std::vector<platform::Ref<platform::GameObject>> evolationRing;
    // Empty: the built-in "Default_Ball_Settings", loaded once when first needed.
    std::shared_ptr<const BallSettings> ballSettings;

    float MinPlayerScaleAmount() const;
    float MaxPlayerScaleAmount() const;
    float PerScaleEvolutionRing() const { return _perScaleEvolutionRing; }

    void Start() override;
    void OnDisable() override;

    // Shows the rings that a player of scale amount `scale` has earned.
    void OnScaleChanged(float scale);
    void ChangeTrailParent(platform::Transform& parent);

private:
    const BallSettings* Settings();

    float _perScaleEvolutionRing = 1.0f;
    platform::ScopedSubscription _scaleChanged;
};

}  // namespace Game
