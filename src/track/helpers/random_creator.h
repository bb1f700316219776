#pragma once
// RandomCreator: when created, instantiates the named template `blueprint` under one of
// the points of pointList, chosen uniformly (the default random source). An unknown
// template, an empty point list or a destroyed point is an authoring error: it is logged
// and nothing is created.

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "track/helpers/transform_ref.h"

namespace Game {

class RandomCreator : public platform::Component {
public:
    // Authored.
    std::string blueprint;  // a platform::Templates name
    std::vector<TransformRef> pointList;

    // The object created, null when nothing was.
    platform::GameObject* Created() const { return _created.get(); }

    void Awake() override;

private:
    platform::Ref<platform::GameObject> _created;
};

}  // namespace Game
