/*
 * Keeps one process-wide table from kind name to validator and builder, and puts a builder's
 * object on its road. Find reads the table as it stands, so a kind has to be registered before
 * anything looks it up.
 */
#include "levels/level_object_kinds.h"

#include <map>

namespace Game::Content {
namespace {

std::map<std::string, LevelObjectKinds::Kind, std::less<>>& Registry() {
    static std::map<std::string, LevelObjectKinds::Kind, std::less<>> kinds;
    return kinds;
}

}  // namespace

platform::SplinePositioner& LevelObjectBuild::PlaceOnRoad(platform::GameObject& object) const {
    auto& positioner = object.AddComponent<platform::SplinePositioner>();
    // Place and offset first, the road last: the object is placed once, not after each setter.
    if (placement.distance) {
        // A distance wins when both are given; with neither, the object goes to fraction 0.
        positioner.SetDistance(*placement.distance);
    } else {
        positioner.SetPercent(placement.fraction.value_or(0.0));
    }
    positioner.SetMotionOffset({placement.side, placement.height});
    positioner.SetSpline(&road);
    return positioner;
}

void LevelObjectKinds::Register(std::string kind, LevelObjectValidator validator,
                                LevelObjectBuilder builder) {
    Registry()[std::move(kind)] = Kind{std::move(validator), std::move(builder)};
}

// Map entries do not move, so the pointer survives later registrations; registering the same name
// again changes the Kind it points to.
const LevelObjectKinds::Kind* LevelObjectKinds::Find(std::string_view kind) {
    auto found = Registry().find(kind);
    return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string> LevelObjectKinds::Names() {
    std::vector<std::string> names;
    for (const auto& [name, kind] : Registry()) names.push_back(name);
    return names;
}

}  // namespace Game::Content
