// Cost of one physics step in the shapes the game produces: a ball rolling past a long
// row of track triggers, a bonus row of walls made of sleeping pieces against the same row
// of single blocks, and a ball breaking through walls whose pieces fly on a layer of their
// own.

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

// The ball runs along a row of wall triggers at bonus speed; at each wall it reaches, the
// wall's 6 pieces are thrown up and forwards and live for 24 steps (then they go back to
// the pool: asleep, out of sight). Pieces meet only their ground, as the bonus stage's
// debris does, so they can never touch the ball or a trigger.
void BM_StepBallThroughWallsOfFlyingPieces(benchmark::State& state) {
    constexpr int kDebrisLayer = 12;
    constexpr int kGroundLayer = 13;
    constexpr int kWalls = 40;
    constexpr int kPiecesPerWall = 6;
    constexpr int kPieceLifeSteps = 24;
    constexpr float kWallSpacing = 8.0f;
    constexpr float kSpeed = 46.0f;
    PhysicsWorld world;
    for (int layer = 0; layer < kPhysicsLayerCount; ++layer) {
        world.SetLayerCollision(kDebrisLayer, layer, layer == kGroundLayer);
        if (layer != kDebrisLayer) world.SetLayerCollision(kGroundLayer, layer, false);
    }
    const float length = kWalls * kWallSpacing + 20.0f;
    BodyDesc groundDesc;
    groundDesc.type = BodyType::Static;
    groundDesc.layer = kGroundLayer;
    groundDesc.position = glm::vec3(0, -0.1f, length / 2);
    const BodyId ground = world.CreateBody(groundDesc);
    world.AddCollider(ground, BoxCollider(glm::vec3(8, 0.2f, length), false));
    for (int w = 0; w < kWalls; ++w)
        StaticBox(world, glm::vec3(0, 1, 20.0f + w * kWallSpacing), glm::vec3(6, 2, 0.5f), true);
    Road(world, 8.0f, length);
    struct Piece {
        BodyId body;
        int stepsLeft = 0;
    };
    std::vector<Piece> pool;
    for (int i = 0; i < kPiecesPerWall * 3; ++i) {
        BodyDesc desc;
        desc.layer = kDebrisLayer;
        desc.position = glm::vec3(0, -50.0f - i, 0);
        desc.mass = 0.5f;
        const BodyId piece = world.CreateBody(desc);
        world.AddCollider(piece, BoxCollider(glm::vec3(1.2f, 0.5f, 0.5f), false));
        world.Sleep(piece);
        pool.push_back(Piece{piece});
    }
    const BodyId ball = RollingBall(world);
    std::vector<ContactEvent> events;
    events.reserve(64);
    float z = 0.0f;
    int nextWall = 0;
    size_t nextPiece = 0;
    for (auto _ : state) {
        Roll(world, ball, z, kSpeed, length);
        if (z < 1.0f) nextWall = 0;
        const float wallZ = 20.0f + nextWall * kWallSpacing;
        if (nextWall < kWalls && z >= wallZ) {
            for (int i = 0; i < kPiecesPerWall; ++i, nextPiece = (nextPiece + 1) % pool.size()) {
                Piece& piece = pool[nextPiece];
                const glm::vec3 slot(1.2f * (i % 3) - 1.2f, 0.25f + 0.5f * (i / 3), wallZ);
                world.SetPose(piece.body, slot, kIdentity);
                world.SetVelocity(piece.body, glm::vec3(slot.x * 2.0f, 4.0f + i % 3, kSpeed * 0.5f));
                world.SetAngularVelocity(piece.body, glm::vec3(1.0f + i % 4, 0.5f, 2.0f));
                piece.stepsLeft = kPieceLifeSteps;
            }
            ++nextWall;
        }
        for (Piece& piece : pool) {
            if (piece.stepsLeft > 0 && --piece.stepsLeft == 0) {
                world.SetPose(piece.body, glm::vec3(0, -50.0f, 0), kIdentity);
                world.Sleep(piece.body);
            }
        }
        world.Step();
        world.TakeEvents(events);
        benchmark::DoNotOptimize(events.data());
    }
}
BENCHMARK(BM_StepBallThroughWallsOfFlyingPieces);

}  // namespace
