#pragma once
// The prepared looks the remote configuration (and the random look of a level) can choose
// from: FillPreparedLooks gives a RemoteMaterialChanger its lists, one entry per look at the
// same index in each list (road, road side, sky, fog, and the side roads' three materials).

namespace Game {

class RemoteMaterialChanger;

// Replaces the changer's lists with the prepared looks and rebuilds its look list.
void FillPreparedLooks(RemoteMaterialChanger& changer);

}  // namespace Game
