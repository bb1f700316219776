#pragma once
// AdCounters: what the advertising of this process has done so far, for the run report (each
// report line takes the difference between its opening and its closing). Main thread only.
//   interstitials     interstitials shown
//   rewardedOffered   rewarded requests made, whatever came of them
//   rewardedFinished  rewarded views that finished
//   rewardsGranted    rewards paid after a finished view (never more than rewardedFinished)
//   rewardsFree       rewards granted with no view (no ads manager, god mode)

namespace Game {

struct AdCounters {
    int interstitials = 0;
    int rewardedOffered = 0;
    int rewardedFinished = 0;
    int rewardsGranted = 0;
    int rewardsFree = 0;

    static AdCounters& Process();
};

}  // namespace Game
