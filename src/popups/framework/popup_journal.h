#pragma once
// PopupJournal: the process-wide log of the popups players saw and the offers they accepted,
// read by the run report (offers_shown, offers_accepted). A popup is logged once per opening,
// when it has been visible for a frame, under its report name ("StartWithScore", "MiniOffer",
// "OfferChoice", "Review", ...); an offer is logged as accepted once per opening, when its
// reward is paid.

#include <string>
#include <vector>

namespace Game {

class PopupJournal {
public:
    // The in-game review card's entry (it is drawn by the analytics layer, not the popup manager).
    static constexpr const char* kReviewName = "Review";

    static PopupJournal& Process();

    void Shown(std::string name) { _shown.push_back(std::move(name)); }
    void Accepted() { ++_accepted; }

    const std::vector<std::string>& shown() const { return _shown; }
    int accepted() const { return _accepted; }

private:
    std::vector<std::string> _shown;
    int _accepted = 0;
};

}  // namespace Game
