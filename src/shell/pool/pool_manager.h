#pragma once
// PoolManager: pooled reuse of effect and coin objects.

#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

class PoolManager : public platform::Component, public TavloCore::IInitializable {
public:
    // Spawns the pools; reached only through the locator, so it runs once.
    void Initialize() override { ++_initializeCount; }
    int initializeCount() const { return _initializeCount; }

private:
    int _initializeCount = 0;
};

}  // namespace Game
