/*
 * Empties the shared record of racer costumes in use.
 */
#include "race/level/race_level.h"

#include "player/npc_costume_sorter.h"

namespace Game {

void RaceLevel::ClearNpcCostumesInUse() {
    NpcCostumeSorter::CurrentNpcCostumes().clear();
}

}  // namespace Game
