#pragma once
// NpcCostumeSorter: the costumes already given to racers in the current race level, so that no
// two racers (and not the player) wear the same one. Emptied whenever a race level is created.

#include <string>
#include <vector>

namespace Game {

struct NpcCostumeSorter {
    static std::vector<std::string>& CurrentNpcCostumes() {
        static std::vector<std::string> costumes;
        return costumes;
    }
};

}  // namespace Game
