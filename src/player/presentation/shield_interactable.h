#pragma once
// ShieldInteractable: marks an object that makes a ripple on the shield bubble. On its first
// contact (solid or trigger) with an object registered as a ShieldController it asks that
// controller for a ripple at the contact point (its own position when the contact reports
// none, as triggers do) and destroys itself; other contacts are ignored.

#include "platform/scene/component.h"

namespace Game {

class ShieldInteractable : public platform::Component {
public:
    void OnCollisionEnter(const platform::Contact& contact) override { Strike(contact); }
    void OnTriggerEnter(const platform::Contact& contact) override { Strike(contact); }

private:
    void Strike(const platform::Contact& contact);

    bool _struck = false;
};

}  // namespace Game
