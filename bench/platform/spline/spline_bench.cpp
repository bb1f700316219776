// Cost of the per-frame spline work: projecting a ball onto a level-sized path (with and
// without last frame's fraction as a hint), one follower update, and one path rebuild.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/runtime/runtime.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "platform/spline/spline_path.h"

namespace {
using platform::SplinePath;

// A winding level track: 60 control points about 50 units apart (about 3000 units long).
std::vector<platform::SplineControlPoint> LevelTrack() {
    std::vector<glm::vec3> points;
    glm::vec3 position(0.0f);
    float heading = 0.0f;
    for (int i = 0; i < 60; ++i) {
        points.push_back(position);
        heading += 0.8f * std::sin(1.3f * static_cast<float>(i));
        position += glm::vec3(50.0f * std::sin(heading), 4.0f * std::sin(0.4f * static_cast<float>(i)),
                              50.0f * std::cos(heading));
    }
    return platform::ControlPointsAt(points);
}

struct Query {
    glm::vec3 point;
    double hint;
};

// Ball-like query points: somewhere on the track, a few units off to the side and above;
// the hint is where the ball was a frame earlier (about one unit back).
std::vector<Query> BallQueries(const SplinePath& path) {
    std::vector<Query> queries;
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 512; ++i) {
        const platform::SplineSample sample = path.Evaluate(next());
        const glm::vec3 point =
            sample.position + sample.right * (8.0f * next() - 4.0f) + sample.up * (3.0f * next());
        queries.push_back(Query{point, path.Travel(sample.fraction, -1.0f)});
    }
    return queries;
}

void BM_ProjectWithoutHint(benchmark::State& state) {
    const SplinePath path(LevelTrack());
    const std::vector<Query> queries = BallQueries(path);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.Project(queries[i].point));
        i = (i + 1) % queries.size();
    }
    state.counters["path_length"] = path.length();
    state.counters["samples"] = static_cast<double>(path.sampleCount());
}
BENCHMARK(BM_ProjectWithoutHint);

void BM_ProjectWithHint(benchmark::State& state) {
    const SplinePath path(LevelTrack());
    const std::vector<Query> queries = BallQueries(path);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.Project(queries[i].point, queries[i].hint));
        i = (i + 1) % queries.size();
    }
}
BENCHMARK(BM_ProjectWithHint);

void BM_FollowerUpdate(benchmark::State& state) {
    platform::Runtime runtime;
    auto& road =
        runtime.scene().CreateGameObject("road").AddComponent<platform::SplineComputer>(LevelTrack());
    auto& ball = runtime.scene().CreateGameObject("ball holder");
    auto& follower = ball.AddComponent<platform::SplineFollower>();
    follower.SetSpline(&road, 0.0);
    follower.SetFollowSpeed(60.0f);
    follower.SetMotionOffset({1.5f, 0.0f});
    follower.OnEndReached.Subscribe([&follower](double) {
        follower.SetDirection(follower.direction() == platform::SplineDirection::Forward
                                  ? platform::SplineDirection::Backward
                                  : platform::SplineDirection::Forward);
    });
    runtime.Step();  // joins the components and sets a 1/60 s frame time
    platform::Component& component = follower;
    for (auto _ : state) {
        component.Update();
        benchmark::DoNotOptimize(ball.transform().localPosition());
    }
}
BENCHMARK(BM_FollowerUpdate);

void BM_BuildLevelPath(benchmark::State& state) {
    const auto points = LevelTrack();
    for (auto _ : state) {
        SplinePath path(points);
        benchmark::DoNotOptimize(path.length());
    }
}
BENCHMARK(BM_BuildLevelPath)->Unit(benchmark::kMicrosecond);

}  // namespace
