#pragma once
// A runtime with a tween system, stepped in 1/60 s frames.

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_system.h"

namespace tween_test {

class TweenFixture : public ::testing::Test {
protected:
    platform::Runtime runtime;
    platform::TweenSystem& tweens = runtime.AddSystem<platform::TweenSystem>();

    platform::GameObject& MakeObject(const char* name = "object", platform::Transform* parent = nullptr) {
        return runtime.scene().CreateGameObject(name, parent);
    }
    // Steps `seconds` worth of 1/60 s frames.
    void StepSeconds(double seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace tween_test
