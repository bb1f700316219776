/*
 * Pairs milestone counts with attribution event tokens at compile time. The named constants feed
 * four tables, for started levels, interstitials, rewarded views and minutes, and MilestoneToken
 * searches one of them for a count. Only an exact match gives a token, so a caller has to offer
 * each count as it is reached.
 */
#pragma once
// AdjustKeys: the attribution service's event tokens of this game (settings of the
// attribution account, six lower-case letters or digits each) and the milestone tables that
// map a count to its token.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Game {

// MilestoneToken finds a constant only through a table row below, so a new token needs a row as
// well.
struct AdjustKeys {
    // Level started: displayed level numbers.
    static constexpr std::string_view AdjustLevel10 = "a4l10x";
    static constexpr std::string_view AdjustLevel20 = "q7l20b";
    static constexpr std::string_view AdjustLevel30 = "q7l30c";
    static constexpr std::string_view AdjustLevel40 = "q7l40d";
    static constexpr std::string_view AdjustLevel50 = "q7l50e";
    static constexpr std::string_view AdjustLevel75 = "q7l75f";
    // Interstitials shown.
    static constexpr std::string_view Inter4 = "q7h2vk";
    static constexpr std::string_view Inter8 = "m3x9pe";
    static constexpr std::string_view Inter12 = "c5t1wd";
    static constexpr std::string_view Inter20 = "z8r4nb";
    // Rewarded advertisements finished.
    static constexpr std::string_view Rewarded3 = "f2k6sj";
    static constexpr std::string_view Rewarded4 = "u9b3ly";
    static constexpr std::string_view Rewarded8 = "h4g7ro";
    static constexpr std::string_view Rewarded15 = "w1n5ea";
    static constexpr std::string_view Rewarded20 = "p6d8tc";
    // Minutes played.
    static constexpr std::string_view Minutes8 = "t2m08s";
    static constexpr std::string_view Minutes12 = "t2m12t";
    static constexpr std::string_view Minutes20 = "t2m20u";
    static constexpr std::string_view Minutes40 = "t2m40v";
};

// A milestone table: count -> token.
template <size_t N>
using MilestoneTable = std::array<std::pair<int, std::string_view>, N>;

// The row count is part of the type: more than 6 rows do not compile, while fewer leave rows of 0
// and an empty token, which a count of 0 would match.
inline constexpr MilestoneTable<6> AdjustDict{{{10, AdjustKeys::AdjustLevel10},
                                               {20, AdjustKeys::AdjustLevel20},
                                               {30, AdjustKeys::AdjustLevel30},
                                               {40, AdjustKeys::AdjustLevel40},
                                               {50, AdjustKeys::AdjustLevel50},
                                               {75, AdjustKeys::AdjustLevel75}}};
// The count looked up already includes the newest interstitial, so the 4th one gives Inter4 and
// the 5th gives none.
inline constexpr MilestoneTable<4> AdjustInterAdCountDict{
    {{4, AdjustKeys::Inter4}, {8, AdjustKeys::Inter8}, {12, AdjustKeys::Inter12}, {20, AdjustKeys::Inter20}}};
// Neighbouring milestones are separate rows, so the 3rd and the 4th finished view each have their
// own token.
inline constexpr MilestoneTable<5> AdjustRewardedAdCountDict{{{3, AdjustKeys::Rewarded3},
                                                              {4, AdjustKeys::Rewarded4},
                                                              {8, AdjustKeys::Rewarded8},
                                                              {15, AdjustKeys::Rewarded15},
                                                              {20, AdjustKeys::Rewarded20}}};
// Minutes match exactly too: a report that goes from 11 straight to 13 finds no token for 12.
inline constexpr MilestoneTable<4> AdjustTimeSpendDict{{{8, AdjustKeys::Minutes8},
                                                        {12, AdjustKeys::Minutes12},
                                                        {20, AdjustKeys::Minutes20},
                                                        {40, AdjustKeys::Minutes40}}};

// The token of `count` in `table`, or none.
template <size_t N>
constexpr std::optional<std::string_view> MilestoneToken(const MilestoneTable<N>& table, int count) {
    // Rows are tried in order and the first match wins, so a count listed twice would give only
    // the earlier token. In AdjustDict, 50 is found at the fifth row, while 60 passes all six and
    // gives none.
    for (const auto& [milestone, token] : table) {
        if (milestone == count) return token;
    }
    return std::nullopt;
}

}  // namespace Game
