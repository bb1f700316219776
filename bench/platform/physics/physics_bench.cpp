// Cost of one physics step in the shapes the game produces: a ball rolling past a long
// row of track triggers, and a bonus row of walls made of sleeping pieces against the
// same row of single blocks.

#include <vector>

#include <benchmark/benchmark.h>

#include "platform/physics/physics_world.h"

namespace {

using namespace platform;

constexpr float kStep = 1.0f / 60.0f;
const glm::quat kIdentity(1, 0, 0, 0);

ColliderDesc BoxCollider(glm::vec3 size, bool trigger) {
    ColliderDesc desc;
    desc.shape = BoxShape{size};
    desc.isTrigger = trigger;
    return desc;
}

BodyId StaticBox(PhysicsWorld& world, glm::vec3 position, glm::vec3 size, bool trigger) {
    BodyDesc desc;
    desc.type = BodyType::Static;
    desc.position = position;
    const BodyId body = world.CreateBody(desc);
    world.AddCollider(body, BoxCollider(size, trigger));
    return body;
}

// A flat road of 2 x 2 unit quads from z = 0 to `length`, as the track builder makes it.
void Road(PhysicsWorld& world, float width, float length) {
    auto mesh = std::make_shared<TriangleMesh>();
    const int quads = static_cast<int>(length / 2.0f);
    for (int i = 0; i <= quads; ++i) {
        mesh->vertices.push_back({-width / 2, 0, i * 2.0f});
        mesh->vertices.push_back({width / 2, 0, i * 2.0f});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(quads); ++i) {
        const uint32_t a = 2 * i;
        mesh->indices.insert(mesh->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    BodyDesc desc;
    desc.type = BodyType::Static;
    const BodyId road = world.CreateBody(desc);
    ColliderDesc collider;
    collider.shape = TriangleMeshShape{mesh};
    world.AddCollider(road, collider);
}

// A kinematic ball with a trigger sphere, as the ball is while it follows the track.
BodyId RollingBall(PhysicsWorld& world) {
    BodyDesc desc;
    desc.type = BodyType::Kinematic;
    const BodyId ball = world.CreateBody(desc);
    ColliderDesc sphere;
    sphere.shape = SphereShape{0.5f};
    sphere.isTrigger = true;
    world.AddCollider(ball, sphere);
    return ball;
}

// Moves the ball on by one step along +z, wrapping at `length`.
void Roll(PhysicsWorld& world, BodyId ball, float& z, float speed, float length) {
    z += speed * kStep;
    if (z > length) {
        z = 0.0f;
        world.SetPose(ball, glm::vec3(0, 0.5f, z), kIdentity);
    } else {
        world.MoveTo(ball, glm::vec3(0, 0.5f, z), kIdentity);
    }
}

void BM_StepBallAlongFiveHundredTriggers(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0));
    PhysicsWorld world;
    constexpr int kTriggers = 500;
    constexpr float kSpacing = 2.0f;
    for (int i = 0; i < kTriggers; ++i) {
        StaticBox(world, glm::vec3(0, 0.5f, i * kSpacing), glm::vec3(3, 1, 0.1f), true);
    }
    Road(world, 6.0f, kTriggers * kSpacing + 10.0f);
    const BodyId ball = RollingBall(world);
    std::vector<ContactEvent> events;
    events.reserve(64);
    float z = 0.0f;
    size_t contacts = 0;
    for (auto _ : state) {
        Roll(world, ball, z, speed, kTriggers * kSpacing);
        world.Step();
        world.TakeEvents(events);
        contacts += events.size();
    }
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepBallAlongFiveHundredTriggers)->Arg(30)->Arg(100);

// 40 walls along the bonus road; each wall is `columns` x `rows` pieces (1 x 1 = one block).
void StepFortyWalls(benchmark::State& state, int columns, int rows) {
    PhysicsWorld world;
    constexpr int kWalls = 40;
    constexpr float kWallSpacing = 8.0f;
    const float pieceSize = 6.0f / columns;
    for (int w = 0; w < kWalls; ++w) {
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                BodyDesc desc;
                desc.position = glm::vec3(pieceSize * (c + 0.5f) - 3.0f, pieceSize * (r + 0.5f),
                                          20.0f + w * kWallSpacing);
                desc.useGravity = false;
                desc.constraints = kFreezeAll;
                const BodyId piece = world.CreateBody(desc);
                world.AddCollider(piece, BoxCollider(glm::vec3(pieceSize), false));
                world.Sleep(piece);
            }
        }
        // The wall's trigger volume, a little in front of it.
        StaticBox(world, glm::vec3(0, 1, 19.0f + w * kWallSpacing), glm::vec3(6, 2, 0.5f), true);
    }
    Road(world, 8.0f, 420.0f);
    const BodyId ball = RollingBall(world);
    std::vector<ContactEvent> events;
    events.reserve(64);
    float z = 0.0f;
    for (auto _ : state) {
        Roll(world, ball, z, 40.0f, 18.0f);  // rolls up to the first wall and back
        world.Step();
        world.TakeEvents(events);
        benchmark::DoNotOptimize(events.data());
    }
    state.counters["bodies"] = static_cast<double>(world.bodyCount());
}

void BM_StepFortyWallsOfSleepingPieces(benchmark::State& state) {
    StepFortyWalls(state, 5, 4);
}
void BM_StepFortySingleBlocks(benchmark::State& state) {
    StepFortyWalls(state, 1, 1);
}
BENCHMARK(BM_StepFortyWallsOfSleepingPieces);
BENCHMARK(BM_StepFortySingleBlocks);

}  // namespace
