#pragma once
// The summary of a study, per remote-configuration variant, from its table of report lines:
//   summary_levels.csv    per level number (main-mode lines): lines, win rate, money_total and
//                         each upgrade's level as first quartile, median and third quartile
//   summary_progress.csv  per level played (a player's n-th line): the level number reached
//                         and money_total, quartiles and median
//   summary_players.csv   per player, summed over the player's lines, then mean and median
//                         over the players: interstitials, rewarded views, offers shown and
//                         accepted, money spent, levels won
//   summary.md            the same tables for reading
// Numbers are written with fixed decimals, so the same rows give the same files byte for byte.

#include <filesystem>
#include <string>
#include <vector>

#include "simulate/report_table.h"

namespace bouncefold_app::simulate {

// One curve of a chart: a variant's points (x, then the values named in `Series`).
struct VariantSeries {
    std::string variant;
    std::vector<std::vector<double>> points;
};

struct StudySummary {
    std::vector<VariantSeries> winRate;   // level, win rate
    std::vector<VariantSeries> progress;  // level played, level q1, median, q3
    std::vector<VariantSeries> money;     // level played, money_total q1, median, q3
};

// Quartile `q` (0 to 1) of `values` by linear interpolation between the closest ranks; 0 for
// no values.
double Quantile(std::vector<double> values, double q);

// Writes the summary files into `folder` and answers the chart data; false (with `error`)
// when a file cannot be written.
bool WriteStudySummary(const ReportTable& table, const std::filesystem::path& folder, StudySummary& summary,
                       std::string& error);

}  // namespace bouncefold_app::simulate
