#pragma once
// ScaleSync: lets an object follow the player's size. When it starts it remembers its own
// local scale and follows the player's OnScaleChanged; on a change to scale amount s its
// local scale becomes the remembered scale x s x 2. Disabled, it stops following (for good).

#include <glm/glm.hpp>

#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace Game {

class ScaleSync : public platform::Component {
public:
    glm::vec3 DefaultScale() const { return _defaultScale; }

    void Start() override;
    void OnDisable() override;

private:
    void Follow();

    glm::vec3 _defaultScale{1.0f};
    platform::ScopedSubscription _scaleChanged;
};

}  // namespace Game
