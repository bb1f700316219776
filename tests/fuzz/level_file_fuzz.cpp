// Fuzz target: a level file, read and checked as at start-up, then its roads built as the
// level template builds them (path, samples, road mesh). No input may crash, hang, run out of
// memory or let an exception out; an accepted level must give finite, bounded roads.

#include <cmath>
#include <cstdint>

#include "content/track/track_content.h"
#include "fuzz_support.h"
#include "levels/level_bounds.h"
#include "levels/level_file.h"
#include "platform/render/road_mesh.h"
#include "platform/render/road_path_sampling.h"
#include "platform/spline/spline_path.h"

using fuzz_support::FuzzCheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        Game::Content::RegisterTrackContent();
        return true;
    }();
    (void)registered;
    const auto level = Game::Content::ParseLevelFile(fuzz_support::AsText(data, size), "fuzz.json", "Fuzz");
    if (!level) {
        FuzzCheck(!level.error().empty() && level.error().find('\n') == std::string::npos,
                  "a rejected level gives one line");
        return 0;
    }
    std::vector<const Game::Content::LevelRoadData*> roads{&level->mainRoad};
    for (const auto& side : level->sideRoads) roads.push_back(&side);
    for (const auto* road : roads) {
        const platform::SplinePath path(platform::ControlPointsAt(road->points));
        const float length = path.length();
        FuzzCheck(std::isfinite(length) && length <= Game::Content::LevelBounds::kMaxRoadLength,
                  "an accepted road has a finite, bounded length");
        const auto samples = platform::SampleRoadPath(path, 1.5f);
        FuzzCheck(samples.size() <= static_cast<size_t>(length / 1.5f) + 3, "road samples follow the length");
        platform::RoadMeshOptions options;
        options.width = road->width;
        const platform::Mesh mesh = platform::BuildRoadMesh(samples, options);
        (void)mesh;
    }
    for (const auto& object : level->objects) {
        FuzzCheck(std::isfinite(object.side) && std::isfinite(object.height), "object offsets are finite");
    }
    return 0;
}
