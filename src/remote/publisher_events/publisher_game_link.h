#pragma once
// IPublisherGameLink: what the publisher events need from the running game: the progress
// record's level counter and review flags, and the latest bonus result. The composition root
// installs the implementation (PublisherEvents::SetGameLink); without one, custom events carry
// level -1, level-completed carries a zero result and the review prompt is never shown.

#include <cstdint>
#include <optional>

namespace Game {

// The latest bonus run's result, as the level-completed event reports it.
struct PublisherBonusResult {
    int32_t score = 0;
    double distance = 0.0;
};

class IPublisherGameLink {
public:
    virtual ~IPublisherGameLink() = default;

    // The record's `levelNumber` (levels completed), or none when there is no game manager.
    virtual std::optional<int> RecordLevelNumber() const = 0;
    virtual PublisherBonusResult LastBonusResult() const = 0;
    // Review prompt flags of the record: try 0 = `ratingPopupShown`, 1 = `ratingPopupShownSecondTime`.
    // Without a game manager a prompt counts as shown.
    virtual bool ReviewPromptShown(int tryCount) const = 0;
    // Sets the flag of `tryCount` and writes the progress file.
    virtual void MarkReviewPromptShown(int tryCount) = 0;
};

}  // namespace Game
