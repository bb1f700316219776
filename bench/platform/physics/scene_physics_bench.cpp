// Cost of a whole frame with the physics bridge: a level of 500 track triggers under a
// level root and a kinematic ball carried along by its parent, as the spline follower
// carries it.

#include <benchmark/benchmark.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace platform;

// Builds the level once, then times only the loop: move the follower, step the runtime. The
// triggers stand at z = 0, 2, ... 998, and the follower wraps once it passes 1000.
void BM_FrameWithFiveHundredTrackTriggers(benchmark::State& state) {
    Runtime runtime;
    runtime.AddSystem<PhysicsSystem>();
    Scene& scene = runtime.scene();
    constexpr int kTriggers = 500;
    constexpr float kSpacing = 2.0f;
    GameObject& level = scene.CreateGameObject("level");
    for (int i = 0; i < kTriggers; ++i) {
        GameObject& holder = scene.CreateGameObject("track object", &level.transform());
        holder.transform().SetLocalPosition(glm::vec3(0, 0, i * kSpacing));
        GameObject& detector = scene.CreateGameObject("detector", &holder.transform());
        auto& box = detector.AddComponent<BoxCollider>();
        box.SetSize(glm::vec3(3, 1, 0.1f));
        box.SetIsTrigger(true);
    }
    GameObject& follower = scene.CreateGameObject("follower");
    GameObject& ball = scene.CreateGameObject("ball", &follower.transform());
    ball.transform().SetLocalPosition(glm::vec3(0, 0.5f, 0));
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetIsTrigger(true);
    // One untimed frame, so the first step over the newly built scene is not measured.
    runtime.Step();

    float z = 0.0f;
    for (auto _ : state) {
        // 40 units per second at 60 frames per second is about 0.67 units a frame, so a lap of
        // 1000 units takes about 1500 frames.
        z += 40.0f / 60.0f;
        if (z > kTriggers * kSpacing) {
            z = 0.0f;
            follower.transform().SetPosition(glm::vec3(0, 0, z));
            // The wrap is a jump back of about 1000 units, so the body is also given its position
            // directly. The follower has to move first, because the ball's world position is
            // derived from its parent: here (0, 0.5, 0).
            ball.GetComponent<Rigidbody>()->SetPosition(ball.transform().position());
        } else {
            follower.transform().SetPosition(glm::vec3(0, 0, z));
        }
        runtime.Step();
    }
}
BENCHMARK(BM_FrameWithFiveHundredTrackTriggers);

}  // namespace
