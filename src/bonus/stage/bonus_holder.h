#pragma once
// BonusHolder: the level's anchor of its bonus stage. When started it creates the stage
// template `bonusManagerBlueprint` under itself and attaches it at `constructPositioner`
// (a positioner on the level's track, at the track's end). A template that is missing or
// has no BonusManager is logged; the level then has no stage.

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

class BonusManager;

class BonusHolder : public platform::Component {
public:
    // Authored.
    std::string bonusManagerBlueprint;
    platform::Ref<platform::SplinePositioner> constructPositioner;

    // The stage created at Start (null before, or when it could not be created).
    BonusManager* Stage() const { return _stage.get(); }

    void Start() override;

private:
    platform::Ref<BonusManager> _stage;
};

}  // namespace Game
